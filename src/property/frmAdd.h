#pragma once

#include "screenkit/ConditionOptions.h"
#include "screenkit/Screen.h"

class ReportRegistry;
class FlexGrid;
class QComboBox;
class QFrame;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class WanButtonPNG;

// "Master Data": location types, rooms/shops, and the vacant and occupied
// locations of each type.
class frmAdd : public Screen {
    Q_OBJECT
public:
    frmAdd(AppContext& app, ReportRegistry& reports, QWidget* parent = nullptr);

    // Empties the boxes, proposes the next type and room numbers and refreshes
    // the vacancy grids.
    void ClearAll();
    // Brings a tab to the front; every way in selects tab 1, "Rooms".
    void selectTab(int index) override;

private:
    void buildTypesTab();
    void buildRoomsTab();
    void buildVacancyTab();
    void attachRules();

    void ShowTypes();
    void ShowRooms();
    void ShowStatus();
    void ShowStatusRooms();

    void saveType();
    void newType();
    void loadType();
    void deleteType();
    void saveRoom();
    void clearRoom();
    void loadRoomByNumber();
    void loadSelectedRoom();
    void deleteRoom();
    void report();

    qint64 chosenType() const;
    qint64 nextTypeId() const;

    ReportRegistry& reports_;

    QTabWidget* SST;            // the three tabs
    // "Room Type"
    QFrame* Frame1;
    QLineEdit* Text1;           // type number, read-only
    QLineEdit* Text3;           // type name
    WanButtonPNG* WanButton1;   // save type
    WanButtonPNG* WanButton3;   // new type
    FlexGrid* MSM;              // types
    WanButtonPNG* WanButton4;   // delete type
    WanButtonPNG* WanButton15;  // load the selected type
    // "Rooms"
    QFrame* Frame2;
    QLineEdit* Text6;           // room number (locked key field)
    QComboBox* Combo1;          // room type: "number      name"
    QLineEdit* Text4;           // room name
    QLineEdit* Text2;           // monthly rent
    QLineEdit* Text5;           // yearly rent
    WanButtonPNG* WanButton6;   // "Save"
    WanButtonPNG* WanButton8;   // "Clear"
    QLineEdit* Text7;           // search by room name
    FlexGrid* MST;              // rooms
    WanButtonPNG* WanButton9;   // delete room
    WanButtonPNG* WanButton16;  // load the selected room
    WanButtonPNG* WanButton2;   // rooms report
    // "Vacant Positions"
    QRadioButton* Option1;      // "Vacant"
    QRadioButton* Option2;      // "Occupied"
    ConditionOptions vacancy_;  // the two options as conditions on RID
    FlexGrid* MSSt;             // types with vacant and occupied counts
    FlexGrid* MSVac;            // locations of the chosen type
    // always visible
    WanButtonPNG* WanButton5;   // "Close"
};
