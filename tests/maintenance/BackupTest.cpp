// "Data Backup": the backup folder, dated copies, and what stops a copy.
#include "MaintenanceFiles.h"
#include "ScreenTest.h"
#include "maintenance/frmDataSetting.h"

#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class DataBackup : public ScreenTest<frmDataSetting> {
protected:
    // The text of Label2, where the screen shows the backup folder that is currently chosen.
    QString label() { return get<QLabel>("Label2")->text(); }
    // The chosen backup folder is kept in the Info row with NBR=7, in the column Vallu; the tests
    // compare that row with what the screen shows.
    QString stored() { return t.scalar("select Vallu from Info where NBR=7").toString(); }
    // Writes a folder directly into that row, so a test can start with a folder already chosen and
    // skip the chooser.
    void storeFolder(const QString& folder) { t.exec("update Info set Vallu=" + SqlQuote(folder) + " where NBR=7"); }
    // Doubles every single quote so that a folder name containing one stays a single SQL string
    // literal; for example, it's becomes 'it''s'.
    static QString SqlQuote(QString s) { return "'" + s.replace("'", "''") + "'"; }
    // "Backup database", answering the question with Yes.
    void backUp()
    {
        // The answer is queued before the click because the screen asks its Yes/No question during
        // the click itself.
        answer(MsgAnswer::Yes);
        click("CmdBackup");
    }
    // The file name that today's backup should get, built from the test clock's day rather than
    // the real date, so it always matches what the screen writes; the const_cast lets clock() be
    // called from this const helper.
    QString dated() const { return frmDataSetting::BackupName(const_cast<TestApp&>(t).clock().day); }
    // The working database is whole and still takes a write.
    void expectWorkingDatabaseSound()
    {
        EXPECT_EQ(t.scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(t.scalar("select TypeName from Types where TID=5").toString(), "Kiosk");
        t.exec("insert into Types values (6,'Stall')");
        EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 3);
    }

    // Each test gets its own temporary folder to back up into, and the folder is removed with the
    // fixture, so copies from different tests never meet.
    QTemporaryDir backups;
};

TEST_F(DataBackup, TheLocationIsChosenStoredWithItsSeparatorAndACancelChangesNothing)
{
    open();
    // The screen opens on its first tab.
    EXPECT_EQ(get<QTabWidget>("SST")->currentIndex(), 0);
    EXPECT_EQ(label(), " ");   // none set yet

    // The single queued folder answers only the first chooser; the second click below finds
    // nothing queued, and that counts as a cancel.
    t.dialogs().folders.push_back(backups.path());
    click("Command8");
    // The folder is stored with a "/" appended, so the dated file name can be joined straight onto
    // it.
    EXPECT_EQ(stored(), backups.path() + "/");
    EXPECT_EQ(label(), backups.path() + "/");

    click("Command8");   // the chooser is cancelled
    // Two captions show that the chooser really opened a second time; the cancel still left the
    // stored row and the label as they were, and showed no message.
    EXPECT_EQ(t.dialogs().captions.size(), 2);
    EXPECT_EQ(stored(), backups.path() + "/");
    EXPECT_EQ(label(), backups.path() + "/");
    EXPECT_TRUE(shown().empty());
}

TEST(BackupName, DayMonthAbbreviationAndYearInPlainDigits)
{
    const QLocale before;
    // Under an English default locale the month comes out as its abbreviation, and the day is
    // padded to two digits, so 7 March 2024 gives 07-Mar-2024.accdb.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(frmDataSetting::BackupName(QDate(2024, 3, 7)), "07-Mar-2024.accdb");
    EXPECT_EQ(frmDataSetting::BackupName(QDate(2026, 12, 10)), "10-Dec-2026.accdb");
    // Under a Persian locale the day and the year must still be plain ASCII digits; only the two
    // ends of the name are checked, because the month part follows the locale.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    const QString persian = frmDataSetting::BackupName(QDate(2024, 3, 7));
    // The default locale is restored before the expectations run, so that a failing check cannot
    // leave later tests under the Persian locale.
    QLocale::setDefault(before);
    EXPECT_TRUE(persian.startsWith("07-")) << qPrintable(persian);
    EXPECT_TRUE(persian.endsWith("-2024.accdb")) << qPrintable(persian);
}

TEST_F(DataBackup, TheStoredFolderIsShownOnOpening)
{
    // A non-ASCII folder written straight into the row must appear unchanged in the label when the
    // screen opens.
    storeFolder("/srv/کپی/");
    open();
    EXPECT_EQ(label(), "/srv/کپی/");
}

TEST_F(DataBackup, ASecondBackupOnTheSameDayReplacesThatDaysFileAndLeavesOtherFilesAlone)
{
    // Files a user keeps in the folder, some named like the database or the dated copy.
    const QDir folder(backups.path());
    // These decoys are the database's own file name, a name that contains it, the dated name with
    // another extension, another day's copy, and a hidden file; each file holds its own name, so
    // the end of the test can prove that none was overwritten.
    const QStringList others{"VezirAziv.accdb", "old VezirAziv.accdb notes.txt", dated() + ".jpg", "09-Dec-2026.accdb",
                             ".download.part"};
    for (const QString& name : others) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
    }
    storeFolder(backups.path() + "/");
    t.exec("insert into Types values (5,'Kiosk')");
    open();

    // The first backup shows exactly two messages: the question, then the report of success.
    backUp();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "Do you want to backup database?");
    EXPECT_EQ(shown()[0].title, "Backup");
    EXPECT_EQ(shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(shown()[1].text, "Data Backup completed successfully.");
    EXPECT_EQ(shown()[1].title, "Backup");
    EXPECT_EQ(shown()[1].icon, MsgIcon::Information);
    // The copy is opened through a connection of its own and must hold the row that was inserted
    // before the backup.
    EXPECT_EQ(ScalarIn(folder.filePath(dated()), "select TypeName from Types where TID=5").toString(), "Kiosk");

    // The data is changed and backed up again on the same day; the dated file is replaced, so the
    // copy now shows Booth.
    t.exec("update Types set TypeName='Booth' where TID=5");
    backUp();
    EXPECT_EQ(lastMessage(), "Data Backup completed successfully.");
    EXPECT_EQ(ScalarIn(folder.filePath(dated()), "select TypeName from Types where TID=5").toString(), "Booth");
    EXPECT_EQ(IntegrityOf(folder.filePath(dated())), "ok");

    QStringList expected = others;
    expected << dated();
    expected.sort();
    // NamesIn also lists hidden entries, so a leftover temporary file or a renamed decoy would
    // change this sorted list.
    EXPECT_EQ(NamesIn(backups.path()), expected);   // no temporary left, nothing renamed
    for (const QString& name : others) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), name.toUtf8()) << qPrintable(name);
    }
}

// Damage a copy cannot hide: a page of the books no longer well formed.
TEST_F(DataBackup, ADamagedDatabaseIsReportedAndTheDaysGoodBackupIsKept)
{
    storeFolder(backups.path() + "/");
    t.exec("create table Filler (t text)");
    // Four hundred rows of text spread Filler over several pages, so that one of its pages lies
    // beyond the first page and can be damaged without touching the file header.
    t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<400) "
           "insert into Filler select 'FILLER-' || i || '-' || hex(zeroblob(40)) from n");
    open();
    backUp();
    ASSERT_EQ(lastMessage(), "Data Backup completed successfully.");
    const QString good = QDir(backups.path()).filePath(dated());
    ASSERT_EQ(IntegrityOf(good), "ok");

    // The page type of a page of Filler, overwritten in the file.
    const int pageSize = t.scalar("PRAGMA page_size").toInt();
    // The connection is closed before the file is edited by hand, so that nothing it holds can
    // later be written back over the change.
    t.db().close();
    {
        QFile f(t.app().databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 at = f.readAll().indexOf("FILLER-200-");
        // The marked row must lie past the first page, so the page that gets damaged is never page
        // one.
        ASSERT_GT(at, pageSize);
        // Rounds the offset down to the start of its page; for example, with 4096-byte pages an
        // offset of 9000 gives 8192, and the first byte of that page is then overwritten.
        ASSERT_TRUE(f.seek(at / pageSize * pageSize));
        f.write("\x07");
    }
    ASSERT_TRUE(t.db().reopen());
    // The earlier messages are cleared so that the indexes below count only this attempt.
    t.messages().shown.clear();
    backUp();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].title, "Backup");
    EXPECT_EQ(shown()[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(lastMessage().startsWith("The backup was not made: the database is damaged")) << qPrintable(lastMessage());
    // The day's good backup survives the refused copy: it still passes its check, holds all 400
    // rows, and no other file appears beside it.
    EXPECT_EQ(IntegrityOf(good), "ok");
    EXPECT_EQ(ScalarIn(good, "select count(*) from Filler").toInt(), 400);
    EXPECT_EQ(NamesIn(backups.path()), QStringList{dated()});
}

// A copy of the books is readable by whom the database is, no more.
TEST_F(DataBackup, ABackupKeepsTheDatabasesPermissions)
{
    storeFolder(backups.path() + "/");
    // With the database readable only by its owner, the copy must come out with the same 0600
    // mode.
    ASSERT_EQ(::chmod(QFile::encodeName(t.app().databasePath()).constData(), 0600), 0);
    open();
    backUp();
    ASSERT_EQ(lastMessage(), "Data Backup completed successfully.");
    EXPECT_EQ(ModeOf(QDir(backups.path()).filePath(dated())), 0600);
}

TEST_F(DataBackup, AFolderDeletedSinceItWasSetIsMadeAgain)
{
    // A folder that was never created, with non-ASCII characters and a space in its name; the
    // backup must create it and put the dated file inside.
    const QString gone = backups.path() + "/کپی ها";
    storeFolder(gone + "/");
    open();
    backUp();
    EXPECT_EQ(lastMessage(), "Data Backup completed successfully.");
    EXPECT_EQ(IntegrityOf(gone + "/" + dated()), "ok");
}

TEST_F(DataBackup, NoFolderSetAsksForOneAndCopiesNothing)
{
    open();
    click("CmdBackup");
    // With no folder stored, the error comes straight away, with no question before it.
    ASSERT_EQ(shown().size(), 1u);   // no question first
    EXPECT_EQ(shown()[0].title, "Backup");
    EXPECT_EQ(shown()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(lastMessage().contains("Change Location"));
    // The database folder still holds only the database file, so nothing was copied beside it.
    EXPECT_EQ(NamesIn(t.app().databaseFolder()), QStringList{"VezirAziv.accdb"});
}

TEST_F(DataBackup, NoToTheQuestionCopiesNothing)
{
    storeFolder(backups.path() + "/");
    open();
    answer(MsgAnswer::No);
    click("CmdBackup");
    // Only the question was shown, and the backup folder stays empty.
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_TRUE(NamesIn(backups.path()).isEmpty());
}

// Things in the way of the copy (the tests run as root, so permissions stop nothing).
TEST_F(DataBackup, WhatStopsACopyIsToldAndTheWorkingDatabaseStaysAsItWas)
{
    // Each case builds one obstacle inside a fresh root folder and returns the folder to store,
    // along with a fragment that the error message must contain.
    struct Case {
        const char* what;
        std::function<QString(const QString& root)> arrange;   // gives the folder to store
        const char* inMessage;
    };
    const Case cases[] = {
        {"a folder where the dated file goes",
         [this](const QString& root) {
             // A non-empty directory that carries today's backup file name, so the copy cannot
             // take its place.
             QDir(root).mkpath(dated() + "/inside");
             return root + "/";
         },
         "Cannot replace"},
        {"the backup folder is a file",
         [](const QString& root) {
             // A plain file stands where the stored path expects a folder.
             QFile f(root + "/plain");
             f.open(QIODevice::WriteOnly);
             f.write("not a folder");
             return root + "/plain/";
         },
         "cannot be created"},
        {"the folder's parent is missing", [](const QString& root) { return root + "/no/such/"; },
         "cannot be created"},
    };
    // This row is checked after every failed attempt to show the working data was not touched.
    t.exec("insert into Types values (5,'Kiosk')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh root for each case keeps the obstacles from mixing.
        QTemporaryDir root;
        const QStringList before = NamesIn(root.path());
        storeFolder(c.arrange(root.path()));
        // A snapshot taken after arranging; the failed backup must leave exactly these names, with
        // no temporary file left behind.
        const QStringList arranged = NamesIn(root.path());
        open();
        t.messages().shown.clear();
        backUp();
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().back().title, "Backup");
        EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
        EXPECT_TRUE(lastMessage().contains(c.inMessage)) << qPrintable(lastMessage());
        EXPECT_NE(lastMessage(), "Data Backup completed successfully.");
        EXPECT_EQ(NamesIn(root.path()), arranged);   // no temporary left behind
        EXPECT_EQ(t.scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(t.scalar("select TypeName from Types where TID=5").toString(), "Kiosk");
        (void)before;
    }
    // After all three failures the working database still accepts a write, so no transaction or
    // lock was left open.
    t.exec("insert into Types values (6,'Stall')");
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 3);
}

TEST_F(DataBackup, TheQueryTabRunsOneTrimmedStatement)
{
    open();
    set("Text2", "   ");
    // A box holding only blanks shows nothing, because the text is trimmed before it is checked.
    click("Command4");
    EXPECT_TRUE(shown().empty());   // blank: nothing happens

    set("Text2", "  insert into Types values (5,'کیوسک')  ");
    answer(MsgAnswer::Yes);
    click("Command4");
    ASSERT_EQ(shown().size(), 2u);
    // A row-changing statement is counted first, and the count is put to the user under the title
    // "Data Backup".
    EXPECT_EQ(shown()[0].text, "1 rows will be changed. Keep the change?");
    EXPECT_EQ(shown()[0].title, "Data Backup");
    EXPECT_EQ(shown()[1].text, "Updated");
    EXPECT_EQ(shown()[1].title, "TNRS");
    EXPECT_EQ(shown()[1].icon, MsgIcon::Information);
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=5").toString(), "کیوسک");
    // The box keeps the untrimmed text, so the same statement can be run again.
    EXPECT_EQ(text("Text2"), "  insert into Types values (5,'کیوسک')  ");   // kept for another run

    set("Text2", "select * from Types");
    // A select also ends with "Updated".
    click("Command4");
    EXPECT_EQ(lastMessage(), "Updated");

    set("Text2", "delete from Types where TID=5; delete from Locations");
    // Two statements are refused as a whole: the message has no title and no icon, and neither
    // delete runs.
    click("Command4");
    EXPECT_EQ(shown().back().title, "");
    EXPECT_EQ(shown().back().icon, MsgIcon::None);
    EXPECT_NE(lastMessage(), "Updated");
    // Types still holds its starting row plus the one inserted above, and Locations still holds
    // its starting row.
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 2);
    EXPECT_EQ(t.scalar("select count(*) from Locations").toInt(), 1);

    set("Text2", "update Nowhere set x=1");
    click("Command4");
    // The error for a missing table names that table.
    EXPECT_TRUE(lastMessage().contains("Nowhere")) << qPrintable(lastMessage());

    // The same guard as "Data Base Changes": asked, refused, undone.
    t.messages().shown.clear();
    set("Text2", "delete from Types");
    answer(MsgAnswer::No);
    click("Command4");
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "2 rows will be changed. Keep the change?");
    EXPECT_EQ(shown()[1].text, "Nothing was changed.");
    // Answering No rolls the delete back, so both rows remain.
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 2);
    // A statement that opens a transaction, changes the journal or drops a needed table is refused
    // or undone, and none of them leaves a transaction open.
    for (const char* refused : {"BEGIN", "PRAGMA journal_mode=OFF", "drop table Types"}) {
        set("Text2", refused);
        click("Command4");
        EXPECT_TRUE(lastMessage().contains("cannot be run here") || lastMessage().contains("the table Types"))
            << qPrintable(lastMessage());
        EXPECT_FALSE(t.db().inTransaction());
    }
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 2);
}

}  // namespace
