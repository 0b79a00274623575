#pragma once

#include "data/DbError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AccessFile;
class AppContext;
class Database;
class QTextStream;

// What an import brought across and what it left out.
struct ImportSummary {
    QString source;
    std::vector<std::pair<QString, qint64>> counts;   // the program's tables, in their order
    qint64 total = 0;
    QStringList leftOutTables;
    QStringList leftOutColumns;                       // "Table.Column"
    QString clearedBackupFolder;                      // settings row 7 as the file held it
    QString backup;                                   // dated copy of the books replaced, if any

    // One line per table ("Residents: 3000 rows"), the notes, and last
    // "Imported N rows from FILE.".
    QStringList lines() const;
};

// Table being read, rows written so far, rows in all.
using ImportProgress = std::function<void(const QString& table, qint64 done, qint64 total)>;

// Books kept in a database file of the Access format, brought into a new
// database file of the program. Opening checks the file: one that is not of
// that format, is damaged, or lacks one of the program's tables or one of
// their columns is refused (DbError naming the file and what is missing)
// before anything is written.
class AccessImport {
public:
    explicit AccessImport(const QString& accessFile);
    ~AccessImport();

    QString source() const;
    qint64 rowCount() const;   // rows of the program's tables in the file

    // Writes a new database file at `target`, made from the delivered schema,
    // holding every row of the program's tables. Throws DbError; on failure
    // no file is left at `target`.
    ImportSummary write(const QString& target, const ImportProgress& progress = {});

private:
    std::unique_ptr<AccessFile> file_;
    QStringList leftOutTables_;
    QStringList leftOutColumns_;
    qint64 rows_ = 0;
};

// What the books of `db` hold that an import would replace, as
// "3 renters, 12 locations, 436 ledger rows, 30 expenses and 3 persons";
// empty when they hold none of these.
QString HeldBooks(Database& db);

// The work file an import writes beside the database at `databasePath`.
QString ImportWorkFile(const QString& databasePath);

// The whole import into the program's database (open in app.db, or not yet
// there): refuses books that hold rows unless `replace`; writes the new file,
// makes a dated backup of the books it replaces and puts the new file in
// their place. The caller holds the database's lock. Throws DbError;
// on failure the database is exactly as it was.
ImportSummary ImportIntoProgramDatabase(AppContext& app, AccessImport& import, bool replace,
                                        const ImportProgress& progress = {});

// For the database file itself found to be of the Access format: imports it
// into a new database at its place and keeps it beside under a free name
// ("VezirAziv (Access).accdb"), returned in `kept`. Nothing changes on failure.
ImportSummary ImportInPlace(const QString& databasePath, QString& kept, const ImportProgress& progress = {});

// Thrown when the books already hold rows and no replacing was asked.
class BooksHeld : public DbError {
public:
    BooksHeld(const QString& databasePath, const QString& held);
    const QString held;   // as HeldBooks gives it
};

// `tenora --import-access FILE [--replace]`: the import without a window.
// Writes the summary to `out`, a failure to `err`; returns the exit code.
int RunImportCommand(AppContext& app, const QStringList& arguments, QTextStream& out, QTextStream& err);
