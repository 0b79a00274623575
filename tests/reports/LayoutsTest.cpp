// Each layout filled from its opener's query: what its preview prints.
#include "ReportFixture.h"

namespace {

struct LayoutCase {
    const char* layout;
    const char* previewTitle;
    const char* sql;
    Cell title;                  // in Section4
    std::vector<Cell> headings;  // in Section2
    std::vector<Cell> row;       // one detail line; the first text finds it
    std::vector<Cell> footer;    // in Section5
};

const std::vector<LayoutCase>& Cases()
{
    static const std::vector<LayoutCase> cases = {
        {"rptExp", "Expense Report",
         "select SNO,fORMAT(Dat,'dd-MM-yyyy') as Dated,EHead as HD, HName as Name,Details,Amount from Expenses "
         "where sno=sno  order by SNO",
         {"Expense Report", 3960},
         {{"SNO", 0}, {"Date", 540}, {"Head", 1620}, {"Name", 2232}, {"Details", 4176}, {"Amount", 8676}},
         {{"Pipe fixing", 4176}, {"1", 72}, {"03-02-1405", 540}, {"1", 1620}, {"Repairs", 2196}, {"1500.75", 8532}},
         {{"13,501", 7920}}},
        {"rptPerson", "Persons Report", "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID",
         {"Persons Report", 2124},
         {{"ID", 0}, {"Person Name", 648}, {"Position", 2916}, {"Contact #", 5400}, {"CNIC #", 7128}, {"Balance", 8568}},
         {{"Nasir", 648}, {"1", 72}, {"Guard", 2916}, {"0345", 5400}, {"12345-6", 7128}, {"1500.4", 8316}},
         {{"Total:", 0}, {"2", 1008}, {"1,300", 8028}}},
        {"rptRooms", "Rooms Report",
         "Select LID,LName,TypeName,RID,RName,Monthly,Yearly from QRoomsMain  order by TID,LID",
         {"Rooms Report", 3960},
         {{"ID", 0}, {"Room/Shop", 612}, {"Type", 2304}, {"RID", 3744}, {"Renter Name", 4464}, {"Monthly", 7341},
          {"Yearly", 8388}},
         {{"Shop A3", 612}, {"3", 36}, {"Shop", 2304}, {"1", 3744}, {"Karim Zai", 4464}, {"1500.5", 6984},
          {"18006", 8172}},
         {{"TOTAL:", 0}, {"4", 1332}}},   // the sentinel location is no room
        {"rptInv", "Investors Report",
         "Select PID,PName,Contact,Address,FromDate,ToDate,Amount from Investors where act=-1 order by PID",
         {"Investors Report", 3960},
         {{"ID", 0}, {"Name", 612}, {"Contact", 2304}, {"Address", 3636}, {"F.Date", 6192}, {"T.Date", 7236},
          {"Investment", 8388}},
         {{"Hamid", 612}, {"1", 36}, {"0333", 2304}, {"Kabul Road", 3636}, {"01-01-1400", 6156}, {"", 7200},
          {"250000", 8172}},
         {{"TOTAL:", 0}, {"250,000", 7983}}},
        {"rptAccSummary", "SumamryReport",
         "Select SNO,HName,Details,AmountDue,Amountin,AmountOut from HSummary order by SNO",
         {"Summary Report", 3960},
         {{"SNO", 0}, {"Head Name", 936}, {"Description", 2988}, {"Amount Due", 5004}, {"Amount Rec", 6480},
          {"Amount Out", 8208}},
         {{"Expenses", 2988}, {"3", 72}, {"Repairs", 936}, {"0", 5004}, {"0", 6480}, {"13500.75", 8190}},
         {{"TOTAL:", 54}, {"6,235", 4680}, {"4,000", 6192}, {"13,501", 7884}, {"NET:", 54}, {"0", 7506},
          {"Share Holders:", 1980}, {"Share of Each:", 1980}}},
        {"AccDetail", "Customer Account Details",
         "Select TrDate,TrID,Details,LName,Due ,Rec,Mont  from QRentalAcc where RID=1 order by TrID",
         {"RENTER ACCOUNT DETAILS", 2844},
         {{"Date", 36}, {"Ref #", 1260}, {"Detail", 1872}, {"Month", 5148}, {"Location", 6372}, {"Amount Due", 7965},
          {"Received", 9144}},
         {{"Electricity", 1836}, {"20-02-1405", 0}, {"4", 1188}, {"Shop A1", 6372}, {"1234.50", 7857}, {"0.00", 8964},
          {"2-1405", 5148}},
         {{"TOTALS:", 5580}, {"6234.50", 7848}, {"4000.00", 8892}, {"Balance:", 5580}, {"0", 7920}}},
        {"rptEBilling", "E Billing Accounts",
         "Select TrDate ,TrID,Mont,PrevReading,NewReading,Units,KWPrice,Due FROM QRentalAcc  Where Loc=0 and RID=1 "
         "order by TrID ",
         {"E BILLING ACCOUNT DETAILS", 2844},
         {{"Date", 36}, {"Ref #", 1260}, {"Month", 2088}, {"Prev.R", 3384}, {"Present R", 4860}, {"Units", 6156},
          {"Unit Cost", 7272}, {"Amount Due", 8829}},
         {{"2-1405", 2088}, {"20-02-1405", 0}, {"4", 1188}, {"100", 3312}, {"250.4", 4752}, {"150.4", 6156},
          {"8", 7380}, {"1234.50", 8721}},
         {{"TOTALS:", 5580}, {"1234.50", 8712}}},
        {"rptRentRep", "Rent Report",
         "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  where TrID=TRID  "
         "order by TrID ",
         {"RENT REPORT", 2844},
         {{"TrID", 0}, {"Date", 648}, {"Renter Name", 1764}, {"Room Name", 3204}, {"Month", 4752}, {"Details", 5616},
          {"Amount Due", 7965}, {"Received", 9216}},
         {{"Rent received", 5616}, {"2", 0}, {"05-02-1405", 648}, {"1", 1692}, {"Karim Zai", 2160}, {"1", 3204},
          {"Shop A1", 3672}, {"2-1405", 4752}, {"0.00", 7857}, {"4000.00", 9108}},
         {{"TOTALS:", 5580}, {"9374.50", 7848}, {"4000.00", 8892}}},
        {"rptBillingRep", "Billing Report",
         "SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, NewReading, Units, Due as Total, Rec FROM "
         "QRentalAcc  where Loc=0  order by TrID ",
         {"BILLING REPORT", 2844},
         {{"TrID", 0}, {"Date", 648}, {"Renter Name", 1764}, {"Room Name", 3204}, {"Month", 4752},
          {"Prev Reading", 5472}, {"Present", 6732}, {"Units", 7344}, {"Amount Due", 8145}, {"Received", 9216}},
         {{"Laila Noor", 2160}, {"5", 0}, {"20-03-1405", 648}, {"2", 1692}, {"2", 3204}, {"Room B2", 3672},
          {"3-1405", 4752}, {"40", 5616}, {"120", 6552}, {"80", 7452}, {"640.00", 8208}, {"0.00", 9180}},
         {{"TOTALS:", 5580}, {"1874.50", 7956}, {"0.00", 9036}}},
        {"rptRenterBal", "Renter Balance",
         "Select RID,RName,Address,Contact,DueAmt,RecAmt,Balance,RegNo from RenterBalance where RID=RID  order by RID",
         {"RENTER BALANCE SUMMARY", 2844},
         {{"RID", 0}, {"Renter Name", 468}, {"Address", 2808}, {"Contact #", 4788}, {"Reg #", 6120},
          {"Due Amount", 7440}, {"Rec Amount", 8460}, {"Balance", 9423}},
         {{"Karim Zai", 468}, {"1", 0}, {"Street 1", 2808}, {"0300-111", 4752}, {"6235", 7467}, {"4000", 8460},
          {"2235", 9480}, {"R-1", 6120}},
         {{"TOTALS:", 72}, {"9375", 7092}, {"4000", 8436}, {"5375", 9516}}},
        {"rptPersonalAcc", "General Account Details",
         "Select Dat, Details,AmtDue,AmtPaid,Balance from PersonalAcc where SID=1 order by Dat,SNO",
         {"General Acconts Details", 1764},
         {{"Date", 36}, {"Detail", 1620}, {"Amt Due", 6804}, {"Amt Paid", 7812}, {"Balance", 9468}},
         {{"Paid", 1620}, {"30-01-1405", 0}, {"0.00", 6696}, {"499.60", 7668}, {"1500.40", 9288}},
         {{"Closing Balance ", 0}, {"0", 8568}}},
    };
    return cases;
}

// Boxes of one printed line must not run into each other, and every
// right-aligned amount must end where a right-aligned heading ends.
void ExpectTidyLine(const std::vector<PrintedText>& line, const std::vector<PrintedText>& headings)
{
    for (size_t i = 0; i < line.size(); ++i)
        for (size_t j = i + 1; j < line.size(); ++j) {
            const QRect a = line[i].box, b = line[j].box;
            EXPECT_FALSE(a.x() < b.x() + b.width() && b.x() < a.x() + a.width())
                << line[i].control.toStdString() << " overlaps " << line[j].control.toStdString();
        }
    for (const PrintedText& t : line) {
        if (t.align != TextAlign::Right)
            continue;
        bool under = false;
        for (const PrintedText& h : headings)
            under |= h.align == TextAlign::Right && h.box.x() + h.box.width() == t.box.x() + t.box.width();
        EXPECT_TRUE(under) << t.control.toStdString() << " is not right-aligned under a heading";
    }
}

} // namespace

TEST_F(ReportTest, EachLayoutPrintsItsTitleHeadingsRowsAndTotals)
{
    for (const LayoutCase& c : Cases()) {
        SCOPED_TRACE(c.layout);
        ReportLayout& layout = reports.layout(c.layout);
        SetReportHeader(t.app(), layout);
        ASSERT_TRUE(ShowReport(reports, layout, c.sql));
        ReportPreview* preview = reports.existingPreview(layout.name());
        ASSERT_TRUE(preview && preview->isVisible());
        EXPECT_EQ(preview->windowTitle(), c.previewTitle);
        const PageModel& model = preview->pageModel();
        ASSERT_EQ(model.pages, 1);

        EXPECT_TRUE(Printed(model.inSection("Section4"), c.title.text, c.title.x))
            << Describe(model.inSection("Section4"));
        const auto headings = model.inSection("Section2");
        for (const Cell& h : c.headings)
            EXPECT_TRUE(Printed(headings, h.text, h.x)) << h.text << " in " << Describe(headings);
        const auto line = LineOf(model, "Section1", c.row.front().text);
        for (const Cell& cell : c.row)
            EXPECT_TRUE(Printed(line, cell.text, cell.x)) << cell.text << " in " << Describe(line);
        ExpectTidyLine(line, headings);
        const auto footer = model.inSection("Section5");
        for (const Cell& f : c.footer)
            EXPECT_TRUE(Printed(footer, f.text, f.x)) << f.text << " in " << Describe(footer);
        EXPECT_EQ(t.messages().shown.size(), 0u);
    }
}

TEST_F(ReportTest, RentersReportPrintsAGroupPerRenterWithTotals)
{
    ASSERT_TRUE(ShowRentersReport(reports));
    const PageModel& model = shown("rptRenters");
    EXPECT_TRUE(Printed(model.inSection("Section4"), "Renters Report", 3960));

    // Renters in RID order, each heading its rooms/shops in LID order, then its totals.
    std::vector<QString> sequence;
    for (const PrintedText& p : model.texts) {
        if ((p.section == "Section6" && p.control == "TRname") || (p.section == "Section1" && p.control == "txtLName")
            || (p.section == "Section7" && p.control.startsWith("fn")) || (p.section == "Section5" && p.control.startsWith("fn")))
            sequence.push_back(p.text);
    }
    const std::vector<QString> want = {"Karim Zai", "Shop A1", "Shop A3", "2", "6500.5",
                                       "Laila Noor", "Room B2", "1", "2500",
                                       "3", "9000.5"};
    EXPECT_EQ(sequence, want);

    const auto renter = LineOf(model, "Section6", "Karim Zai");
    EXPECT_TRUE(Printed(renter, "1", 72));
    EXPECT_TRUE(Printed(renter, "0300-111", 2952));
    EXPECT_TRUE(Printed(renter, "Street 1", 4788));
    const auto room = LineOf(model, "Section1", "Shop A3");
    EXPECT_TRUE(Printed(room, "3", 2988));
    EXPECT_TRUE(Printed(room, "01-02-1405", 6300));
    EXPECT_TRUE(Printed(room, "1500.5", 7524));
    ExpectTidyLine(room, model.inSection("Section6"));
    EXPECT_TRUE(Printed(model.inSection("Section5"), "Grand Total:", 108));
    // Omar holds nothing and is not listed.
    EXPECT_TRUE(model.withText("Omar Daud").empty());
}
