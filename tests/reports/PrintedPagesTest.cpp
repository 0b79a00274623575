// What a printed page must keep: every text inside its box, captions in
// reading order and on the paper, groups that go on to a new page headed
// again, totals with their rows, and an ordinary margin.
#include "ReportFixture.h"
#include "reports/engine/ReportRenderer.h"
#include "reports/engine/TextFit.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextLayout>
#include <map>

namespace {

// The single ellipsis character, U+2026, that ends a cut text.
const QString kEllipsis = QString(QChar(0x2026));
const QString kPersianName = QString::fromUtf8("احمد رضایی");
// 10 mm is 10 / 25.4 inches, and at 1440 twips to the inch that is 566.9, rounded to 567.
const int kTenMillimetres = 567;   // twips

const char* const kLedger = "Select Dat, Details,AmtDue,AmtPaid,Balance from PersonalAcc where SID=1 order by Dat,SNO";
const char* const kRent = "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  "
                          "where TrID=TRID  order by TrID ";

// Renders into a PDF held in memory, so nothing is written to disk. The fixed date keeps any
// printed date the same whenever the test runs.
PageModel Render(const ReportLayout& layout, const QPageLayout& page = DefaultPageLayout())
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(page);
    return RenderReport(layout, writer, RenderOptions{QDate(2026, 12, 10)});
}

// Matches control names case-insensitively and returns the first match. A page of 0 means any
// page. Returns null when nothing matches.
const PrintedText* Find(const PageModel& model, const QString& control, int page = 0)
{
    for (const PrintedText& t : model.texts)
        if (t.control.compare(control, Qt::CaseInsensitive) == 0 && (page == 0 || t.page == page))
            return &t;
    return nullptr;
}

// The characters stand inside the box (a quarter of a point of rounding allowed).
void ExpectInside(const PrintedText& t)
{
    // At 20 twips to the point, 5 twips is a quarter of a point, added on every side of the box.
    const QRectF box = QRectF(t.box).adjusted(-5, -5, 5, 5);
    // Only the ink's horizontal span is compared with the box, as a one-unit-high strip at the top
    // of the ink.
    EXPECT_TRUE(box.contains(QRectF(t.inked.x(), t.inked.y(), t.inked.width(), 1)))
        << t.control.toStdString() << " '" << t.text.toStdString() << "' inked " << t.inked.x() << ".."
        << t.inked.right() << " in box " << t.box.x() << ".." << t.box.x() + t.box.width();
}

double DesignPoints(const ReportLayout& layout, const PrintedText& t)
{
    // Returns 0 when the layout has no such control, so a size comparison then fails instead of
    // reading through a null pointer.
    const ReportControl* c = layout.control(t.section, t.control);
    return c ? c->font.pointSize : 0;
}

// Whether `part` of a caption, laid out as a left-to-right line, reads from
// left to right: each character right of the one before.
bool ReadsLeftToRight(const QString& drawn, const QString& part)
{
    const int at = int(drawn.indexOf(part));
    if (at < 0)
        return false;
    // The font and size are fixed, and left-to-right is forced, so a leading right-to-left
    // character cannot turn the paragraph around.
    QTextLayout layout(drawn, QFont("Liberation Sans", 9));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Each character's trailing cursor must stand right of its leading cursor. In a run displayed
    // right to left, these positions go backwards.
    for (int i = at; i < at + part.size(); ++i)
        if (line.cursorToX(i + 1) <= line.cursorToX(i))
            return false;
    return true;
}

} // namespace

// Every amount box and total of the layouts, with the widest text its
// format gives an amount of 15 digits, two decimals and a sign.
TEST_F(ReportTest, EveryAmountBoxHoldsFifteenDigitsTwoDecimalsAndASignAtItsOwnSize)
{
    struct Amounts {
        const char* layout;
        std::vector<const char*> controls;   // "Section.Control"
    };
    // Each entry lists the amount boxes of one layout. Detail boxes are in Section1, report totals
    // in Section5, and the renter group totals in Section7.
    const Amounts cases[] = {
        {"rptExp", {"Section1.txtAmount", "Section5.fnAmount"}},
        {"rptPerson", {"Section1.txtBalance", "Section5.fnBalance"}},
        {"rptRooms", {"Section1.txtMonthly", "Section1.txtYearly"}},
        {"rptInv", {"Section1.txtAmount", "Section5.fnAmount"}},
        {"rptAccSummary",
         {"Section1.txtAmountDue", "Section1.txtAmountin", "Section1.txtAmountOut", "Section5.fnAmountDue",
          "Section5.fnAmountin", "Section5.fnAmountOut", "Section5.Label6", "Section5.Label15"}},
        {"rptRenters", {"Section1.txtMonthly", "Section7.fnMonthly", "Section5.fnMonthlyAll"}},
        {"AccDetail", {"Section1.txtDue", "Section1.txtRec", "Section5.fnDue", "Section5.fnRec", "Section5.Label12"}},
        {"rptEBilling", {"Section1.txtKWPrice", "Section1.txtDue", "Section5.fnDue"}},
        {"rptRentRep", {"Section1.txtDue", "Section1.txtRec", "Section5.fnDue", "Section5.fnRec"}},
        {"rptBillingRep", {"Section1.txtTotal", "Section1.txtRec", "Section5.fnTotal", "Section5.fnRec"}},
        {"rptRenterBal",
         {"Section1.txtDueAmt", "Section1.txtRecAmt", "Section1.txtBalance", "Section5.fnDueAmt", "Section5.fnRecAmt",
          "Section5.fnBalance"}},
        {"rptPersonalAcc", {"Section1.txtAmtDue", "Section1.txtAmtPaid", "Section1.txtBalance", "Section5.Label12"}},
    };
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    TextFitter fitter(writer, 1.0);
    // There are 1440 twips to the inch, so this converts a twip width into the writer's device
    // units.
    const double kx = writer.logicalDpiX() / 1440.0;
    for (const Amounts& a : cases) {
        const ReportLayout& layout = reports.layout(a.layout);
        for (const char* name : a.controls) {
            const QStringList parts = QString(name).split('.');
            const ReportControl* c = layout.control(parts[0], parts[1]);
            ASSERT_NE(c, nullptr) << a.layout << " " << name;
            // Labels hold amounts the openers format as "0.00".
            const QString format = c->kind == ControlKind::Label ? "0.00" : c->format;
            // Under "0" the widest amount is 15 nines and a sign, 16 characters. "#,##0" puts the
            // same 15 digits into five groups. Any other format takes 15 digits and ".99".
            const QString widest = format == "0"       ? "-999999999999999"
                                   : format == "#,##0" ? "-999,999,999,999,999"
                                                       : "-999999999999999.99";   // "0.00" and plain
            // Measured in a box the width of the control, with the design size as the largest size
            // allowed. A fit is shown by the result keeping that size.
            const BoxText text = fitter.number(c->font, widest, c->rect.width() * kx, c->align, c->font.pointSize);
            EXPECT_EQ(text.points, c->font.pointSize) << a.layout << " " << name << " needs "
                                                      << text.inked.width() / kx << " twips, has " << c->rect.width();
            // The text must read exactly as given, so not a single character was cut to make it
            // fit.
            EXPECT_EQ(text.reads, widest);
        }
    }
}

TEST_F(ReportTest, TheLargestAmountsPrintEveryCharacterAtTheirOwnSize)
{
    // Thirteen integer digits and two decimals with a minus sign: a width the boxes are expected
    // to hold without shrinking.
    const char* amount = "-9999999999999.99";
    // Writes the amount into every amount column the layouts read, so each report prints it in
    // each of its amount boxes.
    for (const char* sql :
         {"update MonthRec set Due=%1, Rec=%1, KWPrice=%1", "update PersonalAcc set AmtDue=%1, AmtPaid=%1, Balance=%1",
          "update Persons set Balance=%1", "update Expenses set Amount=%1", "update Investors set Amount=%1",
          "update Locations set Monthly=%1, Yearly=%1", "update RoomAllot set Monthly=%1",
          "update HSummary set AmountDue=%1, Amountin=%1, AmountOut=%1"})
        t.exec(QString(sql).arg(amount));
    const std::map<QString, QString> queries = {
        {"rptExp", "select SNO,fORMAT(Dat,'dd-MM-yyyy') as Dated,EHead as HD, HName as Name,Details,Amount from "
                   "Expenses where sno=sno  order by SNO"},
        {"rptPerson", "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID"},
        {"rptRooms", "Select LID,LName,TypeName,RID,RName,Monthly,Yearly from QRoomsMain  order by TID,LID"},
        {"rptInv", "Select PID,PName,Contact,Address,FromDate,ToDate,Amount from Investors order by PID"},
        {"rptAccSummary", "Select SNO,HName,Details,AmountDue,Amountin,AmountOut from HSummary order by SNO"},
        {"AccDetail", "Select TrDate,TrID,Details,LName,Due ,Rec,Mont  from QRentalAcc order by TrID"},
        {"rptEBilling", "Select TrDate ,TrID,Mont,PrevReading,NewReading,Units,KWPrice,Due FROM QRentalAcc  Where "
                        "Loc=0 order by TrID "},
        {"rptRentRep", kRent},
        {"rptBillingRep", "SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, NewReading, Units, Due as "
                          "Total, Rec FROM QRentalAcc  where Loc=0  order by TrID "},
        {"rptRenterBal", "Select RID,RName,Address,Contact,DueAmt,RecAmt,Balance,RegNo from RenterBalance order by RID"},
        {"rptPersonalAcc", kLedger},
    };
    // The openers' amount captions, as they set them.
    reports.layout("AccDetail").setCaption("Section5", "Label12", Caption(amount));
    reports.layout("rptPersonalAcc").setCaption("Section5", "Label12", Caption(amount));
    // This caption is three times the planted amount; the next, Label15, is a 16-digit amount.
    reports.layout("rptAccSummary").setCaption("Section5", "Label6", Caption("-29999999999999.97"));
    reports.layout("rptAccSummary").setCaption("Section5", "Label15", Caption("-2999999999999.99"));

    for (const QString& name : ReportRegistry::layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        ReportLayout& layout = reports.layout(name);
        // The renters report has its own filler. Every other name must have a query in the map,
        // since at() throws when a name is absent.
        ASSERT_TRUE(name == "rptRenters" ? FillRentersReport(reports) : FillReport(reports, layout, queries.at(name)));
        const PageModel model = Render(layout);
        int amounts = 0;
        for (const PrintedText& p : model.texts) {
            // Only negative numbers are counted, which picks out the planted amounts and their
            // sums. Other numbers, such as IDs, are skipped.
            if (!p.text.startsWith('-') || !TextFitter::isNumber(p.text))
                continue;
            ++amounts;
            EXPECT_EQ(p.points, DesignPoints(layout, p)) << p.control.toStdString() << " " << p.text.toStdString();
            ExpectInside(p);
        }
        // At least two planted amounts per layout, so the checks above cannot pass on a layout
        // that printed none.
        EXPECT_GE(amounts, 2);
    }
    // Whole and to the cent, sums too.
    const auto rent = Render(reports.layout("rptRentRep"));
    EXPECT_EQ(Find(rent, "txtDue")->text, "-9999999999999.99");
    // The sum equals five times the amount: 5 × -9999999999999.99 = -49999999999999.95, exact to
    // the cent.
    EXPECT_EQ(Find(rent, "fnDue")->text, "-49999999999999.95");
    ASSERT_TRUE(FillReport(reports, reports.layout("rptExp"), queries.at("rptExp")));
    // Under "#,##0", the sum of two amounts, -19999999999999.98, rounds to -20,000,000,000,000.
    EXPECT_EQ(Find(Render(reports.layout("rptExp")), "fnAmount")->text, "-20,000,000,000,000");
    ASSERT_TRUE(FillReport(reports, reports.layout("rptPerson"), queries.at("rptPerson")));
    EXPECT_EQ(Find(Render(reports.layout("rptPerson")), "txtBalance")->text, "-9999999999999.99");
}

// Beyond what the boxes are made for: the row's numbers print smaller
// together, never below their floor, and never lose a character; text cuts.
TEST_F(ReportTest, ANumberTooWideShrinksWithTheNumbersOfItsRowAndIsNeverCut)
{
    t.exec("delete from PersonalAcc");
    // One ledger row: a detail text of 20 repeats of a 13-character phrase, 260 characters long,
    // with 1e18 due, 10 paid and a balance of -1e18.
    t.exec("insert into PersonalAcc values (1,1,'1405-01-10','" + QString("Paid in full ").repeated(20) +
           "',1e18,10,-1e18)");
    t.exec("update Persons set RegNo='12345-1234567-1' where SID=1");

    ReportLayout& ledger = reports.layout("rptPersonalAcc");
    ASSERT_TRUE(FillReport(reports, ledger, kLedger));
    const PageModel model = Render(ledger);
    const PrintedText* due = Find(model, "txtAmtDue");
    const PrintedText* paid = Find(model, "txtAmtPaid");
    const PrintedText* balance = Find(model, "txtBalance");
    const PrintedText* details = Find(model, "txtDetails");
    ASSERT_TRUE(due && paid && balance && details);
    // 1e18 prints in full, as 19 digits and two decimals, and not in exponent form.
    EXPECT_EQ(due->text, "1000000000000000000.00");
    EXPECT_EQ(balance->text, "-1000000000000000000.00");
    EXPECT_EQ(paid->text, "10.00");
    const double design = DesignPoints(ledger, *due);
    // The due amount shrinks below its design size. The paid amount would fit as it is, yet it
    // shrinks to the same size as its row.
    EXPECT_LT(due->points, design);
    EXPECT_EQ(due->points, paid->points);
    EXPECT_EQ(balance->points, paid->points);
    // Even the widest number on the row stays at or above the floor size.
    EXPECT_GE(balance->points, TextFitter::floorPoints(design));
    // Text is cut with an ellipsis instead of being shrunk.
    EXPECT_TRUE(details->text.endsWith(kEllipsis));
    // The date keeps its design size although it stands on the same row.
    EXPECT_EQ(Find(model, "txtDat")->points, design);   // a date is no amount

    ReportLayout& persons = reports.layout("rptPerson");
    ASSERT_TRUE(FillReport(reports, persons, "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID"));
    const PrintedText* regNo = Find(Render(persons), "txtRegNo");
    ASSERT_NE(regNo, nullptr);
    // The 15-character RegNo is printed whole and inside its box.
    EXPECT_EQ(regNo->text, "12345-1234567-1");
    ExpectInside(*regNo);
}

TEST_F(ReportTest, OrdinaryRowsPrintAtTheLayoutsOwnSizesInsideTheirBoxes)
{
    for (const QString& name : ReportRegistry::layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        ReportLayout& layout = reports.layout(name);
        SetReportHeader(t.app(), layout);
        if (name == "rptRenters")
            ASSERT_TRUE(FillRentersReport(reports));
        const PageModel model = Render(layout);
        for (const PrintedText& p : model.texts) {
            // Empty texts have no ink, so they are skipped.
            if (p.text.isEmpty())
                continue;
            EXPECT_EQ(p.points, DesignPoints(layout, p)) << p.control.toStdString() << " " << p.text.toStdString();
            ExpectInside(p);
        }
    }
}

TEST_F(ReportTest, APersianNameInACaptionLeavesTheDatesAfterItInOrder)
{
    ReportLayout& layout = reports.layout("rptRentRep");
    const QString dates = "01-07-1404  To : 30-07-1404";
    ASSERT_TRUE(layout.setCaption("section4", "Label15",
                                  Caption("Renter : ").inserted("12      " + kPersianName).fixed("   (" + dates + ")")));
    ASSERT_TRUE(FillReport(reports, layout, kRent));
    const PageModel model = Render(layout);
    const PrintedText* caption = Find(model, "Label15");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Renter : 12      " + kPersianName + "   (" + dates + ")");
    // The caption as a whole runs left to right, even though it holds a Persian name.
    EXPECT_FALSE(caption->rightToLeft);
    // The `drawn` string is what gets painted. Laid out left to right, each date in it still reads
    // in order.
    EXPECT_TRUE(ReadsLeftToRight(caption->drawn, "01-07-1404")) << caption->drawn.toStdString();
    EXPECT_TRUE(ReadsLeftToRight(caption->drawn, "30-07-1404"));
    // Run together with the name, the start date would read "1404-07-01".
    EXPECT_FALSE(ReadsLeftToRight(caption->text, "01-07-1404"));
}

TEST_F(ReportTest, RightToLeftTextInABoxTakesItsOwnDirectionAndWrapsFromTheRightEdge)
{
    // A Persian sentence repeated four times, far too wide for one line of the details box.
    const QString details = QString::fromUtf8("تعمیر لوله اصلی آب طبقه دوم و شیر مخزن ").repeated(4);
    t.exec("update Expenses set Details='" + details + "', HName='" + kPersianName + "' where SNO=1");
    ReportLayout& layout = reports.layout("rptExp");
    ASSERT_TRUE(FillReport(reports, layout,
                           "select SNO,fORMAT(Dat,'dd-MM-yyyy') as Dated,EHead as HD, HName as Name,Details,Amount "
                           "from Expenses where sno=sno  order by SNO"));
    const PageModel model = Render(layout);
    const auto line = LineOf(model, "Section1", details);
    ASSERT_FALSE(line.empty());
    for (const PrintedText& p : line) {
        ExpectInside(p);
        if (p.control == "txtDetails") {
            EXPECT_TRUE(p.rightToLeft);
            // More than 400 twips tall, which the test takes to mean the text wrapped onto several
            // lines.
            EXPECT_GT(p.inked.height(), 2 * 200);   // wrapped
            // The ink ends within 10 twips of the box's right edge, because right-to-left lines
            // start from the right.
            EXPECT_NEAR(p.inked.right(), p.box.x() + p.box.width(), 10);
        }
        if (p.control == "txtName")
            EXPECT_TRUE(p.rightToLeft);
    }
}

TEST_F(ReportTest, ACaptionTooLongIsCutInTheTextFromTheDatabaseAndStaysOnThePaper)
{
    // A 300-character address, made by repeating a phrase and truncating it. The assertion guards
    // that length.
    const QString address = QString("House 12, Street 4, Block C, Garden Town, ").repeated(8).left(300);
    ASSERT_EQ(address.size(), 300);
    const QString dates = "   (01-07-1404  To : 30-07-1404)";

    ReportLayout& ledger = reports.layout("rptPersonalAcc");
    // The ledger's name caption is set too, but only its address caption is checked below.
    ledger.setCaption("section4", "Label11", Caption("Persons Name : ").inserted(kPersianName));
    ledger.setCaption("section4", "Label15", Caption("Address : ").inserted(address));
    ReportLayout& rent = reports.layout("rptRentRep");
    rent.setCaption("section4", "Label15",
                    Caption("Renter : ").inserted("12      " + kPersianName + " " + address).fixed(dates));
    // The same address goes into the Info row that the third case's lbadd caption shows.
    t.exec("update Info set Vallu='" + address + "' where NBR=2");

    struct Case {
        ReportLayout* layout;
        const char* sql;
        const char* control;
        QString begins, ends;   // the fixed words kept whole
    };
    // Each case names the whole fixed words kept at the start and what must end the caption. In
    // the rent case, the ellipsis comes before the fixed dates, so the cut falls in the inserted
    // part.
    const Case cases[] = {
        {&ledger, kLedger, "Label15", "Address : House 12, Street 4", kEllipsis},
        {&rent, kRent, "Label15", "Renter : 12      ", kEllipsis + dates},
        {&rent, kRent, "lbadd", "House 12, Street 4", kEllipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout->name().toStdString() + " " + c.control);
        SetReportHeader(t.app(), *c.layout);
        ASSERT_TRUE(FillReport(reports, *c.layout, c.sql));
        const PageModel model = Render(*c.layout);
        const PrintedText* caption = Find(model, c.control);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->text.startsWith(c.begins)) << caption->text.toStdString();
        EXPECT_TRUE(caption->text.endsWith(c.ends)) << caption->text.toStdString();
        // A cut caption prints at the floor size. Shrinking goes first, and cutting happens only
        // once the floor is reached.
        EXPECT_EQ(caption->points, TextFitter::floorPoints(DesignPoints(*c.layout, *caption)));
        ExpectInside(*caption);

        // The header's texts stay within the body and off each other.
        const auto header = model.inSection("Section4");
        for (size_t i = 0; i < header.size(); ++i) {
            const QRectF a = header[i].inked;
            // The same 5-twip slack as ExpectInside, measured against the body's edges.
            EXPECT_GE(a.x(), -5) << header[i].control.toStdString();
            EXPECT_LE(a.right(), c.layout->bodyWidth() + 5) << header[i].control.toStdString();
            for (size_t j = i + 1; j < header.size(); ++j)
                EXPECT_FALSE(!header[i].text.isEmpty() && !header[j].text.isEmpty()
                             && a.intersects(header[j].inked.adjusted(5, 5, -5, -5)))
                    << header[i].control.toStdString() << " runs into " << header[j].control.toStdString();
        }
    }
    // The Persian name before the dates is cut after the name's start, the dates whole.
    const PageModel model = Render(rent);
    const PrintedText* caption = Find(model, "Label15");
    ASSERT_NE(caption, nullptr);
    // After the cut, the dates that follow the Persian name still read left to right.
    EXPECT_TRUE(ReadsLeftToRight(caption->drawn, "01-07-1404"));
}

TEST_F(ReportTest, ARenterWhoseRoomsGoOnToTheNextPageIsHeadedAgainAsContinued)
{
    // Adds locations 10 to 99: 90 shops, each with a monthly rent of 1000.
    t.exec("with recursive n(i) as (select 10 union all select i+1 from n where i<99) "
           "insert into Locations select i, 'Shop ' || i, 1, 1, 1000, 12000 from n");
    // Allots all of them to renter 1. With the two rooms he already had, that makes 92.
    t.exec("with recursive n(i) as (select 10 union all select i+1 from n where i<99) "
           "insert into RoomAllot select i, 1, '1405-01-05', 1000 from n");
    ASSERT_TRUE(FillRentersReport(reports));
    const PageModel model = Render(reports.layout("rptRenters"));
    ASSERT_GE(model.pages, 2);

    // Karim's heading on the first page, again on each page his rooms go on to, then Laila's.
    QStringList headings;
    for (const PrintedText& p : model.inSection("Section6"))
        if (p.control == "TRname")
            headings << QString::number(p.page) + " " + p.text;
    const auto footers = model.inSection("Section7");
    ASSERT_FALSE(footers.empty());
    // The first Section7 footer closes the first renter's group, so its page is where his rooms
    // end.
    const int karimEnds = footers.front().page;
    ASSERT_GE(karimEnds, 2);
    QStringList want = {"1 Karim Zai"};
    for (int page = 2; page <= karimEnds; ++page)
        want << QString::number(page) + " Karim Zai (continued)";
    // The second renter's heading stands only on the last page.
    want << QString::number(model.pages) + " Laila Noor";
    EXPECT_EQ(headings, want) << headings.join(" | ").toStdString();
    // On each page the heading comes before the rows.
    for (int page = 2; page <= model.pages; ++page) {
        const PrintedText* head = Find(model, "TRname", page);
        const PrintedText* row = Find(model, "txtLName", page);
        ASSERT_TRUE(head && row) << "page " << page;
        // On every page after the first, the heading stands above that page's first room.
        EXPECT_LT(head->box.y(), row->box.y());
    }
    // Each of Karim's 92 shops once, counted once in his total.
    int shops = 0;
    for (const PrintedText& p : model.inSection("Section1"))
        shops += p.control == "txtLName" && p.text.startsWith("Shop ");
    EXPECT_EQ(shops, 92);
    // The group total of 92 rooms is printed at x 3744, in the line found by its text.
    const auto total = LineOf(model, "Section7", "92");
    EXPECT_TRUE(Printed(total, "92", 3744)) << Describe(model.inSection("Section7"));

    // The strip's words stand over the renter's boxes.
    const auto strip = LineOf(model, "Section6", "Renter Name");
    EXPECT_TRUE(Printed(strip, "ID", 72)) << Describe(strip);
    EXPECT_TRUE(Printed(strip, "Renter Name", 648));
    EXPECT_TRUE(Printed(strip, "Contact", 2952));
    EXPECT_TRUE(Printed(strip, "Address", 4788));

    // Each page laid out alone prints what it printed among the others, its
    // continued heading and the totals on the last included.
    ReportDocument document(reports.layout("rptRenters"), DefaultPageLayout(), RenderOptions{QDate(2026, 12, 10)});
    ASSERT_EQ(document.pageCount(), model.pages);
    // Pages are asked for from the last down to the first, so no page is laid out straight after
    // the page before it.
    for (int page = model.pages; page >= 1; --page) {
        SCOPED_TRACE(page);
        const auto alone = document.pageModel(page, page).texts;
        const auto among = model.onPage(page);
        ASSERT_EQ(alone.size(), among.size());
        for (size_t i = 0; i < alone.size(); ++i)
            if (alone[i].control != "lblDate")
                EXPECT_EQ(alone[i].control + " " + alone[i].text, among[i].control + " " + among[i].text);
    }
}

TEST_F(ReportTest, TotalsNeverStandAloneAtTheTopOfAPage)
{
    // Rows around a page's end: wherever the break falls, a total shares its page with a row.
    t.exec("with recursive n(i) as (select 10 union all select i+1 from n where i<120) "
           "insert into Locations select i, 'Shop ' || i, 1, 1, 1000, 12000 from n");
    t.exec("delete from MonthRec");
    // Returns true if some total has no Section1 row above it on its own page.
    auto totalsAlone = [](const PageModel& model, const char* totalSection) {
        for (const PrintedText& total : model.inSection(totalSection)) {
            bool rowAbove = false;
            for (const PrintedText& row : model.inSection("Section1"))
                rowAbove |= row.page == total.page && row.box.y() < total.box.y();
            if (!rowAbove)
                return true;
        }
        return false;
    };
    // Growing n by one row at a time moves the page break through every position around the end of
    // a page.
    for (int n = 30; n <= 60; ++n) {
        SCOPED_TRACE(n);
        t.exec("delete from RoomAllot where RID=1");
        // Ids 10 to 9+n give renter 1 exactly n new rooms.
        t.exec(QString("with recursive n(i) as (select 10 union all select i+1 from n where i<%1) "
                       "insert into RoomAllot select i, 1, '1405-01-05', 1000 from n")
                   .arg(9 + n));
        ASSERT_TRUE(FillRentersReport(reports));
        const PageModel renters = Render(reports.layout("rptRenters"));
        EXPECT_FALSE(totalsAlone(renters, "Section7"));
        EXPECT_FALSE(totalsAlone(renters, "Section5"));

        t.exec("delete from MonthRec");
        // n+10 ledger rows for the rent report, which moves its page break in the same way.
        t.exec(QString("with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
                       "insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) "
                       "select i, 1, 1, '1405-01-01', '1-1405', 'Row ' || i, 10, 0, 1, 'Rent' from n")
                   .arg(n + 10));
        ReportLayout& rent = reports.layout("rptRentRep");
        ASSERT_TRUE(FillReport(reports, rent, kRent));
        EXPECT_FALSE(totalsAlone(Render(rent), "Section5"));
    }
}

TEST_F(ReportTest, TheContentStartsAnOrdinaryMarginInsideThePaperAndThePrintableArea)
{
    ReportLayout& layout = reports.layout("rptRentRep");
    ASSERT_TRUE(FillReport(reports, layout, kRent));
    struct Case {
        QPageSize paper;
        double printerMargin;   // mm the printer cannot print
        QPageLayout::Mode mode;
        int left, top;          // twips from the paper's edges
    };
    // A 3.5 mm printer margin is inside 10 mm, so the origin stays at 10 mm. A 15 mm margin moves
    // it to 850 twips, since 15 × 1440 / 25.4 = 850.4.
    const Case cases[] = {
        {QPageSize(QPageSize::A4), 3.5, QPageLayout::StandardMode, kTenMillimetres, kTenMillimetres},
        {QPageSize(QPageSize::Letter), 0, QPageLayout::StandardMode, kTenMillimetres, kTenMillimetres},
        {QPageSize(QPageSize::A4), 0, QPageLayout::FullPageMode, kTenMillimetres, kTenMillimetres},
        {QPageSize(QPageSize::A4), 15, QPageLayout::StandardMode, 850, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.name().toStdString() + " " + std::to_string(c.printerMargin));
        // Both the margins and the minimum margins are set to the printer margin.
        QPageLayout page(c.paper, QPageLayout::Portrait,
                         QMarginsF(c.printerMargin, c.printerMargin, c.printerMargin, c.printerMargin),
                         QPageLayout::Millimeter, QMarginsF(c.printerMargin, c.printerMargin, c.printerMargin,
                                                            c.printerMargin));
        page.setMode(c.mode);
        const PageModel model = Render(layout, page);
        // The allowed error of 15 twips is less than one point, which is 20 twips.
        EXPECT_NEAR(model.origin.x(), c.left, 15);   // margins are kept in whole points
        EXPECT_NEAR(model.origin.y(), c.top, 15);
        EXPECT_TRUE(model.printable.contains(model.origin));
        // The body ends inside the margin on the right too.
        EXPECT_LE(model.origin.x() + layout.bodyWidth() * model.scale, model.paper.width() - kTenMillimetres + 2);
        EXPECT_DOUBLE_EQ(model.scale, 1.0);   // A4 and Letter hold the widest layout at full size
    }
}

// Every text keeps inside its box, so boxes of their own within the body keep
// the header's captions on the paper and off each other.
TEST_F(ReportTest, HeaderTextsHaveBoxesOfTheirOwnWithinTheBody)
{
    for (const QString& name : ReportRegistry::layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        const ReportLayout& layout = reports.layout(name);
        for (const char* section : {"Section4", "Section2", "Section6", "Section1", "Section7", "Section5"}) {
            const ReportSection* s = layout.section(section);
            if (!s)
                continue;
            // Every control of each section present must lie between 0 and the body width.
            for (const auto& c : s->controls())
                EXPECT_TRUE(c->rect.x() >= 0 && c->rect.x() + c->rect.width() <= layout.bodyWidth())
                    << section << " " << c->name.toStdString();
        }
        const auto& header = layout.section("Section4")->controls();
        for (size_t i = 0; i < header.size(); ++i)
            for (size_t j = i + 1; j < header.size(); ++j)
                EXPECT_FALSE(header[i]->isText() && header[j]->isText() && header[i]->rect.intersects(header[j]->rect))
                    << header[i]->name.toStdString() << " and " << header[j]->name.toStdString();
    }
}

TEST_F(ReportTest, AListEntryInACaptionKeepsItsNumberBeforeAPersianName)
{
    ReportLayout& layout = reports.layout("rptEBilling");
    // The inserted part is added as a list entry, a number followed by a Persian name.
    ASSERT_TRUE(layout.setCaption("section4", "Label11", Caption("Renter : ").insertedListEntry("12      " + kPersianName)));
    ASSERT_TRUE(FillReport(reports, layout, "SELECT TrID, format(TRDate,'dd-MM-yyyy') as Dated, LID, LName, Mont, "
                                            "PrevReading, NewReading, Units, KWPrice, Due as Total, Details "
                                            "FROM QRentalAcc where RID=0 and Loc=0"));
    const PageModel model = Render(layout);
    const PrintedText* caption = Find(model, "Label11");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Renter : 12      " + kPersianName);
    // Where the number and the name's first letter stand on the line.
    QTextLayout line(caption->drawn, QFont("Liberation Sans", 9));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    line.setTextOption(option);
    line.beginLayout();
    const QTextLine l = line.createLine();
    line.endLayout();
    const double number = l.cursorToX(int(caption->drawn.indexOf("12")));
    const double name = l.cursorToX(int(caption->drawn.indexOf(kPersianName.left(1))));
    // The number's x position must come before the x position of the name's first letter.
    EXPECT_LT(number, name) << caption->drawn.toStdString();
}
