// The preview windows: kept by the report registry, one per layout, and
// saved as PDF through the program's file dialog.
#include "ReportFixture.h"
#include "reports/Layouts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The rent report's query. It is shared by the helper and the reopen check, so both fill the
// layout the same way.
const char* const kRent = "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  "
                          "where TrID=TRID  order by TrID ";

// The pages of a PDF file (its "/Type /Page" objects); -1 when it is no PDF.
int PdfPages(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives -1, the same answer as a file that is no PDF.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // Only the PDF header at the very start is accepted. Anything else is treated as no PDF.
    if (!bytes.startsWith("%PDF-"))
        return -1;
    // The lookahead stops "/Type /Pages", the page tree's node, from counting as a page. Any
    // amount of whitespace, or none, may stand between the two names. The expression is static, so
    // it is built once.
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![A-Za-z]))"));
    int pages = 0;
    // Latin-1 maps each byte to one character, so binary stream data decodes without error and the
    // ASCII keys still match byte for byte.
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++pages;
    return pages;
}

int PreviewWindows()
{
    int n = 0;
    // Counts every top-level ReportPreview, shown or hidden, and ignores other windows. Callers
    // compare with a baseline taken before they open any.
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<ReportPreview*>(w) != nullptr;
    return n;
}

} // namespace

TEST(PreviewWindows, TheRegistryKeepsOnePerLayoutAndTakesThemWithIt)
{
    TestApp t;
    const int before = PreviewWindows();
    {
        // The registry is scoped so that its destruction at the closing brace can be checked to
        // take its windows with it.
        ReportRegistry reports(t.app());
        const QString persons = "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID";
        ASSERT_TRUE(ShowReport(reports, reports.layout("rptPerson"), persons));
        // The same name in other letter case resolves to the same layout and reuses its preview.
        // Three shows therefore leave two windows.
        ASSERT_TRUE(ShowReport(reports, reports.layout("RPTPERSON"), persons));
        ASSERT_TRUE(ShowReport(reports, reports.layout("rptInv"), "Select PID,PName,Contact,Address,FromDate,ToDate,"
                                                                   "Amount from Investors where act=-1 order by PID"));
        EXPECT_EQ(PreviewWindows(), before + 2);
        EXPECT_EQ(reports.existingPreview("rptPerson")->windowTitle(), reports.layout("rptPerson").previewTitle());

        // A layout made outside the registry gets no window from it.
        const auto stray = layouts::rptPerson();
        // A layout the registry did not make is refused with an exception, and no window is
        // created for it.
        EXPECT_THROW(reports.preview(*stray), std::invalid_argument);
        EXPECT_EQ(PreviewWindows(), before + 2);
    }
    // With the registry destroyed, the count is back at the baseline taken before it existed.
    EXPECT_EQ(PreviewWindows(), before);
}

class PreviewPdf : public ReportTest {
protected:
    // The rent report's preview, on screen with `rows` ledger rows.
    ReportPreview& rentPreview(int rows)
    {
        // Clears the ledger first, so the report holds exactly `rows` rows.
        t.exec("delete from MonthRec");
        // The recursive CTE counts i from 1 to rows, inserting one ledger row each, all for the
        // same renter and location with Due 10.25. The report's due total is therefore 10.25 times
        // rows.
        t.exec(QString("with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
                       "insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) "
                       "select i, 1, 1, '1405-01-01', '1-1405', 'Row ' || i, 10.25, 1, 1, 'Rent' from n")
                   .arg(rows));
        EXPECT_TRUE(ShowReport(reports, reports.layout("rptRentRep"), kRent));
        // Dereferenced without a check. A failed show has already been reported by the EXPECT
        // above.
        return *reports.existingPreview("rptRentRep");
    }

    static void saveAsPdf(ReportPreview& preview)
    {
        // Triggers the preview's own PDF action, the path a user takes, so the file dialog and its
        // messages are part of what is tested.
        QAction* save = preview.findChild<QAction*>("actPdf");
        ASSERT_NE(save, nullptr);
        save->trigger();
    }

    // A fresh, empty folder for each test. The cancel test relies on it starting empty.
    QTemporaryDir dir;
};

TEST_F(PreviewPdf, SaveAsPdfWritesEveryPageOfThePreviewToTheChosenFile)
{
    // Three hundred rows are enough to run the report past three pages.
    ReportPreview& preview = rentPreview(300);
    ASSERT_GE(preview.pageModel().pages, 3);
    // The fake file dialog answers with this queued name when the action asks for a file.
    t.dialogs().files.push_back(dir.filePath("rent"));   // typed without the extension

    saveAsPdf(preview);

    // Exactly one dialog was opened, and it carried this caption.
    ASSERT_EQ(t.dialogs().captions, QStringList{"Save as PDF"});
    EXPECT_EQ(t.dialogs().proposedNames, QStringList{"Rent Report.pdf"});
    // The extension is added to the typed name, so no file exists under the bare name. The saved
    // file's page objects must equal the preview's page count.
    EXPECT_FALSE(QFile::exists(dir.filePath("rent")));
    EXPECT_EQ(PdfPages(dir.filePath("rent.pdf")), preview.pageModel().pages);
    EXPECT_TRUE(t.messages().shown.empty());
}

TEST_F(PreviewPdf, ThePreviewPaintsThePageItShowsAndPagesThroughTheReport)
{
    ReportPreview& preview = rentPreview(300);
    const int pages = preview.pageCount();
    ASSERT_GE(pages, 3);
    auto trigger = [&](const char* action) {
        QAction* a = preview.findChild<QAction*>(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    };
    auto* label = preview.findChild<QLabel*>("pageLabel");
    auto* page = preview.findChild<QLabel*>("page");
    ASSERT_TRUE(label && page);
    EXPECT_EQ(label->text(), QString("Page 1 of %1").arg(pages));
    // The page label holds a pixmap as soon as the preview is shown, so the first page was painted
    // without any paging.
    EXPECT_FALSE(page->pixmap().isNull());

    trigger("actLast");
    EXPECT_EQ(preview.currentPage(), pages);
    EXPECT_EQ(label->text(), QString("Page %1 of %1").arg(pages));
    // Next on the last page leaves the current page where it is.
    trigger("actNext");   // no page after the last
    EXPECT_EQ(preview.currentPage(), pages);
    trigger("actPrevious");
    EXPECT_EQ(preview.currentPage(), pages - 1);
    // The last page holds the totals, the first the title.
    EXPECT_EQ(preview.pageModel(pages, pages).withText("3075.00").size(), 1u);
    EXPECT_EQ(preview.pageModel(1, 1).withText("RENT REPORT").size(), 1u);
    // The title comes from the report header, so it stands on the first page only.
    EXPECT_TRUE(preview.pageModel(2, 2).withText("RENT REPORT").empty());
}

// A page reads its rows when it is painted: after the books change, the
// preview says so instead of showing rows that no longer fit its pages.
TEST_F(PreviewPdf, AfterTheBooksChangeThePreviewAsksForTheReportAgain)
{
    QTemporaryDir dir;
    ReportPreview& preview = rentPreview(300);
    ASSERT_GE(preview.pageCount(), 3);
    // Removes 40 of the 300 rows under the open preview, so its page count no longer matches the
    // rows in the books.
    t.exec("delete from MonthRec where TrID<=40");

    preview.findChild<QAction*>("actLast")->trigger();
    // The jump to the last page is refused, and the preview stays on page 1.
    EXPECT_EQ(preview.currentPage(), 1);
    ASSERT_FALSE(t.messages().shown.empty());
    EXPECT_EQ(t.messages().last().text, "The books changed after this report was made. Make the report again to "
                                         "see what they hold now.");
    // Saving a preview whose rows changed fails, and no file is created.
    EXPECT_FALSE(preview.savePdf(dir.filePath("stale.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("stale.pdf")));

    // refresh rebuilds the preview from the current rows, after which the last page can be reached
    // again.
    preview.refresh();   // as opening the report again does
    preview.findChild<QAction*>("actLast")->trigger();
    EXPECT_EQ(preview.currentPage(), preview.pageCount());
}

// A report's rows are read from a copy of its own in the connection's
// temporary tables: made without changing the books, gone with its preview.
TEST_F(PreviewPdf, EachPreviewReadsItsOwnCopyOfItsRowsUntilItIsClosed)
{
    // Lists the connection's temporary tables from sqlite_temp_master. Each open preview is
    // expected to own exactly one.
    auto copies = [&] {
        QStringList names;
        const ResultSet tables = t.app().db.select("select name from sqlite_temp_master where type='table'");
        for (int r = 0; r < tables.rowCount(); ++r)
            names << tables.value(r, 0).toString();
        return names;
    };
    ReportPreview& rent = rentPreview(3000);
    ASSERT_EQ(copies().size(), 1);
    // A temp_store value of 1 is SQLite's FILE setting, so the copies live in a temporary file
    // rather than in memory.
    EXPECT_EQ(t.app().db.select("pragma temp_store").value(0, 0).toInt(), 1);   // in a file
    ASSERT_TRUE(ShowReport(reports, reports.layout("rptPerson"),
                           "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID"));
    ASSERT_EQ(copies().size(), 2);
    ReportPreview& persons = *reports.existingPreview("rptPerson");

    // The other report's copy is no change of the books.
    rent.findChild<QAction*>("actLast")->trigger();
    EXPECT_EQ(rent.currentPage(), rent.pageCount());
    EXPECT_TRUE(t.messages().shown.empty());
    // With 3000 rows, the last ledger row is printed on the last page.
    EXPECT_EQ(rent.pageModel(rent.pageCount(), rent.pageCount()).withText("Row 3000").size(), 1u);

    // Each copy goes with its preview, and gives its room in the file back.
    const QStringList both = copies();
    // The size of the temp database in pages, taken while both copies exist.
    const int pages = t.app().db.select("pragma temp.page_count").value(0, 0).toInt();
    rent.close();
    EXPECT_FALSE(rent.isVisible());
    // After the rent preview closes, only the persons copy is left, which was the later of the two
    // names.
    EXPECT_EQ(copies(), QStringList{both.last()});
    // Closing the 3000-row copy must bring the temp file below a quarter of its size. Dropping the
    // table is not enough; its freed pages have to be given back as well.
    EXPECT_LT(t.app().db.select("pragma temp.page_count").value(0, 0).toInt(), pages / 4);
    persons.close();
    EXPECT_TRUE(copies().isEmpty());
    ASSERT_TRUE(ShowReport(reports, reports.layout("rptRentRep"), kRent));
    // Showing the rent report again reuses the same preview object and makes a new copy for it.
    EXPECT_EQ(&rent, reports.existingPreview("rptRentRep"));
    EXPECT_EQ(copies().size(), 1);

    // With the connection opened again the copy is gone: the statement reads the rows.
    const int middle = rent.pageCount() / 2;
    const PageModel before = rent.pageModel(middle, middle);
    ASSERT_FALSE(before.texts.empty());
    // After these two reads, the rows held in memory are those of the last and first pages. The
    // middle page therefore has to be read again after the reopen.
    rent.pageModel(rent.pageCount(), rent.pageCount());   // the rows kept from the last two reads are others
    rent.pageModel(1, 1);
    // Reopening the connection drops its temporary tables, so the next read has to go through the
    // report's statement.
    ASSERT_TRUE(t.app().db.reopen());
    const PageModel after = rent.pageModel(middle, middle);
    // The same number of texts, and the same texts in the same order, show that the statement
    // gives the rows the copy gave.
    ASSERT_EQ(after.texts.size(), before.texts.size());
    for (size_t i = 0; i < after.texts.size(); ++i)
        EXPECT_EQ(after.texts[i].text, before.texts[i].text);
}

TEST_F(PreviewPdf, ACancelledOrUnwritableSaveLeavesNoFile)
{
    struct Case {
        const char* trace;
        QString answer;        // the dialog's answer; empty is "cancelled"
        bool failureShown;
    };
    const Case cases[] = {
        {"cancelled", QString(), false},
        {"missing folder", dir.filePath("no/such/folder/rent.pdf"), true},
    };
    // Five rows keep the report small. Only the save path is under test here.
    ReportPreview& preview = rentPreview(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        // Cleared for each case, so the count checked below refers only to this save.
        t.messages().shown.clear();
        // Nothing is queued in the cancelled case, so the dialog gives back no file name.
        if (!c.answer.isEmpty())
            t.dialogs().files.push_back(c.answer);
        saveAsPdf(preview);
        // Neither case may leave a file of any kind in the folder, whether partial or empty.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
        // A cancelled save shows no message. A save into a missing folder shows exactly one.
        ASSERT_EQ(t.messages().shown.size(), c.failureShown ? 1u : 0u);
        if (c.failureShown) {
            EXPECT_EQ(t.messages().last().title, "Save as PDF");
            EXPECT_EQ(t.messages().last().icon, MsgIcon::Critical);
            EXPECT_TRUE(t.messages().last().text.contains("could not be written"));
        }
    }
    // A cancelled or failed save leaves the preview open.
    EXPECT_TRUE(preview.isVisible());
}

namespace {

// The dark pixels of `a` inside `region` with no dark pixel of `b` within a
// pixel of them.
int Unmatched(const QImage& a, const QImage& b, const QRect& region)
{
    // A point outside the image counts as not dark, so a neighbour past an edge never matches.
    auto dark = [](const QImage& image, int x, int y) {
        return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
    };
    int missing = 0;
    // The region's bottom and right are inclusive, as QRect gives them.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            if (!dark(a, x, y))
                continue;
            bool near = false;
            // The 3×3 neighbourhood lets a dark pixel in `a` be matched by a dark pixel in `b`
            // shifted by one pixel in any direction, as antialiasing and rounding can cause.
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = dark(b, x + dx, y + dy);
            missing += !near;
        }
    return missing;
}

// Counts the pixels with gray below 128 inside the region, skipping any part of the region that
// lies outside the image.
int Dark(const QImage& image, const QRect& region)
{
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
    return n;
}

} // namespace

// Persian text with punctuation stands on the screen where it stands in the
// saved file.
TEST_F(PreviewPdf, ThePreviewDrawsWhatThePdfHolds)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    // The test needs pdftoppm to turn the saved PDF into an image. Without it, the test is skipped
    // rather than failed.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // Two Persian addresses, each containing a punctuation mark, written into the first two
    // renters' records.
    const QStringList addresses = {QString::fromUtf8("تهران، خیابان ولیعصر"),
                                   QString::fromUtf8("خیابان آزادی; پلاک ۱۲")};
    t.exec("update Residents set Address='" + addresses[0] + "' where RID=1");
    t.exec("update Residents set Address='" + addresses[1] + "' where RID=2");
    ASSERT_TRUE(ShowReport(reports, reports.layout("rptRenterBal"),
                           "Select RID,RName,Address,Contact,DueAmt,RecAmt,Balance,RegNo from RenterBalance "
                           "where RID=RID  order by RID"));
    ReportPreview& preview = *reports.existingPreview("rptRenterBal");
    ASSERT_TRUE(preview.savePdf(dir.filePath("balance.pdf")));
    QProcess raster;
    // Renders only page 1, at 150 dots per inch, into a PNG file whose name starts with "page".
    raster.start(pdftoppm, {"-r", "150", "-f", "1", "-l", "1", "-png", dir.filePath("balance.pdf"),
                            dir.filePath("page")});
    // Waits at most 30 seconds for pdftoppm to finish.
    ASSERT_TRUE(raster.waitForFinished(30000));
    const QStringList pngs = QDir(dir.path()).entryList({"page*.png"});
    ASSERT_EQ(pngs.size(), 1);
    const QImage printed(dir.filePath(pngs.front()));
    // The preview paints page 1 at the same pixel width as the rendered PDF page, so the two
    // images can be compared pixel by pixel.
    const QImage shown = preview.pagePicture(1, printed.width());
    ASSERT_FALSE(shown.isNull());

    const PageModel model = preview.pageModel(1, 1);
    // The paper width is in twips, so this gives the number of image pixels per twip.
    const double px = printed.width() / double(model.paper.width());   // pixels per twip of paper
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const auto found = model.withText(address);
        ASSERT_EQ(found.size(), 1u);
        const QRect box = found.front().box;
        // The layout box is scaled by model.scale and shifted by the page origin, which gives
        // twips on the paper. Multiplying by px then gives pixels in both images.
        const QRect region(int((model.origin.x() + box.x() * model.scale) * px),
                           int((model.origin.y() + box.y() * model.scale) * px),
                           int(box.width() * model.scale * px), int(box.height() * model.scale * px));
        const int ink = Dark(printed, region);
        // More than 50 dark pixels ensures the address was actually printed, so the 5% bounds
        // below measure something real.
        ASSERT_GT(ink, 50);
        // Checked both ways: ink in the preview with no ink in the PDF near it, and ink in the PDF
        // with none in the preview near it. Each must stay under a twentieth of the PDF's ink.
        EXPECT_LT(Unmatched(shown, printed, region), ink / 20);
        EXPECT_LT(Unmatched(printed, shown, region), ink / 20);
    }
}
