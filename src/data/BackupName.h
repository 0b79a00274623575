#pragma once

#include <QDate>
#include <QString>

// The dated name of a copy of the database made on `day`: "dd-MMM-yyyy.accdb".
QString DatedBackupName(const QDate& day);
