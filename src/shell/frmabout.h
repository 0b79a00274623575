#pragma once

#include <QWidget>

class QLabel;

// The about box.
class frmabout : public QWidget {
    Q_OBJECT
public:
    explicit frmabout(QWidget* parent = nullptr);

    QLabel* Image1;   // picture across the top
    QLabel* Label1;   // "Tenora System"
    QLabel* Label2;   // version line

protected:
    void showEvent(QShowEvent* event) override;
};
