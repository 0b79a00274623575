// Page breaking, growing boxes and PDF output of the renderer.
#include "ReportFixture.h"
#include "reports/engine/ReportRenderer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <set>

TEST_F(ReportTest, ManyRowsBreakIntoPagesWithHeadingsOnEachAndTotalsOnceAtTheEnd)
{
    t.exec("delete from MonthRec");
    t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<500) "
           "insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) "
           "select i, 1, 1, '1405-01-01', '1-1405', 'Row ' || i, 10.25, 1, 1, 'Rent' from n");
    ReportLayout& layout = reports.layout("rptRentRep");
    ASSERT_TRUE(FillReport(reports, layout,
                           "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  "
                           "where TrID=TRID  order by TrID "));
    QTemporaryDir dir;
    const QString path = dir.filePath("rent.pdf");
    PageModel model;
    ASSERT_TRUE(RenderReportToPdf(layout, path, RenderOptions{t.clock().day}, DefaultPageLayout(), &model));

    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    ASSERT_GE(model.pages, 5);
    for (int page = 1; page <= model.pages; ++page) {
        int headings = 0, titles = 0, rows = 0;
        for (const PrintedText& p : model.onPage(page)) {
            headings += p.section == "Section2" && p.text == "Amount Due";
            titles += p.text == "RENT REPORT";
            rows += p.section == "Section1" && p.control == "txtDetails";
        }
        EXPECT_EQ(headings, 1) << "page " << page;
        EXPECT_EQ(titles, page == 1 ? 1 : 0) << "page " << page;
        EXPECT_GT(rows, 0) << "page " << page;
    }

    // Every row once, in order; the totals once, on the last page, below the last row.
    std::vector<QString> details;
    for (const PrintedText& p : model.inSection("Section1"))
        if (p.control == "txtDetails")
            details.push_back(p.text);
    ASSERT_EQ(details.size(), 500u);
    EXPECT_EQ(details.front(), "Row 1");
    EXPECT_EQ(details.back(), "Row 500");
    const auto totals = model.withText("5125.00");
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].section, "Section5");
    EXPECT_EQ(totals[0].page, model.pages);
    EXPECT_GT(totals[0].box.y(), LineOf(model, "Section1", "Row 500").front().box.y());
    EXPECT_EQ(model.withText("500.00").size(), 1u);
}

TEST_F(ReportTest, LongTextInAGrowingBoxWrapsAndPushesTheNextRowDown)
{
    const QString longText = QString("Replaced the main water pipe of the second floor and the tank valve ").repeated(3);
    t.exec("update Expenses set Details='" + longText + "' where SNO=1");
    ReportLayout& layout = reports.layout("rptExp");
    ASSERT_TRUE(ShowReport(reports, layout,
                           "select SNO,fORMAT(Dat,'dd-MM-yyyy') as Dated,EHead as HD, HName as Name,Details,Amount "
                           "from Expenses where sno=sno  order by SNO"));
    const PageModel& model = shown("rptExp");
    const auto first = LineOf(model, "Section1", longText);
    const auto second = LineOf(model, "Section1", "Paint");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const int rowHeight = layout.section("Section1")->height();
    EXPECT_GT(second.front().box.y() - first.front().box.y(), 2 * rowHeight);
    // The box itself grows to hold the wrapped lines.
    for (const PrintedText& p : first)
        if (p.control == "txtDetails")
            EXPECT_GT(p.box.height(), 2 * 240);
}

TEST_F(ReportTest, EveryLayoutRendersToPdfFromTheDevelopmentPath)
{
    // The layouts exist once per registry and come back the same.
    EXPECT_EQ(&reports.layout("rptInv"), &reports.layout("RPTINV"));
    EXPECT_THROW(reports.layout("rptNothing"), std::invalid_argument);

    QTemporaryDir dir;
    for (const QString& name : ReportRegistry::layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        ReportLayout& layout = reports.layout(name);
        if (name == "rptRenters")
            ASSERT_TRUE(FillRentersReport(reports));
        PageModel model;
        ASSERT_TRUE(RenderReportToPdf(layout, dir.filePath(name + ".pdf"), RenderOptions{t.clock().day},
                                      DefaultPageLayout(), &model));
        EXPECT_EQ(model.pages, 1);
        EXPECT_EQ(reports.existingPreview(layout.name()), nullptr);
    }
    // A file that cannot be made, or whose writing fails on the way, is no success.
    for (const QString& path : {dir.filePath("no/such/folder/x.pdf"), QStringLiteral("/dev/full")}) {
        if (path.startsWith("/dev/") && !QFile::exists(path))
            continue;
        EXPECT_FALSE(RenderReportToPdf(reports.layout("rptRentRep"), path, RenderOptions{t.clock().day},
                                       DefaultPageLayout()))
            << path.toStdString();
    }
}

namespace {

// What a poppler tool prints about a PDF; empty when it failed.
QString Poppler(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    out.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });   // the direction marks it adds
    return out;
}

} // namespace

// The saved file reads back as its pages print: every word of every text,
// Persian ones joined and right to left, on the page it prints on.
TEST_F(ReportTest, ThePdfReadsBackWhatItsPagesPrint)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    t.exec("update Residents set RName='علی رضایی', Address='تهران، خیابان ولیعصر' where RID=1");
    t.exec("update Residents set Address='خیابان آزادی; پلاک ۱۲ (طبقه ۲)' where RID=2");
    t.exec("delete from MonthRec");
    t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<300) "
           "insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) "
           "select i, 1 + i % 2, 1, '1405-01-01', '1-1405', "
           "case when i % 3 then 'Row ' || i else 'اجاره ماه ' || i end, i * 1000.25, i % 7, 1, 'Rent' from n");
    struct Case {
        const char* layout;
        const char* query;
    };
    const Case cases[] = {
        {"rptRenterBal",
         "Select RID,RName,Address,Contact,DueAmt,RecAmt,Balance,RegNo from RenterBalance where RID=RID  order by RID"},
        {"rptRentRep", "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  "
                       "where TrID=TRID  order by TrID "},
    };
    static const QRegularExpression between(QStringLiteral("[\\s\u060C;:()]+"));
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        ReportLayout& layout = reports.layout(c.layout);
        ASSERT_TRUE(FillReport(reports, layout, c.query));
        const QString path = dir.filePath(QString(c.layout) + ".pdf");
        PageModel model;
        ASSERT_TRUE(RenderReportToPdf(layout, path, RenderOptions{t.clock().day}, DefaultPageLayout(), &model));
        const QRegularExpression pages("Pages: +" + QString::number(model.pages) + "\n");
        EXPECT_TRUE(Poppler("pdfinfo", {path}).contains(pages));
        int words = 0;
        for (const int page : {1, model.pages}) {
            const QString number = QString::number(page);
            const QString text = Poppler("pdftotext", {"-f", number, "-l", number, path, "-"});
            for (const PrintedText& p : model.onPage(page))
                for (const QString& word : p.text.split(between, Qt::SkipEmptyParts)) {
                    EXPECT_TRUE(text.contains(word)) << "page " << page << " " << p.control.toStdString() << ": "
                                                     << word.toStdString();
                    ++words;
                }
        }
        EXPECT_GT(words, 50);
    }
}

namespace {

// What the 20,000-row ledger below prints, as it printed when its pages were
// kept whole (its days are days of both calendars, so no reading of a date
// changes it).
constexpr int kLongReportPages = 378;
const std::string kLongReportTexts = "d78fc5b556e296acac19eb8cf934be8c7492caf4";

// Each printed text as "page control text", in print order; the reporting
// date is left out, as its words follow the machine's language.
QStringList PageTexts(const PageModel& model)
{
    QStringList lines;
    for (const PrintedText& p : model.texts)
        if (p.control != "lblDate")
            lines << QString::number(p.page) + ' ' + p.control + ' ' + p.text;
    return lines;
}

} // namespace

// A long ledger prints page by page the texts it always has, whichever pages
// are asked for: read from the copy of its rows made with the report, which
// later changes of the books do not reach (the preview refuses its pages then).
TEST_F(ReportTest, ALongRentReportPrintsTheSameTextsOnEveryPage)
{
    t.exec("delete from MonthRec");
    t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<20000) "
           "insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) "
           "select i, 1 + i % 3, 1 + i % 2, printf('%04d-%02d-%02d', 1400 + i / 2352, 1 + i / 196 % 12, 1 + i / 7 % 28), "
           "(1 + i % 12) || '-1405', substr('Rent received for the month of the shop and the room ', 1, 5 + i % 40), "
           "(i % 997) * 1234567.25, (i % 13) * 0.5, 1, 'Rent' from n");
    t.exec(QString::fromUtf8("update Residents set RName='احمد رضایی' where RID=2"));
    ReportLayout& layout = reports.layout("rptRentRep");
    ASSERT_TRUE(FillReport(reports, layout,
                           "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  "
                           "where TrID=TRID  order by TrID "));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(DefaultPageLayout());
    const PageModel all = RenderReport(layout, writer, RenderOptions{QDate(2026, 12, 10)});
    const QStringList texts = PageTexts(all);
    const std::string digest =
        QCryptographicHash::hash(texts.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
    EXPECT_EQ(all.pages, kLongReportPages);
    EXPECT_EQ(digest, kLongReportTexts) << texts.mid(0, 60).join('\n').toStdString();

    // A page asked for alone prints what it prints among the others.
    ReportDocument document(layout, DefaultPageLayout(), RenderOptions{QDate(2026, 12, 10)});
    ASSERT_EQ(document.pageCount(), kLongReportPages);
    t.exec("update MonthRec set Details='changed', Due=1");
    for (int page : {kLongReportPages, 1, 2, kLongReportPages / 2, kLongReportPages - 1}) {
        SCOPED_TRACE(page);
        PageModel one;
        one.texts = all.onPage(page);
        EXPECT_EQ(PageTexts(document.pageModel(page, page)), PageTexts(one));
    }
}
