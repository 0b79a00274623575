/*
 * Copies an Access-format file's tables into a new SQLite database built from the schema held in
 * the program's resources, then puts that file in place of the program's books. AccessImport
 * checks at construction that every table and column of that schema is present, and it counts the
 * rows. write() fills a work file beside the target. ImportIntoProgramDatabase and ImportInPlace
 * move that work file into place, keeping either the old books as a dated backup or the Access
 * file under a new name. RunImportCommand wraps this for the command line and holds the database
 * lock throughout; failures throw DbError and remove the work file.
 */
#include "import/AccessImport.h"

#include "data/AppContext.h"
#include "data/BackupName.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseLock.h"
#include "data/InfoRows.h"
#include "import/AccessFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <sqlite3.h>

namespace {

// One table of the delivered schema, with its column names in declaration order; write() inserts
// into exactly these columns.
struct TargetTable {
    QString name;
    QStringList columns;
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Read from the Qt resource on each call; the in-memory probe and every written file both run this
// script.
QByteArray deliveredSchema()
{
    QFile f(QStringLiteral(":/import/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("The delivered schema is missing from the program."));
    return f.readAll();
}

// An open SQLite file; statements that fail throw with the engine's message.
class Sqlite {
public:
    // Opens read-write and creates the file when it is absent. A failed open still goes through
    // fail(), which reports the engine's message when a handle came back, or out of memory when
    // none did.
    explicit Sqlite(const QString& path) : path_(path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            fail();
    }
    // sqlite3_close_v2 accepts a null handle, and it defers the close while statements remain
    // unfinalized.
    ~Sqlite() { sqlite3_close_v2(db_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    void exec(const QByteArray& sql)
    {
        if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            fail();
        return st;
    }
    // The in-memory database gets the bare engine message; a real file gets that message wrapped
    // with the file's absolute native path.
    [[noreturn]] void fail() const
    {
        const QString why = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        throw DbError(path_ == u":memory:" ? why
                                           : QStringLiteral("The new database file %1 cannot be written: %2")
                                                 .arg(native(path_), why));
    }
    sqlite3* handle() const { return db_; }

private:
    QString path_;
    sqlite3* db_ = nullptr;
};

// The program's tables and their columns, as the delivered schema makes them.
const std::vector<TargetTable>& targetTables()
{
    static const std::vector<TargetTable> tables = [] {
        std::vector<TargetTable> out;
        Sqlite memory(QStringLiteral(":memory:"));
        memory.exec(deliveredSchema());
        for (const QString& table : DeliveredTables()) {
            TargetTable t{table, {}};
            sqlite3_stmt* st = memory.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            while (sqlite3_step(st) == SQLITE_ROW)
                t.columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            sqlite3_finalize(st);
            out.push_back(std::move(t));
        }
        return out;
    }();
    return tables;
}

// Case-insensitive, and the first match wins; -1 when absent. The constructor refuses a file
// lacking any target column, so the indexes write() takes from here are never -1.
int indexOf(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A day count of the file, from 30 December 1899 in the ordinary calendar
// extended backwards; its year, month and day are the stored date's numbers
// as they are (solar dates are kept that way).
QByteArray dateText(qint64 days)
{
    // Example: day 0 gives 1899-12-30, day 2 gives 1900-01-01 and day -1 gives 1899-12-29. A count
    // beyond QDate's range gives a null date, whose text is empty.
    return QDate(1899, 12, 30).addDays(days).toString(Qt::ISODate).toLatin1();
}

// Maps each AccessValue kind onto the matching SQLite binding. SQLITE_TRANSIENT makes SQLite copy
// text and blob bytes at once, because the values they come from are temporaries that are gone
// before sqlite3_step.
void bind(sqlite3_stmt* st, int index, const AccessValue& v)
{
    switch (v.kind) {
    case AccessValue::Kind::Null:
        sqlite3_bind_null(st, index);
        break;
    case AccessValue::Kind::Integer:
        sqlite3_bind_int64(st, index, v.integer);
        break;
    case AccessValue::Kind::Real:
        sqlite3_bind_double(st, index, v.real);
        break;
    case AccessValue::Kind::Text:
        sqlite3_bind_text(st, index, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
        break;
    case AccessValue::Kind::DayCount: {
        const QByteArray text = dateText(v.integer);
        // An out-of-range day count is stored as null rather than as empty text.
        if (text.isEmpty())
            sqlite3_bind_null(st, index);
        else
            sqlite3_bind_text(st, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case AccessValue::Kind::Blob:
        sqlite3_bind_blob(st, index, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
        break;
    }
}

// Example: plural(1, "row", "rows") gives "1 row", and a count of 0 gives "0 rows".
QString plural(qint64 n, const QString& one, const QString& many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

// A name beside `path` that is not taken: "name (2).ext", "name (3).ext", ...
QString freeName(const QString& path)
{
    // Example: when report.db and report (2).db both exist, the loop returns report (3).db.
    // completeBaseName keeps every dot but the last, so archive.tar.gz tries archive.tar (2).gz.
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    for (int n = 2;; ++n) {
        const QString candidate =
            info.dir().filePath(QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

}  // namespace

// The message names the database and what it holds; held keeps that phrase on its own so callers
// can show it apart from the message.
BooksHeld::BooksHeld(const QString& databasePath, const QString& held_)
    : DbError(QStringLiteral("The books in %1 already hold %2: they are not replaced unless asked.")
                  .arg(native(databasePath), held_)),
      held(held_)
{
}

// One line per imported table, in the order written, then the notes that apply, with the total
// last; empty lists and empty texts add no line.
QStringList ImportSummary::lines() const
{
    QStringList out;
    for (const auto& [table, rows] : counts)
        out << QStringLiteral("%1: %2").arg(table, plural(rows, QStringLiteral("row"), QStringLiteral("rows")));
    if (!leftOutTables.isEmpty())
        out << QStringLiteral("Left out (not tables of the program): %1.").arg(leftOutTables.join(QStringLiteral(", ")));
    if (!leftOutColumns.isEmpty())
        out << QStringLiteral("Left out (columns the program does not know): %1.")
                   .arg(leftOutColumns.join(QStringLiteral(", ")));
    if (!clearedBackupFolder.isEmpty())
        out << QStringLiteral("The backup folder %1 of the file is a folder of another computer: it is left empty; "
                              "set it in Data Backup.")
                   .arg(clearedBackupFolder);
    if (!backup.isEmpty())
        out << QStringLiteral("The books replaced are kept in %1.").arg(native(backup));
    out << QStringLiteral("Imported %1 from %2.").arg(plural(total, QStringLiteral("row"), QStringLiteral("rows")),
                                                      QDir::toNativeSeparators(source));
    return out;
}

// Opening the AccessFile throws first for a file that is not a readable Access file. Each
// delivered table is then checked. A table absent from the file, or whose columns lack any of the
// schema's, is added to one list of what is missing, so a single error names every gap. Columns
// the schema does not know are only noted for the summary. The row counts of the target tables add
// up to the total that progress is measured against.
AccessImport::AccessImport(const QString& accessFile) : file_(std::make_unique<AccessFile>(accessFile))
{
    const QStringList present = file_->tables();
    QStringList missing;
    for (const TargetTable& target : targetTables()) {
        std::unique_ptr<AccessTable> table;
        if (indexOf(present, target.name) >= 0)
            table = file_->table(target.name);
        if (!table) {
            missing << QStringLiteral("the table %1").arg(target.name);
            continue;
        }
        const QStringList columns = table->columns();
        QStringList lacking;
        for (const QString& column : target.columns)
            if (indexOf(columns, column) < 0)
                lacking << column;
        // Example: when Notes and Phone are lacking from Persons, the text reads "the columns
        // Notes, Phone of the table Persons".
        if (!lacking.isEmpty())
            missing << QStringLiteral("the column%1 %2 of the table %3")
                           .arg(lacking.size() == 1 ? QString() : QStringLiteral("s"),
                                lacking.join(QStringLiteral(", ")), target.name);
        for (const QString& column : columns)
            if (indexOf(target.columns, column) < 0)
                leftOutColumns_ << target.name + u'.' + column;
        rows_ += table->rowCount();
    }
    if (!missing.isEmpty())
        throw DbError(QStringLiteral("%1 cannot be imported: it lacks %2.")
                          .arg(QDir::toNativeSeparators(accessFile), missing.join(QStringLiteral("; "))));
    // A file table is left out when DeliveredTables() holds no name equal to it, ignoring case.
    for (const QString& table : present)
        if (!DeliveredTables().contains(table, Qt::CaseInsensitive))
            leftOutTables_ << table;
}

AccessImport::~AccessImport() = default;

QString AccessImport::source() const
{
    return file_->path();
}

qint64 AccessImport::rowCount() const
{
    return rows_;
}

// The target and any leftover journal beside it are deleted first, so the schema runs against an
// empty file. Inside one transaction, each table is emptied of the schema's own rows and refilled
// from the file. The rows the program needs are then added where missing, and the backup folder
// row is cleared before COMMIT. Any failure removes the target before the error goes on.
ImportSummary AccessImport::write(const QString& target, const ImportProgress& progress)
{
    ImportSummary summary;
    summary.source = file_->path();
    summary.leftOutTables = leftOutTables_;
    summary.leftOutColumns = leftOutColumns_;
    QFile::remove(target);
    QFile::remove(target + QStringLiteral("-journal"));
    try {
        Sqlite out(target);
        // A file nobody else sees until it is checked and renamed into place:
        // no journal needed.
        out.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;");
        out.exec(deliveredSchema());
        qint64 done = 0;
        for (const TargetTable& t : targetTables()) {
            out.exec(QStringLiteral("DELETE FROM %1").arg(t.name).toUtf8());   // the delivered rows
            // Never null here: the constructor has already refused a file lacking any target
            // table.
            auto table = file_->table(t.name);
            const QStringList sourceColumns = table->columns();
            std::vector<int> from;
            for (const QString& column : t.columns)
                from.push_back(indexOf(sourceColumns, column));
            // One placeholder per target column; placeholder c+1 takes the file's column from[c],
            // so the file's column order does not matter. For target columns TID,TypeName where
            // the file lists TypeName first, from is {1, 0}.
            QStringList marks;
            for (qsizetype i = 0; i < t.columns.size(); ++i)
                marks << QStringLiteral("?");
            sqlite3_stmt* insert = out.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                   .arg(t.name, t.columns.join(u','), marks.join(u',')));
            qint64 rows = 0;
            // Progress reports the rows done across all tables against the total counted at
            // construction.
            if (progress)
                progress(t.name, done, rows_);
            try {
                while (table->next()) {
                    for (size_t c = 0; c < from.size(); ++c)
                        bind(insert, int(c) + 1, table->value(from[c]));
                    // A constraint failure means the file's data breaks the schema, and it is
                    // reported with the table and the row number counted from 1; any other failure
                    // is the engine's own error, raised through fail().
                    if (sqlite3_step(insert) != SQLITE_DONE) {
                        if (sqlite3_errcode(out.handle()) != SQLITE_CONSTRAINT)
                            out.fail();
                        throw DbError(QStringLiteral("%1 cannot be imported: row %2 of the table %3: %4")
                                          .arg(QDir::toNativeSeparators(file_->path()))
                                          .arg(rows + 1)
                                          .arg(t.name, QString::fromUtf8(sqlite3_errmsg(out.handle()))));
                    }
                    // The reset readies the statement for the next row, whose binds replace every
                    // position.
                    sqlite3_reset(insert);
                    ++rows;
                    // done & 0x3ff is zero on every 1024th row overall, so progress is called at
                    // 1024, 2048 and so on, not on every row.
                    if ((++done & 0x3ff) == 0 && progress)
                        progress(t.name, done, rows_);
                }
            } catch (...) {
                // The statement is finalized before rethrowing, so the outer handler removes the
                // file with no statement left open on it.
                sqlite3_finalize(insert);
                throw;
            }
            sqlite3_finalize(insert);
            summary.counts.emplace_back(t.name, rows);
            summary.total += rows;
        }
        // The rows the program counts on, when the file lacks them.
        out.exec("INSERT OR IGNORE INTO Types (TID, TypeName) VALUES (0, 'Empty Record');"
                 "INSERT OR IGNORE INTO Locations (LID, LName, TID, RID, Monthly, Yearly)"
                 " VALUES (0, 'No Location', 0, 0, 0, 0);"
                 "INSERT OR IGNORE INTO Info (NBR) VALUES (1), (2), (3), (4), (7);");
        // The backup folder is one of the computer the file came from.
        sqlite3_stmt* folder = out.prepare(QStringLiteral("SELECT Vallu FROM Info WHERE NBR=7"));
        // The folder is read into the summary only when NBR 7 holds a non-null value; the UPDATE
        // below empties it in the new file either way.
        if (sqlite3_step(folder) == SQLITE_ROW && sqlite3_column_type(folder, 0) != SQLITE_NULL)
            summary.clearedBackupFolder =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(folder, 0))).trimmed();
        sqlite3_finalize(folder);
        out.exec("UPDATE Info SET Vallu=NULL WHERE NBR=7; COMMIT;");
        if (progress)
            progress(QString(), rows_, rows_);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
    return summary;
}

// Counts each kind of book data in the open database and joins the non-zero ones into one phrase,
// which is empty when all are zero. Location 0 is not counted because write() adds it to every
// import. Example: 3 renters, no locations and 1 expense give "3 renters and 1 expense"; with
// three or more kinds, all but the last are joined by commas.
QString HeldBooks(Database& db)
{
    struct Kind {
        const char* sql;
        const char* one;
        const char* many;
    };
    static const Kind kinds[] = {
        {"select count(*) from Residents", "renter", "renters"},
        {"select count(*) from Locations where LID<>0", "location", "locations"},
        {"select count(*) from MonthRec", "ledger row", "ledger rows"},
        {"select count(*) from Expenses", "expense", "expenses"},
        {"select count(*) from Persons", "person", "persons"},
    };
    QStringList held;
    for (const Kind& k : kinds) {
        const qint64 n = db.select(QString::fromLatin1(k.sql)).value(0, 0).toLongLong();
        if (n > 0)
            held << plural(n, QString::fromLatin1(k.one), QString::fromLatin1(k.many));
    }
    if (held.size() < 2)
        return held.join(QString());
    const QString last = held.takeLast();
    return held.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Example: /books/rent.db gives /books/.rent.db.import, a dot-prefixed name in the same folder, so
// the later rename never leaves that folder.
QString ImportWorkFile(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    return info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".import"));
}

// Refuses with BooksHeld, before anything is written, when the open books hold data and replace is
// false. The import goes into the work file first. Only then are any held books backed up, and the
// open database is replaced, or the work file is moved in when no database is open. A failure
// after the work file exists removes it.
ImportSummary ImportIntoProgramDatabase(AppContext& app, AccessImport& import, bool replace,
                                        const ImportProgress& progress)
{
    const QString database = app.databasePath();
    const QString held = app.db.isOpen() ? HeldBooks(app.db) : QString();
    if (!held.isEmpty() && !replace)
        throw BooksHeld(database, held);
    QDir().mkpath(QFileInfo(database).absolutePath());
    // Beside the real file (the database may be reached through a link), so the rename stays in its folder.
    const QString real = QFileInfo(database).canonicalFilePath();
    const QString work = ImportWorkFile(real.isEmpty() ? database : real);
    ImportSummary summary = import.write(work, progress);
    try {
        if (!held.isEmpty()) {
            // As Data Backup keeps them, without overwriting a copy made earlier that day.
            const QString folder = QDir::fromNativeSeparators(InfoRows::backupFolder(app.db).trimmed());
            // A backup folder that is not set, or is not an existing folder, falls back to the
            // database's own folder.
            const QDir dir(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QFileInfo(database).absolutePath());
            // freeName adds (2), (3) and so on when a backup of the same date already exists
            // there.
            summary.backup = freeName(dir.filePath(DatedBackupName(app.clock->today())));
            app.db.backupTo(summary.backup);
        }
        if (app.db.isOpen())
            app.db.replaceWith(work);
        else
            Database::placeFile(work, database);
    } catch (...) {
        QFile::remove(work);
        throw;
    }
    return summary;
}

// Converts an Access file where it lies. The AccessImport closes, at the end of the inner block,
// before its file is renamed. The Access file is kept beside it, e.g. rent.mdb as rent
// (Access).mdb, and the new database takes the original path. If placing fails, the work file is
// removed and the Access file is renamed back.
ImportSummary ImportInPlace(const QString& databasePath, QString& kept, const ImportProgress& progress)
{
    const QString work = ImportWorkFile(databasePath);
    ImportSummary summary;
    {
        AccessImport import(databasePath);
        summary = import.write(work, progress);
    }
    const QFileInfo info(databasePath);
    kept = freeName(info.dir().filePath(info.completeBaseName() + QStringLiteral(" (Access).") + info.suffix()));
    if (!QFile::rename(databasePath, kept)) {
        QFile::remove(work);
        throw DbError(QStringLiteral("%1 cannot be renamed to %2.").arg(native(databasePath), native(kept)));
    }
    try {
        Database::placeFile(work, databasePath);
    } catch (...) {
        QFile::remove(work);
        QFile::rename(kept, databasePath);
        throw;
    }
    // The summary names the kept copy as its source, since the original path now holds the new
    // database.
    summary.source = kept;
    return summary;
}

// Returns 2 for a usage error, 1 for any refused or failed import and 0 on success. The file must
// directly follow --import-access and must not itself start with "--"; --replace may appear
// anywhere, as in "tenora --replace --import-access old.mdb".
int RunImportCommand(AppContext& app, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--import-access"));
    const bool replace = arguments.contains(QStringLiteral("--replace"));
    if (at < 0 || at + 1 >= arguments.size() || arguments[at + 1].startsWith(QStringLiteral("--"))) {
        err << "usage: tenora --import-access FILE [--replace]\n";
        return 2;
    }
    const QString file = arguments[at + 1];
    const QString database = app.databasePath();
    DatabaseLock lock;
    // Without the lock nothing is opened or checked; the lock's own problem text is printed.
    if (!lock.acquire(database)) {
        err << lock.problem() << '\n';
        return 1;
    }
    // Replacing the books moves the lock to the new file.
    app.db.setLock(&lock);
    // Unset clears the database's lock pointer on every way out. Being declared after the lock, it
    // is destroyed before it.
    struct Unset {
        Database& db;
        ~Unset() { db.setLock(nullptr); }
    } unset{app.db};
    try {
        // An existing database must open and pass DatabaseProblem before the import; a missing one
        // is created by the import itself.
        if (QFileInfo::exists(database)) {
            if (!app.db.isOpen() && !app.db.open(database))
                throw DbError(UnusableDatabaseMessage(database, app.db.lastError()));
            const QString problem = DatabaseProblem(app.db);
            if (!problem.isEmpty())
                throw DbError(UnusableDatabaseMessage(database, problem));
        }
        AccessImport import(file);
        const ImportSummary summary = ImportIntoProgramDatabase(app, import, replace);
        for (const QString& line : summary.lines())
            out << line << '\n';
        return 0;
    } catch (const BooksHeld& e) {
        err << e.description() << " Give --replace to replace them (a dated backup of them is made first).\n";
    } catch (const DbError& e) {
        err << e.description() << '\n';
    } catch (const std::exception& e) {
        err << QString::fromLocal8Bit(e.what()) << '\n';
    }
    return 1;
}
