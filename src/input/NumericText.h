#pragma once

#include <QString>
#include <QtGlobal>

// The value 0-9 of a digit, or -1 for any other character. The digits 0-9,
// the Persian digits and the Arabic-Indic digits all count: users of the
// solar calendar type them.
int DigitValue(QChar c);

// The numeric value of a text, as every typed number is read: the leading
// number of the text, with blanks (space, tab, CR, LF) skipped anywhere in it,
// an optional sign, digits (any DigitValue knows), at most one '.', and an
// optional exponent (E or D, optional sign, digits). Reading stops at the first other character; a text
// that does not begin with a number gives 0. A value beyond the range of a
// double gives the largest finite double of that sign, never an infinity.
double Val(const QString& text);

// Amounts are kept in doubles, which hold 15 digits exactly.
constexpr int kAmountDigits = 15;
// The text's number (as Val reads it) has at most 15 digits, leading zeros
// and trailing zeros of the fraction not counted, and its value is below
// 10^15 (so no exponent makes it larger).
bool AmountFits(const QString& text);

// Val rounded to a whole number, halves away from zero, held to the range of
// qint64.
qint64 ValInt(const QString& text);
