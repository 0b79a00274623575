#pragma once

#include <QtGlobal>
#include <functional>

class QAbstractButton;
class QEvent;
class QLineEdit;
class QWidget;

// Key filters of the number fields: each takes the character code of a typed
// key and gives the code to let through, or 0 to swallow the key.
// The digits are 0-9 and the Persian and Arabic-Indic digits (DigitValue).
int DigitsOnlyKey(int keyAscii);  // Backspace, Enter, digits
int DecimalKey(int keyAscii);     // Backspace, Enter, digits and '.'

class QString;
// The key a text names: a whole number from 1 up (at most 15 digits, blanks
// around it allowed), or 0 when it names none ("0", "-3", "2.5", "", "12a").
qint64 KeyNumber(const QString& text);

// One-line attachers of the keyboard rules. Each installs an event filter
// owned by the widget. A key is filtered by its first typed character; keys
// that type nothing (arrows, Delete, Tab, Home, End...) are never filtered.
// The filter runs before the Enter test, whatever order the rules were
// attached in, and the Enter rule acts on Enter and swallows it.
namespace KeyRule {

void digitsOnly(QLineEdit* field);
// Digits and one decimal point, typed or pasted.
void decimal(QLineEdit* field);
// An amount: digits, one decimal point and at most two decimals, typed or
// pasted.
void amount(QLineEdit* field);
// Every typed key is swallowed (after any Enter rule), and nothing is pasted
// or dropped into it (Ctrl+V, Shift+Insert, the context menu's Paste, a
// middle click, a drop); choosing from a list and keys that type nothing
// still work. Attach it to a combo box after making the combo editable.
void noTyping(QWidget* field);

// A key number box: only digits, typed or pasted; a paste holding anything
// else is refused whole. Zero is refused where the key is used (KeyNumber).
void keyField(QLineEdit* field);

// Enter moves the focus to the next control in tab order.
void enterToNext(QWidget* field);
// Enter puts the focus on target.
void enterToControl(QWidget* field, QWidget* target);
// Enter runs action.
void enterActs(QWidget* field, std::function<void()> action);

// Runs action each time the user leaves the field (leavesField).
void onLeave(QWidget* field, std::function<void()> action);
// Drops the onLeave actions of every field of `screen`: a screen being torn
// down must not run them as its fields lose the focus.
void stopLeaveActions(QWidget* screen);

// Enter or Space clicks the button; other keys keep their usual meaning.
void buttonKeys(QAbstractButton* button);

// Getting the focus selects the whole text, so typing replaces it.
void selectAllOnFocus(QLineEdit* field);

// Read-only at once; a double click makes it editable until it loses the
// focus.
void lockedKeyField(QLineEdit* field);

}  // namespace KeyRule

// True when the event is the user leaving a field: a focus-out, and not one
// caused by a pop-up (a menu, a message box, a list) or another window.
bool leavesField(const QEvent* event);
