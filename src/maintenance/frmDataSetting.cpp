/*
 * A tabbed maintenance screen for the backup folder, database backups and typed statements. The
 * backup folder is stored in the database's info rows: the constructor shows it, and
 * changeLocation saves a new one. backup reads the folder back, creates it one level deep if it is
 * missing, and writes a dated copy of the database there. The Query tab hands a trimmed statement
 * to RunTypedStatement.
 */
#include "maintenance/frmDataSetting.h"

#include "data/AccessRoutines.h"
#include "data/BackupName.h"
#include "data/DbError.h"
#include "data/InfoRows.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"
#include "maintenance/StatementRun.h"
#include "screenkit/HouseLook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace {

const QString kBackup = QStringLiteral("Backup");

}  // namespace

frmDataSetting::frmDataSetting(AppContext& app, QWidget* parent)
    : Screen(app, "frmDataSetting", QStringLiteral("Data Backup"), parent)
{
    Frame2 = make<QFrame>("Frame2", this);
    SST = make<QTabWidget>("SST", Frame2);

    auto* location = new QWidget;
    Frame7 = make<QGroupBox>("Frame7", QStringLiteral("Set Data Backup Location"), location);
    Label3 = makeCaption("Label3", QStringLiteral("Present Location:"), Frame7);
    Label2 = makeCaption("Label2", QStringLiteral(" "), Frame7, false);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextColour(Label2, House::pathText);
    labelFor(Label3, Label2);
    Command8 = makeActionButton("Command8", Action::Browse, QStringLiteral("Change Location"), Frame7);
    CmdBackup = makeActionButton("CmdBackup", Action::Run, QStringLiteral("Backup database"), location);
    Image1 = make<QLabel>("Image1", location);
    Image1->setPixmap(housePicture(QStringLiteral("banner.png")).scaledToHeight(120, Qt::SmoothTransformation));
    auto* frame7 = new QGridLayout(Frame7);
    frame7->addWidget(Label3, 0, 0);
    frame7->addWidget(Label2, 0, 1);
    frame7->addWidget(Command8, 1, 1, Qt::AlignLeft);
    frame7->setColumnStretch(1, 1);
    auto* first = new QVBoxLayout(location);
    first->addWidget(Frame7);
    first->addWidget(CmdBackup, 0, Qt::AlignLeft);
    first->addWidget(Image1, 0, Qt::AlignCenter);
    first->addStretch();
    SST->addTab(location, QStringLiteral("Data Location and Backup"));
    // The second tab is empty, so the Query tab has index 2.
    SST->addTab(new QWidget, QStringLiteral("Extra"));

    auto* query = new QWidget;
    Label1 = makeCaption("Label1", QStringLiteral("Statement"), query);
    Text2 = makeBox("Text2", query);
    labelFor(Label1, Text2);
    Command4 = makeActionButton("Command4", Action::Run, QStringLiteral("Execute"), query);
    auto* q = new QGridLayout(query);
    q->addWidget(Label1, 0, 0);
    q->addWidget(Text2, 0, 1);
    q->addWidget(Command4, 1, 1, Qt::AlignLeft);
    q->setRowStretch(2, 1);
    SST->addTab(query, QStringLiteral("Query"));

    Command1 = makeActionButton("Command1", Action::Close, QStringLiteral("Close"), Frame2);
    auto* frame = new QVBoxLayout(Frame2);
    frame->addWidget(SST, 1);
    frame->addWidget(Command1, 0, Qt::AlignRight);
    Frame2->resize(TwipsToPixels(11400, this), TwipsToPixels(7800, this));

    onClick(Command8, [this] { changeLocation(); });
    onClick(CmdBackup, [this] { backup(); });
    onClick(Command4, [this] { executeQuery(); });
    onClick(Command1, [this] { closeScreen(); });

    // The label shows the stored folder, or a single space when none is stored.
    guard([this] {
        const QString folder = storedFolder();
        Label2->setText(folder.isEmpty() ? QStringLiteral(" ") : folder);
    });
    // The screen opens on the location tab.
    selectTab(0);
}

void frmDataSetting::selectTab(int index)
{
    SST->setCurrentIndex(index);
}

void frmDataSetting::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    centreHorizontally(Frame2);
}

QString frmDataSetting::storedFolder() const
{
    return InfoRows::backupFolder(app_.db);
}

// A static wrapper, so the backup file name can be worked out from a date alone.
QString frmDataSetting::BackupName(const QDate& day)
{
    return DatedBackupName(day);
}

void frmDataSetting::changeLocation()
{
    // The folder picker starts in the stored folder, or in the home folder when none is stored.
    const QString current = storedFolder().trimmed();
    const QString chosen = app_.dialogs->chooseFolder(QStringLiteral("Change Location"),
                                                      current.isEmpty() ? QDir::homePath() : current);
    if (chosen.isEmpty())
        return;   // cancelled
    // Stored with its trailing separator, as the folder has always been kept.
    const QString folder = QDir::toNativeSeparators(QDir(chosen).absolutePath() + QLatin1Char('/'));
    InfoRows::saveBackupFolder(app_.db, folder);
    Label2->setText(folder);
}

void frmDataSetting::backup()
{
    // This is trimmed the same way as in changeLocation, so a folder name made only of blanks
    // counts as none.
    const QString folder = storedFolder().trimmed();
    if (folder.isEmpty()) {
        msg(QStringLiteral("Set the backup location first with \"Change Location\"."), kBackup, MsgIcon::Critical);
        return;
    }
    // The stored native separators are turned back into '/' for QDir.
    const QDir dir(QDir::fromNativeSeparators(folder));
    if (!dir.exists()) {
        // One level, as a folder deleted since it was set: its parent must exist.
        std::error_code failure;
        // create_directory makes only the last level and reports a missing parent through failure
        // rather than throwing; the name is encoded for the file system first.
        std::filesystem::create_directory(QFile::encodeName(dir.absolutePath()).toStdString(), failure);
        if (failure) {
            msg(QStringLiteral("The backup folder %1 cannot be created: %2")
                    .arg(folder, QString::fromLocal8Bit(failure.message())),
                kBackup, MsgIcon::Critical);
            return;
        }
    }
    // Any answer but Yes makes no backup.
    if (msg(QStringLiteral("Do you want to backup database?"), kBackup, MsgIcon::Question, MsgButtons::YesNo,
            MsgAnswer::Yes) != MsgAnswer::Yes)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    try {
        // The file name comes from today's date on the application clock, and the file goes inside
        // the checked folder.
        app_.db.backupTo(dir.filePath(BackupName(app_.clock->today())));
    } catch (const DbError& e) {
        failure = e.description();
    }
    // The cursor is restored before any message, whether or not the backup failed.
    QGuiApplication::restoreOverrideCursor();
    if (!failure.isEmpty()) {
        msg(QStringLiteral("The backup was not made: ") + failure, kBackup, MsgIcon::Critical);
        return;
    }
    msg(QStringLiteral("Data Backup completed successfully."), kBackup, MsgIcon::Information);
}

void frmDataSetting::executeQuery()
{
    // Unlike on the data changes screen, the statement is trimmed here, and an empty one runs
    // nothing.
    const QString statement = Text2->text().trimmed();
    if (statement.isEmpty())
        return;
    try {
        // False means the user kept nothing and has already been told so; only a kept statement
        // reaches the Updated message.
        if (!RunTypedStatement(app_, statement, QStringLiteral("Data Backup")))
            return;
    } catch (const DbError& e) {
        // Refusals and failures are shown in their own wording, with no title and no icon.
        msg(e.description(), QString(), MsgIcon::None);
        return;
    }
    msg(QStringLiteral("Updated"), QStringLiteral("TNRS"), MsgIcon::Information);
}
