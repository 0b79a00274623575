// Books of the Access format brought in from the Database menu and at start.
#include "ShellFixture.h"
#include "shell/Program.h"
#include "shell/frmStart.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>

namespace {

// Builds the path of a sample database under the folder given by TENORA_IMPORT_FIXTURES.
QString fixture(const char* name)
{
    return QStringLiteral(TENORA_IMPORT_FIXTURES "/") + QLatin1String(name);
}

// SHA-1 of a file's bytes, used to prove that a file was left unchanged or kept as an exact copy.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

}  // namespace

TEST_F(ShellTest, ImportFromTheMenuAsksBeforeReplacingAndCountsEachTable)
{
    logIn();
    // One renter of the program's own, so the confirmation question reports "1 renter" and the
    // declined import can be seen to keep it.
    exec("insert into Residents (RID, RName, Act) values (1, 'Own renter', -1)");
    QAction* item = action("mnuImportAccess");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Import Access Database…");
    EXPECT_TRUE(menu("mnuDatabase")->actions().contains(item));

    // Declined: nothing changes.
    dialogs().files.push_back(fixture("office-2010.accdb"));
    // The scripted dialogs return the queued file, and the scripted messages answer No to the
    // replace question.
    messages().answers.push_back(MsgAnswer::No);
    // Counted before the trigger, so exactly one new message (the question) is expected.
    const size_t before = messages().shown.size();
    item->trigger();
    ASSERT_EQ(messages().shown.size(), before + 1);
    EXPECT_EQ(messages().last().icon, MsgIcon::Question);
    EXPECT_TRUE(messages().last().text.startsWith("The books of this program hold 1 renter. Importing "))
        << messages().last().text.toStdString();
    EXPECT_EQ(scalar("select RName from Residents").toString(), "Own renter");
    EXPECT_EQ(dialogs().captions.last(), "Import Access Database");

    // Accepted: the progress bar runs over the rows, the counts are shown.
    int progressShown = 0, progressMax = 0;
    QTimer watch;
    // With a zero interval the timer fires whenever the import lets events run. It records that
    // the dialog named ImportProgress was visible and what its maximum was.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->objectName() == "ImportProgress" && p->isVisible()) {
                ++progressShown;
                progressMax = p->maximum();
            }
    });
    watch.start(0);
    dialogs().files.push_back(fixture("office-2010.accdb"));
    messages().answers.push_back(MsgAnswer::Yes);
    item->trigger();
    watch.stop();
    EXPECT_GT(progressShown, 0);
    // The progress maximum is the sum of the rows of the twelve imported tables:
    // 5+5+13+9+10+436+4+4+30+3+12+1 = 532, the same total as in the closing line.
    EXPECT_EQ(progressMax, 5 + 5 + 13 + 9 + 10 + 436 + 4 + 4 + 30 + 3 + 12 + 1);
    EXPECT_EQ(messages().last().icon, MsgIcon::Information);
    const QStringList lines = messages().last().text.split('\n');
    EXPECT_TRUE(lines.contains("Residents: 9 rows"));
    EXPECT_TRUE(lines.contains("MonthRec: 436 rows"));
    EXPECT_TRUE(lines.last().startsWith("Imported 532 rows from ")) << lines.last().toStdString();
    EXPECT_EQ(scalar("select count(*) from Residents").toInt(), 9);
    // After the import, the dashboard is the active child again.
    EXPECT_EQ(activeChild(), "frmMain");
    EXPECT_TRUE(QFile::exists(app().databaseFolder() + "/10-Dec-2026.accdb"));
}

TEST_F(ShellTest, AnAccessFileInPlaceOfTheDatabaseIsImportedAndKeptBeside)
{
    // The books are closed so their file can be deleted and replaced by an Access file.
    db().close();
    const QString path = app().databasePath();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(fixture("office-2003.mdb"), path));
    // The copy is made owner-readable and owner-writable.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray original = hashOf(path);

    {   // declined: the program does not start, the file stays as it was
        messages().answers.push_back(MsgAnswer::No);
        Program program(app(), [](int) {});
        // Answering No stops the start. The question comes first, a critical message comes last,
        // and the file's hash is unchanged.
        EXPECT_FALSE(program.start());
        EXPECT_EQ(messages().shown.front().icon, MsgIcon::Question);
        EXPECT_TRUE(messages().shown.front().text.contains("is a database file of the Access format"));
        EXPECT_EQ(messages().last().icon, MsgIcon::Critical);
        EXPECT_EQ(hashOf(path), original);
    }
    // Cleared so that front and last refer only to the second start.
    messages().shown.clear();
    messages().answers.push_back(MsgAnswer::Yes);
    Program program(app(), [](int) {});
    ASSERT_TRUE(program.start()) << messages().last().text.toStdString();
    const QString kept = app().databaseFolder() + "/VezirAziv (Access).accdb";
    // The Access file is kept beside the new books, byte for byte, under the name with "
    // (Access)".
    EXPECT_EQ(hashOf(kept), original);
    EXPECT_TRUE(messages().last().text.contains("kept as " + QDir::toNativeSeparators(kept)))
        << messages().last().text.toStdString();
    // This sample holds 442 MonthRec rows, not the 436 of the other sample.
    EXPECT_EQ(scalar("select count(*) from MonthRec").toInt(), 442);
    EXPECT_TRUE(program.splash()->isVisible());
}
