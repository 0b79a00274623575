#include "data/Transaction.h"

#include "data/Database.h"

// Nested guards reuse the name: SQLite resolves a savepoint name to the most
// recent one, which is the innermost guard still open.
Transaction::Transaction(Database& db) : db_(db), name_(QStringLiteral("tenora_tx"))
{
    db_.exec(QStringLiteral("SAVEPOINT ") + name_);
}

Transaction::~Transaction()
{
    if (done_)
        return;
    try {
        db_.exec(QStringLiteral("ROLLBACK TO ") + name_);
        db_.exec(QStringLiteral("RELEASE ") + name_);
    } catch (...) {
        // Nothing more can be done from a destructor; the connection reports
        // the state on its next statement.
    }
}

void Transaction::commit()
{
    db_.exec(QStringLiteral("RELEASE ") + name_);
    done_ = true;
}
