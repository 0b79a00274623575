#pragma once

#include "data/MonthDays.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// Dates are shown and typed as day, month and year of the solar calendar
// whose year begins on 21 March, and stored as those same numbers
// (day 19, month 9, year 1405 is kept as '1405-09-19'). Only the computer's
// date is converted, to give the working date.

// Gregorian year, month and day to solar year, month and day, in place.
// A month outside 1 to 12 keeps its month and day; only the year changes.
void GregorianToSolar(int& year, int& month, int& day);

// Solar day, month and year texts (slots 0, 1, 2) of a calendar date, without
// leading zeros. Year 0 is taken as 2000, any other year below 1000 gets 1900
// added (two-digit years). An invalid date gives three empty texts.
std::array<QString, 3> ConvertToSolar(int year, int month, int day);
std::array<QString, 3> ConvertToSolar(const QDate& date);

// The stored date of one set of date fields: day and month are the numeric
// values of their texts, the year is the year text's number as it stands.
// No value when the numbers name no day of the solar calendar or the year is
// not a whole number from 1 to 9999.
std::optional<SolarDate> FieldsToDate(const QString& day, const QString& month, const QString& year);

// Day, month and year texts of a date listed as "dd-MM-yyyy", leading zeros
// kept; three empty texts for a text shorter than five characters.
std::array<QString, 3> TextToFields(const QString& ddMMyyyy);

// A date as it is written inside SQL conditions: "#M/D/YYYY#".
QString SqlDate(const SolarDate& date);
