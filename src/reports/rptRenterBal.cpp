#include "reports/LayoutKit.h"
#include "reports/Layouts.h"

using namespace layoutkit;

// Each renter's total charged, received and the balance.
std::unique_ptr<ReportLayout> layouts::rptRenterBal()
{
    auto layout =
        std::make_unique<ReportLayout>(QStringLiteral("rptRenterBal"), QStringLiteral("Renter Balance"), 10476);
    ReportSection& header = AddReportHeader(
        *layout, {.family = Family::Ledger, .mono = {108, 36, 1695, 1440}, .textX = 1980, .date = {5940, 1944, 0, 240}});
    AddLedgerTitle(header, QStringLiteral("RENTER BALANCE SUMMARY"));
    AddCaptionLine(header, QStringLiteral("Label15"), {0, 2304}, 9000);

    const FontStyle headings = ArialNarrow(9, true);
    AddPageHeader(*layout, Family::Ledger,
                  {{"RID", 0, 420},
                   {"Renter Name", 468, 2300},
                   {"Address", 2808, 1944},
                   {"Contact #", 4788, 1300},
                   {"Reg #", 6120, 1200},
                   {"Due Amount", 7440, 960, TextAlign::Right},
                   {"Rec Amount", 8460, 940, TextAlign::Right},
                   {"Balance", 9423, 1017, TextAlign::Right}},
                  headings);
    AddDetail(*layout,
              {{"RID", 0, 432, TextAlign::Center},
               {"RName", 468, 2304},
               {"Address", 2808, 1908},
               {"Contact", 4752, 1332},
               {"DueAmt", 7467, 933, TextAlign::Right, "0"},
               {"RecAmt", 8460, 940, TextAlign::Right, "0"},
               {"Balance", 9480, 960, TextAlign::Right, "0"},
               {"RegNo", 6120, 1300}},
              ArialNarrow(8.25), true, 290);
    AddPageFooter(*layout);

    ReportSection& footer = AddReportFooter(*layout, Family::Ledger, 420, QPoint(72, 36));
    footer.add(Total(QStringLiteral("fnDueAmt"), QStringLiteral("DueAmt"), TotalKind::Sum, {7092, 36, 1308, 260},
                     headings, TextAlign::Right, QStringLiteral("0")));
    footer.add(Total(QStringLiteral("fnRecAmt"), QStringLiteral("RecAmt"), TotalKind::Sum, {8436, 36, 964, 260},
                     headings, TextAlign::Right, QStringLiteral("0")));
    footer.add(Total(QStringLiteral("fnBalance"), QStringLiteral("Balance"), TotalKind::Sum, {9516, 36, 924, 260},
                     headings, TextAlign::Right, QStringLiteral("0")));
    return layout;
}
