// The dashboard's load: business texts, monogram, day offset, version.
#include "ShellFixture.h"

#include "screenkit/HouseLook.h"
#include "input/WanButtonPNG.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QImage>
#include <QLabel>

namespace {

ShellActions noActions()
{
    return {};
}

QColor centreColour(const QLabel* label)
{
    const QImage img = label->pixmap().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

}  // namespace

TEST_F(ShellTest, DashboardLoadsTheDayOffsetWritingZeroWhenEmpty)
{
    struct Case {
        const char* stored;   // Vallu2 of row 4
        int offset;
        const char* after;    // Vallu2 of row 4 after the load
    };
    const std::vector<Case> cases = {
        {"null", 0, "0"}, {"5", 5, "5"}, {"'-3'", -3, "-3"}, {"2.6", 3, "2.6"}, {"'abc'", 0, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        exec(QString("update Info set Vallu2=%1 where NBR=4").arg(c.stored));
        app().dayOffset = 99;
        frmMain dashboard(app(), noActions());
        EXPECT_EQ(app().dayOffset, c.offset);
        EXPECT_EQ(scalar("select Vallu2 from Info where NBR=4").toString(), c.after);
    }
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(ShellTest, DashboardShowsTheBusinessAndVersion)
{
    exec("update Info set Vallu='Sky Plaza' where NBR=1");
    exec("update Info set Vallu='It''s on Hill Road' where NBR=2");
    frmMain dashboard(app(), noActions());
    EXPECT_EQ(dashboard.windowTitle(), "Main");
    EXPECT_EQ(dashboard.Label1->text(), "Sky Plaza");
    EXPECT_EQ(dashboard.Label2->text(), "It's on Hill Road");
    EXPECT_EQ(dashboard.Label3->text(), "");
    EXPECT_EQ(dashboard.Label4->text(), "Version : " + VersionText());
    const std::vector<std::pair<WanButtonPNG*, QString>> buttons = {
        {dashboard.WanButton9, "Renters"},      {dashboard.WanButton3, "Locations"},
        {dashboard.WanButton10, "Investors"},   {dashboard.WanButton4, "General Accounts"},
        {dashboard.WanButton8, "Rent Recovery"}, {dashboard.WanButton11, "E Billing"},
        {dashboard.WanButton7, "Reports"},      {dashboard.WanButton12, "Expenses"},
        {dashboard.WanButton1, "Close"}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(button->text(), caption);
}

TEST_F(ShellTest, DashboardMonogramIsMonoJpgOrTheBuiltInPicture)
{
    {
        frmMain dashboard(app(), noActions());
        EXPECT_EQ(dashboard.Mono->pixmap().toImage(), housePicture("monogram.png").toImage());
    }
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QDir(app().databaseFolder()).filePath("Mono.jpg"), "JPG"));
    frmMain dashboard(app(), noActions());
    const QColor c = centreColour(dashboard.Mono);
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);
}

TEST_F(ShellTest, ALongBusinessNameShrinksToFitTheBanner)
{
    exec("update Info set Vallu='City Plaza Trade Centre and Commercial Residences' where NBR=1");
    frmMain dashboard(app(), noActions());
    EXPECT_EQ(dashboard.Label1->text(), "City Plaza Trade Centre and Commercial Residences");
    EXPECT_LT(dashboard.Label1->font().pointSize(), 24);
    EXPECT_LE(QFontMetrics(dashboard.Label1->font()).horizontalAdvance(dashboard.Label1->text()),
              dashboard.Label1->width());
}
