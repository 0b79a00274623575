#include "shell/frmMain.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "shell/BuildSettings.h"
#include "input/NumericText.h"
#include "screenkit/HouseLook.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <cmath>

frmMain::frmMain(AppContext& app, ShellActions actions, QWidget* parent)
    : QWidget(parent), app_(app), actions_(std::move(actions))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Main"));
    paintScreenBackground(this);

    FrmMn = new QFrame(this);
    FrmMn->setObjectName(QStringLiteral("FrmMn"));
    FrmMn->setFixedSize(TwipsToPixels(11400), TwipsToPixels(8400));
    FrmMn->move(0, TwipsToPixels(200));

    Banner = new PictureFrame(housePicture(QStringLiteral("banner.png")), FrmMn);
    Banner->setObjectName(QStringLiteral("Banner"));
    Banner->setGeometry(0, 0, FrmMn->width(), TwipsToPixels(2700));

    Mono = new QLabel(Banner);
    Mono->setObjectName(QStringLiteral("Mono"));
    Mono->setScaledContents(true);
    Mono->setGeometry(TwipsToPixels(120), TwipsToPixels(100), TwipsToPixels(2490), TwipsToPixels(2400));
    Mono->setPixmap(housePicture(QStringLiteral("monogram.png")));

    const int textLeft = TwipsToPixels(2850);
    const int textWidth = TwipsToPixels(8300);
    Label1 = new QLabel(Banner);
    Label1->setObjectName(QStringLiteral("Label1"));
    setPointFont(Label1, 24, true);
    Label1->setGeometry(textLeft, TwipsToPixels(300), textWidth, TwipsToPixels(800));
    Label2 = new QLabel(Banner);
    Label2->setObjectName(QStringLiteral("Label2"));
    setPointFont(Label2, 12);
    Label2->setGeometry(textLeft, TwipsToPixels(1200), textWidth, TwipsToPixels(450));
    Label3 = new QLabel(Banner);
    Label3->setObjectName(QStringLiteral("Label3"));
    setPointFont(Label3, 12);
    Label3->setGeometry(textLeft, TwipsToPixels(1700), textWidth, TwipsToPixels(450));
    for (QLabel* l : {Label1, Label2, Label3}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0x12, 0x2a, 0x4f));
        l->setPalette(pal);
    }

    auto* pad = new QWidget(FrmMn);
    pad->setGeometry(TwipsToPixels(600), TwipsToPixels(3100), FrmMn->width() - TwipsToPixels(1200), TwipsToPixels(4500));
    auto* grid = new QGridLayout(pad);
    grid->setSpacing(TwipsToPixels(300));
    WanButton9 = button("WanButton9", QStringLiteral("Renters"), QStringLiteral("frmRes"));
    WanButton3 = button("WanButton3", QStringLiteral("Locations"), QStringLiteral("frmAdd"), OpenHow{1, false});
    WanButton10 = button("WanButton10", QStringLiteral("Investors"), QStringLiteral("frmInvestors"));
    WanButton4 = button("WanButton4", QStringLiteral("General Accounts"), QStringLiteral("frmSuppAcc"));
    WanButton8 = button("WanButton8", QStringLiteral("Rent Recovery"), QStringLiteral("frmCustAcc"));
    WanButton11 = button("WanButton11", QStringLiteral("E Billing"), QStringLiteral("frmEbill"));
    WanButton7 = button("WanButton7", QStringLiteral("Reports"), QStringLiteral("frmReport"));
    WanButton12 = button("WanButton12", QStringLiteral("Expenses"), QStringLiteral("frmExp"));
    WanButton1 = button("WanButton1", QStringLiteral("Close"), {});
    connect(WanButton1, &WanButtonPNG::clicked, this, [this] {
        if (actions_.endProgram)
            actions_.endProgram();
    });
    WanButtonPNG* const order[3][3] = {{WanButton9, WanButton3, WanButton10},
                                       {WanButton4, WanButton8, WanButton11},
                                       {WanButton7, WanButton12, WanButton1}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            grid->addWidget(order[r][c], r, c);
    }

    Label4 = new QLabel(FrmMn);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setGeometry(FrmMn->width() - TwipsToPixels(4200), FrmMn->height() - TwipsToPixels(450),
                        TwipsToPixels(4000), TwipsToPixels(400));

    // Loading.
    Label1->setText(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu"), QStringLiteral("NBR=1")));
    // A long business name shrinks to fit the banner rather than being cut.
    QFont nameFont = Label1->font();
    while (nameFont.pointSize() > 10 && QFontMetrics(nameFont).horizontalAdvance(Label1->text()) > Label1->width())
        nameFont.setPointSize(nameFont.pointSize() - 1);
    Label1->setFont(nameFont);
    Label2->setText(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu"), QStringLiteral("NBR=2")));
    Label3->setText(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu"), QStringLiteral("NBR=3")));
    const QString monogram = QDir(app_.databaseFolder()).filePath(QStringLiteral("Mono.jpg"));
    if (QFile::exists(monogram)) {
        const QPixmap picture(monogram);
        if (!picture.isNull())
            Mono->setPixmap(picture);
    }
    app_.guarded([this] { app_.db.exec(QStringLiteral("Update info set vallu2=0 where NBr=4 and vallu2 is null")); });
    app_.dayOffset = int(std::llround(
        Val(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu2"), QStringLiteral("NBR=4")))));
    Label4->setText(QStringLiteral("Version : ") + VersionText());
}

WanButtonPNG* frmMain::button(const char* name, const QString& caption, const QString& screen, const OpenHow& how)
{
    auto* b = new WanButtonPNG(caption);
    b->setObjectName(QString::fromLatin1(name));
    setPointFont(b, 13, true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (!screen.isEmpty()) {
        // A screen that does not exist yet leaves its button disabled.
        b->setEnabled(actions_.available && actions_.available(screen));
        connect(b, &WanButtonPNG::clicked, this, [this, screen, how] {
            if (actions_.open)
                actions_.open(screen, how);
        });
    }
    return b;
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreHorizontally(FrmMn);
}
