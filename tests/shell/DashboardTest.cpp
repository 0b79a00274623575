// The dashboard's load: business texts, monogram, day offset, version.
#include "ShellFixture.h"

#include "data/InfoRows.h"
#include "data/SqlDialect.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QImage>
#include <QLabel>

namespace {

class DashboardTest : public ShellScreenTest<frmMain> {
protected:
    // The dashboard is opened with an empty ShellActions, so none of its menu actions are
    // connected.
    frmMain& open() { return ShellScreenTest<frmMain>::open(ShellActions{}); }
    QLabel* label(const char* name) { return get<QLabel>(name); }

    // Samples the middle pixel of the shown monogram. JPEG compression shifts colours, so callers
    // compare it with thresholds, not equality.
    QColor monogramCentre()
    {
        const QImage img = label("Mono")->pixmap().toImage();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    }
};

}  // namespace

TEST_F(DashboardTest, LoadsTheDayOffsetWritingZeroWhenEmpty)
{
    struct Case {
        const char* stored;   // Vallu2 of row 4
        int offset;
        const char* after;    // Vallu2 of row 4 after the load
    };
    // Only an empty value is written back, as "0". The rest keep their stored text: "2.6" loads as
    // 3, "abc" as 0, and 2147483647 as kDayOffsetLimit while the row still reads "2147483647".
    const std::vector<Case> cases = {
        {"null", 0, "0"}, {"5", 5, "5"}, {"'-3'", -3, "-3"}, {"2.6", 3, "2.6"}, {"'abc'", 0, "abc"},
        // Beyond about a hundred years either way the offset is held at the bound.
        {"36525", 36525, "36525"}, {"2147483647", InfoRows::kDayOffsetLimit, "2147483647"},
        {"'-100000'", -InfoRows::kDayOffsetLimit, "-100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        t.exec(QString("update Info set Vallu2=%1 where NBR=4").arg(c.stored));
        // Preset to 99 so that a load that left the offset untouched fails every case, including
        // the zero ones.
        t.app().dayOffset = 99;
        open();
        EXPECT_EQ(t.app().dayOffset, c.offset);
        EXPECT_EQ(t.scalar("select Vallu2 from Info where NBR=4").toString(), c.after);
        // Even at the limits, the offset must still yield a valid working date.
        EXPECT_TRUE(t.app().workingDate().isValid());
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(DashboardTest, ShowsTheBusinessAndVersion)
{
    t.exec("update Info set Vallu='Sky Plaza' where NBR=1");
    t.exec("update Info set Vallu='It''s on Hill Road' where NBR=2");
    EXPECT_EQ(open().windowTitle(), "Main");
    EXPECT_EQ(label("Label1")->text(), "Sky Plaza");
    EXPECT_EQ(label("Label2")->text(), "It's on Hill Road");
    // Row 3 is not set here, so the third line stays empty.
    EXPECT_EQ(label("Label3")->text(), "");
    EXPECT_EQ(label("Label4")->text(), "Version : " + VersionText());
    // Each dashboard button is found by its object name and checked against its caption.
    const std::vector<std::pair<const char*, QString>> buttons = {
        {"WanButton9", "Renters"},      {"WanButton3", "Locations"},    {"WanButton10", "Investors"},
        {"WanButton4", "General Accounts"}, {"WanButton8", "Rent Recovery"}, {"WanButton11", "E Billing"},
        {"WanButton7", "Reports"},      {"WanButton12", "Expenses"},    {"WanButton1", "Close"}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(get<WanButtonPNG>(button)->text(), caption);
}

TEST_F(DashboardTest, MonogramIsMonoJpgOrTheBuiltInPicture)
{
    open();
    // With no Mono.jpg in the database folder, the label shows the built-in monogram.png.
    EXPECT_EQ(label("Mono")->pixmap().toImage(), housePicture("monogram.png").toImage());
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A red picture is saved as Mono.jpg in the database folder. Opening the dashboard again must
    // show it instead of the built-in one.
    ASSERT_TRUE(red.save(QDir(t.app().databaseFolder()).filePath("Mono.jpg"), "JPG"));
    open();
    const QColor c = monogramCentre();
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);
}

TEST_F(DashboardTest, ALongBusinessNameShrinksToFitTheBanner)
{
    t.exec("update Info set Vallu='City Plaza Trade Centre and Commercial Residences' where NBR=1");
    open();
    QLabel* name = label("Label1");
    EXPECT_EQ(name->text(), "City Plaza Trade Centre and Commercial Residences");
    // The name must be drawn below the 24-point size, and its full width must fit within the
    // label.
    EXPECT_LT(name->font().pointSize(), 24);
    EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width());
}

// Right-to-left lines start where the others start, right of the monogram,
// and are not mirrored to the banner's other side.
TEST_F(DashboardTest, PersianLinesArePlacedLikeTheOthers)
{
    const QString name = QString::fromUtf8("مجتمع تجاری ونوس");
    const QString address = QString::fromUtf8("تهران، خیابان ولیعصر، پلاک ۱۲");
    t.exec("update Info set Vallu=" + SqlText(name) + " where NBR=1");
    t.exec("update Info set Vallu=" + SqlText(address) + " where NBR=2");
    t.exec("update Info set Vallu='0300 555' where NBR=3");
    open();
    EXPECT_EQ(label("Label1")->text(), name);
    EXPECT_EQ(label("Label2")->text(), address);
    // Every line must start to the right of this edge, at the same x as the business name.
    const int monogramEdge = label("Mono")->geometry().right();
    for (const char* line : {"Label1", "Label2", "Label3"}) {
        SCOPED_TRACE(line);
        QLabel* l = label(line);
        EXPECT_GT(l->x(), monogramEdge);
        EXPECT_EQ(l->x(), label("Label1")->x());
        const auto [first, last] = InkColumns(l);
        EXPECT_GE(first, 0);
        // The first inked column must be within 6 pixels of the label's left edge, so
        // right-to-left text is not pushed to the far side.
        EXPECT_LE(first, 6) << "the text starts at the line's left edge";
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width());
    }
}
