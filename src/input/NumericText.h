#pragma once

#include <QString>
#include <QtGlobal>

// The numeric value of a text, as every typed number is read: the leading
// number of the text, with blanks (space, tab, CR, LF) skipped anywhere in it,
// an optional sign, digits, at most one '.', and an optional exponent (E or D,
// optional sign, digits). Reading stops at the first other character; a text
// that does not begin with a number gives 0. A value beyond the range of a
// double gives the largest finite double of that sign, never an infinity.
double Val(const QString& text);

// Val rounded to a whole number, halves away from zero, held to the range of
// qint64.
qint64 ValInt(const QString& text);
