#include "shell/frmStart.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "shell/BuildSettings.h"
#include "screenkit/HouseLook.h"
#include "data/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& twips, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                       TwipsToPixels(twips.height()));
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

void colour(QLabel* label, const QColor& c)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
}

}  // namespace

frmStart::frmStart(AppContext& app, std::function<void()> showLogin, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), app_(app), showLogin_(std::move(showLogin))
{
    setObjectName(QStringLiteral("frmStart"));
    setFixedSize(TwipsToPixels(8580), TwipsToPixels(5295));

    Label5 = makeLabel(this, "Label5", {300, 240, 3600, 700});
    Label5->setText(QStringLiteral("Tenora"));
    setPointFont(Label5, 28, true);
    colour(Label5, Qt::white);

    Shape1 = makeLabel(this, "Shape1", {900, 1150, 1300, 1300});
    Shape1->setStyleSheet(QStringLiteral("background: white; border-radius: %1px;").arg(Shape1->width() / 2));
    Label4 = makeLabel(this, "Label4", {900, 1150, 1300, 1300}, Qt::AlignHCenter);
    setPointFont(Label4, 16, true);
    colour(Label4, QColor(0x12, 0x2a, 0x4f));

    const QColor darkBlue(0x0b, 0x24, 0x6b);
    Label6 = makeLabel(this, "Label6", {3400, 300, 4980, 600}, Qt::AlignRight);
    setPointFont(Label6, 18, true);
    colour(Label6, darkBlue);
    Label8 = makeLabel(this, "Label8", {3400, 900, 4980, 360}, Qt::AlignRight);
    setPointFont(Label8, 10);
    colour(Label8, darkBlue);
    Label9 = makeLabel(this, "Label9", {3400, 1260, 4980, 360}, Qt::AlignRight);
    setPointFont(Label9, 10);
    colour(Label9, darkBlue);

    Label1 = makeLabel(this, "Label1", {300, 4300, 1400, 400});
    Label2 = makeLabel(this, "Label2", {1700, 4300, 200, 400});
    Label3 = makeLabel(this, "Label3", {1900, 4300, 400, 400});
    for (QLabel* l : {Label1, Label2, Label3}) {
        setPointFont(l, 11, true);
        colour(l, Qt::white);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &frmStart::Timer1_Timer);
}

bool frmStart::load()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + s.width() / 2 - width() / 2, s.y() + s.height() / 2 - height() / 2);
    }
    Label1->setText(QStringLiteral("Loading."));
    counter_ = 0;
    if (!app_.db.isOpen() && !app_.db.open(app_.databasePath())) {
        app_.msg(app_.db.lastError(), QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    Label6->setText(LookupText(app_.db, QStringLiteral("info"), QStringLiteral("Vallu"), QStringLiteral("nbr=1")));
    Label8->setText(LookupText(app_.db, QStringLiteral("info"), QStringLiteral("Vallu"), QStringLiteral("nbr=2")));
    Label9->setText(LookupText(app_.db, QStringLiteral("info"), QStringLiteral("Vallu"), QStringLiteral("nbr=3")));
    Label4->setText(VersionText());
    Timer1->start();
    return true;
}

void frmStart::Timer1_Timer()
{
    static const char* const bars[] = {"|", "/", "--", "\\"};
    const int n = counter_;
    Label2->setText(Label2->text() + u'.');
    Label2->adjustSize();
    Label3->move(Label2->x() + Label2->width(), Label3->y());
    Label3->setText(QString::fromLatin1(bars[n % 4]));
    if (n % 10 == 0 && n < 30) {
        Label1->setText(QStringLiteral("Loading "));
        Label2->clear();
        Label3->clear();
    }
    counter_ = n + 1;
    if (n == 29) {
        Label1->setText(QStringLiteral("Complete"));
        Label3->hide();
    }
    if (counter_ > 30) {
        Label3->clear();
        Timer1->stop();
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
