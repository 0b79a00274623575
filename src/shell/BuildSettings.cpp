/*
 * Exposes values fixed at build time as QStrings, taken from the TENORA_* macros.
 */
#include "shell/BuildSettings.h"

QString VersionText()
{
    return QStringLiteral("%1.%2").arg(TENORA_VERSION_MAJOR).arg(TENORA_VERSION_MINOR);
}

QString PackageVersion()
{
    return QStringLiteral(TENORA_VERSION);
}

QString FirstRunPassword()
{
    return QStringLiteral(TENORA_FIRST_PASSWORD);
}

QString MakerWebsite()
{
    return QStringLiteral(TENORA_MAKER_WEBSITE);
}
