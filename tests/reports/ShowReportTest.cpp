// Filling and showing layouts: binding by position, the report header, the
// preview windows and the failures an opener can meet.
#include "ReportFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>

namespace {

// The %1 slot takes an extra filter such as "and RID=1", or an empty string to keep every rent
// row.
const char* const kRent = "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  "
                          "where TrID=TRID %1 order by TrID ";

// Counts visible top-level preview windows with exactly this title, so a test can tell whether
// reopening a layout reused its window or opened a second one.
int VisiblePreviewsTitled(const QString& title)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ReportPreview*>(w) && w->isVisible() && w->windowTitle() == title)
            ++n;
    return n;
}

} // namespace

TEST_F(ReportTest, DetailBoxesTakeTheQueryColumnsByPositionWhateverTheirNames)
{
    // Mont comes last and fills the last stored box, printed at 4800 left of LName.
    ReportLayout& layout = reports.layout("AccDetail");
    // Every column is renamed, yet each still lands in the box at its own position in the select
    // list.
    ASSERT_TRUE(ShowReport(reports, layout,
                           "Select TrDate as A, TrID as B, Details as C, LName as D, Due ,Rec, Mont as E from "
                           "QRentalAcc where RID=2 order by TrID"));
    const auto line = LineOf(shown("AccDetail"), "Section1", "Electricity");
    EXPECT_TRUE(Printed(line, "3-1405", 4800)) << Describe(line);
    EXPECT_TRUE(Printed(line, "Room B2", 5950)) << Describe(line);
    // 640.00 is the Due of renter 2's electricity bill (TrID 5); the Section5 total 3140.00
    // checked next is 2500 rent plus that 640.
    EXPECT_TRUE(Printed(line, "640.00", 7290)) << Describe(line);
    // Totals keep their stored column names.
    EXPECT_TRUE(Printed(shown("AccDetail").inSection("Section5"), "3140.00", 7060));

    // Swapping two columns swaps what prints in their boxes.
    ASSERT_TRUE(ShowReport(reports, layout,
                           "Select TrDate,TrID,Mont,LName,Due,Rec,Details from QRentalAcc where RID=2 order by TrID"));
    // Mont is now third and Details seventh, so "Electricity" moves to the box at 4800 and
    // "3-1405" to the one at 1836.
    const auto swapped = LineOf(shown("AccDetail"), "Section1", "Electricity");
    EXPECT_TRUE(Printed(swapped, "Electricity", 4800)) << Describe(swapped);
    EXPECT_TRUE(Printed(swapped, "3-1405", 1836)) << Describe(swapped);
}

TEST_F(ReportTest, BillingQueryFillsAmountDueAndReceivedWithTheirTotals)
{
    ReportLayout& layout = reports.layout("rptBillingRep");
    // Due is aliased to Total while Rec keeps its name. Loc=0 with RID=1 leaves only bill TrID 4:
    // 1234.5 due and 0 received.
    ASSERT_TRUE(ShowReport(reports, layout, "SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, "
                                            "NewReading, Units, Due as Total, Rec FROM QRentalAcc  where Loc=0  and "
                                            "RID=1 order by TrID "));
    const PageModel& model = shown("rptBillingRep");
    const auto amountDue = model.withText("Amount Due");
    ASSERT_EQ(amountDue.size(), 1u);
    // The amount is matched by where its right edge ends rather than by a fixed x, so it must end
    // flush with the "Amount Due" heading.
    const int dueRight = amountDue[0].box.x() + amountDue[0].box.width();
    const auto line = LineOf(model, "Section1", "Karim Zai");
    bool dueUnderHeading = false;
    for (const PrintedText& p : line)
        dueUnderHeading |= p.text == "1234.50" && p.box.x() + p.box.width() == dueRight;
    EXPECT_TRUE(dueUnderHeading) << Describe(line);
    // The received amount of 0 still prints, as 0.00, in its own box.
    EXPECT_TRUE(Printed(line, "0.00", 8700));
    // With a single row, each total equals that row's value.
    EXPECT_TRUE(Printed(model.inSection("Section5"), "1234.50", 7140));
    EXPECT_TRUE(Printed(model.inSection("Section5"), "0.00", 8620));
}

TEST_F(ReportTest, AQueryThatCannotFillTheLayoutShowsWhyAndNoPreview)
{
    struct Case {
        const char* layout;
        const char* sql;
        const char* reason;   // part of the message
    };
    // In the first case the database refuses the statement and its error names the missing table.
    // In the second the result has eleven columns and the message carries the box count, 12.
    const std::vector<Case> cases = {
        {"rptRooms", "Select LID, Nope from Nowhere", "Nowhere"},
        // The billing query before it named its last two columns: eleven columns for twelve boxes.
        {"rptBillingRep",
         "SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, NewReading, Units, Due FROM QRentalAcc  "
         "where Loc=0  order by TrID ",
         "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Cleared on every pass, so the size check counts only this case's dialog.
        t.messages().shown.clear();
        ReportLayout& layout = reports.layout(c.layout);
        EXPECT_FALSE(ShowReport(reports, layout, c.sql));
        ASSERT_EQ(t.messages().shown.size(), 1u);
        EXPECT_EQ(t.messages().last().title, "Error");
        EXPECT_EQ(t.messages().last().icon, MsgIcon::Critical);
        EXPECT_TRUE(t.messages().last().text.contains(c.reason)) << t.messages().last().text.toStdString();
        // A failed first opening must not leave a preview behind.
        EXPECT_EQ(reports.existingPreview(layout.name()), nullptr);
    }
}

TEST_F(ReportTest, AResultTooNarrowForTheLayoutTakesItsOpenPreviewAway)
{
    ReportLayout& layout = reports.layout("rptBillingRep");
    ASSERT_TRUE(ShowReport(reports, layout,
                           "SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, NewReading, Units, Due as "
                           "Total, Rec FROM QRentalAcc  where Loc=0  order by TrID "));
    ASSERT_TRUE(reports.existingPreview(layout.name())->isVisible());
    // The database accepts this two-column result, but it is too narrow for the twelve boxes, so
    // the already open preview is hidden.
    EXPECT_FALSE(ShowReport(reports, layout, "SELECT TrID, TRDate FROM QRentalAcc"));
    EXPECT_FALSE(reports.existingPreview(layout.name())->isVisible());
    // A statement the database refuses never reaches the layout: its preview stays.
    ASSERT_TRUE(ShowReport(reports, layout,
                           "SELECT TrID, TRDate, RID, RName,LID, LName,  Mont, PrevReading, NewReading, Units, Due as "
                           "Total, Rec FROM QRentalAcc  where Loc=0  order by TrID "));
    EXPECT_FALSE(ShowReport(reports, layout, "SELECT nothing FROM Nowhere"));
    EXPECT_TRUE(reports.existingPreview(layout.name())->isVisible());
}

TEST_F(ReportTest, OpeningALayoutAgainShowsOnePreviewWithTheNewData)
{
    ReportLayout& layout = reports.layout("rptRentRep");
    ASSERT_TRUE(ShowReport(reports, layout, QString(kRent).arg("and RID=1")));
    ReportPreview* first = reports.existingPreview(layout.name());
    EXPECT_FALSE(shown("rptRentRep").withText("Karim Zai").empty());

    // The layout name is looked up without regard to case, and the second opening reuses the first
    // window.
    ASSERT_TRUE(ShowReport(reports, reports.layout("RPTRENTREP"), QString(kRent).arg("and RID=2")));
    EXPECT_EQ(reports.existingPreview(layout.name()), first);
    EXPECT_EQ(VisiblePreviewsTitled("Rent Report"), 1);
    // The RID=1 rows are replaced, not appended to, by the RID=2 rows.
    EXPECT_TRUE(shown("rptRentRep").withText("Karim Zai").empty());
    EXPECT_FALSE(shown("rptRentRep").withText("Laila Noor").empty());

    // Another layout opens beside it; both stay on screen, and neither blocks.
    ASSERT_TRUE(ShowReport(reports, reports.layout("rptPerson"),
                           "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID"));
    EXPECT_EQ(VisiblePreviewsTitled("Rent Report"), 1);
    EXPECT_EQ(VisiblePreviewsTitled("Persons Report"), 1);
    // A preview is not modal, so a second layout's preview can open while the first is still up.
    EXPECT_FALSE(first->isModal());
}

// The page fills the preview's width from the first look, not a thumbnail
// drawn before the window had its size.
TEST_F(ReportTest, APreviewOpensWithItsPageAcrossItsWidth)
{
    ASSERT_TRUE(ShowReport(reports, reports.layout("rptRentRep"), QString(kRent).arg("")));
    ReportPreview* preview = reports.existingPreview("rptRentRep");
    ASSERT_NE(preview, nullptr);
    auto* page = preview->findChild<QWidget*>("page");
    ASSERT_NE(page, nullptr);
    // The width is checked right after opening, with no later resize, so the first drawing already
    // used the window's real width.
    EXPECT_GT(page->width(), preview->width() / 2);
}

TEST_F(ReportTest, OpenerCaptionsPrintAndStayUntilSetAgain)
{
    ReportLayout& layout = reports.layout("rptRentRep");
    // Section and control names are matched without regard to case.
    EXPECT_TRUE(layout.setCaption("section4", "LABEL11", "Room/Shop: All"));
    EXPECT_TRUE(layout.setCaption("Section4", "label15", "Renters : All"));
    ASSERT_TRUE(ShowReport(reports, layout, QString(kRent).arg("")));
    // The captions are not set again before the second opening; they persist on the layout object
    // between openings.
    ASSERT_TRUE(ShowReport(reports, layout, QString(kRent).arg("and RID=2")));
    const auto header = shown("rptRentRep").inSection("Section4");
    EXPECT_TRUE(Printed(header, "Room/Shop: All", 0)) << Describe(header);
    EXPECT_TRUE(Printed(header, "Renters : All", 0)) << Describe(header);

    // The test checks only the false result for this layout's header.
    EXPECT_FALSE(reports.layout("rptRenterBal").setCaption("section4", "Label11", "x"));
    ASSERT_TRUE(ShowReport(reports, reports.layout("rptExp"),
                           "select SNO,Dat as Dated,EHead as HD, HName as Name,Details,Amount from Expenses"));
    const auto label3 = shown("rptExp").inSection("Section4");
    // No caption was set on rptExp, so its label at 5292 prints an empty text.
    EXPECT_TRUE(Printed(label3, "", 5292)) << Describe(label3);
    // A stored date takes the box's format.
    EXPECT_FALSE(shown("rptExp").withText("10-02-1405").empty());
}

TEST_F(ReportTest, HeaderCarriesTheBusinessAndTheReportingDate)
{
    ReportLayout& layout = reports.layout("rptPerson");
    const QString sql = "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID";

    // Settings rows without values: empty lines, and the report still prints.
    SetReportHeader(t.app(), layout);
    ASSERT_TRUE(ShowReport(reports, layout, sql));
    for (const char* control : {"Lbcomp", "lbadd", "Lbcont"}) {
        bool empty = false;
        for (const PrintedText& p : shown("rptPerson").inSection("Section4"))
            empty |= p.control == control && p.text.isEmpty();
        EXPECT_TRUE(empty) << control;
    }

    // Info rows 1 to 3 supply the business name, address and contact shown in the header.
    t.exec("update Info set Vallu='Vezir Plaza' where NBR=1");
    t.exec("update Info set Vallu='Main Road, Block 4' where NBR=2");
    t.exec("update Info set Vallu='0300-1234567' where NBR=3");
    SetReportHeader(t.app(), layout);
    ASSERT_TRUE(ShowReport(reports, layout, sql));
    const auto header = shown("rptPerson").inSection("Section4");
    EXPECT_TRUE(Printed(header, "Vezir Plaza", 1638)) << Describe(header);
    EXPECT_TRUE(Printed(header, "Main Road, Block 4", 1638));
    EXPECT_TRUE(Printed(header, "0300-1234567", 1638));
    // The test clock's day in the current locale's long format must appear exactly once.
    const QString date = "Reporting Date :    " + QLocale().toString(t.clock().day, QLocale::LongFormat);
    EXPECT_EQ(shown("rptPerson").withText(date).size(), 1u) << Describe(header);
}

TEST_F(ReportTest, MonogramShowsOnceTheFileIsThereAndStaysWhenItGoes)
{
    ReportLayout& layout = reports.layout("AccDetail");
    const QString sql = "Select TrDate,TrID,Details,LName,Due ,Rec,Mont  from QRentalAcc where RID=1 order by TrID";
    SetReportHeader(t.app(), layout);
    ASSERT_TRUE(ShowReport(reports, layout, sql));
    // Before the picture file exists, the header has no picture.
    EXPECT_TRUE(shown("AccDetail").pictures.empty());

    // Written under another letter case than the program looks for.
    const QString file = QDir(t.app().databaseFolder()).filePath("MONO.JPG");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(file, "JPG"));
    // The header is rebuilt so the picture file is looked up again.
    SetReportHeader(t.app(), layout);
    ASSERT_TRUE(ShowReport(reports, layout, sql));
    ASSERT_EQ(shown("AccDetail").pictures.size(), 1u);
    const PrintedPicture& mono = shown("AccDetail").pictures[0];
    EXPECT_EQ(mono.control, "Mono");
    EXPECT_EQ(mono.section, "Section4");
    EXPECT_EQ(mono.box, QRect(108, 36, 1695, 1440));

    ASSERT_TRUE(QFile::remove(file));
    SetReportHeader(t.app(), layout);
    ASSERT_TRUE(ShowReport(reports, layout, sql));
    // Removing the file does not remove the picture that an earlier SetReportHeader placed on the
    // layout.
    EXPECT_EQ(shown("AccDetail").pictures.size(), 1u);
}
