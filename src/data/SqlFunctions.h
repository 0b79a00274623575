#pragma once

#include <QString>
#include <QVariant>

// Registers format(), Month(), Year(), Day() and tenora_fail() on the SQLite
// handle of a connection (the QVariant of QSqlDriver::handle()).
bool RegisterSqlFunctions(const QVariant& driverHandle, QString* error);
