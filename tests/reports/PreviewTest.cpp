// The preview windows: kept by the report registry, one per layout, and
// saved as PDF through the program's file dialog.
#include "ReportFixture.h"
#include "reports/Layouts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const char* const kRent = "SELECT TrID, TrDate, RID, RName, LID, LName, Mont, Details, Due, Rec FROM QRentalAcc  "
                          "where TrID=TRID  order by TrID ";

// The pages of a PDF file (its "/Type /Page" objects); -1 when it is no PDF.
int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return -1;
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![A-Za-z]))"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++pages;
    return pages;
}

int PreviewWindows()
{
    int n = 0;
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
        ReportRegistry reports(t.app());
        const QString persons = "Select SID,SName,Positions,Contact,RegNo,Balance from Persons order by SID";
        ASSERT_TRUE(ShowReport(reports, reports.layout("rptPerson"), persons));
        ASSERT_TRUE(ShowReport(reports, reports.layout("RPTPERSON"), persons));
        ASSERT_TRUE(ShowReport(reports, reports.layout("rptInv"), "Select PID,PName,Contact,Address,FromDate,ToDate,"
                                                                   "Amount from Investors where act=-1 order by PID"));
        EXPECT_EQ(PreviewWindows(), before + 2);
        EXPECT_EQ(reports.existingPreview("rptPerson")->windowTitle(), reports.layout("rptPerson").previewTitle());

        // A layout made outside the registry gets no window from it.
        const auto stray = layouts::rptPerson();
        EXPECT_THROW(reports.preview(*stray), std::invalid_argument);
        EXPECT_EQ(PreviewWindows(), before + 2);
    }
    EXPECT_EQ(PreviewWindows(), before);
}

class PreviewPdf : public ReportTest {
protected:
    // The rent report's preview, on screen with `rows` ledger rows.
    ReportPreview& rentPreview(int rows)
    {
        t.exec("delete from MonthRec");
        t.exec(QString("with recursive n(i) as (select 1 union all select i+1 from n where i<%1) "
                       "insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) "
                       "select i, 1, 1, '1405-01-01', '1-1405', 'Row ' || i, 10.25, 1, 1, 'Rent' from n")
                   .arg(rows));
        EXPECT_TRUE(ShowReport(reports, reports.layout("rptRentRep"), kRent));
        return *reports.existingPreview("rptRentRep");
    }

    static void saveAsPdf(ReportPreview& preview)
    {
        QAction* save = preview.findChild<QAction*>("actPdf");
        ASSERT_NE(save, nullptr);
        save->trigger();
    }

    QTemporaryDir dir;
};

TEST_F(PreviewPdf, SaveAsPdfWritesEveryPageOfThePreviewToTheChosenFile)
{
    ReportPreview& preview = rentPreview(300);
    ASSERT_GE(preview.pageModel().pages, 3);
    t.dialogs().files.push_back(dir.filePath("rent"));   // typed without the extension

    saveAsPdf(preview);

    ASSERT_EQ(t.dialogs().captions, QStringList{"Save as PDF"});
    EXPECT_EQ(t.dialogs().proposedNames, QStringList{"Rent Report.pdf"});
    EXPECT_FALSE(QFile::exists(dir.filePath("rent")));
    EXPECT_EQ(PdfPages(dir.filePath("rent.pdf")), preview.pageModel().pages);
    EXPECT_TRUE(t.messages().shown.empty());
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
    ReportPreview& preview = rentPreview(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        t.messages().shown.clear();
        if (!c.answer.isEmpty())
            t.dialogs().files.push_back(c.answer);
        saveAsPdf(preview);
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
        ASSERT_EQ(t.messages().shown.size(), c.failureShown ? 1u : 0u);
        if (c.failureShown) {
            EXPECT_EQ(t.messages().last().title, "Save as PDF");
            EXPECT_EQ(t.messages().last().icon, MsgIcon::Critical);
            EXPECT_TRUE(t.messages().last().text.contains("could not be written"));
        }
    }
    EXPECT_TRUE(preview.isVisible());
}
