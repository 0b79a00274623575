/*
 * Builds the about box as one white column: a picture 6000 by 1500 twips, the product name, the
 * version, the path of the open database file and an OK button. OK and Escape close it, and the
 * window is fixed at 6000 by 4350 twips.
 */
#include "shell/frmabout.h"

#include "data/Twips.h"
#include "input/KeyRules.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "shell/BuildSettings.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

frmabout::frmabout(AppContext& app, QWidget* parent) : Screen(app, "frmabout", QStringLiteral("About"), parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Without autofill the white Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    // No side or top margins, so the picture runs the full width; 12 pixels stay below the button.
    column->setContentsMargins(0, 0, 0, 12);
    Image1 = make<QLabel>("Image1");
    Image1->setPixmap(housePicture(QStringLiteral("about.png")));
    Image1->setFixedSize(TwipsToPixels(6000, this), TwipsToPixels(1500, this));
    Image1->setScaledContents(true);
    Label1 = makeCaption("Label1", QStringLiteral("Tenora System"));
    Label1->setAlignment(Qt::AlignCenter);
    setPointFont(Label1, 16, true);
    Label2 = makeCaption("Label2", QStringLiteral("Version : ") + VersionText(), nullptr, false);
    Label2->setAlignment(Qt::AlignCenter);
    // Which books are open: the user's own, or those of a portable folder.
    const QString file = QDir::toNativeSeparators(app_.databasePath());
    Database = makeCaption("Database", QString(), nullptr, false);
    Database->setAlignment(Qt::AlignCenter);
    Database->setToolTip(file);
    setPointFont(Database, 8);
    // A long path loses its middle, never its ends; the tip shows it whole.
    Database->setText(QStringLiteral("Database :\n")
                      + QFontMetrics(Database->font()).elidedText(file, Qt::ElideMiddle, 380));
    Command1 = makeActionButton("Command1", Action::Confirm, QStringLiteral("OK"));
    column->addWidget(Image1);
    column->addWidget(Label1);
    column->addWidget(Label2);
    column->addWidget(Database);
    column->addWidget(Command1, 0, Qt::AlignHCenter);

    onClick(Command1, [this] { closeScreen(); });
    KeyRule::buttonKeys(Command1);
    escapeCloses();
    // Focus given to the box goes to OK.
    setFocusProxy(Command1);
    fixedWindow(TwipsToPixels(6000, this), TwipsToPixels(4350, this));
}
