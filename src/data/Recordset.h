#pragma once

#include "data/ResultSet.h"

#include <QHash>
#include <QString>
#include <QVariant>

class Database;

// The rows of one table that meet a condition, for editing: the screens open
// a row by its key, add one when none is found, set its columns and save.
// Writes use bound parameters and address the row by rowid, so a second
// save after an insert updates the row just added.
class Recordset {
public:
    // Opens "select * from table where condition". Throws DbError.
    Recordset(Database& db, const QString& table, const QString& condition);

    bool eof() const { return current_ >= rows_.rowCount() && !adding_; }
    int recordCount() const { return rows_.rowCount(); }
    void moveNext() { ++current_; }

    QVariant value(const QString& column) const;

    void addNew();
    void setValue(const QString& column, const QVariant& value);
    // Writes the columns set since the last save. Throws DbError.
    void update();

    qint64 rowId() const { return rowId_; }

private:
    QString quotedColumn(const QString& column) const;

    Database& db_;
    QString table_;
    ResultSet rows_;          // rowid first, then the table's columns
    int current_ = 0;
    bool adding_ = false;
    qint64 rowId_ = -1;
    QStringList setOrder_;
    QHash<QString, QVariant> pending_;   // by lower-case column name
    QHash<QString, QVariant> written_;   // values saved on an added row
};
