#pragma once

#include <QString>
#include <QStringList>

class Database;

// The tables and saved queries (views) of the delivered database, read from
// resources/schema.sql when the program is built.
const QStringList& DeliveredTables();
const QStringList& DeliveredViews();

// Which table or view of the delivered database the open one lacks. Empty
// when it has them all.
QString SchemaProblem(Database& db);

// What keeps the open database from serving the program: not every table or
// view of the delivered one, or a file that cannot be written. Empty when it
// is fit.
QString DatabaseProblem(Database& db);

// The start-up message for a database that cannot be used: it names the
// file and what is wrong.
QString UnusableDatabaseMessage(const QString& databasePath, const QString& problem);
