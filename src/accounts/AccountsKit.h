#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class AppContext;
class DateEntrySet;
class QWidget;

// Pieces the general-accounts screens share.

// The pattern of a search inside names, "like" + this: the text between two
// '%' with its own '%', '_' and quotes taken literally.
QString NameContains(const QString& text);

// Runs `action` each time `field` loses the focus.
void onFocusOut(QWidget* field, std::function<void()> action);
