#pragma once

#include <QString>

#include <initializer_list>

class FlexGrid;
class QFrame;
class QGridLayout;
class QLabel;
class QWidget;
class WanButtonPNG;

// The line under a ledger: a hint at its left, the balance's caption and its
// value on the balance bar at its right.
struct BalanceLine {
    QLabel* hint = nullptr;
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
};

// Makes the labels of a balance line in `parent`; the value shows "0.00" and
// is announced with the caption.
BalanceLine makeBalanceLine(const char* hintName, const QString& hint, const char* captionName,
                            const QString& caption, const char* valueName, QWidget* parent);

// Lays out the frame of a ledger screen: the title band, the entry rows with
// the buttons in a column at their right, the ledger grid, and under it the
// balance line when there is one. The frame is centred across the screen and
// at most 15000 twips wide.
void layLedgerFrame(QWidget* screen, QFrame* frame, QLabel* title, QGridLayout* entry,
                    std::initializer_list<WanButtonPNG*> buttons, FlexGrid* grid, const BalanceLine* balance = nullptr);
