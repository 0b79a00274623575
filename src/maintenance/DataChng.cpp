/*
 * A screen with one framed statement box and two buttons. Execute SQL hands the box's text to
 * RunTypedStatement, Close closes the screen, and each resize centres the frame again.
 */
#include "maintenance/DataChng.h"

#include "data/DbError.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"
#include "maintenance/StatementRun.h"
#include "screenkit/HouseLook.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

DataChng::DataChng(AppContext& app, QWidget* parent) : Screen(app, "DataChng", QStringLiteral("Data Base Changes"), parent)
{
    frmMn = make<QGroupBox>("frmMn", QStringLiteral("Data Frame"), this);
    Text9 = makeBox("Text9", frmMn);
    Text9->setText(QStringLiteral("update    Table  set  field=value where field>= value"));
    Text9->setAccessibleName(QStringLiteral("Statement"));
    Command888 = makeActionButton("Command888", Action::Run, QStringLiteral("Execute SQL"), frmMn);
    Command2 = makeActionButton("Command2", Action::Close, QStringLiteral("Close"), frmMn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command888);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(frmMn);
    layout->addWidget(Text9);
    layout->addLayout(buttons);
    // The frame is sized in twips and kept 40 pixels from the top; only its horizontal place
    // changes on resize.
    frmMn->resize(TwipsToPixels(11400, this), TwipsToPixels(2100, this));
    frmMn->move(0, 40);

    onClick(Command888, [this] { executeSql(); });
    onClick(Command2, [this] { closeScreen(); });
}

void DataChng::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    centreHorizontally(frmMn);
}

void DataChng::executeSql()
{
    // False means the user declined the change and has already been told, so the completion
    // message is skipped. A DbError is shown in a message of its own instead.
    try {
        // As typed, not trimmed.
        if (!RunTypedStatement(app_, Text9->text(), QStringLiteral("Data Base Changes")))
            return;
    } catch (const DbError& e) {
        msg(e.description(), QStringLiteral("Error Occured"), MsgIcon::Critical);
        return;
    }
    msg(QStringLiteral("Tast Completed"), QString(), MsgIcon::None);
}
