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

// The date of a date-entry set; one that cannot be stored (30 of month 2,
// month 13, year 0) is refused with a message naming it, and gives none.
std::optional<QDate> DateOrRefuse(AppContext& app, const DateEntrySet& set);

// Runs `action` each time `field` loses the focus.
void onFocusOut(QWidget* field, std::function<void()> action);
