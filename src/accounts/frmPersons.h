#pragma once

#include "screenkit/Screen.h"

class FlexGrid;
class QFrame;
class QLineEdit;
class ReportRegistry;
class WanButtonPNG;

// "Manage Persons": the persons of the general accounts with their balances.
class frmPersons : public Screen {
    Q_OBJECT
public:
    frmPersons(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // Empties the boxes (the search too, which lists every person) and
    // proposes the next person number.
    void ClearAll();

private:
    void ShowPersons(const QString& text);
    void save();
    void loadSelected();
    void deleteSelected();
    void report();

    ReportRegistry& reports_;

    QFrame* Frame1;             // holds the whole screen, centred
    QLineEdit* Text7;           // person number, locked
    QLineEdit* Text6;           // name
    QLineEdit* Text10;          // address
    QLineEdit* Text11;          // contact
    QLineEdit* Text12;          // registration number
    QLineEdit* Text1;           // position
    WanButtonPNG* WanButton1;   // "Save"
    WanButtonPNG* WanButton2;   // "Clear"
    WanButtonPNG* WanButton6;   // "Edit": loads the selected person
    WanButtonPNG* WanButton3;   // "Delete"
    WanButtonPNG* Command4;     // "&Report"
    WanButtonPNG* WanButton4;   // "Close"
    QLineEdit* Text17;          // search inside names
    FlexGrid* MSSp;             // persons
};
