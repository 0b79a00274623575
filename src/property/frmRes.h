#pragma once

#include "screenkit/ConditionOptions.h"
#include "screenkit/Screen.h"

class DateEntrySet;
class FlexGrid;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ReportRegistry;
class WanButtonPNG;

// "Renters": the renters with their pictures, and the rooms/shops allotted to
// the renter loaded from the grid.
class frmRes : public Screen {
    Q_OBJECT
public:
    frmRes(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // Empties the boxes, proposes the next renter number, refills the vacant
    // rooms/shops, disables the allotment and puts the working date into
    // both date sets. The picture, the check box and the options stay.
    void ClearAll();
    // Empties the renter's text boxes.
    void ClearTemp();

private:
    void buildDetails();
    void buildAllotment();
    QWidget* buildRenters();   // the search, the options and MSM
    void attachRules();

    // ---- the renter ----
    void ShowRenters();
    void ShowPicture(qint64 renter);
    void loadRenter();
    void showRowOfCurrentCell(int row);
    void save();
    void deleteRenter();
    void choosePicture();
    qint64 renterNumber() const;

    // ---- the allotment ----
    void SetAllotmentEnabled(bool on);
    void ShowAllotments(qint64 renter);
    void AddFirstRent(qint64 renter, qint64 location, const SolarDate& from);
    void fillVacantLocations(const QString& sql);
    void chooseLocation();
    void refreshAllotment();
    void addAllotment();
    bool locationIsFree(qint64 location, qint64 renter);
    void editAllotment();
    bool allotmentOfShownRenter(int row);
    void deleteAllotment();
    void vacate();

    ReportRegistry& reports_;
    qint64 shownRenter_ = 0;    // whose rooms/shops MSF lists
    qint64 editedLocation_ = 0; // the allotment brought up by cmdEdt; Add stores its changes

    QFrame* FrmMn;              // everything, centred across the screen
    QLabel* Label5;             // "Renters Addition"
    // "Details"
    QGroupBox* Frame1;
    QLineEdit* Text1;           // renter number (locked key field)
    QLineEdit* Text2;           // name
    QLineEdit* Text3;           // address
    QLineEdit* Text4;           // first contact number
    QLineEdit* Text10;          // second contact number
    QLineEdit* Text11;          // third contact number
    QLineEdit* Text5;           // reference number
    QPlainTextEdit* text6;      // remarks, several lines
    DateEntrySet* sinceDate;    // date-entry set 1: with the building since
    PictureBox* Image1;         // the renter's picture; double click to change
    QCheckBox* Check1;          // active, "Active (Yes)" / "Active (No)"
    WanButtonPNG* Command111;   // "Save"
    WanButtonPNG* Command444;   // "Clear"
    WanButtonPNG* Command222;   // "Delete"
    WanButtonPNG* Command333;   // "Report"
    WanButtonPNG* Command555;   // "Close"
    // the renters
    QLabel* Label3;             // "Search by Name:"
    QLineEdit* Text7;           // name search, Enter refills the grid
    ConditionOptions activeFilter_;   // Option1 "All", Option2 "Active Only", Option3 "Non Active", on Act
    FlexGrid* MSM;              // renters
    // "Rooms/Shops Allotment"
    QGroupBox* Frame2;
    QLineEdit* Text9;           // search of the vacant rooms/shops
    QComboBox* Combo1;          // vacant room/shop: "number      name"
    QLineEdit* Text8;           // agreed monthly rent
    DateEntrySet* allottedDate; // date-entry set 2: allotted from
    WanButtonPNG* cmdRef;       // refresh the vacant list and the date
    WanButtonPNG* CmdAdd;       // allot the room/shop (also stores an edit)
    FlexGrid* MSF;              // the renter's rooms/shops
    WanButtonPNG* cmdDel;       // delete the chosen allotment with its first rent
    WanButtonPNG* cmdEdt;       // bring the chosen allotment up for editing
    WanButtonPNG* cmdVac;       // "Vacate"
};
