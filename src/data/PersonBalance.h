#pragma once

#include <QtGlobal>

class Database;

// Renumbers a person's ledger rows in PersonalAcc from `firstNumber` up, in
// date order (rows of one date keep their order by entry number), writes the
// running balance (due less paid, whole numbers) into each row and the last
// one into Persons.Balance; a person without rows gets 0. Persons whose
// balance is empty get 0 too. One transaction: on a failure nothing changes.
// Throws DbError.
void RecalcPersonBalance(Database& db, qint64 firstNumber, qint64 person);
