#include "shell/frmInfo.h"

#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "data/Recordset.h"
#include "shell/ScreenRegistry.h"
#include "screenkit/HouseLook.h"
#include "data/SqlDialect.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QLabel* caption(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPointFont(label, 10, true);
    return label;
}

QLineEdit* box(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

WanButtonPNG* button(const char* name, const QString& text)
{
    auto* b = new WanButtonPNG(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

[[noreturn]] void fail(const QString& description)
{
    throw std::runtime_error(description.toStdString());
}

}  // namespace

frmInfo::frmInfo(AppContext& app, QWidget* parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Basic Information"));
    paintScreenBackground(this);

    FrmMn = new QFrame(this);
    FrmMn->setObjectName(QStringLiteral("FrmMn"));
    FrmMn->setFixedSize(TwipsToPixels(10200), TwipsToPixels(7600));
    FrmMn->move(0, TwipsToPixels(300));
    auto* grid = new QGridLayout(FrmMn);
    grid->setVerticalSpacing(TwipsToPixels(150));

    Label8 = new QLabel(QStringLiteral("BASIC INFORMATION"));
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setFixedHeight(TwipsToPixels(600));
    setPointFont(Label8, 16, true);
    Label8->setStyleSheet(QStringLiteral("background: #1f569c; color: white;"));
    grid->addWidget(Label8, 0, 0, 1, 3);

    Label1 = caption("Label1", QStringLiteral("Business Center Name:"));
    Text1 = box("Text1");
    setPointFont(Text1, 16, true);
    Text1->setAlignment(Qt::AlignCenter);
    Label2 = caption("Label2", QStringLiteral("Address:"));
    Text2 = box("Text2");
    Label3 = caption("Label3", QStringLiteral("Contact Information:"));
    Text3 = box("Text3");
    Label4 = caption("Label4", QStringLiteral("Electricity Price Per Unit:"));
    Text4 = box("Text4");
    Text4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text4->setText(QStringLiteral("0"));
    Text4->setMaximumWidth(TwipsToPixels(2000));
    const std::pair<QLabel*, QLineEdit*> rows[] = {{Label1, Text1}, {Label2, Text2}, {Label3, Text3}, {Label4, Text4}};
    int r = 1;
    for (const auto& [label, edit] : rows) {
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1, 1, 2, Qt::AlignLeft);
        edit->setMinimumWidth(edit == Text4 ? TwipsToPixels(2000) : TwipsToPixels(6000));
        ++r;
    }

    Frame23 = new QGroupBox(QStringLiteral("Monogram"));
    Frame23->setObjectName(QStringLiteral("Frame23"));
    auto* mono = new QVBoxLayout(Frame23);
    ImgMono = new QLabel;
    ImgMono->setObjectName(QStringLiteral("ImgMono"));
    ImgMono->setFixedSize(TwipsToPixels(1800), TwipsToPixels(1800));
    ImgMono->setScaledContents(true);
    ImgMono->setFrameShape(QFrame::Box);
    Command9 = button("Command9", QStringLiteral("Browse..."));
    mono->addWidget(ImgMono, 0, Qt::AlignHCenter);
    mono->addWidget(Command9, 0, Qt::AlignHCenter);
    grid->addWidget(Frame23, r, 1, 1, 1, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    Command111 = button("Command111", QStringLiteral("Save"));
    Command555 = button("Command555", QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(Command111);
    buttons->addWidget(Command555);
    grid->addLayout(buttons, r + 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    KeyRule::decimal(Text4);
    Text4->installEventFilter(this);
    connect(Command111, &WanButtonPNG::clicked, this, &frmInfo::Command111_Click);
    connect(Command9, &WanButtonPNG::clicked, this, &frmInfo::Command9_Click);
    connect(Command555, &WanButtonPNG::clicked, this, [this] { CloseScreen(this); });

    // Loading: each step's failure is passed over.
    Text1->setText(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu"), QStringLiteral("NBR=1")));
    Text2->setText(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu"), QStringLiteral("NBR=2")));
    Text3->setText(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu"), QStringLiteral("NBR=3")));
    try {
        app_.db.exec(QStringLiteral("Update Info set Vallu2='0' where Nbr=1 and Vallu2 is null"));
    } catch (const std::exception&) {
    }
    Text4->setText(LookupText(app_.db, QStringLiteral("Info"), QStringLiteral("Vallu2"), QStringLiteral("NBR=1")));
    ShowMonogram();
}

void frmInfo::ShowMonogram()
{
    const QString file = QDir(app_.databaseFolder()).filePath(QStringLiteral("Mono.jpg"));
    const QPixmap picture = QFile::exists(file) ? QPixmap(file) : QPixmap();
    if (picture.isNull())
        ImgMono->clear();
    else
        ImgMono->setPixmap(picture);
}

void frmInfo::Command111_Click()
{
    app_.guarded([this] {
        const QLineEdit* boxes[] = {Text1, Text2, Text3};
        for (int row = 1; row <= 3; ++row) {
            const QString text = boxes[row - 1]->text().trimmed();
            if (!text.isEmpty())
                app_.db.exec(QStringLiteral("Update info Set Vallu=") + SqlText(text) + QStringLiteral(" where Nbr=") +
                             SqlNumber(row));
        }
        app_.msg(QStringLiteral("Record Saved."), QStringLiteral("Saved"), MsgIcon::Information);
    });
}

void frmInfo::Text4_LostFocus()
{
    app_.guarded([this] {
        if (Text4->text().trimmed().isEmpty())
            Text4->setText(QStringLiteral("0"));
        app_.db.exec(QStringLiteral("Update Info set Vallu2=") + SqlText(SqlNumber(Val(Text4->text()))) +
                     QStringLiteral(" where Nbr=1 "));
    });
}

void frmInfo::Command9_Click()
{
    const QString chosen = app_.dialogs->openFile(QString(), QString(), QStringLiteral("Graphics Files (*.jpg)"), QString());
    if (chosen.isEmpty())
        return;   // cancelled
    app_.guarded(
        [&] {
            const QDir folder(app_.databaseFolder());
            const QString monogram = folder.filePath(QStringLiteral("Mono.jpg"));
            const QFileInfo source(chosen);
            // The monogram itself: already in place.
            if (source.exists() && QFileInfo(monogram).exists() &&
                source.canonicalFilePath() == QFileInfo(monogram).canonicalFilePath())
                return;

            QFile file(chosen);
            if (!file.open(QIODevice::ReadOnly))
                fail(file.errorString());
            const QByteArray bytes = file.readAll();
            file.close();
            if (!bytes.isEmpty()) {
                Recordset info(app_.db, QStringLiteral("Info"), QStringLiteral("NBR=1"));
                if (info.eof())
                    info.addNew();
                info.setValue(QStringLiteral("FileLength"), QString::number(bytes.size()));
                info.setValue(QStringLiteral("Picture"), bytes);
                info.update();

                // Copied in beside the monogram, then put in its place: a failure at any
                // step leaves the old monogram, and no other file is renamed or moved
                // (the chosen one stays where it is, even inside the folder).
                const QString staged = folder.filePath(QStringLiteral("Mono.jpg.new"));
                QFile::remove(staged);
                if (!QFile::copy(chosen, staged))
                    fail(QStringLiteral("Cannot copy %1 into %2.")
                             .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(folder.path())));
                if (QFile::exists(monogram)) {
                    QFile::setPermissions(monogram, QFile::permissions(monogram) | QFileDevice::WriteOwner);
                    if (!QFile::remove(monogram)) {
                        QFile::remove(staged);
                        fail(QStringLiteral("Cannot replace %1.").arg(QDir::toNativeSeparators(monogram)));
                    }
                }
                if (!QFile::rename(staged, monogram))
                    fail(QStringLiteral("Cannot rename %1 to Mono.jpg.").arg(QDir::toNativeSeparators(staged)));
            }
            ShowMonogram();
        },
        QString());
}

bool frmInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text4 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Text4_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void frmInfo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreHorizontally(FrmMn);
}
