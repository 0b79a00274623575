/*
 * Runs a typed statement in a TypedStatement scope and keeps it at once when it changed no rows.
 * Otherwise it asks the user, and leaving the scope without keep() undoes the statement.
 */
#include "maintenance/StatementRun.h"

#include "data/AppContext.h"
#include "data/TypedStatement.h"

bool RunTypedStatement(AppContext& app, const QString& sql, const QString& title)
{
    {
        TypedStatement statement(app.db, sql);
        const qint64 rows = statement.changedRows();
        if (rows == 0 || app.msg(QStringLiteral("%1 rows will be changed. Keep the change?").arg(rows), title,
                                 MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No) == MsgAnswer::Yes) {
            statement.keep();
            return true;
        }
    }   // undone when left without keep()
    app.msg(QStringLiteral("Nothing was changed."), title, MsgIcon::Information);
    return false;
}
