// Each layout filled from its opener's query: what its preview prints.
#include "ReportFixture.h"

namespace {

// One layout's expected preview: the registry name of the layout, the window title, the query its
// opener runs, and texts each paired with the x position that Printed looks for in its section.
// The expected cells follow from running this query on the fixture's data.
struct LayoutCase {
    const char* layout;
    const char* previewTitle;
    const char* sql;
    Cell title;                  // in Section4
    std::vector<Cell> headings;  // in Section2
    std::vector<Cell> row;       // one detail line; the first text finds it
    std::vector<Cell> footer;    // in Section5
};

// Built once, on the first call, by the function-local static, and returned by reference. Every
// pass of the test loop therefore reads the same cases without copying them.
const std::vector<LayoutCase>& Cases()
{
    static const std::vector<LayoutCase> cases = {
        {"rptExp", "Expense Report",
         "select SNO,fORMAT(Dat,'dd-MM-yyyy') as Dated,EHead as HD, HName as Name,Details,Amount from Expenses "
         "where sno=sno  order by SNO",
         {"Expense Report", 3960},
         {{"SNO", 0}, {"Date", 540}, {"Head", 1620}, {"Name", 2232}, {"Details", 4176}, {"Amount", 7705}},
         {{"Pipe fixing", 4176}, {"1", 72}, {"03-02-1405", 540}, {"1", 1620}, {"Repairs", 2196}, {"1500.75", 7705}},
         {{"13,501", 7760}}},
        {"rptPerson", "Persons Report", "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID",
         {"Persons Report", 2124},
         {{"ID", 0}, {"Person Name", 648}, {"Position", 2916}, {"Contact #", 5160}, {"CNIC #", 6520}, {"Balance", 7696}},
         {{"Nasir", 648}, {"1", 72}, {"Guard", 2916}, {"0345", 5160}, {"12345-6", 6520}, {"1500.4", 7696}},
         {{"Total:", 0}, {"2", 1008}, {"1,300", 7696}}},
        {"rptRooms", "Rooms Report",
         "Select LID,LName,TypeName,RID,RName,Monthly,Yearly from QRoomsMain  order by TID,LID",
         {"Rooms Report", 3960},
         {{"ID", 0}, {"Room/Shop", 612}, {"Type", 2304}, {"RID", 3744}, {"Renter Name", 4464}, {"Monthly", 5970},
          {"Yearly", 7696}},
         {{"Shop A3", 612}, {"3", 36}, {"Shop", 2304}, {"1", 3744}, {"Karim Zai", 4464}, {"1500.5", 5970},
          {"18006", 7696}},
         {{"TOTAL:", 0}, {"4", 1332}}},   // the sentinel location is no room
        {"rptInv", "Investors Report",
         "Select PID,PName,Contact,Address,FromDate,ToDate,Amount from Investors where act=-1 order by PID",
         {"Investors Report", 3960},
         {{"ID", 0}, {"Name", 612}, {"Contact", 2304}, {"Address", 3636}, {"F.Date", 5670}, {"T.Date", 6700},
          {"Investment", 7696}},
         {{"Hamid", 612}, {"1", 36}, {"0333", 2304}, {"Kabul Road", 3636}, {"01-01-1400", 5670}, {"", 6700},
          {"250000", 7696}},
         {{"TOTAL:", 0}, {"250,000", 7696}}},
        {"rptAccSummary", "SumamryReport",
         "Select SNO,HName,Details,AmountDue,Amountin,AmountOut from HSummary order by SNO",
         {"Summary Report", 3960},
         {{"SNO", 0}, {"Head Name", 936}, {"Description", 2750}, {"Amount Due", 4210}, {"Amount Rec", 5940},
          {"Amount Out", 7669}},
         {{"Expenses", 2750}, {"3", 72}, {"Repairs", 936}, {"0", 4210}, {"0", 5940}, {"13500.75", 7669}},
         {{"TOTAL:", 54}, {"6,235", 3520}, {"4,000", 5480}, {"13,501", 7440}, {"NET:", 54}, {"0", 6940},
          {"Share Holders:", 1980}, {"Share of Each:", 1980}}},
        {"AccDetail", "Customer Account Details",
         "Select TrDate,TrID,Details,LName,Due ,Rec,Mont  from QRentalAcc where RID=1 order by TrID",
         {"RENTER ACCOUNT DETAILS", 2844},
         {{"Date", 36}, {"Ref #", 1260}, {"Detail", 1872}, {"Month", 4800}, {"Location", 5950}, {"Amount Due", 7290},
          {"Received", 8700}},
         {{"Electricity", 1836}, {"20-02-1405", 0}, {"4", 1188}, {"Shop A1", 5950}, {"1234.50", 7290}, {"0.00", 8700},
          {"2-1405", 4800}},
         {{"TOTALS:", 5580}, {"6234.50", 7060}, {"4000.00", 8580}, {"Balance:", 5580}, {"0", 8250}}},
        {"rptEBilling", "E Billing Accounts",
         "Select TrDate ,TrID,Mont,PrevReading,NewReading,Units,KWPrice,Due FROM QRentalAcc  Where Loc=0 and RID=1 "
         "order by TrID ",
         {"E BILLING ACCOUNT DETAILS", 2844},
         {{"Date", 36}, {"Ref #", 1260}, {"Month", 2088}, {"Prev.R", 3384}, {"Present R", 4860}, {"Units", 6156},
          {"Unit Cost", 7460}, {"Amount Due", 8690}},
         {{"2-1405", 2088}, {"20-02-1405", 0}, {"4", 1188}, {"100", 3312}, {"250.4", 4752}, {"150.4", 6156},
          {"8", 7460}, {"1234.50", 8690}},
         {{"TOTALS:", 5580}, {"1234.50", 8580}}},
        {"rptRentRep", "Rent Report",
         "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  where TrID=TRID  "
         "order by TrID ",
         {"RENT REPORT", 2844},
         {{"TrID", 0}, {"Date", 648}, {"Renter Name", 1764}, {"Room Name", 3204}, {"Month", 4752}, {"Details", 5616},
          {"Amount Due", 7290}, {"Received", 8700}},
         {{"Rent received", 5616}, {"2", 0}, {"05-02-1405", 648}, {"1", 1692}, {"Karim Zai", 2160}, {"1", 3204},
          {"Shop A1", 3672}, {"2-1405", 4752}, {"0.00", 7290}, {"4000.00", 8700}},
         {{"TOTALS:", 5580}, {"9374.50", 7060}, {"4000.00", 8580}}},
        {"rptBillingRep", "Billing Report",
         "SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, NewReading, Units, Due as Total, Rec FROM "
         "QRentalAcc  where Loc=0  order by TrID ",
         {"BILLING REPORT", 2844},
         {{"TrID", 0}, {"Date", 648}, {"Renter Name", 1692}, {"Room Name", 2940}, {"Month", 4150},
          {"Prev Reading", 4740}, {"Present", 5700}, {"Units", 6440}, {"Amount Due", 7290}, {"Received", 8700}},
         {{"Laila Noor", 2100}, {"5", 0}, {"20-03-1405", 648}, {"2", 1692}, {"2", 2940}, {"Room B2", 3350},
          {"3-1405", 4150}, {"40", 4740}, {"120", 5700}, {"80", 6440}, {"640.00", 7290}, {"0.00", 8700}},
         {{"TOTALS:", 5580}, {"1874.50", 7140}, {"0.00", 8620}}},
        {"rptRenterBal", "Renter Balance",
         "Select RID,RName,Address,Contact,DueAmt,RecAmt,Balance,RegNo from RenterBalance where RID=RID  order by RID",
         {"RENTER BALANCE SUMMARY", 2844},
         {{"RID", 0}, {"Renter Name", 468}, {"Address", 2808}, {"Contact #", 4700}, {"Reg #", 5800},
          {"Due Amount", 6780}, {"Rec Amount", 8010}, {"Balance", 9240}},
         {{"Karim Zai", 468}, {"1", 0}, {"Street 1", 2808}, {"0300-111", 4700}, {"6235", 6780}, {"4000", 8010},
          {"2235", 9240}, {"R-1", 5800}},
         {{"TOTALS:", 72}, {"9375", 6500}, {"4000", 7820}, {"5375", 9140}}},
        {"rptPersonalAcc", "General Account Details",
         "Select Dat, Details,AmtDue,AmtPaid,Balance from PersonalAcc where SID=1 order by Dat,SNO",
         {"General Acconts Details", 1764},
         {{"Date", 36}, {"Detail", 1240}, {"Amt Due", 4340}, {"Amt Paid", 6350}, {"Balance", 8360}},
         {{"Paid", 1240}, {"30-01-1405", 0}, {"0.00", 4340}, {"499.60", 6350}, {"1500.40", 8360}},
         {{"Closing Balance ", 0}, {"0", 8350}}},
    };
    return cases;
}

// Boxes of one printed line must not run into each other, and every
// right-aligned amount must end where a right-aligned heading ends.
void ExpectTidyLine(const std::vector<PrintedText>& line, const std::vector<PrintedText>& headings)
{
    // Each unordered pair of boxes is compared once because j starts after i. A line of n texts
    // makes n(n-1)/2 checks.
    for (size_t i = 0; i < line.size(); ++i)
        for (size_t j = i + 1; j < line.size(); ++j) {
            const QRect a = line[i].box, b = line[j].box;
            // Spans are half-open. A box at x 0 with width 540 and a box at x 540 only touch,
            // since 540 < 0 + 540 fails. Touching is allowed; sharing any column is not.
            EXPECT_FALSE(a.x() < b.x() + b.width() && b.x() < a.x() + a.width())
                << line[i].control.toStdString() << " overlaps " << line[j].control.toStdString();
        }
    // Only right-aligned texts are held to the headings. Left-aligned and centred texts pass
    // wherever they stand.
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
        // One test walks every case, so each failure below is labelled with the layout it came
        // from.
        SCOPED_TRACE(c.layout);
        ReportLayout& layout = reports.layout(c.layout);
        // Done before ShowReport, so the layout carries its header captions when the preview is
        // built from it.
        SetReportHeader(t.app(), layout);
        // ASSERT ends the whole test at the first layout that fails to show, and the cases after
        // it are not run.
        ASSERT_TRUE(ShowReport(reports, layout, c.sql));
        // The lookup is by layout name and may give null. The next assertion covers that before
        // the pointer is used.
        ReportPreview* preview = reports.existingPreview(layout.name());
        ASSERT_TRUE(preview && preview->isVisible());
        EXPECT_EQ(preview->windowTitle(), c.previewTitle);
        const PageModel& model = preview->pageModel();
        // The fixture's rows fit on one page, so every expected text below is looked for on page
        // one.
        ASSERT_EQ(model.pages, 1);

        EXPECT_TRUE(Printed(model.inSection("Section4"), c.title.text, c.title.x))
            << Describe(model.inSection("Section4"));
        const auto headings = model.inSection("Section2");
        for (const Cell& h : c.headings)
            EXPECT_TRUE(Printed(headings, h.text, h.x)) << h.text << " in " << Describe(headings);
        // LineOf picks the Section1 line that holds the row's first text. Every other cell of the
        // case must then be found on that same line, not elsewhere in the section.
        const auto line = LineOf(model, "Section1", c.row.front().text);
        for (const Cell& cell : c.row)
            EXPECT_TRUE(Printed(line, cell.text, cell.x)) << cell.text << " in " << Describe(line);
        // The detail line's right-aligned amounts are measured against the Section2 headings. Each
        // must close exactly under a right-aligned heading.
        ExpectTidyLine(line, headings);
        const auto footer = model.inSection("Section5");
        for (const Cell& f : c.footer)
            EXPECT_TRUE(Printed(footer, f.text, f.x)) << f.text << " in " << Describe(footer);
        // Any message box shown while filling or showing this layout fails the case. The count is
        // not cleared between cases, so a message from an earlier layout fails every later one as
        // well.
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
    // Keeps four kinds of text, in the order they print: renter names from the group headings,
    // room names from the detail lines, and the fn totals of each renter's footer and of the
    // report footer.
    for (const PrintedText& p : model.texts) {
        if ((p.section == "Section6" && p.control == "TRname") || (p.section == "Section1" && p.control == "txtLName")
            || (p.section == "Section7" && p.control.startsWith("fn")) || (p.section == "Section5" && p.control.startsWith("fn")))
            sequence.push_back(p.text);
    }
    // There are two renters: the first with two rooms totalling 6500.5, the second with one room
    // of 2500. The report footer then sums 2 + 1 = 3 rooms and 6500.5 + 2500 = 9000.5.
    const std::vector<QString> want = {"Karim Zai", "Shop A1", "Shop A3", "2", "6500.5",
                                       "Laila Noor", "Room B2", "1", "2500",
                                       "3", "9000.5"};
    EXPECT_EQ(sequence, want);

    // The renter's heading line in Section6 is found by name. It carries the renter's ID, contact
    // and address at their own columns.
    const auto renter = LineOf(model, "Section6", "Karim Zai");
    EXPECT_TRUE(Printed(renter, "1", 72));
    EXPECT_TRUE(Printed(renter, "0300-111", 2952));
    EXPECT_TRUE(Printed(renter, "Street 1", 4788));
    const auto room = LineOf(model, "Section1", "Shop A3");
    EXPECT_TRUE(Printed(room, "3", 2988));
    EXPECT_TRUE(Printed(room, "01-02-1405", 5900));
    EXPECT_TRUE(Printed(room, "1500.5", 7000));
    // Here the headings passed are the Section6 texts. The room line's right-aligned amounts must
    // therefore end where a right-aligned text of the renter group's heading ends.
    ExpectTidyLine(room, model.inSection("Section6"));
    EXPECT_TRUE(Printed(model.inSection("Section5"), "Grand Total:", 108));
    // Omar holds nothing and is not listed.
    EXPECT_TRUE(model.withText("Omar Daud").empty());
}
