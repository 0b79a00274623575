#pragma once

#include "data/ResultSet.h"

#include <QString>
#include <QVariant>
#include <array>

class Database;
class FlexGrid;
class QComboBox;
class QListWidget;

// The shared routines every screen uses to read the database. Statement
// texts are those of the screens; values pasted into them go through
// SqlText / SqlNumber first.
//
// OpenRecordset, CountRecords and LookupValue swallow failures and give
// empty results; the others throw DbError to the calling handler.

// The rows of a statement; an unopened set when the database refuses it.
ResultSet OpenRecordset(Database& db, const QString& sql);

// Number of rows of `table` meeting `condition`; 0 when the statement fails.
int CountRecords(Database& db, const QString& table, const QString& condition);

// First column of the first row of "Select field from table where condition";
// a null value when there is no row or the statement fails.
QVariant LookupValue(Database& db, const QString& table, const QString& field, const QString& condition);
// The same, as text: empty for no row or a null value.
QString LookupText(Database& db, const QString& table, const QString& field, const QString& condition);

// Highest value of `column` plus one, rounded to a whole number; 1 for no rows.
qint64 NextId(Database& db, const QString& table, const QString& column);
qint64 NextIdWhere(Database& db, const QString& table, const QString& column, const QString& condition);

// Sum of the first column of the statement's rows (null and non-numeric
// values count as 0), rounded to cents and written "0.00".
QString SumColumn(Database& db, const QString& sql);

// Fills a list or drop-down box with one item per row: the first column, or
// with `twoColumns` the first column, six blanks and the second. An optional
// single-blank first item. The first item is selected; no rows leave it empty.
void FillList(Database& db, const QString& sql, QComboBox* list, bool twoColumns, bool leadingBlank = false);
void FillList(Database& db, const QString& sql, QListWidget* list, bool twoColumns, bool leadingBlank = false);
// FillList of a drop-down box for a statement of very many rows (no "limit"
// of its own): `pageRows` entries now, the next page each time its list is
// scrolled to the end. The box keeps the one model; refilling restarts it.
void FillListPaged(Database& db, const QString& sql, QComboBox* list, bool twoColumns, int pageRows);

// A two-column list entry, "number      name", as FillList writes it, and
// read back: the number in front of the blanks (0 when there is none; never
// read by counting characters) and the name after them.
QString ListEntry(const QString& number, const QString& name);
qint64 ListEntryNumber(const QString& entry);
QString ListEntryName(const QString& entry);

// Lays a statement's result out in a grid: row 0 the bold column names (and
// "S.NO" over the serial numbers of column 0), columns 1500 twips wide,
// one row per result row, null shown as 0, yes/no as True/False.
void FillGrid(Database& db, const QString& sql, FlexGrid& grid);
// The same for a statement of very many rows (no "limit" of its own): the
// first `pageRows` rows now, the next page each time the grid is scrolled to
// its last row. The grid must not outlive the connection.
void FillGridPaged(Database& db, const QString& sql, FlexGrid& grid, int pageRows);

// The first `columns` values (at most 10) of the first row; every other slot,
// and every null value, holds one blank.
using ValueArray = std::array<QVariant, 10>;
ValueArray ReadRowToArray(Database& db, const QString& sql, int columns);
