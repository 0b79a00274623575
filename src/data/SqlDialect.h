#pragma once

#include <QString>

// The statements of the screens are written in the office database's dialect;
// this turns each one, one for one, into SQLite's:
//  - #M/D/YYYY# date literals (outside quoted text) become 'YYYY-MM-DD';
//  - "Alter Table T Alter column C text(n)" becomes a check that succeeds when
//    C is already a text column (SQLite keeps any text in it) and fails otherwise.
// format(), Month(), Year() and Day() are functions registered on the connection.
QString TranslateSql(const QString& sql);

// A text pasted into a statement: between single quotes, inner quotes doubled.
QString SqlText(const QString& text);

// The pattern of a "contains" search: '%text%' followed by its escape clause,
// so a % or _ typed by the user is searched for as itself.
QString SqlLikeContaining(const QString& text);

// A number pasted into a statement, in plain decimal form (no exponent, no
// grouping, '.' as the decimal point).
QString SqlNumber(double value);
QString SqlNumber(qint64 value);
inline QString SqlNumber(int value) { return SqlNumber(qint64(value)); }
