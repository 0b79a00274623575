#pragma once

#include "data/AppContext.h"

#include <memory>

// The message boxes and file dialogs of the running program; only main()
// makes them, tests hand the context scripted ones.
std::unique_ptr<MessageBoxes> MakeDesktopMessageBoxes();
std::unique_ptr<FileDialogs> MakeDesktopFileDialogs();
