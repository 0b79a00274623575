#pragma once

#include <QString>

class Database;

// Runs the statements of one action as a unit: rolled back when the guard is
// left without commit() (an exception, an early return). Guards nest.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db_;
    QString name_;
    bool done_ = false;
};
