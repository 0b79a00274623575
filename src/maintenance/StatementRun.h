#pragma once

#include <QString>

class AppContext;

// Runs a statement typed on a statement screen inside its own transaction
// (see TypedStatement). When it changed rows the user is asked, under the
// screen's `title`, whether to keep the change; No undoes it and says so.
// True when the statement was kept. Throws DbError, in plain words, when it
// is refused, fails, or would take away what the program needs.
bool RunTypedStatement(AppContext& app, const QString& sql, const QString& title);
