// The Screen base: guarded handlers, passed-over statements, the fixed
// window's placement and the names screen readers announce.
#include "ScreenTest.h"
#include "data/FlexGrid.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "screenkit/Screen.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <stdexcept>

namespace {

class KitProbe : public Screen {
public:
    explicit KitProbe(AppContext& app) : Screen(app, "KitProbe", QStringLiteral("Probe"))
    {
        Fail = makeButton("Fail", QStringLiteral("Fail"), this);
        Bad = makeButton("Bad", QStringLiteral("Bad"), this);
        Text1 = makeBox("Text1");
        Grid = make<FlexGrid>("Grid", this);
        Grid->setToolTip(QStringLiteral("Renters"));
        Trash = makePictureButton("Trash", {}, QStyle::SP_TrashIcon, QStringLiteral("Delete the selected renter"), this);
        auto* form = new QFormLayout(this);
        form->addRow(Fail, Bad);
        auto* caption = makeCaption("Label1", QStringLiteral("Monthly Rent:"));
        form->addRow(caption, Text1);
        labelFor(caption, Text1);
        form->addRow(Grid);
        form->addRow(Trash);
        onClick(Fail, [] { throw std::runtime_error("disk full"); });
        onClick(Bad, [this] {
            passedOver = !tryExec(QStringLiteral("insert into NoSuchTable values (1)"));
            tryExec(QStringLiteral("insert into Types values (5,'Kiosk')"));
            ++reached;
        });
        fixedWindow(400, 300);
    }
    WanButtonPNG* Fail;
    WanButtonPNG* Bad;
    QLineEdit* Text1;
    FlexGrid* Grid;
    WanButtonPNG* Trash;
    bool passedOver = false;
    int reached = 0;
};

using ScreenKit = ScreenTest<KitProbe>;

}  // namespace

TEST_F(ScreenKit, AThrowingHandlerShowsItsDescriptionAndTheScreenGoesOn)
{
    open();
    click("Fail");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(lastMessage(), "disk full");
    EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
    click("Fail");
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ScreenKit, TryExecPassesAFailureOverAndTheNextStatementRuns)
{
    open();
    click("Bad");
    EXPECT_TRUE(screen->passedOver);
    EXPECT_EQ(screen->reached, 1);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=5").toString(), "Kiosk");
}

TEST_F(ScreenKit, TheFixedWindowIsCentredAtItsFirstShowingOnly)
{
    open();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(screen->size(), QSize(400, 300));
    EXPECT_LE((screen->geometry().center() - area.center()).manhattanLength(), 4);
    screen->hide();
    screen->move(area.topLeft() + QPoint(10, 20));
    screen->show();
    EXPECT_EQ(screen->pos(), area.topLeft() + QPoint(10, 20));
}

// The probe never asks for a background: the kit paints every screen's.
TEST_F(ScreenKit, EveryScreenHasTheHouseBackground)
{
    open();
    EXPECT_TRUE(screen->autoFillBackground());
    EXPECT_EQ(screen->palette().color(QPalette::Window), House::background);
}

TEST_F(ScreenKit, BoxesGridsAndPictureButtonsCarryAccessibleNames)
{
    open();
    EXPECT_EQ(get("Text1")->accessibleName(), "Monthly Rent");
    EXPECT_EQ(get("Grid")->accessibleName(), "Renters");
    EXPECT_EQ(get("Trash")->accessibleName(), "Delete the selected renter");
    EXPECT_EQ(get<QAbstractButton>("Fail")->text(), "Fail");
}
