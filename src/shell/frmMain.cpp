/*
 * Builds the dashboard: a centred frame holding a banner with the monogram and three business
 * lines, a three-by-three grid of large buttons, and a version line in its lower right corner.
 * Each screen button asks the shell's ShellActions whether its screen is available and, when
 * clicked, asks it to open that screen; "Close" calls endProgram instead. Construction fills the
 * banner from the info rows, then runs the day-offset statement and loads the offset, so it needs
 * an open database. showBusiness is public and can be run again to refresh the banner after the
 * business details change.
 */
#include "shell/frmMain.h"

#include "data/InfoRows.h"
#include "data/Twips.h"
#include "input/KeyRules.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "shell/BuildSettings.h"
#include "shell/DayOffset.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

frmMain::frmMain(AppContext& app, ShellActions actions, QWidget* parent)
    : Screen(app, "frmMain", QStringLiteral("Main"), parent), actions_(std::move(actions))
{

    FrmMn = make<QFrame>("FrmMn", this);
    // The frame keeps a fixed 11400 by 8400 twips and starts 200 twips down; resizeEvent only
    // centres it across, so a larger window adds margins rather than stretching the buttons.
    FrmMn->setFixedSize(TwipsToPixels(11400), TwipsToPixels(8400));
    FrmMn->move(0, TwipsToPixels(200));
    buildBanner();
    buildButtons();
    Label4 = makeCaption("Label4", QString(), FrmMn, false);
    // The 4000 by 400 twip box starts 4200 twips from the frame's right edge and 450 from its
    // bottom, leaving 200 twips clear on the right and 50 below.
    Label4->setGeometry(FrmMn->width() - TwipsToPixels(4200), FrmMn->height() - TwipsToPixels(450),
                        TwipsToPixels(4000), TwipsToPixels(400));

    // Loading.
    showBusiness();
    // The statement runs through guard before loadDayOffset, so the offset is read only after it
    // has run.
    guard([this] { app_.db.exec(InfoRows::zeroEmptyDayOffset()); });
    loadDayOffset(app_);
    Label4->setText(QStringLiteral("Version : ") + VersionText());
}

void frmMain::buildBanner()
{
    Banner = make<PictureFrame>("Banner", housePicture(QStringLiteral("banner.png")), FrmMn);
    Banner->setGeometry(0, 0, FrmMn->width(), TwipsToPixels(2700));

    Mono = make<QLabel>("Mono", Banner);
    Mono->setScaledContents(true);
    placeTwips(Mono, 120, 100, 2490, 2400);
    Mono->setAccessibleName(QStringLiteral("Monogram"));

    // The business lines start right of the monogram, whatever the direction
    // of their text.
    Label1 = makeTextLine("Label1", Qt::AlignLeft, 24, true, Banner);
    // The monogram ends at 120 + 2490 = 2610 twips, so the lines starting at 2850 leave a 240 twip
    // gap after it.
    placeTwips(Label1, 2850, 300, 8300, 800);
    Label2 = makeTextLine("Label2", Qt::AlignLeft, 12, false, Banner);
    placeTwips(Label2, 2850, 1200, 8300, 450);
    Label3 = makeTextLine("Label3", Qt::AlignLeft, 12, false, Banner);
    placeTwips(Label3, 2850, 1700, 8300, 450);
    for (QLabel* line : {Label1, Label2, Label3})
        setTextColour(line, House::nameText);
}

void frmMain::buildButtons()
{
    auto* pad = new QWidget(FrmMn);
    // The pad starts 3100 twips down, 400 below the 2700 twip banner, and is inset 600 twips on
    // each side (width minus 1200).
    pad->setGeometry(TwipsToPixels(600), TwipsToPixels(3100), FrmMn->width() - TwipsToPixels(1200), TwipsToPixels(4500));
    auto* grid = new QGridLayout(pad);
    grid->setSpacing(TwipsToPixels(300));
    WanButton9 = screenButton("WanButton9", QStringLiteral("Renters"), QStringLiteral("frmRes"));
    WanButton3 = screenButton("WanButton3", QStringLiteral("Locations"), QStringLiteral("frmAdd"), OpenHow{1, false});
    WanButton10 = screenButton("WanButton10", QStringLiteral("Investors"), QStringLiteral("frmInvestors"));
    WanButton4 = screenButton("WanButton4", QStringLiteral("General Accounts"), QStringLiteral("frmSuppAcc"));
    WanButton8 = screenButton("WanButton8", QStringLiteral("Rent Recovery"), QStringLiteral("frmCustAcc"));
    WanButton11 = screenButton("WanButton11", QStringLiteral("E Billing"), QStringLiteral("frmEbill"));
    WanButton7 = screenButton("WanButton7", QStringLiteral("Reports"), QStringLiteral("frmReport"));
    WanButton12 = screenButton("WanButton12", QStringLiteral("Expenses"), QStringLiteral("frmExp"));
    // An empty screen name makes screenButton skip the availability check and the open action;
    // Close gets its own handler below.
    WanButton1 = screenButton("WanButton1", QStringLiteral("Close"), {});
    onClick(WanButton1, [this] {
        // An empty endProgram leaves Close doing nothing rather than calling an empty function.
        if (actions_.endProgram)
            actions_.endProgram();
    });
    // Rows are laid out as Renters, Locations, Investors; General Accounts, Rent Recovery, E
    // Billing; Reports, Expenses, Close, which differs from the order the buttons are made in.
    WanButtonPNG* const order[3][3] = {{WanButton9, WanButton3, WanButton10},
                                       {WanButton4, WanButton8, WanButton11},
                                       {WanButton7, WanButton12, WanButton1}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            grid->addWidget(order[r][c], r, c);
    }
}

WanButtonPNG* frmMain::screenButton(const char* name, const QString& caption, const QString& screen, const OpenHow& how)
{
    WanButtonPNG* b = makeButton(name, caption);
    setPointFont(b, 13, true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    KeyRule::buttonKeys(b);
    if (!screen.isEmpty()) {
        // A screen that does not exist yet leaves its button disabled.
        b->setEnabled(actions_.available && actions_.available(screen));
        // screen and how are captured by value, so each button keeps its own target after
        // screenButton returns.
        onClick(b, [this, screen, how] {
            if (actions_.open)
                actions_.open(screen, how);
        });
    }
    return b;
}

void frmMain::showBusiness()
{
    setTextLine(Label1, InfoRows::businessName(app_.db));
    setTextLine(Label2, InfoRows::address(app_.db));
    setTextLine(Label3, InfoRows::contact(app_.db));
    const QString monogram = QDir(app_.databaseFolder()).filePath(QStringLiteral("Mono.jpg"));
    // A missing or unreadable Mono.jpg in the database folder gives a null pixmap, and the
    // built-in monogram.png is shown instead.
    const QPixmap picture = QFile::exists(monogram) ? QPixmap(monogram) : QPixmap();
    Mono->setPixmap(picture.isNull() ? housePicture(QStringLiteral("monogram.png")) : picture);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // The base handling runs first, then the fixed-size frame is recentred for the new width.
    centreHorizontally(FrmMn);
}
