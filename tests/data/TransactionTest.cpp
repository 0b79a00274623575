// The transaction guard and the shared connection when another program holds
// the database: failed commits, waiting on a lock, the message shown.
#include "data/AccessRoutines.h"
#include "data/DbError.h"
#include "data/Transaction.h"
#include "TestApp.h"

#include <QCursor>
#include <QGuiApplication>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace {

// A second program's connection to the same file, through the plain C API.
class OtherProgram {
public:
    // Opens its own SQLite handle on the program's database file, so any lock it takes blocks the
    // program's connection the way another process would, and a failure to open throws so no test
    // goes on without the handle.
    explicit OtherProgram(const QString& path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open the second connection");
    }
    // Closing the handle also ends any transaction it still holds, so a test that stops early does
    // not leave the file locked for the next test.
    ~OtherProgram() { sqlite3_close(db_); }

    void exec(const char* sql)
    {
        char* err = nullptr;
        // SQLite allocates the error text, so it is copied into a std::string before sqlite3_free
        // releases it; when SQLite gives no message the text is "?".
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string why = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(why);
        }
    }
    // Reads inside a transaction left open: the file stays share-locked.
    void holdReadTransaction()
    {
        // A plain "begin" takes no lock by itself; the select that follows takes the shared lock,
        // and the handle keeps it until its commit or rollback.
        exec("begin");
        count("select count(*) from Types");
    }
    int count(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        // A statement that yields no row gives -1, which differs from every real count, so such a
        // query fails the test's comparison.
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }

private:
    sqlite3* db_ = nullptr;
};

// The whole message for a statement that cannot get the lock; a failed commit adds more after it,
// so that test checks only that its message starts with this text.
const QString kInUse = "The database is in use by another program. Try again when it is done.";

}  // namespace

// The program's connection waits only briefly for the lock, so the commit fails while the other
// handle still reads, and the test expects the commit to be the step that throws. Afterwards it
// checks that the failed action left nothing behind and that later guarded and unguarded writes
// reach the file.
TEST(Transaction, ACommitBlockedByAReaderIsReportedAndTheNextSaveLandsOnDisk)
{
    TestApp t;
    t.db().setBusyWait(100);
    OtherProgram other(t.app().databasePath());
    other.holdReadTransaction();

    try {
        Transaction tx(t.db());
        t.exec("insert into Types values (5,'Kiosk')");
        t.exec("insert into Types values (6,'Stall')");
        tx.commit();
        FAIL() << "the commit should fail while the other program reads";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.description().startsWith(kInUse)) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains("not saved")) << e.description().toStdString();
    }
    // The connection must be out of a transaction after the failed commit, because the next guard
    // and the plain update below expect to start from that state.
    EXPECT_FALSE(t.db().inTransaction());
    // Ending the other handle's read releases its shared lock, so the writes below can reach the
    // file.
    other.exec("commit");

    {
        Transaction tx(t.db());
        t.exec("insert into Types values (7,'Desk')");
        tx.commit();
    }
    // An update with no guard around it is checked on disk as well.
    t.exec("update Info set Vallu='Sky Plaza' where NBR=1");
    EXPECT_FALSE(t.db().inTransaction());

    // A new, separate handle reads the file, so the counts show what was written to disk and not
    // what the program's connection alone can see.
    OtherProgram reader(t.app().databasePath());
    EXPECT_EQ(reader.count("select count(*) from Types where TID=7"), 1);
    EXPECT_EQ(reader.count("select count(*) from Info where Vallu='Sky Plaza'"), 1);
    // Finding neither row 5 nor row 6 shows that both inserts of the failed action were rolled
    // back, not only the second one.
    EXPECT_EQ(reader.count("select count(*) from Types where TID in (5,6)"), 0) << "the failed action is all undone";
}

// An outer guard is destroyed without commit while its inner guard did commit. Both inserts must
// be gone, and after the lock is released the same nesting must commit normally.
TEST(Transaction, AGuardLeftWhileAnotherProgramReadsRollsBackAndNestedGuardsStillWork)
{
    TestApp t;
    t.db().setBusyWait(100);
    OtherProgram other(t.app().databasePath());
    other.holdReadTransaction();
    {
        Transaction tx(t.db());
        t.exec("insert into Types values (5,'Kiosk')");
        {
            Transaction inner(t.db());
            t.exec("insert into Types values (6,'Stall')");
            inner.commit();   // inside the outer one: nothing reaches the file yet
        }
    }   // left without commit
    EXPECT_FALSE(t.db().inTransaction());
    // Zero rows means the inner guard's commit was undone together with the outer guard.
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID in (5,6)"), 0);
    other.exec("commit");

    {
        Transaction tx(t.db());
        {
            Transaction inner(t.db());
            t.exec("insert into Types values (8,'Booth')");
            inner.commit();
        }
        // Only this outer commit writes to the file; the separate handle below then finds row 8.
        tx.commit();
    }
    OtherProgram reader(t.app().databasePath());
    EXPECT_EQ(reader.count("select count(*) from Types where TID=8"), 1);
}

TEST(BusyDatabase, AStatementThatCannotGetTheLockSaysTheDatabaseIsInUse)
{
    TestApp t;
    t.db().setBusyWait(60);
    OtherProgram other(t.app().databasePath());
    // An exclusive lock blocks reads as well as writes, unlike the shared lock held in the other
    // tests, so the select in this test fails too.
    other.exec("begin exclusive");
    for (const char* sql : {"select TypeName from Types", "insert into Types values (5,'Kiosk')"}) {
        SCOPED_TRACE(sql);
        try {
            // Selects go through select() and other statements through exec(), so the lock error
            // is checked on both paths.
            if (QString(sql).startsWith("select"))
                t.db().select(sql);
            else
                t.exec(sql);
            FAIL() << "expected a failure";
        } catch (const DbError& e) {
            // With no transaction open, the message is exactly the in-use text and has nothing
            // added to it.
            EXPECT_EQ(e.description(), kInUse);
        }
        // The busy cursor must be removed even when the statement throws.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor goes with the statement";
    }
    other.exec("rollback");
    // After the rollback, Types still holds only its one row, so the blocked insert wrote nothing.
    EXPECT_EQ(t.db().select("select count(*) from Types").value(0, 0).toInt(), 1);
}

// The wait is long, and a second thread ends the other handle's read while the main thread is
// blocked in exec. That thread records the override cursor at that moment, and the test then
// checks that the insert went through.
TEST(BusyDatabase, WaitingOnTheLockShowsTheBusyCursorOnceAndTheStatementThenRuns)
{
    TestApp t;
    t.db().setBusyWait(5000);
    OtherProgram other(t.app().databasePath());
    other.holdReadTransaction();
    // -1 stands for "no override cursor". The thread writes the value and the main thread reads it
    // after join.
    std::atomic<int> shapeWhileWaiting{-1};
    // The other program ends its read while our statement waits.
    std::thread releaser([&] {
        // 300 ms is far shorter than the 5000 wait, so the insert is still blocked when this
        // thread looks at the cursor.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const QCursor* c = QGuiApplication::overrideCursor();
        shapeWhileWaiting = c ? int(c->shape()) : -1;
        // This thread alone uses the other handle until join, so the commit does not overlap any
        // use of it from the main thread.
        other.exec("commit");
    });
    t.exec("insert into Types values (5,'Kiosk')");
    releaser.join();
    EXPECT_EQ(shapeWhileWaiting.load(), int(Qt::WaitCursor));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    OtherProgram reader(t.app().databasePath());
    EXPECT_EQ(reader.count("select count(*) from Types where TID=5"), 1);
}
