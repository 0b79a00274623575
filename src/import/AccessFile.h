#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One value of a row of an Access-format table, as the file holds it.
struct AccessValue {
    enum class Kind { Null, Integer, Real, Text, DayCount, Blob };
    Kind kind = Kind::Null;
    qint64 integer = 0;    // Integer (yes/no as -1/0); DayCount: whole days from 30 Dec 1899
    double real = 0;
    QByteArray bytes;      // Text in UTF-8, or the bytes of a Blob
};

class AccessTable;

// A database file of the Access format (Jet 3 to ACE), read through libmdb.
// Opening refuses a file that is not of that format or is damaged: the
// error (DbError) names the file.
class AccessFile {
public:
    explicit AccessFile(const QString& path);
    ~AccessFile();
    AccessFile(const AccessFile&) = delete;
    AccessFile& operator=(const AccessFile&) = delete;

    // True when the file begins as every Access-format file does.
    static bool looksLikeAccess(const QString& path);

    QString path() const { return path_; }
    // The user tables (no system tables), in the file's order.
    QStringList tables() const { return tables_; }
    // Null when there is no table of that name (letter case not minded).
    std::unique_ptr<AccessTable> table(const QString& name);

private:
    friend class AccessTable;
    bool wholeTable(const QString& name);   // every row of it can be read

    QString path_;
    struct Handle;
    std::unique_ptr<Handle> handle_;
    QStringList tables_;
};

// The rows of one table, read in the file's order.
class AccessTable {
public:
    ~AccessTable();
    AccessTable(const AccessTable&) = delete;
    AccessTable& operator=(const AccessTable&) = delete;

    QString name() const { return name_; }
    QStringList columns() const { return columns_; }
    qint64 rowCount() const;
    // Moves to the next row; false after the last.
    bool next();
    // A column of the current row.
    AccessValue value(int column);

private:
    friend class AccessFile;
    struct Impl;
    AccessTable(AccessFile& file, void* table);
    std::unique_ptr<Impl> d;
    QString name_;
    QStringList columns_;
};
