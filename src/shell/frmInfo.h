#pragma once

#include "screenkit/Screen.h"

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class WanButtonPNG;

// Business information: name, address, contact, unit price of electricity
// and the monogram picture.
class frmInfo : public Screen {
    Q_OBJECT
public:
    // `changed` runs after the texts or the monogram were saved, so what shows
    // them can show the new ones.
    explicit frmInfo(AppContext& app, std::function<void()> changed = {}, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void save();
    void saveUnitPrice();
    void browseMonogram();
    void showMonogram();

    QFrame* FrmMn;             // content frame, centred
    QLabel* Label8;            // title band "BASIC INFORMATION"
    QLabel* Label1;            // "Business Center Name:"
    QLineEdit* Text1;          // business centre name
    QLabel* Label2;            // "Address:"
    QLineEdit* Text2;          // address
    QLabel* Label3;            // "Contact Information:"
    QLineEdit* Text3;          // contact information
    QLabel* Label4;            // "Electricity Price Per Unit:"
    QLineEdit* Text4;          // electricity price per unit, written on leaving it
    QGroupBox* Frame23;        // "Monogram"
    QLabel* ImgMono;           // the monogram picture
    WanButtonPNG* Command9;    // "Browse..."
    WanButtonPNG* Command111;  // "Save"
    WanButtonPNG* Command555;  // "Close"

    std::function<void()> changed_;
};
