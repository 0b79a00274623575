/*
 * Edits the business details: name, address, contact, electricity price per unit and a monogram
 * picture. The constructor lays out the boxes on a grid and fills them from InfoRows, which reads
 * and writes through app_.db. The three texts are written only by Save, while the unit price is
 * written each time its box loses focus. The monogram is kept both in the database and as Mono.jpg
 * in the database folder. Browse replaces both and redisplays the picture from the file. After
 * Save or a monogram change, the changed_ callback runs if one was given.
 */
#include "shell/frmInfo.h"

#include "data/InfoRows.h"
#include "data/Twips.h"
#include "input/KeyRules.h"
#include "input/NumericText.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"
#include "shell/ScreenRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Throws the description, so the rest of the guarded block in browseMonogram is skipped from the
// failing step on.
[[noreturn]] void fail(const QString& description)
{
    throw std::runtime_error(description.toStdString());
}

}  // namespace

frmInfo::frmInfo(AppContext& app, std::function<void()> changed, QWidget* parent)
    : Screen(app, "frmInfo", QStringLiteral("Basic Information"), parent), changed_(std::move(changed))
{

    FrmMn = make<QFrame>("FrmMn", this);
    FrmMn->setFixedSize(TwipsToPixels(10200), TwipsToPixels(7600));
    FrmMn->move(0, TwipsToPixels(300));
    auto* grid = new QGridLayout(FrmMn);
    grid->setVerticalSpacing(TwipsToPixels(150));

    Label8 = makeTitleBand("Label8", QStringLiteral("BASIC INFORMATION"));
    Label8->setFixedHeight(TwipsToPixels(600));
    grid->addWidget(Label8, 0, 0, 1, 3);

    Label1 = makeCaption("Label1", QStringLiteral("Business Center Name:"));
    Text1 = makeBox("Text1");
    setPointFont(Text1, 16, true);
    Text1->setAlignment(Qt::AlignCenter);
    Label2 = makeCaption("Label2", QStringLiteral("Address:"));
    Text2 = makeBox("Text2");
    Label3 = makeCaption("Label3", QStringLiteral("Contact Information:"));
    Text3 = makeBox("Text3");
    Label4 = makeCaption("Label4", QStringLiteral("Electricity Price Per Unit:"));
    Text4 = makeBox("Text4");
    Text4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text4->setText(QStringLiteral("0"));
    Text4->setMaximumWidth(TwipsToPixels(2000));
    // Each caption goes in column 0 and its box spans columns 1 and 2. The title band holds row 0,
    // so r runs from 1 to 5, putting the monogram group on row 5 and the buttons on row 6.
    const std::pair<QLabel*, QLineEdit*> rows[] = {{Label1, Text1}, {Label2, Text2}, {Label3, Text3}, {Label4, Text4}};
    int r = 1;
    for (const auto& [label, edit] : rows) {
        labelFor(label, edit);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1, 1, 2, Qt::AlignLeft);
        // Text4's minimum equals the 2000-twip maximum set above, which fixes its width. The other
        // boxes get at least 6000 twips.
        edit->setMinimumWidth(edit == Text4 ? TwipsToPixels(2000) : TwipsToPixels(6000));
        ++r;
    }

    Frame23 = make<QGroupBox>("Frame23", QStringLiteral("Monogram"));
    auto* mono = new QVBoxLayout(Frame23);
    ImgMono = make<QLabel>("ImgMono");
    ImgMono->setFixedSize(TwipsToPixels(1800), TwipsToPixels(1800));
    ImgMono->setScaledContents(true);
    ImgMono->setFrameShape(QFrame::Box);
    ImgMono->setAccessibleName(QStringLiteral("Monogram"));
    Command9 = makeActionButton("Command9", Action::Browse, QStringLiteral("Browse..."));
    mono->addWidget(ImgMono, 0, Qt::AlignHCenter);
    mono->addWidget(Command9, 0, Qt::AlignHCenter);
    grid->addWidget(Frame23, r, 1, 1, 1, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    Command111 = makeActionButton("Command111", Action::Save, QStringLiteral("Save"));
    Command555 = makeActionButton("Command555", Action::Close, QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(Command111);
    buttons->addWidget(Command555);
    grid->addLayout(buttons, r + 1, 0, 1, 3);
    // Column 2 takes all spare width, so the left-aligned boxes and the monogram group keep their
    // own sizes.
    grid->setColumnStretch(2, 1);

    KeyRule::decimal(Text4);
    // The price is written on its own whenever focus leaves the box. Save never writes it.
    onLeave(Text4, [this] { saveUnitPrice(); });
    onClick(Command111, [this] { save(); });
    onClick(Command555, [this] { closeScreen(); });
    // Browse shows its own failures: the description alone, without a title.
    connect(Command9, &WanButtonPNG::clicked, this, [this] { browseMonogram(); });
    for (WanButtonPNG* b : {Command9, Command111, Command555})
        KeyRule::buttonKeys(b);

    // Loading: each step's failure is passed over.
    Text1->setText(InfoRows::businessName(app_.db));
    Text2->setText(InfoRows::address(app_.db));
    Text3->setText(InfoRows::contact(app_.db));
    tryExec(InfoRows::zeroEmptyUnitPrice());
    Text4->setText(InfoRows::unitPrice(app_.db));
    showMonogram();
}

void frmInfo::showMonogram()
{
    // The picture shown comes from Mono.jpg in the database folder, not from the database. A
    // missing or unreadable file leaves the label empty.
    const QString file = QDir(app_.databaseFolder()).filePath(QStringLiteral("Mono.jpg"));
    const QPixmap picture = QFile::exists(file) ? QPixmap(file) : QPixmap();
    if (picture.isNull())
        ImgMono->clear();
    else
        ImgMono->setPixmap(picture);
}

void frmInfo::save()
{
    // Rows 1 to 3 of the business texts map to Text1 to Text3. A box that is blank, or holds only
    // spaces, is skipped, so that row keeps its stored text.
    const QLineEdit* boxes[] = {Text1, Text2, Text3};
    for (int row = 1; row <= 3; ++row) {
        const QString text = boxes[row - 1]->text().trimmed();
        if (!text.isEmpty())
            InfoRows::saveBusinessText(app_.db, row, text);
    }
    // The callback and the message run even when every box was blank and nothing was written.
    if (changed_)
        changed_();
    msg(QStringLiteral("Record Saved."), QStringLiteral("Saved"), MsgIcon::Information);
}

void frmInfo::saveUnitPrice()
{
    // A blank box is set to "0" before it is converted, so the box shows the same text that was
    // passed on.
    if (Text4->text().trimmed().isEmpty())
        Text4->setText(QStringLiteral("0"));
    InfoRows::saveUnitPrice(app_.db, Val(Text4->text()));
}

void frmInfo::browseMonogram()
{
    const QString chosen = app_.dialogs->openFile(QString(), QString(), QStringLiteral("Graphics Files (*.jpg)"), QString());
    // An empty result means no file was chosen, and nothing is changed.
    if (chosen.isEmpty())
        return;   // cancelled
    // fail() throws out of this block. The steps after the failing one, including the redisplay
    // and changed_, then do not run.
    app_.guarded(
        [&] {
            const QDir folder(app_.databaseFolder());
            const QString monogram = folder.filePath(QStringLiteral("Mono.jpg"));
            const QFileInfo source(chosen);
            // The monogram itself: already in place.
            if (source.exists() && QFileInfo(monogram).exists() &&
                source.canonicalFilePath() == QFileInfo(monogram).canonicalFilePath())
                return;

            // An unreadable file stops here with the file's own error text, before the database or
            // any file is touched.
            QFile file(chosen);
            if (!file.open(QIODevice::ReadOnly))
                fail(file.errorString());
            const QByteArray bytes = file.readAll();
            file.close();
            // An empty file writes nothing and leaves Mono.jpg as it is, but the picture is still
            // redisplayed and changed_ still runs.
            if (!bytes.isEmpty()) {
                // The bytes go to the database before the folder is changed.
                InfoRows::saveMonogram(app_.db, bytes);

                // Copied in beside the monogram, then put in its place: a failure at any
                // step leaves the old monogram, and no other file is renamed or moved
                // (the chosen one stays where it is, even inside the folder).
                const QString staged = folder.filePath(QStringLiteral("Mono.jpg.new"));
                // Clears a staged copy left by an earlier attempt, because QFile::copy does not
                // overwrite an existing file.
                QFile::remove(staged);
                if (!QFile::copy(chosen, staged))
                    fail(QStringLiteral("Cannot copy %1 into %2.")
                             .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(folder.path())));
                if (QFile::exists(monogram)) {
                    // The owner write bit is added first, because removing a read-only file can
                    // fail.
                    QFile::setPermissions(monogram, QFile::permissions(monogram) | QFileDevice::WriteOwner);
                    if (!QFile::remove(monogram)) {
                        // The staged copy is dropped when the old monogram cannot be removed, so
                        // no Mono.jpg.new is left behind.
                        QFile::remove(staged);
                        fail(QStringLiteral("Cannot replace %1.").arg(QDir::toNativeSeparators(monogram)));
                    }
                }
                // QFile::rename does not replace an existing target, which is why the old monogram
                // is removed first.
                if (!QFile::rename(staged, monogram))
                    fail(QStringLiteral("Cannot rename %1 to Mono.jpg.").arg(QDir::toNativeSeparators(staged)));
            }
            // The picture is reloaded from the file, not from the bytes written to the database.
            showMonogram();
            if (changed_)
                changed_();
        },
        QString());
}

void frmInfo::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // Keeps the fixed-size frame centred across the current width.
    centreHorizontally(FrmMn);
}
