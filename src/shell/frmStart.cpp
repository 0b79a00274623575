/*
 * The splash window: frameless and fixed in size, it is centred on the primary screen by load,
 * which also opens the shared database when it is not open yet, fills the business lines and the
 * version, and starts a 10 ms timer. Each tick, run through guard, grows a row of dots with a
 * turning bar after them; the row is reset at ticks 0, 10 and 20, the word becomes "Complete" at
 * tick 29, and at tick 30 the timer stops, showLogin runs and the splash closes. The splash
 * picture is painted stretched over the whole window.
 */
#include "shell/frmStart.h"

#include "data/InfoRows.h"
#include "data/Twips.h"
#include "screenkit/HouseLook.h"
#include "shell/BuildSettings.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

frmStart::frmStart(AppContext& app, std::function<void()> showLogin, QWidget* parent)
    : Screen(app, "frmStart", QString(), parent), showLogin_(std::move(showLogin))
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(TwipsToPixels(8580), TwipsToPixels(5295));

    Label5 = makeCaption("Label5", QStringLiteral("Tenora"), this);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(Label5, 300, 240, 3600, 700);
    setPointFont(Label5, 28, true);
    setTextColour(Label5, Qt::white);

    Shape1 = make<QLabel>("Shape1", this);
    placeTwips(Shape1, 900, 1150, 1300, 1300);
    // A radius of half the square's width makes the 1300 twip label a circle; Label4 is placed on
    // the same square, so the version sits centred in it.
    Shape1->setStyleSheet(QStringLiteral("background: white; border-radius: %1px;").arg(Shape1->width() / 2));
    Label4 = makeCaption("Label4", QString(), this);
    Label4->setAlignment(Qt::AlignCenter);
    placeTwips(Label4, 900, 1150, 1300, 1300);
    setPointFont(Label4, 16, true);
    setTextColour(Label4, House::nameText);

    Label6 = makeTextLine("Label6", Qt::AlignRight, 18, true, this);
    placeTwips(Label6, 3400, 300, 4980, 600);
    Label8 = makeTextLine("Label8", Qt::AlignRight, 10, false, this);
    placeTwips(Label8, 3400, 900, 4980, 360);
    Label9 = makeTextLine("Label9", Qt::AlignRight, 10, false, this);
    placeTwips(Label9, 3400, 1260, 4980, 360);
    for (QLabel* line : {Label6, Label8, Label9})
        setTextColour(line, House::splashText);

    Label1 = makeCaption("Label1", QString(), this);
    placeTwips(Label1, 300, 4300, 1400, 400);
    Label2 = makeCaption("Label2", QString(), this);
    // Label2 starts narrow and grows with its dots; tick moves Label3 along after it.
    placeTwips(Label2, 1700, 4300, 200, 400);
    Label3 = makeCaption("Label3", QString(), this);
    placeTwips(Label3, 1900, 4300, 400, 400);
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setPointFont(l, 11, true);
        setTextColour(l, Qt::white);
    }

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { guard([this] { tick(); }); });
}

bool frmStart::load()
{
    // primaryScreen is null when there is no screen; the window then stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + s.width() / 2 - width() / 2, s.y() + s.height() / 2 - height() / 2);
    }
    Label1->setText(QStringLiteral("Loading."));
    // Resetting the counter makes a second load replay the animation from tick 0.
    counter_ = 0;
    // An open connection is kept as it is; on failure the error is shown and the timer is not
    // started, so showLogin is not reached through it.
    if (!app_.db.isOpen() && !app_.db.open(app_.databasePath())) {
        msg(app_.db.lastError(), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    setTextLine(Label6, InfoRows::businessName(app_.db));
    setTextLine(Label8, InfoRows::address(app_.db));
    setTextLine(Label9, InfoRows::contact(app_.db));
    Label4->setText(VersionText());
    Timer1->start();
    return true;
}

void frmStart::tick()
{
    // The bar follows n % 4: tick 0 shows "|", 1 "/", 2 "--", 3 "\", and tick 4 starts over.
    static const char* const bars[] = {"|", "/", "--", "\\"};
    const int n = counter_;
    Label2->setText(Label2->text() + u'.');
    Label2->adjustSize();
    // Label2 is resized to its text first, so Label3 lands exactly at the end of the dots.
    Label3->move(Label2->x() + Label2->width(), Label3->y());
    Label3->setText(QString::fromLatin1(bars[n % 4]));
    // Resetting on ticks 0, 10 and 20 keeps at most ten dots; the dot added on those ticks is
    // cleared at once.
    if (n % 10 == 0 && n < 30) {
        Label1->setText(QStringLiteral("Loading "));
        Label2->clear();
        Label3->clear();
    }
    counter_ = n + 1;
    // Tick 29 hides the bar; tick 30 still adds one more dot before the timer stops.
    if (n == 29) {
        Label1->setText(QStringLiteral("Complete"));
        Label3->hide();
    }
    if (counter_ > 30) {
        Label3->clear();
        Timer1->stop();
        // showLogin runs before close, so the login appears before the splash goes.
        if (showLogin_)
            showLogin_();
        close();
    }
}

void frmStart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), housePicture(QStringLiteral("splash.png")));
}
