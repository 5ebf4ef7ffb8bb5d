#pragma once

// What a user reads when the server refuses a statement. The refusals that
// ordinary input causes get a Portuguese text saying what to do, with the
// server's own text as detail; any other error keeps the server's text.
// Recognised by the server's error codes, never by its English wording.

#include <QString>
#include <vector>

namespace db {

QString userText(const std::vector<long long> &codes, const QString &serverText);

}  // namespace db
