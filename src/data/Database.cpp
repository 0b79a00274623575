/*
 * Wraps one Qt SQLite connection per Database instance and runs every statement through it. exec,
 * select and selectEach pass the text through TranslateSql, while the bound calls take SQLite's
 * dialect as given. eachRow, execTemporary and Cursor step SQLite statements directly through the
 * driver's raw handle. Each statement holds a BusyWait so that a wait cursor raised by the busy
 * handler is restored when it ends, and failures become DbError with a readable description. open
 * must succeed first; until then requireOpen throws for every statement.
 */
#include "data/Database.h"

#include "data/DbError.h"
#include "data/SqlDialect.h"
#include "data/SqlFunctions.h"

#include <QDate>
#include <QDir>
#include <QCursor>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <sqlite3.h>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace {

// Shared by describe and describeRaw so a lock conflict reads the same whichever way the statement
// ran.
const QString kInUse = QStringLiteral("The database is in use by another program. Try again when it is done.");

// SQLITE_BUSY and SQLITE_LOCKED, plain or extended.
bool isBusy(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    // The low byte of an extended result code is its primary code, so extended busy and locked
    // codes count too; a native code that is not a number falls back to matching the engine's
    // text.
    if (ok && ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED))
        return true;
    return e.databaseText().contains(QLatin1String("database is locked"));
}

QString describe(const QSqlError& e)
{
    if (isBusy(e))
        return kInUse;
    // Driver and engine texts are joined when they differ, e.g. "Unable to execute statement" and
    // "no such table: x" give "Unable to execute statement: no such table: x".
    QString text = e.driverText();
    const QString db = e.databaseText();
    // The driver's own refusals (several statements in one) come with the
    // engine's "not an error", which only confuses.
    if (!db.isEmpty() && db != text && db != u"not an error")
        text = text.isEmpty() ? db : text + QStringLiteral(": ") + db;
    // Neither text present still yields a message, so a DbError never carries a blank description.
    return text.isEmpty() ? QStringLiteral("Unknown database error") : text;
}

// Dates travel as 'YYYY-MM-DD' and yes/no as -1/0, whatever the caller hands in.
QVariant toStorage(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // Fields are zero-padded to 4, 2 and 2 digits, so text order of stored dates equals date
        // order.
        return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
    }
    case QMetaType::Bool:
        // True is stored as -1, not SQLite's usual 1, matching the yes/no convention above.
        return v.toBool() ? -1 : 0;
    default:
        return v;
    }
}

void bindAll(QSqlQuery& q, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        if (params[i].typeId() == QMetaType::QString)
            RefuseNul(params[i].toString());
        // Positions are 0-based in the order of the list; every text parameter passes RefuseNul
        // before it is bound.
        q.bindValue(i, toStorage(params[i]));
    }
}

sqlite3* handleOf(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.isOpen() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    // The driver's handle is read only when its type name is exactly "sqlite3*"; any other driver
    // or a closed connection yields null.
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// With the default wait of 5000 ms, onBusy sleeps for attempts 0 to 249, that is 250 steps, before
// giving up.
constexpr int kBusyStepMs = 20;

} // namespace

// Undoes the busy cursor of the busy handler once the statement is over.
class Database::BusyWait {
public:
    explicit BusyWait(Database& db) : db_(db) {}
    // The destructor also runs when the statement throws, so the cursor is restored on failure
    // too.
    ~BusyWait() { db_.endWait(); }
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

private:
    Database& db_;
};

// Called by SQLite while another program holds the lock: shows the busy
// cursor once, then waits in short steps until the wait runs out.
int Database::onBusy(void* self, int attempts)
{
    auto* db = static_cast<Database*>(self);
    // Returning 0 makes SQLite fail the statement with SQLITE_BUSY, which describe turns into the
    // in-use message; a wait of 0 or less fails on the first call.
    if (attempts * kBusyStepMs >= db->busyWaitMs_)
        return 0;
    // The cursor is pushed once per statement and only under a QGuiApplication, so console runs
    // never touch it.
    if (!db->waitCursorShown_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        db->waitCursorShown_ = true;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kBusyStepMs));
    return 1;
}

void Database::endWait()
{
    // Pops only what onBusy pushed, keeping Qt's override cursor stack balanced.
    if (waitCursorShown_) {
        waitCursorShown_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

void Database::installBusyHandler()
{
    // this is the handler's context, so onBusy reads busyWaitMs_ of this object; nothing is
    // installed when no raw handle is available.
    if (sqlite3* h = handleOf(db_))
        sqlite3_busy_handler(h, &Database::onBusy, this);
}

sqlite3* Database::handle() const
{
    return handleOf(db_);
}

qint64 Database::changeCount() const
{
    sqlite3* h = handleOf(db_);
    // execTemporary's writes are subtracted from SQLite's running total; -1 when no connection is
    // open.
    return h ? sqlite3_total_changes64(h) - temporaryChanges_ : -1;
}

bool Database::inTransaction() const
{
    sqlite3* h = handleOf(db_);
    // Autocommit is off only between BEGIN and COMMIT or ROLLBACK.
    return h && sqlite3_get_autocommit(h) == 0;
}

bool Database::isReadOnly() const
{
    sqlite3* h = handleOf(db_);
    // sqlite3_db_readonly gives -1 when there is no "main" database; only 1 counts as read-only.
    return h && sqlite3_db_readonly(h, "main") == 1;
}

// Each instance has a connection of its own name, so tests can hold several.
Database::Database() : connectionName_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

Database::~Database()
{
    close();
    if (QSqlDatabase::contains(connectionName_)) {
        // The handle is dropped before removeDatabase, since Qt refuses to remove a connection
        // still referenced.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

bool Database::open(const QString& path)
{
    close();
    // path_ is kept even when opening fails, so reopen retries the same file.
    path_ = path;
    lastError_.clear();
    const QFileInfo info(path);
    // Checked first because the SQLite driver would otherwise create a new empty file at a missing
    // path.
    if (!info.exists() || !info.isFile()) {
        lastError_ = QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(info.absoluteFilePath()));
        return false;
    }
    if (!QSqlDatabase::contains(connectionName_))
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    else
        db_ = QSqlDatabase::database(connectionName_, false);
    db_.setDatabaseName(info.absoluteFilePath());
    if (!db_.open()) {
        lastError_ = describe(db_.lastError());
        return false;
    }
    QString why;
    // A registration failure closes the connection again, so isOpen stays false.
    if (!RegisterSqlFunctions(db_.driver()->handle(), &why)) {
        lastError_ = why;
        db_.close();
        return false;
    }
    // Installed before the probe so the probe also waits out another program's lock.
    installBusyHandler();
    // A file that is not a database opens fine and fails on first use.
    BusyWait wait(*this);
    QSqlQuery probe(db_);
    if (!probe.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        const QSqlError e = probe.lastError();
        // Busy errors and errors without engine text get describe's wording; otherwise only the
        // engine's text, such as "file is not a database".
        lastError_ = isBusy(e) || e.databaseText().isEmpty() ? describe(e) : e.databaseText();
        // Releasing the probe first leaves no active statement on the connection being closed.
        probe = QSqlQuery();
        db_.close();
        return false;
    }
    // Temporary tables (a long report's copy of its rows) go to a file, never
    // all in memory, and the file gives its room back as they are dropped.
    probe.exec(QStringLiteral("PRAGMA temp_store = FILE"));
    probe.exec(QStringLiteral("PRAGMA temp.auto_vacuum = FULL"));
    struct stat st {};
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) == 0) {
        // Device and inode let sameFileAsOpened tell later whether a path still names this very
        // file.
        openedDevice_ = quint64(st.st_dev);
        openedInode_ = quint64(st.st_ino);
    }
    return true;
}

bool Database::sameFileAsOpened(const QString& realPath) const
{
    struct stat st {};
    // Both device and inode must match; a path that cannot be stat'ed never matches.
    return ::stat(QFile::encodeName(realPath).constData(), &st) == 0 && quint64(st.st_dev) == openedDevice_ &&
           quint64(st.st_ino) == openedInode_;
}

void Database::close()
{
    if (db_.isValid() && db_.isOpen())
        db_.close();
    temporaryChanges_ = 0;   // a new connection counts from nothing
}

bool Database::reopen()
{
    return open(path_);
}

bool Database::isOpen() const
{
    return db_.isValid() && db_.isOpen();
}

void Database::requireOpen(const QString& sql) const
{
    if (!isOpen())
        throw DbError(QStringLiteral("The database is not open."), sql);
}

void Database::exec(const QString& sql)
{
    requireOpen(sql);
    BusyWait wait(*this);
    QSqlQuery q(db_);
    if (!q.exec(TranslateSql(sql)))
        throw DbError(describe(q.lastError()), sql);
}

ResultSet Database::select(const QString& sql)
{
    ResultSet rs;
    // All rows are copied into the ResultSet inside selectEach, so its error checks apply.
    selectEach(sql, [&rs](QSqlQuery& q) { rs = ResultSet::read(q); });
    return rs;
}

void Database::selectEach(const QString& sql, const std::function<void(QSqlQuery&)>& read)
{
    requireOpen(sql);
    BusyWait wait(*this);
    QSqlQuery q(db_);
    // Forward-only stops the driver from caching rows for stepping back.
    q.setForwardOnly(true);
    if (!q.exec(TranslateSql(sql)))
        throw DbError(describe(q.lastError()), sql);
    read(q);
    // A failure met while read stepped through the rows surfaces only here, after the callback has
    // returned.
    if (q.lastError().isValid())
        throw DbError(describe(q.lastError()), sql);
}

qint64 Database::execBound(const QString& sqliteSql, const QVariantList& params)
{
    requireOpen(sqliteSql);
    BusyWait wait(*this);
    QSqlQuery q(db_);
    // The bound calls skip TranslateSql; their text must already be SQLite's dialect.
    if (!q.prepare(sqliteSql))
        throw DbError(describe(q.lastError()), sqliteSql);
    bindAll(q, params);
    if (!q.exec())
        throw DbError(describe(q.lastError()), sqliteSql);
    return q.lastInsertId().toLongLong();
}

ResultSet Database::selectBound(const QString& sqliteSql, const QVariantList& params)
{
    requireOpen(sqliteSql);
    BusyWait wait(*this);
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sqliteSql))
        throw DbError(describe(q.lastError()), sqliteSql);
    bindAll(q, params);
    if (!q.exec())
        throw DbError(describe(q.lastError()), sqliteSql);
    return ResultSet::read(q);
}


// The driver's wording, so a failure reads the same whichever way it ran.
static QString describeRaw(sqlite3* h, int rc, const char* what)
{
    // Same low-byte test as isBusy, for codes SQLite returns directly.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return kInUse;
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(h));
}

namespace {

// One statement of a reader's text, prepared; throws DbError.
sqlite3_stmt* prepareOne(sqlite3* h, const QString& sql)
{
    if (!h)
        throw DbError(QStringLiteral("The database is not open."), sql);
    // Encoded as UTF-8 and passed with its byte length, so SQLite does not rely on a terminating
    // zero.
    const QByteArray text = TranslateSql(sql).toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int prepared = sqlite3_prepare_v2(h, text.constData(), int(text.size()), &raw, &tail);
    // Owned from here, so each throw below finalizes the statement.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, &sqlite3_finalize);
    if (prepared != SQLITE_OK)
        throw DbError(describeRaw(h, prepared, "Unable to execute statement"), sql);
    // Text that is only blanks or comments prepares to no statement at all, and is refused as
    // well.
    if (!raw)
        throw DbError(QStringLiteral("Unable to execute statement"), sql);
    // Anything but blanks and semicolons after the first statement counts as a second one: "select
    // 1; select 2" is refused, "select 1;;" is not.
    for (const char* p = tail; p && *p; ++p)
        if (!QChar::isSpace(uchar(*p)) && *p != ';')
            throw DbError(QStringLiteral("Unable to execute multiple statements at a time"), sql);
    // Ownership passes to the caller, who must finalize it.
    return stmt.release();
}

} // namespace

void Database::eachRow(const QString& sql, const std::function<void(sqlite3_stmt*)>& onStart,
                       const std::function<void(sqlite3_stmt*)>& onRow)
{
    requireOpen(sql);
    sqlite3* h = handleOf(db_);
    BusyWait wait(*this);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(prepareOne(h, sql), &sqlite3_finalize);
    sqlite3_stmt* raw = stmt.get();
    // onStart sees the statement before the first step, while no row is current yet.
    onStart(raw);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        onRow(raw);
    // Any end other than SQLITE_DONE is a failure; rows already handed to onRow stay handed.
    if (rc != SQLITE_DONE)
        throw DbError(describeRaw(h, rc, "Unable to fetch row"), sql);
}

qint64 Database::execTemporary(const QString& sql)
{
    requireOpen(sql);
    sqlite3* h = handleOf(db_);
    const qint64 before = sqlite3_total_changes64(h);
    // Whatever it wrote before a failure is left out too.
    struct LeftOut {
        Database& db;
        sqlite3* h;
        qint64 before;
        // Runs whether eachRow returns or throws: a total of 40 before and 52 after adds 12 to
        // temporaryChanges_, leaving changeCount as it was.
        ~LeftOut() { db.temporaryChanges_ += sqlite3_total_changes64(h) - before; }
    } leftOut{*this, h, before};
    eachRow(sql, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
    // Computed before leftOut's destructor runs, so it returns the same 12.
    return sqlite3_total_changes64(h) - before;
}

std::unique_ptr<Database::Cursor> Database::cursor(const QString& sql)
{
    requireOpen(sql);
    // Only prepared here; the first row comes with the first next().
    return std::unique_ptr<Cursor>(new Cursor(*this, prepareOne(handleOf(db_), sql), sql));
}

Database::Cursor::~Cursor()
{
    // Finalizing ends the statement and releases the read lock it held.
    sqlite3_finalize(stmt_);
}

bool Database::Cursor::next()
{
    BusyWait wait(db_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        throw DbError(describeRaw(sqlite3_db_handle(stmt_), rc, "Unable to fetch row"), sql_);
    return false;
}
