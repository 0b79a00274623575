#pragma once

#include <QFrame>

#include <functional>

class Database;
class FlexGrid;
class QLabel;
class QLineEdit;

// The list that opens under a lookup box when a typed name start matches
// several rows: Enter picks the highlighted row (its column 1, the key),
// Esc in the list or in the lookup box closes it. Hidden until filled.
class PickList : public QFrame {
    Q_OBJECT
public:
    // `frameName` and `gridName` are the object names of the frame and its grid;
    // `lookupBox` may be null when the screen handles Esc there itself.
    PickList(const char* frameName, const char* gridName, const QString& caption, QLineEdit* lookupBox,
             QWidget* parent);

    // Fills the grid from the statement, sets its widths (twips), shows the
    // frame over its neighbours and puts the focus on the first row.
    void showRows(Database& db, const QString& sql, std::initializer_list<int> widths,
                  std::initializer_list<int> leftAligned = {});
    // What Enter on a row does, with the row's key; the frame is hidden first.
    void setPickAction(std::function<void(const QString& key)> action) { pick_ = std::move(action); }

    QLabel* caption;    // heading of the list
    FlexGrid* grid;     // the matching rows

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* lookupBox_;
    std::function<void(const QString&)> pick_;
};
