#pragma once

#include "screenkit/Screen.h"

class QGroupBox;
class QLineEdit;
class WanButtonPNG;

// "Data Base Changes": one statement typed by the user, run as it stands.
class DataChng : public Screen {
    Q_OBJECT
public:
    explicit DataChng(AppContext& app, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void executeSql();

    QGroupBox* frmMn;           // "Data Frame", centred
    QLineEdit* Text9;           // the statement
    WanButtonPNG* Command888;   // "Execute SQL"
    WanButtonPNG* Command2;     // "Close"
};
