#include "shell/frmChangePW.h"

#include "data/AppContext.h"
#include "input/KeyRules.h"
#include "shell/PasswordStore.h"
#include "screenkit/HouseLook.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

QLineEdit* passwordBox(const char* name, const QString& background)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setEchoMode(QLineEdit::Password);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("background: %1;").arg(background));
    KeyRule::selectAllOnFocus(box);
    return box;
}

QLabel* caption(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    setPointFont(label, 10, true);
    return label;
}

}  // namespace

frmChangePW::frmChangePW(AppContext& app, QWidget* parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("frmChangePW"));
    setWindowTitle(QStringLiteral("Change Password"));
    paintScreenBackground(this);
    resize(TwipsToPixels(6600), TwipsToPixels(4700));

    FrmMn = new QFrame(this);
    FrmMn->setObjectName(QStringLiteral("FrmMn"));
    FrmMn->setFixedSize(TwipsToPixels(6000), TwipsToPixels(4300));
    FrmMn->move(0, TwipsToPixels(200));
    auto* grid = new QGridLayout(FrmMn);

    Label1 = new QLabel(QStringLiteral("Change Pass Word"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    setPointFont(Label1, 18, true);
    Label1->setStyleSheet(QStringLiteral("color: #c8102e;"));
    grid->addWidget(Label1, 0, 0, 1, 2);

    Label2 = caption("Label2", QStringLiteral("Prev. Password"));
    Text2 = passwordBox("Text2", QStringLiteral("white"));
    Label3 = caption("Label3", QStringLiteral("New Password"));
    Text3 = passwordBox("Text3", QStringLiteral("#d8f5d0"));
    Label4 = caption("Label4", QStringLiteral("Confirm New PW"));
    Text4 = passwordBox("Text4", QStringLiteral("#d8f5d0"));
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Text3, 2, 1);
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(Text4, 3, 1);

    auto* buttons = new QHBoxLayout;
    Command4 = new WanButtonPNG(QStringLiteral("Change"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command5 = new WanButtonPNG(QStringLiteral("Close"));
    Command5->setObjectName(QStringLiteral("Command5"));
    buttons->addStretch();
    buttons->addWidget(Command4);
    buttons->addWidget(Command5);
    grid->addLayout(buttons, 4, 0, 1, 2);

    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command4);
    setTabOrder(Command4, Command5);
    KeyRule::enterToControl(Text2, Text3);
    KeyRule::enterToControl(Text3, Text4);
    KeyRule::enterToControl(Text4, Command4);
    connect(Command4, &WanButtonPNG::clicked, this, &frmChangePW::Command4_Click);
    connect(Command5, &WanButtonPNG::clicked, this, [this] { close(); });
    setFocusProxy(Text2);
}

void frmChangePW::Command4_Click()
{
    app_.guarded([this] {
        if (!app_.passwords || !app_.passwords->matches(Text2->text())) {
            app_.msg(QStringLiteral("PassWord is incorrect. Can not change"), QStringLiteral("PassWord Invalid"),
                     MsgIcon::Critical);
            Text2->selectAll();
            Text2->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (Text4->text() != Text3->text()) {
            app_.msg(QStringLiteral("Confirm PassWord is different from New PassWord. write again"),
                     QStringLiteral("PassWord Unmatched"), MsgIcon::Information);
            Text4->selectAll();
            Text4->setFocus(Qt::OtherFocusReason);
            return;
        }
        app_.passwords->change(Text4->text());
        app_.msg(QStringLiteral("PassWord Changed"), QStringLiteral("Password"), MsgIcon::Information);
    });
}

// Centred across the screen when it first appears.
void frmChangePW::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 3);
    }
}

void frmChangePW::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreHorizontally(FrmMn);
}
