#pragma once

#include "data/Transaction.h"

#include <QString>

class Database;

// A statement typed by the user on a statement screen, run inside a
// transaction of its own: kept by keep(), undone otherwise.
//  - Refused before it runs: transaction control, ATTACH and DETACH, VACUUM,
//    PRAGMA, triggers and temporary tables, views or indexes. Each of these
//    would outlive the statement and change what every later save does.
//  - Undone after it runs: a statement that removes or alters a table or
//    view the program needs (the start check's schema check on the result).
// Both throw DbError with a message in plain words; so does a failure.
class TypedStatement {
public:
    TypedStatement(Database& db, const QString& sql);
    TypedStatement(const TypedStatement&) = delete;
    TypedStatement& operator=(const TypedStatement&) = delete;

    // Rows the statement inserted, updated or deleted, its triggers' included.
    qint64 changedRows() const { return changed_; }
    void keep();

private:
    Database& db_;
    Transaction tx_;
    qint64 changed_ = 0;
};
