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
#include <unistd.h>

namespace {

// A database file (any bytes will do for the lock) in `dir`.
QString databaseIn(const QTemporaryDir& dir)
{
    // The content does not matter; the lock only needs the file to exist.
    const QString db = dir.path() + "/VezirAziv.accdb";
    QFile f(db);
    f.open(QIODevice::WriteOnly);
    f.write("books");
    return db;
}

// Truncates any earlier content, so each case starts from exactly the given bytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

TEST(DatabaseLock, ASecondHolderIsRefusedUntilTheFirstLets)
{
    QTemporaryDir dir;
    const QString db = databaseIn(dir);
    DatabaseLock first, second;
    // Acquiring creates a companion file with ".lock" appended to the database path.
    ASSERT_TRUE(first.acquire(db));
    EXPECT_TRUE(QFile::exists(db + ".lock"));
    // A second holder is refused even within the same process. The problem text names the path,
    // says the database is already open and gives the holder's process id.
    EXPECT_FALSE(second.acquire(db));
    EXPECT_TRUE(second.problem().contains(db)) << second.problem().toStdString();
    EXPECT_TRUE(second.problem().contains("already open")) << second.problem().toStdString();
    EXPECT_TRUE(second.problem().contains("in use by process " + QString::number(QCoreApplication::applicationPid())))
        << second.problem().toStdString();
    first.release();
    // After release the second holder gets the lock, and the first cannot take it back while the
    // second holds it.
    EXPECT_TRUE(second.acquire(db));
    EXPECT_FALSE(first.acquire(db));
}

// The file's own lock follows it by any path; a lock file is only a hint.
TEST(DatabaseLock, ASecondProgramByAnyPathIsRefusedAndNoLockFileRefusesAStart)
{
    QTemporaryDir dir, other;
    const QString db = databaseIn(dir);
    const QString symlink = other.path() + "/VezirAziv.accdb";
    // A symbolic link in another folder and a hard link in the same folder give two further paths
    // to the same file.
    ASSERT_TRUE(QFile::link(db, symlink));
    const QString hardLink = dir.path() + "/Copy.accdb";
    ASSERT_EQ(::link(QFile::encodeName(db).constData(), QFile::encodeName(hardLink).constData()), 0);
    {
        DatabaseLock first, bySymlink, byHardLink;
        ASSERT_TRUE(first.acquire(db));
        // Both other paths are refused, so the lock is tied to the file itself and not to the path
        // used to open it.
        EXPECT_FALSE(bySymlink.acquire(symlink));
        EXPECT_TRUE(bySymlink.problem().contains("already open")) << bySymlink.problem().toStdString();
        EXPECT_FALSE(byHardLink.acquire(hardLink));
        first.release();
        EXPECT_TRUE(bySymlink.acquire(symlink));
        // Once the symlink holder has the lock, the original path is refused in turn. Leaving the
        // block destroys all three lock objects.
        EXPECT_FALSE(first.acquire(db));
    }

    struct Case {
        const char* what;
        QByteArray lockFile;
    };
    // None of these lock file contents may stop a start, because no program actually holds the
    // file.
    const Case cases[] = {
        {"an empty lock file", ""},
        {"a damaged one", "\x01\xff garbage"},
        {"one of a program on another computer", "4242\ntenora\nanother-computer\n"},
        {"one naming this very process, copied with the program folder",
         QByteArray::number(QCoreApplication::applicationPid()) + "\ntenora\n" +
             QSysInfo::machineHostName().toUtf8() + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case overwrites the same lock file. The lock from the previous iteration was
        // destroyed at the end of its loop pass, and each new acquire succeeds, so destruction
        // lets the lock go.
        writeFile(db + ".lock", c.lockFile);
        DatabaseLock lock;
        EXPECT_TRUE(lock.acquire(db)) << lock.problem().toStdString();
        EXPECT_TRUE(lock.held());
    }
}

TEST(DatabaseLock, ALockLeftByACrashedProgramIsTakenOver)
{
    QTemporaryDir dir;
    const QString db = databaseIn(dir);
    // A lock file as QLockFile writes it, of a process that no longer runs.
    QFile left(db + ".lock");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // The file gives a process id, a program name and this host's name, each on its own line, with
    // an id that belongs to no running process.
    left.write("99999999\ntenora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    left.close();
    DatabaseLock lock;
    EXPECT_TRUE(lock.acquire(db)) << lock.problem().toStdString();
    EXPECT_TRUE(lock.held());
}

TEST(DatabaseCheck, TheDeliveredDatabaseIsFitAndItsListsComeFromTheSchema)
{
    TestApp t;
    // An empty string means the check found nothing wrong. The lists hold the 12 tables and 8
    // saved queries of the delivered schema.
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
    // Each case spoils a fresh database in one way and expects one message. Several tables are
    // named in one sentence, joined by ", ", and separate findings are joined by "; ".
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
             // The connection is closed before the permissions change and then reopened, so it
             // sees the file as read-only.
             t.db().close();
             QFile::setPermissions(t.app().databasePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
             ASSERT_TRUE(t.db().reopen());
         },
         "the file is read-only."},
        {"a zero-byte file",
         [](TestApp& t) {
             // Truncating leaves a zero-byte file, which SQLite still opens as an empty database.
             // The check then reports that no tables exist, not one missing table after another.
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
        // A new TestApp for each case keeps the spoiling of one case from affecting the next.
        TestApp t;
        c.spoil(t);
        EXPECT_EQ(DatabaseProblem(t.db()), c.says);
    }
}

TEST(DatabaseCheck, TheMessageNamesTheFile)
{
    // The message puts the path and the problem into one sentence: "The database <path> cannot be
    // used: <problem>".
    EXPECT_EQ(UnusableDatabaseMessage("/srv/Database/VezirAziv.accdb", "the file is read-only."),
              "The database /srv/Database/VezirAziv.accdb cannot be used: the file is read-only.");
}
