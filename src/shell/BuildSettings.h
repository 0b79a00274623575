#pragma once

#include <QString>

// Values fixed when the program is built.

// The program's major and minor version joined by "." (2.5).
QString VersionText();
// The whole version of the package and of `tenora --version` (2.5.0).
QString PackageVersion();
// The password in force before a password file exists. Never written to disk.
QString FirstRunPassword();
// The maker's web address of the "Lumet" menu.
QString MakerWebsite();
