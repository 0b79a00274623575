// The start-up checks of the database: one program per database, and a file
// that has every table and view of the delivered one and can be written.
#include "data/DatabaseCheck.h"
#include "data/DatabaseLock.h"
#include "TestApp.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DatabaseLock, ASecondHolderIsRefusedUntilTheFirstLets)
{
    QTemporaryDir dir;
    const QString db = dir.path() + "/VezirAziv.accdb";
    DatabaseLock first, second;
    ASSERT_TRUE(first.acquire(db));
    EXPECT_TRUE(QFile::exists(db + ".lock"));
    EXPECT_FALSE(second.acquire(db));
    EXPECT_TRUE(second.problem().contains(db)) << second.problem().toStdString();
    EXPECT_TRUE(second.problem().contains("already open")) << second.problem().toStdString();
    EXPECT_TRUE(second.problem().contains(QString::number(QCoreApplication::applicationPid())));
    first.release();
    EXPECT_TRUE(second.acquire(db));
    EXPECT_FALSE(first.acquire(db));
}

TEST(DatabaseLock, ALockLeftByACrashedProgramIsTakenOver)
{
    QTemporaryDir dir;
    const QString db = dir.path() + "/VezirAziv.accdb";
    // A lock file as QLockFile writes it, of a process that no longer runs.
    QFile left(db + ".lock");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("99999999\ntenora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    DatabaseLock lock;
    EXPECT_TRUE(lock.acquire(db)) << lock.problem().toStdString();
    EXPECT_TRUE(lock.held());
}

TEST(DatabaseCheck, TheDeliveredDatabaseIsFitAndItsListsComeFromTheSchema)
{
    TestApp t;
    EXPECT_EQ(DatabaseProblem(t.db()), "");
    EXPECT_EQ(DeliveredTables().size(), 12);
    EXPECT_TRUE(DeliveredTables().contains("MonthRec"));
    EXPECT_EQ(DeliveredViews().size(), 8);
    EXPECT_TRUE(DeliveredViews().contains("RenterBalance"));
}

TEST(DatabaseCheck, SaysWhatIsWrongWithAnUnfitDatabase)
{
    struct Case {
        const char* name;
        std::function<void(TestApp&)> spoil;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a missing table", [](TestApp& t) { t.exec("drop table ExpHead"); }, "the table ExpHead is missing."},
        {"missing tables and a view",
         [](TestApp& t) {
             t.exec("drop view QStatus");
             t.exec("drop table HSummary");
             t.exec("drop table Investors");
         },
         "the tables Investors, HSummary are missing; the saved query QStatus is missing."},
        {"a missing view", [](TestApp& t) { t.exec("drop view QRentalAcc"); }, "the saved query QRentalAcc is missing."},
        {"a read-only file",
         [](TestApp& t) {
             t.db().close();
             QFile::setPermissions(t.app().databasePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
             ASSERT_TRUE(t.db().reopen());
         },
         "the file is read-only."},
        {"a zero-byte file",
         [](TestApp& t) {
             t.db().close();
             QFile f(t.app().databasePath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.close();
             ASSERT_TRUE(t.db().reopen());
         },
         "it is empty: it holds none of the program's tables."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        c.spoil(t);
        EXPECT_EQ(DatabaseProblem(t.db()), c.says);
    }
}

TEST(DatabaseCheck, TheMessageNamesTheFile)
{
    EXPECT_EQ(UnusableDatabaseMessage("/srv/Database/VezirAziv.accdb", "the file is read-only."),
              "The database /srv/Database/VezirAziv.accdb cannot be used: the file is read-only.");
}
