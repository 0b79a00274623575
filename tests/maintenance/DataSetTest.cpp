// "Data Setting": deletion by kind behind the password, then compaction.
#include "MaintenanceFiles.h"
#include "ScreenTest.h"
#include "maintenance/DataChng.h"
#include "maintenance/DataSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include "data/DatabaseLock.h"
#include "data/DbError.h"
#include <set>

namespace {

// The only password the fixture's check accepts; the comparison is exact, case included.
const QString kPassword = "Korvu";

class DataDeletion : public ScreenTest<DataSet> {
protected:
    // Opens the screen with a check that passes only the exact kPassword string.
    void open() { ScreenTest::open([](const QString& typed) { return typed == kPassword; }); }
    // The check runs when Return is pressed in Text1; typing alone does not trigger it.
    void enterPassword(const QString& typed)
    {
        type("Text1", typed);
        key("Text1", Qt::Key_Return);
    }
    // The ten boxes are named Check1 to Check10.
    QCheckBox* box(int n) { return get<QCheckBox>(qPrintable(QString("Check%1").arg(n))); }
    void clickBox(int n) { box(n)->click(); }
    std::set<int> ticked()
    {
        std::set<int> on;
        for (int n = 1; n <= 10; ++n)
            if (box(n)->isChecked())
                on.insert(n);
        return on;
    }
    // Command1 asks a question before it deletes anything, so Yes is queued first.
    void apply()
    {
        answer(MsgAnswer::Yes);
        click("Command1");
    }
    // A row in every table a box empties, and in the tables none touches.
    void seed()
    {
        // Types and Locations already hold a row with id 0, so each reaches 2 rows here; every
        // other table gets one row.
        t.exec("insert into Types values (1,'Shop')");
        t.exec("insert into Locations values (1,'Shop 1',1,1,1000,0)");
        t.exec("insert into Residents (RID,RName) values (1,'رضا')");
        t.exec("insert into RoomAllot values (1,1,'1405-01-01',1000)");
        // One Rent row and one Bill row, so box 5 can be seen to remove bills along with rent.
        t.exec("insert into MonthRec (RID,LID,TrDate,Due,Rec,LOC,TrType) values (1,1,'1405-01-01',1000,0,1,'Rent'),"
               "(1,1,'1405-01-02',50,0,0,'Bill')");
        t.exec("insert into Investors (PID,PName) values (1,'Sara')");
        t.exec("insert into ExpHead values (1,'Repairs')");
        t.exec("insert into Expenses values (1,'1405-01-03',1,'Repairs','Door',20)");
        t.exec("insert into Persons (SID,SName,Balance) values (1,'Ali',30)");
        t.exec("insert into PersonalAcc values (1,1,'1405-01-04','Loan',30,0,30)");
    }
    // Free pages in the file, which a compaction gives back.
    void bloat()
    {
        t.exec("create table Scratch (b blob)");
        t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<200) "
               "insert into Scratch select zeroblob(4000) from n");
        // Two hundred 4000-byte blobs, once dropped, leave their pages on the free list; the
        // assertion proves there is something for a compaction to reclaim.
        t.exec("drop table Scratch");
        ASSERT_GT(t.scalar("PRAGMA freelist_count").toInt(), 100);
    }
    // Row counts of every table, to compare before and after.
    QString counts()
    {
        QString all;
        for (const char* table : {"Types", "Locations", "Residents", "RoomAllot", "MonthRec", "Investors", "ExpHead",
                                  "Expenses", "Persons", "PersonalAcc", "Info", "HSummary"})
            all += QString("%1=%2 ").arg(table).arg(t.scalar(QString("select count(*) from %1").arg(table)).toInt());
        // With no rows in Persons, the sum is null and converts to an empty string, which is why
        // the box 10 case below expects "balance=".
        return all + "balance=" + t.scalar("select sum(Balance) from Persons").toString();
    }
    QString database() { return t.app().databasePath(); }
    // The work file that a compaction uses, kept beside the database.
    QString rep() { return t.app().databaseFolder() + "/REP.accdb"; }
};

TEST_F(DataDeletion, NothingCanBeTickedUntilThePasswordIsRightAndAWrongOneLocksAgain)
{
    open();
    EXPECT_FALSE(get("Frame2")->isEnabled());
    EXPECT_FALSE(get("Command1")->isEnabled());
    // While Frame2 is disabled, clicking a box does not tick it.
    clickBox(1);
    EXPECT_TRUE(ticked().empty());

    // The lowercase form is refused, because the check is case-sensitive.
    enterPassword("korvu");   // exact case
    EXPECT_EQ(lastMessage(), "Password Invalid. Can Not Allow changes");
    EXPECT_EQ(shown().back().title, "Passwrod");
    EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
    EXPECT_FALSE(get("Frame2")->isEnabled());

    enterPassword(kPassword);
    // The right password adds no message, so the count stays at the one error shown earlier.
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_TRUE(get("Frame2")->isEnabled());
    EXPECT_TRUE(get("Command1")->isEnabled());
    EXPECT_TRUE(text("Text1").isEmpty());   // not kept after the check
    // Ticking box 4 also ticks box 6, as the next expectation shows.
    clickBox(4);

    enterPassword("wrong");
    EXPECT_EQ(lastMessage(), "Password Invalid. Can Not Allow changes");
    EXPECT_FALSE(get("Frame2")->isEnabled());
    EXPECT_FALSE(get("Command1")->isEnabled());
    // Locking again keeps {4, 6} ticked, and clicks made while locked are ignored.
    EXPECT_EQ(ticked(), (std::set<int>{4, 6}));   // the boxes keep their states
    clickBox(7);
    EXPECT_EQ(ticked(), (std::set<int>{4, 6}));
}

TEST_F(DataDeletion, AClickPassesItsStateOnToTheBoxesThatGoWithIt)
{
    struct Case {
        std::vector<int> clicks;
        std::set<int> expected;
    };
    // Ticking 1 ticks 2, 5 and 6; ticking 2 or 3 ticks 5 and 6; ticking 4 ticks 6; ticking 7 ticks
    // 8. Un-ticking passes on in the same way: for the clicks {1, 3, 3}, 1 gives {1, 2, 5, 6}, 3
    // adds 3, and the second 3 clears 3, 5 and 6, leaving {1, 2}.
    const Case cases[] = {
        {{1}, {1, 2, 5, 6}},
        {{1, 1}, {}},
        {{2}, {2, 5, 6}},
        {{3}, {3, 5, 6}},
        {{4}, {4, 6}},
        {{7}, {7, 8}},
        {{5}, {5}},
        {{6}, {6}},   // no statement of its own: its tooltip points to the rent accounts
        {{8}, {8}},
        {{9}, {9}},
        {{10}, {10}},
        {{1, 3, 3}, {1, 2}},        // un-ticking passes on even with Check1 still ticked
        {{4, 1, 1}, {4}},
        {{8, 7, 7}, {}},
        {{2, 1}, {1, 2, 5, 6}},
        {{5, 2, 2}, {}},
        {{9, 10, 3, 9}, {3, 5, 6, 10}},
    };
    open();
    // Box 6 has no deletion of its own, and its tooltip names "Delete Rent Accounts" instead.
    EXPECT_TRUE(box(6)->toolTip().contains("\"Delete Rent Accounts\"")) << qPrintable(box(6)->toolTip());
    for (const Case& c : cases) {
        // The screen is reopened for each case, so every click sequence starts with all boxes
        // clear.
        open();
        enterPassword(kPassword);
        QString trace = "clicks";
        for (int n : c.clicks) {
            clickBox(n);
            trace += QString(" %1").arg(n);
        }
        SCOPED_TRACE(qPrintable(trace));
        EXPECT_EQ(ticked(), c.expected);
    }
}

TEST_F(DataDeletion, EachBoxEmptiesItsTablesAndNoneTouchesAllotmentsSettingsOrTheSummary)
{
    struct Case {
        int box;
        QStringList changed;   // the counts that differ from the seeded ones after applying that box alone
    };
    const QString seeded = "Types=2 Locations=2 Residents=1 RoomAllot=1 MonthRec=2 Investors=1 ExpHead=1 "
                           "Expenses=1 Persons=1 PersonalAcc=1 Info=5 HSummary=0 balance=30";
    // Box 1 empties Types, yet the count is 1 because the id-0 row is put back; box 6 changes
    // nothing; box 10 empties Persons, so the balance sum becomes empty.
    const Case cases[] = {
        {1, {"Types=1"}},   // the sentinel comes back
        {2, {"Locations=1"}},
        {3, {"Residents=0"}},
        {4, {"Investors=0"}},
        {5, {"MonthRec=0"}},   // bills included
        {6, {}},               // bills go with the rent accounts
        {7, {"ExpHead=0"}},
        {8, {"Expenses=0"}},
        {9, {"PersonalAcc=0", "balance=0"}},
        {10, {"Persons=0", "balance="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Resets every table the boxes touch, keeping the id-0 rows of Types and Locations, and
        // leaves Info and HSummary as they are.
        for (const char* table : {"Types where TID<>0", "Locations where LID<>0", "Residents", "RoomAllot", "MonthRec",
                                  "Investors", "ExpHead", "Expenses", "Persons", "PersonalAcc"})
            t.exec(QString("delete from %1").arg(table));
        seed();
        ASSERT_EQ(counts(), seeded);
        open();
        enterPassword(kPassword);
        // setChecked bypasses the click handler, so the boxes it would pass its state on to stay
        // clear.
        box(c.box)->setChecked(true);   // that box alone, without the boxes it passes on to
        apply();
        EXPECT_EQ(lastMessage(), "Task completed successfully");
        // Starts from the seeded tokens and replaces each one by its table name; for box 9,
        // "PersonalAcc=1" becomes "PersonalAcc=0" and "balance=30" becomes "balance=0".
        QStringList expected = seeded.split(' ');
        for (const QString& change : c.changed)
            for (QString& count : expected)
                if (count.section('=', 0, 0) == change.section('=', 0, 0))
                    count = change;
        EXPECT_EQ(counts(), expected.join(' '));
    }
}

TEST_F(DataDeletion, TypesAndRoomsDeletedLeaveTheTwoSentinels)
{
    seed();
    t.exec("insert into Types values (2,'Room')");
    open();
    enterPassword(kPassword);
    clickBox(1);
    apply();
    ASSERT_GE(shown().size(), 2u);
    // The question is the second-to-last message and the success report is the last.
    const Message& question = shown()[shown().size() - 2];
    EXPECT_EQ(question.text, "Do you want to delete records in the selected tables?");
    EXPECT_EQ(question.title, "Delete");
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MsgAnswer::No);
    EXPECT_EQ(lastMessage(), "Task completed successfully");
    EXPECT_EQ(shown().back().title, "Data Changes");
    EXPECT_EQ(shown().back().icon, MsgIcon::Information);
    // Only the id-0 row of Types remains.
    EXPECT_EQ(t.scalar("select group_concat(TID || ' ' || TypeName) from Types").toString(), "0 Empty Record");
    // Only the id-0 row of Locations remains; TID, RID, Monthly and Yearly are joined without
    // separators.
    EXPECT_EQ(t.scalar("select group_concat(LID || ' ' || LName || ' ' || TID || RID || Monthly || Yearly) "
                       "from Locations").toString(),
              "0 No Location 000.00.0");
    // Ticking box 1 also ticked box 5, so MonthRec is emptied, while Residents, whose box 3 stayed
    // clear, keeps its row.
    EXPECT_EQ(t.scalar("select count(*) from MonthRec").toInt(), 0);
    EXPECT_EQ(t.scalar("select count(*) from Residents").toInt(), 1);
    EXPECT_EQ(ticked(), (std::set<int>{1, 2, 5, 6}));   // kept for another apply
}

TEST_F(DataDeletion, NoToTheQuestionDeletesNothing)
{
    seed();
    const QString before = counts();
    open();
    enterPassword(kPassword);
    clickBox(1);
    // No answer is queued, so the default No applies; the question is the last message and nothing
    // changes.
    click("Command1");   // the default answer, No
    EXPECT_EQ(lastMessage(), "Do you want to delete records in the selected tables?");
    EXPECT_EQ(counts(), before);
}

TEST_F(DataDeletion, NoBoxTickedStillCompactsAndReportsSuccess)
{
    seed();
    bloat();
    const QString before = counts();
    const ino_t file = InodeOf(database());
    open();
    enterPassword(kPassword);
    apply();
    EXPECT_EQ(lastMessage(), "Task completed successfully");
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(t.scalar("PRAGMA freelist_count").toInt(), 0);
    // A different inode shows that compaction replaced the file even though no box was ticked.
    EXPECT_NE(InodeOf(database()), file);
    // No work file is left in the database folder.
    EXPECT_EQ(NamesIn(t.app().databaseFolder()), QStringList{"VezirAziv.accdb"});
}

TEST_F(DataDeletion, AStatementFailingMidwayLeavesEveryTableAsItWasAndDoesNotCompact)
{
    seed();
    bloat();
    // A trigger that aborts any delete from Residents.
    t.exec("create trigger KeepRenters before delete on Residents begin select raise(abort, 'renters are kept'); end");
    const QString before = counts();
    const ino_t file = InodeOf(database());
    open();
    enterPassword(kPassword);
    // Deletes from other tables run before Residents fails, so equal counts afterwards show they
    // were all undone together.
    for (int n : {1, 3, 4, 7, 9, 10})   // Types, Locations and MonthRec go before Residents fails
        clickBox(n);
    apply();
    EXPECT_TRUE(lastMessage().contains("renters are kept")) << qPrintable(lastMessage());
    EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
    for (const Message& m : shown())
        EXPECT_NE(m.text, "Task completed successfully");
    EXPECT_EQ(counts(), before);
    // The same inode and a still-long free list show the compaction was skipped, and no work file
    // was made.
    EXPECT_EQ(InodeOf(database()), file);
    EXPECT_GT(t.scalar("PRAGMA freelist_count").toInt(), 100);
    EXPECT_FALSE(QFileInfo::exists(rep()));
    t.exec("insert into Types values (9,'Stall')");   // no transaction left open
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 3);
}

TEST_F(DataDeletion, ALeftoverWorkFileDoesNotBlock)
{
    seed();
    {
        QFile leftover(rep());
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        // The leftover file is not a database; compaction must go ahead regardless.
        leftover.write("half of an earlier compaction");
    }
    const ino_t file = InodeOf(database());
    open();
    enterPassword(kPassword);
    clickBox(10);
    apply();
    EXPECT_EQ(lastMessage(), "Task completed successfully");
    EXPECT_NE(InodeOf(database()), file);
    EXPECT_EQ(t.scalar("select count(*) from Persons").toInt(), 0);
    EXPECT_EQ(NamesIn(t.app().databaseFolder()), QStringList{"VezirAziv.accdb"});
}

TEST_F(DataDeletion, AFolderInTheWayOfTheWorkFileStopsOnlyTheCompaction)
{
    seed();
    bloat();
    // A non-empty directory at the work file's path blocks the compaction but not the deletion.
    QDir(t.app().databaseFolder()).mkpath("REP.accdb/inside");
    const ino_t file = InodeOf(database());
    open();
    enterPassword(kPassword);
    clickBox(10);
    apply();
    EXPECT_EQ(shown().back().title, "Data Changes");
    EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
    EXPECT_TRUE(lastMessage().startsWith("The records were deleted, but the database could not be compacted: "));
    EXPECT_TRUE(lastMessage().contains("REP.accdb")) << qPrintable(lastMessage());
    EXPECT_NE(lastMessage(), "Task completed successfully");
    // The inode is the same, so the file was never replaced, and it still passes its check.
    EXPECT_EQ(InodeOf(database()), file);   // the same file, not compacted
    EXPECT_EQ(t.scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(t.scalar("select count(*) from Persons").toInt(), 0);   // the deletion itself stands
    EXPECT_EQ(t.scalar("select count(*) from Residents").toInt(), 1);
    t.exec("insert into Types values (9,'Stall')");
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=9").toString(), "Stall");
}

TEST_F(DataDeletion, OpenScreensReadAndWriteAfterTheCompaction)
{
    seed();
    bloat();
    // A second screen is open on the same app while the compaction runs.
    DataChng manage(t.app());
    manage.show();
    open();
    enterPassword(kPassword);
    clickBox(7);
    apply();
    ASSERT_EQ(lastMessage(), "Task completed successfully");
    ASSERT_EQ(t.scalar("PRAGMA freelist_count").toInt(), 0);

    // A statement entered on that other screen reaches the compacted database.
    manage.findChild<QLineEdit*>("Text9")->setText("insert into ExpHead values (3,'Cleaning')");
    answer(MsgAnswer::Yes);
    manage.findChild<QAbstractButton*>("Command888")->click();
    EXPECT_EQ(lastMessage(), "Tast Completed");
    EXPECT_EQ(t.scalar("select HName from ExpHead").toString(), "Cleaning");

    apply();   // and the same screen applies again on the reopened connection
    EXPECT_EQ(lastMessage(), "Task completed successfully");
    EXPECT_EQ(t.scalar("select count(*) from ExpHead").toInt(), 0);
}

// The work file goes beside the real database file, whatever folder the
// caller names: the rename that ends the compaction never crosses file systems.
TEST(Compaction, TheWorkFileIsMadeBesideTheRealDatabase)
{
    // /dev/shm serves as a second file system; without it the test is skipped.
    if (!QFileInfo("/dev/shm").isDir())
        GTEST_SKIP() << "no second file system";
    TestApp t;
    t.exec("insert into Types values (5,'Kiosk')");
    QTemporaryDir elsewhere("/dev/shm/tenora-XXXXXX");
    const ino_t file = InodeOf(t.app().databasePath());
    // The work path given lies on the other file system; the compaction still makes its work file
    // beside the real database.
    t.db().compact(elsewhere.filePath("REP.accdb"));
    EXPECT_TRUE(t.db().isOpen());
    EXPECT_NE(InodeOf(t.app().databasePath()), file);
    // Nothing is left in either folder, and the data survives with a new inode.
    EXPECT_TRUE(NamesIn(elsewhere.path()).isEmpty());
    EXPECT_EQ(NamesIn(t.app().databaseFolder()), QStringList{"VezirAziv.accdb"});
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=5").toString(), "Kiosk");
    t.exec("insert into Types values (6,'Stall')");
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 3);
}

// A program folder whose database is a link to the real file elsewhere.
TEST(Compaction, ThroughASymbolicLinkTheLinkStaysAndTheRealFileIsCompacted)
{
    TestApp t;
    QTemporaryDir elsewhere;
    const QString link = t.app().databasePath();
    const QString real = elsewhere.filePath("Books.accdb");
    t.db().close();
    ASSERT_TRUE(QFile::rename(link, real));
    // The program's database path becomes a symbolic link to the moved file.
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(t.db().reopen());
    t.exec("insert into Types values (5,'Kiosk')");
    t.exec("create table Scratch (b blob)");
    t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<100) "
           "insert into Scratch select zeroblob(4000) from n");
    t.exec("drop table Scratch");
    // Restricting the real file to 0600 lets the test check that compaction keeps the mode.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0600), 0);
    DatabaseLock lock;
    ASSERT_TRUE(lock.acquire(link));
    // The lock is taken through the link and handed to the database.
    t.db().setLock(&lock);

    t.db().compact(t.app().databaseFolder() + "/REP.accdb");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(ScalarIn(real, "PRAGMA freelist_count").toInt(), 0);
    EXPECT_EQ(ModeOf(real), 0600);
    // Beside the real file there is only the file itself and its lock.
    EXPECT_EQ(NamesIn(elsewhere.path()), QStringList({"Books.accdb", "Books.accdb.lock"}));
    EXPECT_EQ(NamesIn(t.app().databaseFolder()), QStringList{"VezirAziv.accdb"});
    t.exec("insert into Types values (6,'Stall')");   // later saves reach the real file
    t.db().close();
    EXPECT_EQ(ScalarIn(real, "select TypeName from Types where TID=6").toString(), "Stall");
    // The lock went with the new file: a second program is still refused.
    DatabaseLock second;
    // A second lock on the real file is refused, so the lock now covers the new file.
    EXPECT_FALSE(second.acquire(real));
    // Clears the pointer handed over above before the lock goes out of scope.
    t.db().setLock(nullptr);
}

// A backup put back by hand while the program runs is not overwritten by the
// data the program had open; neither is lost.
TEST(Compaction, AFileSwappedInDuringTheRunIsLeftAloneAndBothAreKept)
{
    TestApp t;
    t.exec("insert into Types values (5,'Open in the program')");
    QTemporaryDir elsewhere;
    const QString restored = elsewhere.filePath("restored.accdb");
    ASSERT_TRUE(QFile::copy(t.app().databasePath(), restored));
    {
        // A separate scope closes this connection before the file is moved.
        Database other;
        ASSERT_TRUE(other.open(restored));
        other.exec("update Types set TypeName='Put back' where TID=5");
    }
    // std::rename puts the restored file at the database path, which gives that path a new inode.
    ASSERT_EQ(std::rename(QFile::encodeName(restored).constData(),
                          QFile::encodeName(t.app().databasePath()).constData()), 0);
    const ino_t swapped = InodeOf(t.app().databasePath());
    // The compaction must throw DbError rather than report success.
    try {
        t.db().compact(t.app().databaseFolder() + "/REP.accdb");
        ADD_FAILURE() << "the compaction was reported done";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.description().contains("the database file was moved or deleted while the program ran"))
            << qPrintable(e.description());
    }
    // The restored file stays in place with its own data, while the data the program had open is
    // kept in REP.accdb.
    EXPECT_EQ(InodeOf(t.app().databasePath()), swapped);
    EXPECT_EQ(ScalarIn(t.app().databasePath(), "select TypeName from Types where TID=5").toString(), "Put back");
    const QString rep = t.app().databaseFolder() + "/REP.accdb";
    EXPECT_EQ(ScalarIn(rep, "select TypeName from Types where TID=5").toString(), "Open in the program");
    // The program's connection remains open after the refusal.
    EXPECT_TRUE(t.db().isOpen());
}

}  // namespace
