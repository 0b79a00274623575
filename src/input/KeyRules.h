#pragma once

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Key filters of the number fields: each takes the character code of a typed
// key and gives the code to let through, or 0 to swallow the key.
int DigitsOnlyKey(int keyAscii);  // Backspace, Enter, 0-9
int DecimalKey(int keyAscii);     // Backspace, Enter, 0-9 and '.'

// One-line attachers of the keyboard rules. Each installs an event filter
// owned by the widget. A key is filtered by its first typed character; keys
// that type nothing (arrows, Delete, Tab, Home, End...) are never filtered.
// The filter runs before the Enter test, whatever order the rules were
// attached in, and the Enter rule acts on Enter and swallows it.
namespace KeyRule {

void digitsOnly(QLineEdit* field);
void decimal(QLineEdit* field);
// Every typed key is swallowed (after any Enter rule); choosing from a list
// and keys that type nothing still work.
void noTyping(QWidget* field);

// Enter moves the focus to the next control in tab order.
void enterToNext(QWidget* field);
// Enter puts the focus on target.
void enterToControl(QWidget* field, QWidget* target);
// Enter runs action.
void enterActs(QWidget* field, std::function<void()> action);

// Enter or Space clicks the button; other keys keep their usual meaning.
void buttonKeys(QAbstractButton* button);

// Getting the focus selects the whole text, so typing replaces it.
void selectAllOnFocus(QLineEdit* field);

// Read-only at once; a double click makes it editable until it loses the
// focus.
void lockedKeyField(QLineEdit* field);

}  // namespace KeyRule
