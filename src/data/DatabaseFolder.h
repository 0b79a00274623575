#pragma once

#include <QString>

// Where the books live. Every part of the program, the tools and the tests
// ask here.
//
// A "Database" folder beside the program wins: the build folder, or a copy of
// the program carried on a USB stick with its books. Without one (the program
// installed under /usr/bin), the books are the user's own, in the user's data
// folder: ~/.local/share/Tenora/Database.
QString DatabaseFolderFor(const QString& programFolder);

// The user's own folder for the books (~/.local/share/Tenora/Database).
QString UserDatabaseFolder();

// The database file within a database folder (.../VezirAziv.accdb).
QString DatabaseFileIn(const QString& databaseFolder);

// The empty database delivered with the program, for a first start:
// <program folder>/../share/tenora/VezirAziv.accdb (/usr/share/tenora when
// installed, build/share/tenora in the build folder).
QString DeliveredDatabaseFor(const QString& programFolder);

// A first start with the books in `databaseFolder`: makes the folder and
// copies the program's delivered database there when none is there yet; an
// existing one is never touched. The portable folder beside the program is
// left as it is (a database missing there is reported, not replaced by an
// empty one). Empty when the database is there or was made, otherwise what
// went wrong.
QString MakeFirstDatabase(const QString& programFolder, const QString& databaseFolder);
