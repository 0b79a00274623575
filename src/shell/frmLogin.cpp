#include "shell/frmLogin.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "shell/BuildSettings.h"
#include "input/KeyRules.h"
#include "shell/PasswordStore.h"
#include "screenkit/HouseLook.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"

#include <QLabel>
#include <QLineEdit>

namespace {

void place(QWidget* w, int x, int y, int width, int height)
{
    w->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(height));
}

void textColour(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

}  // namespace

frmLogin::frmLogin(AppContext& app, std::function<void()> loggedIn, std::function<void()> changePassword,
                   QWidget* parent)
    : QWidget(parent), app_(app), loggedIn_(std::move(loggedIn)), changePassword_(std::move(changePassword))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login "));
    paintScreenBackground(this);

    Shape1 = new QLabel(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("background: white;"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    setPointFont(Label4, 22, true);
    textColour(Label4, QColor(0x12, 0x2a, 0x4f));
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(housePicture(QStringLiteral("tower.png")));
    Image2->setScaledContents(true);
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(housePicture(QStringLiteral("strip.png")));
    Image3->setScaledContents(true);

    FrmMn = new PictureFrame(housePicture(QStringLiteral("login.png")), this);
    FrmMn->setObjectName(QStringLiteral("FrmMn"));
    FrmMn->setFixedSize(TwipsToPixels(7395), TwipsToPixels(4830));

    Label7 = new QLabel(QStringLiteral("X"), FrmMn);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setToolTip(QStringLiteral("Close"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setStyleSheet(QStringLiteral("background: #c8102e; color: white; font-weight: bold;"));
    place(Label7, 0, 0, 330, 330);

    Label1 = new QLabel(QStringLiteral("Tenora"), FrmMn);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPointFont(Label1, 26, true);
    textColour(Label1, Qt::white);
    place(Label1, 3200, 150, 4000, 700);

    Label6 = new QLabel(QStringLiteral("Login"), FrmMn);
    Label6->setObjectName(QStringLiteral("Label6"));
    setPointFont(Label6, 16, true);
    textColour(Label6, QColor(0xf2, 0xb7, 0x2e));
    place(Label6, 600, 1000, 3000, 500);

    Label3 = new QLabel(QStringLiteral("Password:"), FrmMn);
    Label3->setObjectName(QStringLiteral("Label3"));
    setPointFont(Label3, 11, true);
    textColour(Label3, Qt::white);
    place(Label3, 600, 1750, 1800, 400);

    Text1 = new QLineEdit(FrmMn);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setAlignment(Qt::AlignCenter);
    setPointFont(Text1, 12);
    place(Text1, 2400, 1700, 3600, 450);

    Command1 = new WanButtonPNG(QStringLiteral("&Login"), FrmMn);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 2400, 2400, 1800, 500);

    Image4 = new ClickLabel(FrmMn);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(housePicture(QStringLiteral("key.png")));
    Image4->setScaledContents(true);
    Image4->setCursor(Qt::PointingHandCursor);
    Image4->setToolTip(QStringLiteral("Change Password"));
    place(Image4, 4350, 2430, 450, 450);

    Label10 = new QLabel(FrmMn);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textColour(Label10, Qt::white);
    place(Label10, 3800, 4350, 3400, 350);

    setTabOrder(Text1, Command1);
    connect(Command1, &WanButtonPNG::clicked, this, &frmLogin::Command1_Click);
    KeyRule::enterActs(Text1, [this] { Command1_Click(); });
    connect(Image4, &ClickLabel::clicked, this, [this] {
        if (changePassword_)
            changePassword_();
    });

    // Loading.
    Label4->setText(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu"), QStringLiteral("NBR=1")));
    Label10->setText(QStringLiteral("Version : ") + VersionText());
    setFocusProxy(Text1);
}

void frmLogin::Command1_Click()
{
    app_.guarded([this] {
        if (!app_.passwords || !app_.passwords->login(Text1->text())) {
            app_.msg(QStringLiteral("PassWord is invalid. Can not Login"), QStringLiteral("Invalid PassWord"),
                     MsgIcon::Critical);
            Text1->selectAll();
            Text1->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Copy: the hand-over closes this screen.
        const auto done = loggedIn_;
        if (done)
            done();
    });
}

void frmLogin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int band = TwipsToPixels(1300);
    Shape1->setGeometry(0, 0, width(), band);
    Label4->setGeometry(TwipsToPixels(300), 0, qMax(0, width() - TwipsToPixels(3900)), band);
    Image2->setGeometry(width() - TwipsToPixels(3300), TwipsToPixels(100), TwipsToPixels(3000), band - TwipsToPixels(200));
    Image3->setGeometry(0, band, width(), TwipsToPixels(540));
    FrmMn->move(FrmMn->x(), band + TwipsToPixels(1200));
    centreHorizontally(FrmMn);
}
