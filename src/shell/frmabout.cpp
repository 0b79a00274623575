#include "shell/frmabout.h"

#include "shell/BuildSettings.h"
#include "screenkit/HouseLook.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmabout::frmabout(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmabout"));
    setWindowTitle(QStringLiteral("About"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(housePicture(QStringLiteral("about.png")));
    Image1->setFixedSize(400, 100);
    Image1->setScaledContents(true);
    Label1 = new QLabel(QStringLiteral("Tenora System"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    setPointFont(Label1, 16, true);
    Label2 = new QLabel(QStringLiteral("Version : ") + VersionText());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    column->addWidget(Image1);
    column->addWidget(Label1);
    column->addWidget(Label2);
    setFixedSize(400, 190);
}

void frmabout::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}
