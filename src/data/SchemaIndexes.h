#pragma once

#include <QStringList>

class Database;

// The indexes of the delivered database (resources/schema.sql), each as
// "CREATE INDEX IF NOT EXISTS ...".
const QStringList& DeliveredIndexes();

// Adds to an existing database the delivered indexes it lacks, in one
// transaction; never changes a table or a row. Safe to run at every start.
// An index the file cannot take (a column missing from an old table) is left
// out, so the database still opens. Returns the names of the indexes added.
QStringList AddMissingIndexes(Database& db);
