#include "billing/LedgerRenters.h"

#include "data/AppContext.h"
#include "input/DateEntrySet.h"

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

std::optional<QDate> EntryDate(AppContext& app, const DateEntrySet& set, const QString& field)
{
    std::optional<QDate> date = set.date();
    if (!date) {
        const QString typed = set.dayText() + u'-' + set.monthText() + u'-' + set.yearText();
        app.msg(field + u' ' + typed + QStringLiteral(" is not a date. Nothing was saved."), field,
                MsgIcon::Critical);
    }
    return date;
}
