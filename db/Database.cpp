/*
 * Wraps the Firebird object-oriented client API. Database owns the provider and one attachment;
 * Transaction starts its client transaction only when a handle is first needed; Query turns named
 * :PARAMS into positional ones, prepares on demand, builds input messages from QVariants and
 * decodes each fetched row into QVariants read through Field. Database keeps the set of live
 * Transactions and each Transaction keeps the set of its Queries, so a disconnect or a destructor
 * can close cursors and roll back what depends on it. A generation counter, raised on each
 * connect, tells a Query whether its prepared statement belongs to the current attachment. Every
 * client call goes through guarded, which turns the client's exceptions into DbError.
 */
#include "Database.h"
#include "ErrosServidor.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <mutex>

namespace db {

using namespace Firebird;

namespace {

IMaster *master() { return fb_get_master_interface(); }

// Firebird counts dates in days from 17 November 1858 and times in
// ten-thousandths of a second.
const QDate kEpoch(1858, 11, 17);

// Counts days from the epoch, so the day after it encodes as 1; dates before the epoch give
// negative numbers.
ISC_DATE encodeDate(const QDate &d) { return static_cast<ISC_DATE>(kEpoch.daysTo(d)); }
QDate decodeDate(ISC_DATE d) { return kEpoch.addDays(d); }
// Qt's milliseconds times ten: 00:00:01.5 is 1500 ms and is stored as 15000. Decoding divides by
// ten, dropping the tenth-of-a-millisecond digit.
ISC_TIME encodeTime(const QTime &t) { return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10; }
QTime decodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / 10)); }

// Formats the whole status into a 2048-byte buffer whose size is passed to formatStatus, and
// collects every isc_arg_gds code so that hasCode and isLockConflict can test them.
DbError errorFrom(IStatus *status)
{
    char buffer[2048];
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer, status);
    std::vector<long long> codes;
    // The vector is a list of (kind, value) pairs ended by isc_arg_end; a
    // Windows or Unix error code and the strings only carry detail.
    for (const intptr_t *e = status->getErrors(); e && *e != isc_arg_end; e += 2) {
        // A cstring entry takes three slots (kind, length, pointer), so the extra ++e together
        // with the loop's += 2 skips it whole.
        if (e[0] == isc_arg_gds)
            codes.push_back(e[1]);
        else if (e[0] == isc_arg_cstring)
            ++e;  // length, then the string: one slot more
    }
    return DbError(QString::fromUtf8(buffer).trimmed(), std::move(codes));
}

// Runs a client call, turning the client's exception into ours.
//
// errno is cleared first: when the embedded engine opens its shared lock and
// monitor files it retries fstat for as long as errno reads EINTR, without
// looking at fstat's result, so an EINTR left over from an earlier call
// (the event loop's poll cut short by any signal the program handles) makes
// it spin for ever. A detach after such a signal did exactly that.
template <typename F>
auto guarded(F &&f) -> decltype(f(std::declval<ThrowStatusWrapper &>()))
{
    errno = 0;
    // The status is disposed on both paths; on failure the DbError is built first, because
    // errorFrom reads that status.
    ThrowStatusWrapper status(master()->getStatus());
    try {
        if constexpr (std::is_void_v<decltype(f(status))>) {
            f(status);
            status.dispose();
        } else {
            auto r = f(status);
            status.dispose();
            return r;
        }
    } catch (const FbException &e) {
        DbError err = errorFrom(e.getStatus());
        status.dispose();
        throw err;
    }
}

// The client's answer to SIGINT and SIGTERM is to shut every attachment down
// and leave the process running. The handlers the program had before an
// attach are put back after it; a signal that arrives during the attach
// reaches them through the client's chain, and the client's own shutdown is
// refused.
int refuseSignalShutdown(const int reason, const int, void *) { return reason == fb_shutrsn_signal ? 1 : 0; }

// The constructor records the SIGINT and SIGTERM handlers in place and the destructor reinstates
// them, so whatever the client installs during an attach is undone when connect returns or throws.
// The shutdown callback is registered once per process.
class ProgramSignalHandlers {
public:
    ProgramSignalHandlers()
    {
        static std::once_flag registered;
        std::call_once(registered, [] { fb_shutdown_callback(nullptr, refuseSignalShutdown, fb_shut_confirmation, nullptr); });
        sigaction(SIGINT, nullptr, &int_);
        sigaction(SIGTERM, nullptr, &term_);
    }
    ~ProgramSignalHandlers()
    {
        sigaction(SIGINT, &int_, nullptr);
        sigaction(SIGTERM, &term_, nullptr);
    }

private:
    struct sigaction int_ {};
    struct sigaction term_ {};
};

// The maximum number of bytes per character of a CHAR column's character set, used to cut padded
// text back to its declared length; any other set id counts as one byte.
int bytesPerChar(unsigned charset)
{
    switch (charset) {
    case 4: return 4;   // UTF8
    case 3: return 3;   // UNICODE_FSS
    default: return 1;
    }
}

}  // namespace

// ---------------------------------------------------------------- DbError

DbError::DbError(const QString &message, std::vector<long long> codes)
    : std::runtime_error(userText(codes, message).toStdString()), message_(message), codes_(std::move(codes))
{
}

// A linear search of the codes collected from the status vector.
bool DbError::hasCode(long long code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }

// Recognises a conflict by its Firebird codes or, when those are absent, by the wording of the
// server's message.
bool DbError::isLockConflict() const
{
    return hasCode(isc_lock_conflict) || hasCode(isc_update_conflict) || hasCode(isc_deadlock)
           || message_.contains(QLatin1String("lock conflict"), Qt::CaseInsensitive)
           || message_.contains(QLatin1String("update conflicts"), Qt::CaseInsensitive);
}

// ---------------------------------------------------------------- Database

struct FbContext {
    IProvider *provider = nullptr;
    IAttachment *att = nullptr;
};

// The provider is the dispatcher, held for the object's lifetime and released in the destructor.
Database::Database() : ctx_(std::make_unique<FbContext>())
{
    ctx_->provider = master()->getDispatcher();
}

Database::~Database()
{
    // The disconnect runs first, while the transactions are still registered, so they are rolled
    // back before being forgotten.
    disconnect();
    // Transactions outlive nothing: every window owning one is gone by now,
    // but forget them anyway so their destructors do not reach a dead object.
    for (Transaction *t : transactions_)
        t->forget();
    if (ctx_->provider)
        ctx_->provider->release();
}

// Any earlier attachment is dropped first. The connection asks for UTF8 as its character set and
// for SQL dialect 3. name_ and generation_ change only after the attach succeeds; a failed connect
// leaves att null and the generation unchanged.
void Database::connect(const QString &name, const QString &user, const QString &password, int timeoutSeconds)
{
    disconnect();
    const ProgramSignalHandlers handlers;
    const QByteArray file = name.toUtf8();
    const QByteArray u = user.toUtf8();
    const QByteArray p = password.toUtf8();
    ctx_->att = guarded([&](ThrowStatusWrapper &st) {
        IXpbBuilder *dpb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, u.constData());
        dpb->insertString(&st, isc_dpb_password, p.constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        dpb->insertInt(&st, isc_dpb_connect_timeout, timeoutSeconds);
        IAttachment *att = nullptr;
        // The builder is disposed on both paths; the catch rethrows so that guarded converts the
        // error.
        try {
            att = ctx_->provider->attachDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
        return att;
    });
    name_ = name;
    // Queries prepared under the previous attachment now see a different generation and are
    // prepared again on next use.
    ++generation_;
}

bool Database::isConnected() const { return ctx_->att != nullptr; }

// Releases every transaction's statements and rolls it back first. If detach fails, only the
// reference is released; either way att ends null.
void Database::disconnect()
{
    if (!ctx_->att)
        return;
    rollbackAll();
    try {
        guarded([&](ThrowStatusWrapper &st) { ctx_->att->detach(&st); });
    } catch (const DbError &) {
        ctx_->att->release();
    }
    ctx_->att = nullptr;
}

// For each live transaction, closes cursors, releases each query's statement and rolls back; a
// failed rollback only drops the client reference. The Query and Transaction objects themselves
// survive and can work again after a new connect.
void Database::rollbackAll()
{
    for (Transaction *t : transactions_) {
        t->closeQueries();
        for (Query *q : t->queries_)
            q->release();
        if (t->isActive()) {
            try {
                t->rollback();
            } catch (const DbError &) {
                t->forget();
            }
        }
    }
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database &db, TransactionParams params) : db_(db), params_(params)
{
    // Registers itself so that the Database can reach it on disconnect and on destruction.
    db_.transactions_.insert(this);
}

Transaction::~Transaction()
{
    // Statements are freed before the rollback, while the transaction they ran in still exists.
    for (Query *q : std::set<Query *>(queries_))
        q->release();
    if (isActive()) {
        try {
            rollback();
        } catch (const DbError &) {
            forget();
        }
    }
    db_.transactions_.erase(this);
}

bool Transaction::isActive() const { return tra_ != nullptr; }

void Transaction::start() { handle(); }

// Starts the client transaction on first use and returns the same one until commit, rollback or
// forget clears it. The TPB always asks for write access. Snapshot maps to concurrency and the
// other setting to read committed with record versions; wait decides whether a lock conflict waits
// or fails at once.
void *Transaction::handle()
{
    if (tra_)
        return tra_;
    if (!db_.isConnected())
        throw DbError(QStringLiteral("Não há conexão com o banco de dados."));
    tra_ = guarded([&](ThrowStatusWrapper &st) {
        IXpbBuilder *tpb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(&st, isc_tpb_write);
        if (params_.isolation == TransactionParams::Isolation::Snapshot) {
            tpb->insertTag(&st, isc_tpb_concurrency);
        } else {
            tpb->insertTag(&st, isc_tpb_read_committed);
            tpb->insertTag(&st, isc_tpb_rec_version);
        }
        tpb->insertTag(&st, params_.wait ? isc_tpb_wait : isc_tpb_nowait);
        ITransaction *t = nullptr;
        try {
            t = db_.ctx().att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        } catch (...) {
            tpb->dispose();
            throw;
        }
        tpb->dispose();
        return t;
    });
    return tra_;
}

void Transaction::closeQueries()
{
    for (Query *q : queries_)
        q->close();
}

// Cursors are closed before the commit. A commit with nothing started does nothing. If the commit
// throws, tra_ stays set, so the transaction remains active and its destructor rolls it back.
void Transaction::commit()
{
    closeQueries();
    if (!tra_)
        return;
    auto *t = static_cast<ITransaction *>(tra_);
    guarded([&](ThrowStatusWrapper &st) { t->commit(&st); });
    tra_ = nullptr;
}

void Transaction::rollback()
{
    closeQueries();
    if (!tra_)
        return;
    auto *t = static_cast<ITransaction *>(tra_);
    guarded([&](ThrowStatusWrapper &st) { t->rollback(&st); });
    tra_ = nullptr;
}

// Drops the client reference without committing or rolling back; used after a failed rollback or
// when the attachment is gone.
void Transaction::forget()
{
    if (tra_)
        static_cast<ITransaction *>(tra_)->release();
    tra_ = nullptr;
}

// ---------------------------------------------------------------- Field

int Field::asInt() const
{
    // Null and unparsable text give 0. Text is trimmed first, so " 42 " gives 42. A double is
    // rounded half away from zero, so 2.5 gives 3.
    if (v_.isNull())
        return 0;
    if (v_.typeId() == QMetaType::QString) {
        bool ok = false;
        int i = v_.toString().trimmed().toInt(&ok);
        return ok ? i : 0;
    }
    if (v_.typeId() == QMetaType::Double)
        return static_cast<int>(std::lround(v_.toDouble()));
    return v_.toInt();
}

double Field::asDouble() const
{
    // Null, or a value that QVariant cannot convert, gives 0.0.
    if (v_.isNull())
        return 0.0;
    bool ok = false;
    double d = v_.toDouble(&ok);
    return ok ? d : 0.0;
}

QString Field::asString() const
{
    // Null gives an empty string. Dates and times use day-first Brazilian form, and doubles keep
    // 15 significant digits, so 0.1 prints as 0.1.
    if (v_.isNull())
        return {};
    switch (v_.typeId()) {
    case QMetaType::QDate:
        return v_.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return v_.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v_.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::Double:
        return QString::number(v_.toDouble(), 'g', 15);
    default:
        return v_.toString();
    }
}

QDate Field::asDate() const
{
    // A timestamp loses its time of day; other types go through QVariant's toDate.
    if (v_.typeId() == QMetaType::QDateTime)
        return v_.toDateTime().date();
    return v_.toDate();
}

QTime Field::asTime() const
{
    if (v_.typeId() == QMetaType::QDateTime)
        return v_.toDateTime().time();
    return v_.toTime();
}

QDateTime Field::asDateTime() const
{
    // A bare date becomes that day at midnight.
    if (v_.typeId() == QMetaType::QDate)
        return QDateTime(v_.toDate(), QTime(0, 0));
    return v_.toDateTime();
}

QByteArray Field::asBytes() const
{
    // Text comes out as its UTF-8 bytes, matching how open stores text in a blob.
    if (v_.typeId() == QMetaType::QString)
        return v_.toString().toUtf8();
    return v_.toByteArray();
}

// ---------------------------------------------------------------- Query

struct Query::Impl {
    IStatement *stmt = nullptr;
    IMessageMetadata *inMeta = nullptr;
    IMessageMetadata *outMeta = nullptr;
    IResultSet *rs = nullptr;
    bool isSelect = false;
    // Receives each fetched row; sized to the output message when the statement is prepared.
    std::vector<unsigned char> outBuffer;
    QStringList columns;          // upper-case aliases
    // The decoded values of the current row, one per output column; empty at end or after close.
    std::vector<QVariant> row;

    // A failed close still drops the reference, so rs never points at a released cursor.
    void releaseCursor()
    {
        if (!rs)
            return;
        try {
            guarded([&](ThrowStatusWrapper &st) { rs->close(&st); });
        } catch (const DbError &) {
            rs->release();
        }
        rs = nullptr;
    }
    // Closes the cursor before freeing the statement. A failed free only drops the reference; all
    // pointers end null.
    void releaseAll()
    {
        releaseCursor();
        if (inMeta) inMeta->release();
        if (outMeta) outMeta->release();
        if (stmt) {
            try {
                guarded([&](ThrowStatusWrapper &st) { stmt->free(&st); });
            } catch (const DbError &) {
                stmt->release();
            }
        }
        inMeta = outMeta = nullptr;
        stmt = nullptr;
    }
};

QString toPositional(const QString &sql, QStringList &names)
{
    names.clear();
    QString out;
    out.reserve(sql.size());
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote is an escaped quote and does not end the text.
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            // An unterminated quote or comment runs to the end: mid takes the rest and i then ends
            // the loop.
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            int j = sql.indexOf(u'\n', i);
            if (j < 0) j = n - 1;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$'))
                ++j;
            names << sql.mid(i + 1, j - i - 1).toUpper();
            out += u'?';
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

// The positional text and the parameter order are computed once here; the query registers with its
// transaction so that commits and rollbacks can close it.
Query::Query(Transaction &tr, const QString &sql)
    : tr_(tr), sql_(sql), positionalSql_(toPositional(sql, paramOrder_)), d_(std::make_unique<Impl>())
{
    tr_.queries_.insert(this);
}

Query::~Query()
{
    release();
    tr_.queries_.erase(this);
}

// Names are stored upper-cased, as toPositional records them, so bind("tabela", ...) matches
// :TABELA.
void Query::bind(const QString &name, const QVariant &value) { params_.insert(name.toUpper(), value); }

// When the statement was prepared under the current, still connected attachment, it is freed on
// the server; otherwise the references are only released. A preparedGeneration_ of -1 then marks
// the query as unprepared.
void Query::release()
{
    eof_ = true;
    d_->row.clear();
    if (preparedGeneration_ == tr_.database().generation() && tr_.database().isConnected())
        d_->releaseAll();
    else {
        // The attachment these belonged to is gone; the client objects only
        // need their references dropped.
        if (d_->rs) d_->rs->release();
        if (d_->stmt) d_->stmt->release();
        if (d_->inMeta) d_->inMeta->release();
        if (d_->outMeta) d_->outMeta->release();
        d_->rs = nullptr;
        d_->stmt = nullptr;
        d_->inMeta = d_->outMeta = nullptr;
    }
    preparedGeneration_ = -1;
}

// Keeps the statement prepared; only the cursor and the current row go.
void Query::close()
{
    d_->releaseCursor();
    eof_ = true;
    d_->row.clear();
}

// Prepares once per attachment: a statement from an earlier generation is released and prepared
// again. Preparing starts the transaction if needed. Only SELECT and SELECT FOR UPDATE open a
// cursor; every other statement type goes through execute.
void Query::prepare()
{
    Database &db = tr_.database();
    if (d_->stmt && preparedGeneration_ == db.generation())
        return;
    release();
    auto *tra = static_cast<ITransaction *>(tr_.handle());
    const QByteArray text = positionalSql_.toUtf8();
    guarded([&](ThrowStatusWrapper &st) {
        d_->stmt = db.ctx().att->prepare(&st, tra, 0, text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        d_->inMeta = d_->stmt->getInputMetadata(&st);
        d_->outMeta = d_->stmt->getOutputMetadata(&st);
        const unsigned type = d_->stmt->getType(&st);
        d_->isSelect = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
        d_->columns.clear();
        const unsigned count = d_->outMeta->getCount(&st);
        for (unsigned i = 0; i < count; ++i)
            d_->columns << QString::fromUtf8(d_->outMeta->getAlias(&st, i)).toUpper();
        d_->outBuffer.assign(d_->outMeta->getMessageLength(&st), 0);
    });
    preparedGeneration_ = db.generation();
}

namespace {

// Tries dd/MM/yyyy, then d/M/yyyy, then ISO; a one-digit day or month fails the first pattern and
// matches the second. Anything else gives an invalid date, which open reports as a bad parameter.
QDate dateFromVariant(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    for (const char *fmt : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        QDate d = QDate::fromString(s, QLatin1String(fmt));
        if (d.isValid())
            return d;
    }
    return {};
}

// Text is parsed in Brazilian Portuguese first, so "1,5" gives 1.5; C parsing is tried only when
// that fails.
double numberFromVariant(const QVariant &v, bool *ok)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        double d = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(s, ok);
        if (!*ok)
            d = s.toDouble(ok);
        return d;
    }
    return v.toDouble(ok);
}

// Writes a whole blob in the transaction and returns its id.
ISC_QUAD writeBlob(IAttachment *att, ITransaction *tra, const QByteArray &bytes)
{
    ISC_QUAD id{};
    guarded([&](ThrowStatusWrapper &st) {
        IBlob *blob = att->createBlob(&st, tra, &id, 0, nullptr);
        for (qsizetype pos = 0; pos < bytes.size(); pos += 32768) {
            const unsigned len = static_cast<unsigned>(std::min<qsizetype>(32768, bytes.size() - pos));
            blob->putSegment(&st, len, bytes.constData() + pos);
        }
        blob->close(&st);
    });
    return id;
}

// Appends full and partial segments; any other result, such as the end of the blob, stops the
// loop.
QByteArray readBlob(IAttachment *att, ITransaction *tra, ISC_QUAD id)
{
    QByteArray out;
    guarded([&](ThrowStatusWrapper &st) {
        IBlob *blob = att->openBlob(&st, tra, &id, 0, nullptr);
        char buf[32768];
        for (;;) {
            unsigned got = 0;
            const int r = blob->getSegment(&st, sizeof buf, buf, &got);
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
                out.append(buf, got);
            else
                break;
        }
        blob->close(&st);
    });
    return out;
}

}  // namespace

// Closes any open cursor, prepares if needed and builds the input message. It then opens a cursor
// for a select, fetching the first row, or executes any other statement and records the affected
// row count.
void Query::open()
{
    close();
    prepare();
    auto *tra = static_cast<ITransaction *>(tr_.handle());
    IAttachment *att = tr_.database().ctx().att;

    // Input message: the statement's own description, text lengths widened to
    // what is actually sent so the server does the length checks it knows.
    std::vector<QByteArray> texts(paramOrder_.size());
    IMessageMetadata *inMeta = nullptr;
    std::vector<unsigned char> inBuffer;
    guarded([&](ThrowStatusWrapper &st) {
        const unsigned count = d_->inMeta->getCount(&st);
        if (count == 0)
            return;
        IMetadataBuilder *b = d_->inMeta->getBuilder(&st);
        for (unsigned i = 0; i < count; ++i) {
            // The statement's parameter i is the i-th :NAME in the text, so paramOrder_ turns
            // positions into names. A name never bound throws before anything runs.
            const QString &name = paramOrder_.value(int(i));
            if (!params_.contains(name))
                throw DbError(QStringLiteral("Parâmetro não informado: %1").arg(name));
            const QVariant v = params_.value(name);
            // Clearing bit 0 drops the nullable flag that Firebird keeps in the type's lowest bit.
            const unsigned type = d_->inMeta->getType(&st, i) & ~1u;
            if (type == SQL_TEXT || type == SQL_VARYING) {
                // A date sent to a text parameter goes as ISO yyyy-MM-dd, and a double with 17
                // significant digits, so the server can convert either back without loss.
                if (v.typeId() == QMetaType::QDate)
                    texts[i] = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
                else if (v.typeId() == QMetaType::Double)
                    texts[i] = QString::number(v.toDouble(), 'g', 17).toUtf8();
                else
                    texts[i] = v.toString().toUtf8();
                // The message carries a text's length in 16 bits: a longer
                // text would reach the server cut to what wraps around.
                if (texts[i].size() > std::numeric_limits<unsigned short>::max()) {
                    b->release();
                    throw DbError(QStringLiteral("O texto informado é longo demais para o banco de dados (%L1 "
                                                 "caracteres). Encurte-o e tente novamente.\n\nDetalhe: parâmetro %2, "
                                                 "%L3 bytes; o limite é de %L4.")
                                      .arg(v.toString().size())
                                      .arg(paramOrder_.value(int(i)))
                                      .arg(texts[i].size())
                                      .arg(std::numeric_limits<unsigned short>::max()));
                }
                // SQL_VARYING + 1 declares a nullable VARCHAR. The length is at least one byte
                // even for empty text, and character set 4 is UTF8, matching the bytes in texts.
                b->setType(&st, i, SQL_VARYING + 1);
                b->setLength(&st, i, static_cast<unsigned>(std::max<qsizetype>(1, texts[i].size())));
                b->setCharSet(&st, i, 4);
            } else {
                b->setType(&st, i, type + 1);  // every parameter may be NULL
            }
        }
        inMeta = b->getMetadata(&st);
        b->release();
        // Offsets come from the rebuilt metadata, not the statement's own, because widened texts
        // shift every later field.
        inBuffer.assign(inMeta->getMessageLength(&st), 0);
        for (unsigned i = 0; i < count; ++i) {
            const QVariant v = params_.value(paramOrder_.value(int(i)));
            unsigned char *p = inBuffer.data() + inMeta->getOffset(&st, i);
            auto *nullFlag = reinterpret_cast<short *>(inBuffer.data() + inMeta->getNullOffset(&st, i));
            const unsigned type = inMeta->getType(&st, i) & ~1u;
            const int scale = inMeta->getScale(&st, i);
            *nullFlag = v.isNull() ? -1 : 0;
            if (v.isNull())
                continue;
            bool ok = true;
            switch (type) {
            case SQL_VARYING: {
                const QByteArray &t = texts[i];
                // Lays out a two-byte length followed by the bytes; the length fits because longer
                // texts were refused above.
                const auto len = static_cast<unsigned short>(t.size());
                std::memcpy(p, &len, sizeof len);
                std::memcpy(p + sizeof len, t.constData(), t.size());
                break;
            }
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64: {
                double d = numberFromVariant(v, &ok);
                // The scale is minus the number of decimal digits. At scale -2, 3.75 is multiplied
                // by 100 and rounded to 375; rounding absorbs binary error such as 12.34 * 100
                // coming out just under 1234.
                const long long scaled = std::llround(d * std::pow(10.0, -scale));
                if (type == SQL_SHORT) { short s = short(scaled); std::memcpy(p, &s, sizeof s); }
                else if (type == SQL_LONG) { int s = int(scaled); std::memcpy(p, &s, sizeof s); }
                else std::memcpy(p, &scaled, sizeof scaled);
                break;
            }
            case SQL_FLOAT: {
                float f = float(numberFromVariant(v, &ok));
                std::memcpy(p, &f, sizeof f);
                break;
            }
            case SQL_DOUBLE: {
                double d = numberFromVariant(v, &ok);
                std::memcpy(p, &d, sizeof d);
                break;
            }
            case SQL_TYPE_DATE: {
                const QDate d = dateFromVariant(v);
                // An unreadable date sets ok false, and the check after the switch throws.
                ok = d.isValid();
                ISC_DATE x = encodeDate(d);
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case SQL_TYPE_TIME: {
                // Text must be exactly HH:mm, so a value with seconds is invalid.
                QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
                if (v.typeId() == QMetaType::QString)
                    t = QTime::fromString(v.toString().trimmed(), QStringLiteral("HH:mm"));
                ok = t.isValid();
                ISC_TIME x = encodeTime(t);
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case SQL_TIMESTAMP: {
                // Text is read as a date alone, at midnight; text that carries a time matches no
                // date pattern and is rejected.
                QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
                if (v.typeId() == QMetaType::QString)
                    dt = QDateTime(dateFromVariant(v), QTime(0, 0));
                ok = dt.isValid();
                ISC_TIMESTAMP x{encodeDate(dt.date()), encodeTime(dt.time())};
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case SQL_BOOLEAN: {
                unsigned char bflag = v.toBool() ? 1 : 0;
                *p = bflag;
                break;
            }
            // The blob is written in the same transaction before execution, and only its id goes
            // into the message; text is stored as its UTF-8 bytes.
            case SQL_BLOB: {
                QByteArray bytes;
                if (v.typeId() == QMetaType::QString)
                    bytes = v.toString().toUtf8();
                else
                    bytes = v.toByteArray();
                ISC_QUAD id = writeBlob(att, tra, bytes);
                std::memcpy(p, &id, sizeof id);
                break;
            }
            default:
                break;
            }
            // The error names the parameter and shows the value as text.
            if (!ok)
                throw DbError(QStringLiteral("Valor inválido para o parâmetro %1: \"%2\"")
                                  .arg(paramOrder_.value(int(i)), v.toString()));
        }
    });

    // The rebuilt input metadata is released on both paths, since the statement has finished with
    // it once execute or openCursor returns.
    try {
        guarded([&](ThrowStatusWrapper &st) {
            // With no parameters the buffer stays empty, and a null pointer is passed.
            void *in = inBuffer.empty() ? nullptr : inBuffer.data();
            if (d_->isSelect) {
                d_->rs = d_->stmt->openCursor(&st, tra, inMeta, in, d_->outMeta, 0);
            } else {
                void *out = d_->outBuffer.empty() ? nullptr : d_->outBuffer.data();
                d_->stmt->execute(&st, tra, inMeta, in, d_->outMeta, out);
                rowsAffected_ = d_->stmt->getAffectedRecords(&st);
            }
        });
    } catch (...) {
        if (inMeta) inMeta->release();
        throw;
    }
    if (inMeta)
        inMeta->release();

    // After open, eof() already tells whether a select returned any row. A statement with output
    // but no cursor filled outBuffer during execute and is decoded once.
    if (d_->isSelect) {
        eof_ = false;
        next();
    } else if (!d_->outBuffer.empty()) {
        // EXECUTE PROCEDURE / RETURNING: one row of output.
        eof_ = false;
        fetch();
    }
}

// At the end the cursor is closed at once, so further calls return false without a server call.
bool Query::next()
{
    if (!d_->rs) {
        eof_ = true;
        return false;
    }
    const int r = guarded([&](ThrowStatusWrapper &st) { return d_->rs->fetchNext(&st, d_->outBuffer.data()); });
    if (r != IStatus::RESULT_OK) {
        d_->releaseCursor();
        eof_ = true;
        d_->row.clear();
        return false;
    }
    fetch();
    return true;
}

// Rebuilds row from outBuffer; null columns stay invalid QVariants. Integers at scale 0 become int
// when they fit and qlonglong otherwise; with a scale they become double, so 375 at scale -2 gives
// 3.75.
void Query::fetch()
{
    IAttachment *att = tr_.database().ctx().att;
    auto *tra = static_cast<ITransaction *>(tr_.handle());
    guarded([&](ThrowStatusWrapper &st) {
        IMessageMetadata *m = d_->outMeta;
        const unsigned count = m->getCount(&st);
        d_->row.assign(count, QVariant());
        const unsigned char *buf = d_->outBuffer.data();
        for (unsigned i = 0; i < count; ++i) {
            const short isNull = *reinterpret_cast<const short *>(buf + m->getNullOffset(&st, i));
            if (isNull)
                continue;
            const unsigned char *p = buf + m->getOffset(&st, i);
            const unsigned type = m->getType(&st, i) & ~1u;
            const int scale = m->getScale(&st, i);
            QVariant &v = d_->row[i];
            auto scaled = [&](long long raw) -> QVariant {
                if (scale == 0)
                    return raw >= INT_MIN && raw <= INT_MAX ? QVariant(int(raw)) : QVariant(qlonglong(raw));
                return QVariant(double(raw) * std::pow(10.0, scale));
            };
            switch (type) {
            // A CHAR arrives padded to its byte length. Cutting the decoded text to length divided
            // by bytes per character keeps the declared count: CHAR(3) in UTF8 has 12 bytes, so
            // "ab" plus ten spaces decodes to 12 characters and is cut to "ab ".
            case SQL_TEXT: {
                const unsigned len = m->getLength(&st, i);
                QString s = QString::fromUtf8(reinterpret_cast<const char *>(p), len);
                const int chars = int(len) / bytesPerChar(m->getCharSet(&st, i));
                if (s.size() > chars)
                    s.truncate(chars);
                v = s;
                break;
            }
            case SQL_VARYING: {
                unsigned short len;
                std::memcpy(&len, p, sizeof len);
                v = QString::fromUtf8(reinterpret_cast<const char *>(p + sizeof len), len);
                break;
            }
            case SQL_SHORT: { short x; std::memcpy(&x, p, sizeof x); v = scaled(x); break; }
            case SQL_LONG: { int x; std::memcpy(&x, p, sizeof x); v = scaled(x); break; }
            case SQL_INT64: { long long x; std::memcpy(&x, p, sizeof x); v = scaled(x); break; }
            case SQL_FLOAT: { float x; std::memcpy(&x, p, sizeof x); v = double(x); break; }
            case SQL_DOUBLE: { double x; std::memcpy(&x, p, sizeof x); v = x; break; }
            case SQL_TYPE_DATE: { ISC_DATE x; std::memcpy(&x, p, sizeof x); v = decodeDate(x); break; }
            case SQL_TYPE_TIME: { ISC_TIME x; std::memcpy(&x, p, sizeof x); v = decodeTime(x); break; }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP x;
                std::memcpy(&x, p, sizeof x);
                v = QDateTime(decodeDate(x.timestamp_date), decodeTime(x.timestamp_time));
                break;
            }
            case SQL_BOOLEAN: v = bool(*p); break;
            // Blobs are read whole as the row is fetched. Subtype 1 is text and is decoded as
            // UTF-8; any other subtype stays bytes.
            case SQL_BLOB: {
                ISC_QUAD id;
                std::memcpy(&id, p, sizeof id);
                QByteArray bytes = readBlob(att, tra, id);
                if (m->getSubType(&st, i) == 1)
                    v = QString::fromUtf8(bytes);
                else
                    v = bytes;
                break;
            }
            default:
                break;
            }
        }
    });
}

// Names compare upper-cased, so lookups ignore case; an absent name gives -1, and duplicate
// aliases resolve to the first.
int Query::columnIndex(const QString &column) const { return d_->columns.indexOf(column.toUpper()); }
int Query::columnCount() const { return int(d_->columns.size()); }

Field Query::value(int column) const
{
    // An index out of range, or no current row, gives an empty Field, which reads as 0 or empty
    // text.
    if (column < 0 || column >= int(d_->row.size()))
        return Field();
    return Field(d_->row[size_t(column)]);
}

Field Query::value(const QString &column) const
{
    const int i = columnIndex(column);
    // An unknown name throws only while the statement is prepared; before preparing, or after
    // release, it gives an empty Field.
    if (i < 0 && preparedGeneration_ >= 0)
        throw DbError(QStringLiteral("Coluna inexistente: %1").arg(column));
    return value(i);
}

// Returns the first column of the first row, or an empty Field when there is no row. The query is
// closed before returning, and the transaction stays open.
Field Query::scalar(Transaction &tr, const QString &sql, const QVariantMap &params)
{
    Query q(tr, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    Field f = q.eof() ? Field() : q.value(0);
    q.close();
    return f;
}

}  // namespace db
