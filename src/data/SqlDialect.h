#pragma once

#include <QString>

// The statements of the screens are written in the office database's dialect;
// this turns each one, one for one, into SQLite's:
//  - #M/D/YYYY# date literals (outside quoted text) become 'YYYY-MM-DD';
//  - "Alter Table T Alter column C text(n)" becomes a check that succeeds when
//    C is already a text column (SQLite keeps any text in it) and fails otherwise.
// format(), Month(), Year() and Day() are functions registered on the connection.
QString TranslateSql(const QString& sql);

// A text pasted into a statement: between single quotes, inner quotes
// doubled, half of a UTF-16 surrogate pair replaced (SQLite would swallow the
// character after it). Throws DbError for a text holding NUL (RefuseNul).
QString SqlText(const QString& text);

// Throws DbError, in plain words, when a text holds the character NUL, which
// a text column cannot keep whole.
void RefuseNul(const QString& text);

// The pattern of a "contains" search: '%text%' followed by its escape clause,
// so a % or _ typed by the user is searched for as itself.
QString SqlLikeContaining(const QString& text);
// The same for a search of what a name starts with: 'text%'.
QString SqlLikeStarting(const QString& text);

// A number pasted into a statement, in plain decimal form (no exponent, no
// grouping, '.' as the decimal point).
QString SqlNumber(double value);
QString SqlNumber(qint64 value);
inline QString SqlNumber(int value) { return SqlNumber(qint64(value)); }
