#include "data/Transaction.h"

#include "data/Database.h"
#include "data/DbError.h"

// Nested guards reuse the name: SQLite resolves a savepoint name to the most
// recent one, which is the innermost guard still open.
Transaction::Transaction(Database& db) : db_(db), name_(QStringLiteral("tenora_tx")), outermost_(!db.inTransaction())
{
    db_.exec(QStringLiteral("SAVEPOINT ") + name_);
}

Transaction::~Transaction()
{
    if (done_)
        return;
    if (outermost_) {
        abandon();
        return;
    }
    try {
        db_.exec(QStringLiteral("ROLLBACK TO ") + name_);
        db_.exec(QStringLiteral("RELEASE ") + name_);
    } catch (...) {
        // The outermost guard ends the transaction whatever happens here.
    }
}

void Transaction::commit()
{
    if (done_)
        return;
    try {
        db_.exec(QStringLiteral("RELEASE ") + name_);
    } catch (const DbError& e) {
        // Only the outermost release writes to the file and can fail for a
        // lock held elsewhere. Its changes are given up, so that no later
        // save lands in a transaction that is never committed.
        if (outermost_)
            abandon();
        done_ = true;
        throw DbError(e.description() + QStringLiteral("\nThe changes were not saved."), e.statement());
    }
    done_ = true;
}

// Ends the whole transaction without saving. A ROLLBACK that fails, or leaves
// the connection inside a transaction, is answered by reopening the
// connection, which drops the transaction with the old handle.
void Transaction::abandon()
{
    done_ = true;
    try {
        if (db_.inTransaction())
            db_.exec(QStringLiteral("ROLLBACK"));
    } catch (...) {
    }
    if (db_.inTransaction())
        db_.reopen();
}
