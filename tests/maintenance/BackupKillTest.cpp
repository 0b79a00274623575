// A backup killed part-way through a large database damages nothing.
#include "MaintenanceFiles.h"
#include "TestApp.h"
#include "data/DbError.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts Database::backupTo(target) of `database` in a child process.
pid_t StartBackup(const QString& database, const QString& target)
{
    const pid_t child = ::fork();
    if (child == 0) {
        Database db;
        int code = 1;
        if (db.open(database)) {
            try {
                db.backupTo(target);
                code = 0;
            } catch (const DbError&) {
                code = 2;
            }
        }
        ::_exit(code);
    }
    return child;
}

QStringList Parts(const QString& folder)
{
    return QDir(folder).entryList({"*.part*"}, QDir::Files | QDir::Hidden | QDir::System);
}

TEST(BackupKilled, NeitherTheDatabaseNorAnEarlierBackupIsDamagedAndNoDatedFileIsHalfWritten)
{
    TestApp t;
    // About 60 MB, so that the copy takes long enough to be cut.
    t.exec("create table Filler (b blob)");
    t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<15000) "
           "insert into Filler select zeroblob(4000) from n");
    t.exec("insert into Types values (5,'Kiosk')");
    ASSERT_GT(QFileInfo(t.app().databasePath()).size(), 50 * 1024 * 1024);

    QTemporaryDir backups;
    const QString earlier = backups.filePath("09-Dec-2026.accdb");
    const QString today = backups.filePath("10-Dec-2026.accdb");
    t.db().backupTo(earlier);

    // How long a whole copy takes here, to kill the next ones inside it.
    QElapsedTimer clock;
    clock.start();
    t.db().backupTo(today);
    const qint64 whole = std::max<qint64>(clock.elapsed(), 20);
    ASSERT_TRUE(QFile::remove(today));

    t.exec("update Types set TypeName='Booth' where TID=5");   // the working file moves on
    int cutShort = 0;
    for (const double share : {0.05, 0.2, 0.4, 0.6, 0.8}) {
        SCOPED_TRACE(share);
        const pid_t child = StartBackup(t.app().databasePath(), today);
        ASSERT_GT(child, 0);
        ::usleep(useconds_t(double(whole) * share * 1000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && !Parts(backups.path()).isEmpty())
            ++cutShort;   // killed inside the copy

        EXPECT_EQ(t.scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(t.scalar("select TypeName from Types where TID=5").toString(), "Booth");
        EXPECT_EQ(IntegrityOf(earlier), "ok");
        EXPECT_EQ(ScalarIn(earlier, "select TypeName from Types where TID=5").toString(), "Kiosk");
        // A dated file is there only when the copy was whole.
        if (QFileInfo::exists(today)) {
            EXPECT_EQ(IntegrityOf(today), "ok");
            EXPECT_EQ(ScalarIn(today, "select TypeName from Types where TID=5").toString(), "Booth");
            QFile::remove(today);
        }
        QStringList names = NamesIn(backups.path());
        for (const QString& part : Parts(backups.path()))
            names.removeAll(part);   // only the hidden temporary may be left
        EXPECT_EQ(names, QStringList{"09-Dec-2026.accdb"});
    }
    EXPECT_GT(cutShort, 0) << "no copy was killed while it ran";

    // The next backup into the folder clears what the killed ones left.
    t.db().backupTo(today);
    EXPECT_EQ(NamesIn(backups.path()), (QStringList{"09-Dec-2026.accdb", "10-Dec-2026.accdb"}));
    EXPECT_EQ(IntegrityOf(today), "ok");
}

}  // namespace
