#pragma once

#include <QString>

// In `folder`: deletes "<replacement>.jpg" when present (read-only too), then
// renames every file whose name contains `find` (exact case), replacing each
// occurrence by `replacement`. Returns false when a file could not be
// deleted or renamed.
bool RenameFilesInFolder(const QString& folder, const QString& find, const QString& replacement);
