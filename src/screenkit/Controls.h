#pragma once

#include <QString>
#include <QStyle>

class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class WanButtonPNG;

// The controls of the screens, each made with its object name set. A box,
// list or grid gets its accessible name from the caption beside it
// (labelFor) or from its tooltip; buttons and labels keep their captions.

// Sets the object name and gives the widget back.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A caption in the house font, right-aligned when it stands before a box.
QLabel* makeCaption(const char* name, const QString& text, QWidget* parent = nullptr, bool bold = true);
// A one-line box.
QLineEdit* makeBox(const char* name, QWidget* parent = nullptr);
// A one-line box that masks what is typed.
QLineEdit* makePasswordBox(const char* name, QWidget* parent = nullptr);
// A button with a caption and no picture, for what is not a standard action
// (opening a screen, a day back or forward).
WanButtonPNG* makeButton(const char* name, const QString& caption, QWidget* parent = nullptr);

// The standard actions of the screens; each has its one picture and tooltip.
enum class Action {
    Save,
    Clear,     // empties the entry for a new one
    Edit,      // loads the selected row to be changed
    Delete,
    Report,    // shows or prints a report
    Search,    // lists what the criteria choose
    Refresh,
    Add,       // adds the entry to a list
    Browse,    // chooses a file or folder
    Run,       // carries out the screen's work (execute, apply, generate, back up)
    Confirm,   // OK, log in, change
    Close,
};
// A button of a standard action: the screen's own caption, the action's
// picture, and the action's tooltip unless `tip` is given. A button with a
// caption is announced by it; a picture alone, by its tooltip.
WanButtonPNG* makeActionButton(const char* name, Action action, const QString& caption, QWidget* parent = nullptr,
                               const QString& tip = {});
// A picture button for a screen's own action that is no standard one.
WanButtonPNG* makePictureButton(const char* name, const QString& caption, QStyle::StandardPixmap picture,
                                const QString& tip, QWidget* parent = nullptr);
// A one-line label for a text from the database (a name, an address): it
// keeps the given alignment whatever the direction of its text, and
// setTextLine shrinks a text that does not fit down to kMinimumLinePoints,
// then cuts it with "…", so it never runs out of its box.
QLabel* makeTextLine(const char* name, Qt::Alignment align, int pointSize, bool bold, QWidget* parent = nullptr);
void setTextLine(QLabel* line, const QString& text);
// Fits the line's text again after its box changed size.
void refitTextLine(QLabel* line);
inline constexpr int kMinimumLinePoints = 8;

// A sunken field showing a value from the database (a name, a balance).
QLabel* makeValueField(const char* name, QWidget* parent);

// The coloured band with a screen's heading.
QLabel* makeTitleBand(const char* name, const QString& text, QWidget* parent = nullptr);

// Lays the screen out as its content frame centred across its width: at most
// `maxWidthTwips` wide, or at its own width when that is 0.
void centreFrame(QWidget* screen, QWidget* frame, int maxWidthTwips = 0);

// Places a widget by its position and size in twips, as the screens are drawn.
void placeTwips(QWidget* w, int left, int top, int width, int height);

// Ties a caption to its box: the box is announced by the caption's text
// without its colon, and the caption's mnemonic focuses it. A label showing a
// value (a name, a balance) is announced by its value, the caption being its
// label and description.
void labelFor(QLabel* caption, QWidget* field);

// A caption and its box as one row of a form: the caption made, tied to
// the box (labelFor) and added with it.
QLabel* captionedRow(QFormLayout* form, const char* name, const QString& caption, QWidget* field);
// The same in a grid: the caption in column 0 and the box in column 1 (over
// `span` columns) of row `row`, which then moves on to the next row.
QLabel* captionedRow(QGridLayout* grid, int& row, const char* name, const QString& caption, QWidget* field,
                     Qt::Alignment captionAlign = {}, int span = 1);

// The name a screen reader announces for a caption text ("Monthly Rent:" ->
// "Monthly Rent").
QString accessibleCaption(const QString& caption);

// Gives every box, list, grid and picture button under `root` that has no
// accessible name one: its buddy caption's text, else its tooltip. Value
// labels keep their own text.
void nameForAssistiveTech(QWidget* root);
