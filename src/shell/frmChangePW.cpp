/*
 * Builds the change-password screen: a centred frame with a title, three password boxes (present,
 * new, confirm) on a grid, and Change and Close buttons. Enter moves from box to box and on to
 * Change. Change first checks the present password against the shared password store, then
 * compares the two new entries, and only then stores the new one. The window places itself on the
 * primary screen once, on its first show, and recentres its frame on every resize.
 */
#include "shell/frmChangePW.h"

#include "data/Twips.h"
#include "input/KeyRules.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "shell/PasswordStore.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

frmChangePW::frmChangePW(AppContext& app, QWidget* parent)
    : Screen(app, "frmChangePW", QStringLiteral("Change Password"), parent)
{
    // Sizes are given in twips and converted to pixels. The 6000 by 4300 twip frame below fits
    // inside this 6600 by 4700 window, 200 twips from the top.
    resize(TwipsToPixels(6600), TwipsToPixels(4700));

    FrmMn = make<QFrame>("FrmMn", this);
    FrmMn->setFixedSize(TwipsToPixels(6000), TwipsToPixels(4300));
    FrmMn->move(0, TwipsToPixels(200));
    auto* grid = new QGridLayout(FrmMn);

    Label1 = makeCaption("Label1", QStringLiteral("Change Pass Word"));
    Label1->setAlignment(Qt::AlignCenter);
    setPointFont(Label1, 18, true);
    setTextColour(Label1, House::alert);
    grid->addWidget(Label1, 0, 0, 1, 2);

    Label2 = makeCaption("Label2", QStringLiteral("Prev. Password"));
    Text2 = makePasswordBox("Text2");
    Text2->setStyleSheet(QStringLiteral("background: white;"));
    Label3 = makeCaption("Label3", QStringLiteral("New Password"));
    Text3 = makePasswordBox("Text3");
    Label4 = makeCaption("Label4", QStringLiteral("Confirm New PW"));
    Text4 = makePasswordBox("Text4");
    int row = 1;
    // The three caption and box pairs fill rows 1 to 3 in order, so row ends at 4 and the buttons
    // go on the row after the last box.
    for (const auto& [label, box] : {std::pair{Label2, Text2}, std::pair{Label3, Text3}, std::pair{Label4, Text4}}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box->setAlignment(Qt::AlignCenter);
        // Text2 keeps the plain white background set above. Only the new and confirming boxes take
        // the house colour for new passwords.
        if (box != Text2)
            box->setStyleSheet(QStringLiteral("background: %1;").arg(House::newPasswordBox.name()));
        KeyRule::selectAllOnFocus(box);
        labelFor(label, box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }

    auto* buttons = new QHBoxLayout;
    Command4 = makeActionButton("Command4", Action::Confirm, QStringLiteral("Change"));
    Command5 = makeActionButton("Command5", Action::Close, QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(Command4);
    buttons->addWidget(Command5);
    grid->addLayout(buttons, row, 0, 1, 2);

    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command4);
    setTabOrder(Command4, Command5);
    // Enter hops from the present box to the new one, to the confirmation, then to Change, so the
    // form can be filled and sent from the keyboard.
    KeyRule::enterToControl(Text2, Text3);
    KeyRule::enterToControl(Text3, Text4);
    KeyRule::enterToControl(Text4, Command4);
    onClick(Command4, [this] { change(); });
    onClick(Command5, [this] { closeScreen(); });
    KeyRule::buttonKeys(Command4);
    KeyRule::buttonKeys(Command5);
    escapeCloses();
    // Focus given to the screen lands in the present-password box.
    setFocusProxy(Text2);
}

void frmChangePW::change()
{
    // A missing password store is treated as a wrong password, so no change is possible without
    // one.
    if (!app_.passwords || !app_.passwords->matches(Text2->text())) {
        msg(QStringLiteral("PassWord is incorrect. Can not change"), QStringLiteral("PassWord Invalid"),
            MsgIcon::Critical);
        Text2->selectAll();
        Text2->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only the two new entries are compared, so an empty new password with an empty confirmation
    // passes this check.
    if (Text4->text() != Text3->text()) {
        msg(QStringLiteral("Confirm PassWord is different from New PassWord. write again"),
            QStringLiteral("PassWord Unmatched"), MsgIcon::Information);
        Text4->selectAll();
        Text4->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The store is known to exist because of the first check, and Text4 equals Text3 here. The
    // boxes keep their text after the change.
    app_.passwords->change(Text4->text());
    msg(QStringLiteral("PassWord Changed"), QStringLiteral("Password"), MsgIcon::Information);
}

// Centred across the screen when it first appears.
void frmChangePW::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // placed_ limits the centring to the first show, so later shows keep wherever the window was
    // moved.
    if (placed_)
        return;
    placed_ = true;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // The window is centred across and sits one third of the way down. For an area 1080 pixels
        // high and a window 470 high, y is area.y() + (1080 - 470) / 3 = area.y() + 203.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 3);
    }
}

void frmChangePW::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // Keeps the fixed-size frame centred across whatever width the window now has.
    centreHorizontally(FrmMn);
}
