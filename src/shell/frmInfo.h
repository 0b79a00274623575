#pragma once

#include <QWidget>

class AppContext;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class WanButtonPNG;

// Business information: name, address, contact, unit price of electricity
// and the monogram picture.
class frmInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmInfo(AppContext& app, QWidget* parent = nullptr);

    void Command111_Click();   // Save
    void Command9_Click();     // Browse...
    void Text4_LostFocus();    // unit price written on leaving its box

    QFrame* FrmMn;             // content frame, centred
    QLabel* Label8;            // title band "BASIC INFORMATION"
    QLabel* Label1;            // "Business Center Name:"
    QLineEdit* Text1;          // business centre name
    QLabel* Label2;            // "Address:"
    QLineEdit* Text2;          // address
    QLabel* Label3;            // "Contact Information:"
    QLineEdit* Text3;          // contact information
    QLabel* Label4;            // "Electricity Price Per Unit:"
    QLineEdit* Text4;          // electricity price per unit
    QGroupBox* Frame23;        // "Monogram"
    QLabel* ImgMono;           // the monogram picture
    WanButtonPNG* Command9;    // "Browse..."
    WanButtonPNG* Command111;  // "Save"
    WanButtonPNG* Command555;  // "Close"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowMonogram();

    AppContext& app_;
};
