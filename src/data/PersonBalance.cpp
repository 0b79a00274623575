#include "data/PersonBalance.h"

#include "data/Database.h"
#include "data/Transaction.h"

// Two set-based statements instead of one per row: the first gives every row
// whose number or balance changes its new number, negated, and its running
// balance; the second turns the numbers positive. Rows already right are not
// written (a new latest entry rewrites one row), and no row ever takes a
// number another row of the person still holds, so a unique key on
// (SID, SNO) would hold throughout. Amounts take cents, so the running
// balance is kept to the cent, not to the whole number.
void RecalcPersonBalance(Database& db, qint64 firstNumber, qint64 person)
{
    Transaction tx(db);
    db.execBound(QStringLiteral(
                     "WITH ordered AS ("
                     " SELECT rowid AS rid,"
                     "  ROW_NUMBER() OVER w AS n,"
                     "  ROUND(SUM(IFNULL(AmtDue,0) - IFNULL(AmtPaid,0)) OVER (w ROWS UNBOUNDED PRECEDING), 2) AS b"
                     " FROM PersonalAcc WHERE SID = ?"
                     " WINDOW w AS (ORDER BY Dat, SNO, rowid))"
                     " UPDATE PersonalAcc SET SNO = -(ordered.n + ? - 1), Balance = ordered.b"
                     " FROM ordered WHERE PersonalAcc.rowid = ordered.rid"
                     "  AND (PersonalAcc.SNO IS NOT ordered.n + ? - 1 OR PersonalAcc.Balance IS NOT ordered.b)"),
                 {person, firstNumber, firstNumber});
    db.execBound(QStringLiteral("UPDATE PersonalAcc SET SNO = -SNO WHERE SID = ? AND SNO < 0"), {person});
    db.execBound(QStringLiteral("UPDATE Persons SET Balance = IFNULL((SELECT Balance FROM PersonalAcc WHERE SID = ?"
                                " ORDER BY SNO DESC LIMIT 1), 0) WHERE SID = ?"),
                 {person, person});
    db.exec(QStringLiteral("Update Persons Set Balance=0 where Balance is null"));
    tx.commit();
}
