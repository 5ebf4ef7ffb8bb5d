#pragma once

// The data-access layer: one attachment, transactions with their own
// parameters, statements with :NAMED parameters. This is the only code that
// sees the Firebird client; everything above it speaks Qt types.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace db {

// A statement or connection the server refused. what() is the text for the
// user (see ErrosServidor.h); message() is the server's own text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, std::vector<long long> codes = {});
    QString message() const { return message_; }
    // The server's error codes (isc_…), in the order it gave them.
    const std::vector<long long> &codes() const { return codes_; }
    bool hasCode(long long code) const;
    // True for update conflicts caused by another transaction holding the row.
    bool isLockConflict() const;

private:
    QString message_;
    std::vector<long long> codes_;
};

struct TransactionParams {
    // Read committed with record versions sees the newest committed row;
    // a snapshot (the server's default, with wait) sees the database as it
    // was when the transaction started.
    enum class Isolation { ReadCommittedRecVersion, Snapshot };
    Isolation isolation = Isolation::ReadCommittedRecVersion;
    bool wait = false;
};

class Transaction;
class Query;
struct FbContext;

class Database {
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    static inline const char *kUser = "SYSDBA";
    static inline const char *kPassword = "qorbelvin";
    // How long a server may take to answer an attach (the client's own
    // default is three minutes).
    static constexpr int kConnectTimeoutSeconds = 15;

    // Attaches to `name` (a plain path opens the file with the embedded engine,
    // "host:path" goes through a server). Throws DbError.
    // The client installs SIGINT and SIGTERM handlers of its own at its first
    // attach, which shut every attachment down and leave the program running
    // without a connection; the program's handlers (or the default, ending
    // it) are put back once it has attached.
    void connect(const QString &name, const QString &user = kUser, const QString &password = kPassword,
                 int timeoutSeconds = kConnectTimeoutSeconds);
    // Forced close: closes every open statement and rolls back every open
    // transaction of every window, then detaches.
    void disconnect();
    bool isConnected() const;
    QString name() const { return name_; }

    // Bumped at every connect, so statements prepared on an earlier
    // attachment prepare themselves again.
    int generation() const { return generation_; }

private:
    friend class Transaction;
    friend class Query;
    FbContext &ctx() const { return *ctx_; }
    void rollbackAll();

    std::unique_ptr<FbContext> ctx_;
    QString name_;
    int generation_ = 0;
    std::set<Transaction *> transactions_;
};

class Transaction {
public:
    explicit Transaction(Database &db, TransactionParams params = {});
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Statements start the transaction implicitly; start() is for callers
    // that want it open before their first statement.
    void start();
    bool isActive() const;
    // Both close every query of the transaction first, as the windows expect
    // a commit or rollback to close what they had open.
    void commit();
    void rollback();

    Database &database() const { return db_; }

private:
    friend class Database;
    friend class Query;
    void *handle();  // Firebird::ITransaction*, started on demand
    void closeQueries();
    void forget();   // the attachment went away under us

    Database &db_;
    TransactionParams params_;
    void *tra_ = nullptr;
    std::set<Query *> queries_;
};

// A value read from a result column. NULL reads as 0, an empty text, an
// invalid date: that is what every window expects of a NULL.
class Field {
public:
    Field() = default;
    explicit Field(QVariant v) : v_(std::move(v)) {}
    bool isNull() const { return v_.isNull(); }
    int asInt() const;
    double asDouble() const;
    QString asString() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    const QVariant &variant() const { return v_; }

private:
    QVariant v_;
};

class Query {
public:
    Query(Transaction &tr, const QString &sql);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    QString sql() const { return sql_; }

    // Values: int, qlonglong, double, QString, QDate, QTime, QDateTime,
    // QByteArray (binary), a null QVariant (NULL). The statement's own
    // parameter type decides the conversion: text going to a date is read as
    // dd/mm/yyyy, a QString going to a blob is a text blob. Names are
    // case-insensitive.
    void bind(const QString &name, const QVariant &value);
    void bindNull(const QString &name) { bind(name, QVariant()); }

    // Runs the statement: a SELECT is left open on its first row (check
    // eof()), any other statement is executed.
    void open();
    void exec() { open(); }
    bool eof() const { return eof_; }
    // Rows the last INSERT, UPDATE or DELETE touched.
    unsigned long long rowsAffected() const { return rowsAffected_; }
    bool next();   // moves to the next row; false at the end
    void close();

    Field value(const QString &column) const;
    Field value(int column) const;
    Field operator[](const QString &column) const { return value(column); }
    int columnIndex(const QString &column) const;  // -1 if absent
    int columnCount() const;

    // Convenience: run and return the first row's first column.
    static Field scalar(Transaction &tr, const QString &sql, const QVariantMap &params = {});

private:
    friend class Transaction;
    friend class Database;
    void prepare();
    void release();
    void fetch();

    Transaction &tr_;
    QString sql_;
    QStringList paramOrder_;     // filled by toPositional below: declared first
    QString positionalSql_;
    QVariantMap params_;
    int preparedGeneration_ = -1;
    struct Impl;
    std::unique_ptr<Impl> d_;
    bool eof_ = true;
    unsigned long long rowsAffected_ = 0;
};

// Translates :NAMED parameters into positional markers, leaving string
// literals, quoted identifiers and comments alone. Returns the text and fills
// `names` with the parameter names in order of appearance (upper case).
QString toPositional(const QString &sql, QStringList &names);

}  // namespace db
