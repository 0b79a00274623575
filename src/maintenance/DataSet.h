#pragma once

#include "screenkit/Screen.h"

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class WanButtonPNG;

// "Data Setting": chosen kinds of data deleted behind the login password,
// then the database file compacted.
class DataSet : public Screen {
    Q_OBJECT
public:
    // `passwordMatches` tells whether a typed text is the login password.
    DataSet(AppContext& app, std::function<bool(const QString&)> passwordMatches, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void checkPassword();
    // A click on box `n` (1..10) passes its state on to the boxes that go with it.
    void passOn(int n, bool ticked);
    void applyChanges();
    QCheckBox* box(int n) const { return checks_[size_t(n - 1)]; }

    std::function<bool(const QString&)> passwordMatches_;

    QFrame* FrmMn;              // the content, centred
    QGroupBox* Frame1;          // "Security"
    QLabel* Label1;             // "Enter Password"
    QLineEdit* Text1;           // the password, masked
    QGroupBox* Frame2;          // "Tables": the ten boxes
    QCheckBox* Check1;          // "Delete Location Types"
    QCheckBox* Check2;          // "Delete Rooms/Shops"
    QCheckBox* Check3;          // "Delete Renters"
    QCheckBox* Check4;          // "Delete Investors"
    QCheckBox* Check5;          // "Delete Rent Accounts"
    QCheckBox* Check6;          // "Delete E Bill Accounts"
    QCheckBox* Check7;          // "Delete Expenses Heads"
    QCheckBox* Check8;          // "Delete Expense Details"
    QCheckBox* Check9;          // "Delete Personal Accounts"
    QCheckBox* Check10;         // "Delete Persons"
    WanButtonPNG* Command1;     // "Apply Changes"
    WanButtonPNG* Command2;     // "Close"
    std::array<QCheckBox*, 10> checks_{};
};
