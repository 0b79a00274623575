#pragma once

#include "data/ResultSet.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class DatabaseLock;
class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

// The one shared connection of the program. Every statement passes through
// TranslateSql on its way in, so screens keep their statement texts as written.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file (never creates one). On failure returns
    // false and leaves a readable description in lastError().
    bool open(const QString& path);
    void close();
    bool reopen();
    bool isOpen() const;
    // Rows changed through this connection since it was opened: a reader can
    // tell whether what it read is still what the books hold.
    // Writes to the connection's own temporary tables are left out.
    qint64 changeCount() const;
    QString path() const { return path_; }
    QString lastError() const { return lastError_; }

    // Runs a statement that returns no rows. Throws DbError on failure.
    void exec(const QString& sql);
    // Runs a statement and reads all of its rows. Throws DbError on failure.
    ResultSet select(const QString& sql);
    // Runs a statement and lets `read` step through its rows, for results
    // too large to hold as a ResultSet. Throws DbError on failure.
    void selectEach(const QString& sql, const std::function<void(QSqlQuery&)>& read);
    // Runs a statement that writes only the connection's own temporary
    // tables (a reader's copy of rows): it changes nothing of the books, so
    // changeCount() leaves its rows out. Returns the rows it wrote. Throws
    // DbError.
    qint64 execTemporary(const QString& sql);
    // Runs a statement with positional parameters (already in SQLite's dialect).
    // Returns the rowid of an inserted row.
    qint64 execBound(const QString& sqliteSql, const QVariantList& params);
    ResultSet selectBound(const QString& sqliteSql, const QVariantList& params);
    // Runs a statement and hands SQLite's own statement to `onStart` once,
    // then to `onRow` for each row: for readers that lay out many cells
    // without copying every value first. Throws DbError as select() does.
    void eachRow(const QString& sql, const std::function<void(sqlite3_stmt*)>& onStart,
                 const std::function<void(sqlite3_stmt*)>& onRow);

    // A statement its reader steps one row at a time and may leave early.
    // It holds the connection's read lock while it lives: keep one for a
    // single action, never across the event loop.
    class Cursor {
    public:
        ~Cursor();
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        // Steps to the next row; false at the end. Throws DbError.
        bool next();
        sqlite3_stmt* statement() const { return stmt_; }

    private:
        friend class Database;
        Cursor(Database& db, sqlite3_stmt* stmt, QString sql) : db_(db), stmt_(stmt), sql_(std::move(sql)) {}
        Database& db_;
        sqlite3_stmt* stmt_;
        QString sql_;
    };
    // Prepares a statement as eachRow() does. Throws DbError.
    std::unique_ptr<Cursor> cursor(const QString& sql);

    // True while a transaction is open on the connection.
    bool inTransaction() const;
    // True when SQLite opened the file for reading only.
    bool isReadOnly() const;

    // How long a statement waits for another program's lock before it fails
    // with the "in use" message. The busy cursor shows while it waits.
    void setBusyWait(int milliseconds) { busyWaitMs_ = milliseconds; }
    int busyWait() const { return busyWaitMs_; }
    // A consistent copy of the open database at `target`, through SQLite's
    // online backup: written to a temporary file beside the target with the
    // database's own permissions, checked, then renamed onto it, so the
    // target is never half-written and a damaged database never replaces a
    // good copy. Throws DbError.
    void backupTo(const QString& target);
    // Compacts the file: `VACUUM INTO` a work file named as `workFile` beside
    // the real database file (a link stays a link; a leftover work file is
    // removed first), checks the copy, and renames it onto the real file with
    // the connection closed, then reopens. The database's lock, when one is
    // set, moves to the new file. A database file replaced or removed while
    // the program ran is left alone, the copy kept. On any failure the
    // database file stays as it was and the connection is open again.
    // Throws DbError.
    void compact(const QString& workFile);
    // Puts a database file made beside this one in its place: checks the
    // prepared file's integrity, then renames it onto the database with the
    // connection closed and reopens. On any failure the database file stays
    // as it was and the connection is open again. Throws DbError.
    void replaceWith(const QString& preparedFile);
    // The same for a database file that is not open (or does not exist yet).
    static void placeFile(const QString& preparedFile, const QString& target);
    // The one-program lock, which compaction carries over to the new file.
    void setLock(DatabaseLock* lock) { lock_ = lock; }

private:
    friend class TypedStatement;
    class BusyWait;
    sqlite3* handle() const;
    static int onBusy(void* self, int attempts);
    void endWait();
    void requireOpen(const QString& sql) const;
    void installBusyHandler();

    int busyWaitMs_ = 5000;
    qint64 temporaryChanges_ = 0;   // of this connection, left out of changeCount()
    bool waitCursorShown_ = false;   // set by the busy handler, undone after the statement

    // The file the connection opened (device, inode): the one compaction may replace.
    bool sameFileAsOpened(const QString& realPath) const;
    quint64 openedDevice_ = 0;
    quint64 openedInode_ = 0;
    DatabaseLock* lock_ = nullptr;

    QString connectionName_;
    QString path_;
    QString lastError_;
    QSqlDatabase db_;
};
