#pragma once

// Brings a database made for an earlier version up to this one at start:
// what this version adds to the schema is added where it is missing, all in
// one transaction. db/schema.sql creates the same directly.

namespace db {

class Database;

// Returns how many additions were made (0 for an up-to-date database, which
// is only read). Throws DbError with a Portuguese message for the user, the
// server's text after it, when the database cannot be altered (a read-only
// file, no rights); nothing is then changed.
int atualizarEsquema(Database &banco);

}  // namespace db
