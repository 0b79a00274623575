/*
 * Builds the login screen. A white band across the top holds the business name and a picture, with
 * a picture strip under it. A fixed-size picture frame holds the password box, the Login button, a
 * key picture for changing the password and the version line. Login, or Enter in the box, checks
 * the text with the password store and calls loggedIn on success. The key picture calls
 * changePassword. Closing the screen without a successful login calls giveUp. The band, strip and
 * frame are placed by hand in resizeEvent, while the frame's contents keep fixed twip positions.
 */
#include "shell/frmLogin.h"

#include "data/InfoRows.h"
#include "data/Twips.h"
#include "input/KeyRules.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "shell/BuildSettings.h"
#include "shell/PasswordStore.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Used for the top-band pictures: it names the label, loads the house picture and stretches it to
// whatever geometry resizeEvent gives it.
QLabel* makePicture(const char* name, const QString& file, QWidget* parent)
{
    auto* picture = named(new QLabel(parent), name);
    picture->setPixmap(housePicture(file));
    picture->setScaledContents(true);
    return picture;
}

}  // namespace

frmLogin::frmLogin(AppContext& app, std::function<void()> loggedIn, std::function<void()> changePassword,
                   std::function<void()> giveUp, QWidget* parent)
    : Screen(app, "frmLogin", QStringLiteral("Login "), parent),
      loggedIn_(std::move(loggedIn)),
      changePassword_(std::move(changePassword)),
      giveUp_(std::move(giveUp))
{

    Shape1 = make<QLabel>("Shape1", this);
    Shape1->setStyleSheet(QStringLiteral("background: white;"));
    Label4 = makeTextLine("Label4", Qt::AlignLeft, 22, true, this);
    setTextColour(Label4, House::nameText);
    Image2 = makePicture("Image2", QStringLiteral("tower.png"), this);
    Image3 = makePicture("Image3", QStringLiteral("strip.png"), this);

    FrmMn = make<PictureFrame>("FrmMn", housePicture(QStringLiteral("login.png")), this);
    FrmMn->setFixedSize(TwipsToPixels(7395), TwipsToPixels(4830));

    Label7 = makeCaption("Label7", QStringLiteral("X"), FrmMn);
    Label7->setToolTip(QStringLiteral("Close"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold;").arg(House::alert.name()));
    // Positions inside FrmMn are given in twips. This square sits at the frame's top-left corner.
    placeTwips(Label7, 0, 0, 330, 330);

    Label1 = makeCaption("Label1", QStringLiteral("Tenora"), FrmMn);
    setPointFont(Label1, 26, true);
    setTextColour(Label1, Qt::white);
    placeTwips(Label1, 3200, 150, 4000, 700);

    Label6 = makeCaption("Label6", QStringLiteral("Login"), FrmMn);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setPointFont(Label6, 16, true);
    setTextColour(Label6, House::loginHeading);
    placeTwips(Label6, 600, 1000, 3000, 500);

    Label3 = makeCaption("Label3", QStringLiteral("Password:"), FrmMn);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setPointFont(Label3, 11, true);
    setTextColour(Label3, Qt::white);
    placeTwips(Label3, 600, 1750, 1800, 400);

    Text1 = makePasswordBox("Text1", FrmMn);
    Text1->setAlignment(Qt::AlignCenter);
    setPointFont(Text1, 12);
    placeTwips(Text1, 2400, 1700, 3600, 450);
    labelFor(Label3, Text1);

    Command1 = makeActionButton("Command1", Action::Confirm, QStringLiteral("&Login"), FrmMn);
    placeTwips(Command1, 2400, 2400, 1800, 500);

    Image4 = make<ClickLabel>("Image4", FrmMn);
    Image4->setPixmap(housePicture(QStringLiteral("key.png")));
    Image4->setScaledContents(true);
    Image4->setCursor(Qt::PointingHandCursor);
    Image4->setToolTip(QStringLiteral("Change Password"));
    Image4->setAccessibleName(QStringLiteral("Change Password"));
    placeTwips(Image4, 4350, 2430, 450, 450);

    Label10 = makeCaption("Label10", QString(), FrmMn, false);
    setTextColour(Label10, Qt::white);
    placeTwips(Label10, 3800, 4350, 3400, 350);

    setTabOrder(Text1, Command1);
    onClick(Command1, [this] { logIn(); });
    KeyRule::buttonKeys(Command1);
    // Enter in the box and the button both call logIn, so both paths make the same check.
    onEnter(Text1, [this] { logIn(); });
    connect(Image4, &ClickLabel::clicked, this, [this] {
        guard([this] {
            // The callback is optional. With none given, clicking the picture does nothing.
            if (changePassword_)
                changePassword_();
        });
    });

    // Loading.
    setTextLine(Label4, InfoRows::businessName(app_.db));
    Label10->setText(QStringLiteral("Version : ") + VersionText());
    setFocusProxy(Text1);
}

void frmLogin::logIn()
{
    // A missing password store counts as a wrong password, so nobody can log in without one.
    if (!app_.passwords || !app_.passwords->login(Text1->text())) {
        msg(QStringLiteral("PassWord is invalid. Can not Login"), QStringLiteral("Invalid PassWord"),
            MsgIcon::Critical);
        Text1->selectAll();
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Set before the callback runs, so a close that the hand-over causes does not also call giveUp
    // in closeEvent.
    loggedInDone_ = true;
    // Copy: the hand-over closes this screen.
    const auto done = loggedIn_;
    if (done)
        done();
}

void frmLogin::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // The band is 1300 twips high and is fitted to the current width. The name starts 300 twips in
    // and is 3900 twips narrower than the window, clamped at 0 for narrow windows. The picture
    // starts 3300 twips from the right edge, 100 twips inside the band at top and bottom.
    const int band = TwipsToPixels(1300);
    Shape1->setGeometry(0, 0, width(), band);
    Label4->setGeometry(TwipsToPixels(300), 0, qMax(0, width() - TwipsToPixels(3900)), band);
    refitTextLine(Label4);
    Image2->setGeometry(width() - TwipsToPixels(3300), TwipsToPixels(100), TwipsToPixels(3000), band - TwipsToPixels(200));
    Image3->setGeometry(0, band, width(), TwipsToPixels(540));
    // The frame's top is fixed 1200 twips below the band, and the centring then sets only its x.
    FrmMn->move(FrmMn->x(), band + TwipsToPixels(1200));
    centreHorizontally(FrmMn);
}

void frmLogin::closeEvent(QCloseEvent* event)
{
    Screen::closeEvent(event);
    // giveUp runs only when no login succeeded, so closing after the hand-over ends nothing.
    if (!loggedInDone_ && giveUp_)
        giveUp_();
}
