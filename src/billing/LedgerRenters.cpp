#include "billing/LedgerRenters.h"

#include "data/AppContext.h"

QString LedgerRentersSql(const QString& condition, const QString& orderBy)
{
    // One statement on the renters; the caller's condition first, then the
    // allotments and the ledger probed by their indexes on RID.
    QString sql = QStringLiteral("SELECT RID, RName, Address, Contact FROM Residents where ");
    if (!condition.trimmed().isEmpty())
        sql += u'(' + condition + QStringLiteral(") and ");
    return sql +
           QStringLiteral("(exists (select 1 from QMasterRentals Q where Q.RID=Residents.RID) "
                          "or exists (select 1 from MonthRec M where M.RID=Residents.RID)) order by ") +
           orderBy;
}
