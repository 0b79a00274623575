#pragma once

#include <QString>

class Database;

// Runs the statements of one action as a unit: rolled back when the guard is
// left without commit() (an exception, an early return). Guards nest.
// Whatever fails, the connection is left outside any transaction once the
// outermost guard is done: a commit that fails (another program holding the
// database) throws DbError with the failure's description, its changes given
// up, and the next action starts clean.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    void abandon();

    Database& db_;
    QString name_;
    bool outermost_;
    bool done_ = false;
};
