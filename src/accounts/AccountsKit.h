#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class AppContext;
class DateEntrySet;
class QWidget;

// Pieces the general-accounts screens share.

// Runs `action` each time `field` loses the focus.
void onFocusOut(QWidget* field, std::function<void()> action);
// Removes the onFocusOut handlers of every field of `screen`; its destructor
// calls it, before the fields lose the focus to their own destruction.
void stopFocusOutHandlers(QWidget* screen);
