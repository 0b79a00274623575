#include "reports/DE1.h"

#include "data/AppContext.h"
#include "data/DbError.h"
#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"

const QString DE1::RentalsM = QStringLiteral("SELECT DISTINCT RID, RName, Contact, Address FROM QMasterRentals ORDER BY RID");
const QString DE1::RoomsAlloted = QStringLiteral("Select RID,LID,LName,FDate,Monthly from QRoomAlloted order by LID");

void DE1::requery()
{
    ResultSet parents = db_.select(RentalsM);
    ResultSet children = db_.select(RoomsAlloted);
    rentals_ = ReportData::grouped(std::move(parents), std::move(children), QStringLiteral("RID"));
}

bool FillRentersReport(AppContext& app, ReportRegistry& reports)
{
    DE1& source = reports.de1();
    try {
        source.requery();
    } catch (const DbError& e) {
        app.msg(e.description(), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    ReportLayout& layout = reports.layout(QStringLiteral("rptRenters"));
    SetReportHeader(app, layout);
    HidePreview(layout);
    layout.setData(source.rentals());
    return true;
}

bool ShowRentersReport(AppContext& app, ReportRegistry& reports)
{
    if (!FillRentersReport(app, reports))
        return false;
    ShowPreview(app, reports.layout(QStringLiteral("rptRenters")));
    return true;
}
