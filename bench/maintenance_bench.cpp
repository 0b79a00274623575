// One backup or one compaction of a database through the program's own
// routines, for timing under /usr/bin/time against the sqlite3 shell's
// ".backup" and "VACUUM INTO" on the same file (bench/maintenance_bench.sh).
//   maintenance_bench backup  <database> <target>
//   maintenance_bench compact <database>            (compacts the file in place)
//   maintenance_bench generate <database>           (the ten-year building, when missing)
#include "BuildingGenerator.h"
#include "data/Database.h"
#include "data/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() < 3) {
        std::cerr << "usage: maintenance_bench backup|compact|generate <database> [target]\n";
        return 2;
    }
    const QString op = args[1];
    const QString database = args[2];
    if (op == u"generate") {
        if (!QFileInfo::exists(database))
            GenerateBuilding(TENORA_DELIVERED_DB, database.toStdString(), BuildingSize{});
        return 0;
    }
    Database db;
    if (!db.open(database)) {
        std::cerr << db.lastError().toStdString() << "\n";
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    try {
        if (op == u"backup" && args.size() > 3)
            db.backupTo(args[3]);
        else if (op == u"compact")
            db.compact(QFileInfo(database).absoluteDir().filePath(QStringLiteral("REP.accdb")));
        else
            return 2;
    } catch (const DbError& e) {
        std::cerr << e.description().toStdString() << "\n";
        return 1;
    }
    std::cout << op.toStdString() << " " << clock.nsecsElapsed() / 1e6 << " ms\n";
    return 0;
}
