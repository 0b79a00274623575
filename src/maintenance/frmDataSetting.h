#pragma once

#include "screenkit/Screen.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class WanButtonPNG;

// "Data Backup": the backup folder and a dated copy of the database in it,
// and a statement box on the "Query" tab.
class frmDataSetting : public Screen {
    Q_OBJECT
public:
    explicit frmDataSetting(AppContext& app, QWidget* parent = nullptr);

    void selectTab(int index) override;

    // The dated name of a backup made on `day`: "dd-MMM-yyyy.accdb".
    static QString BackupName(const QDate& day);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void changeLocation();
    void backup();
    void executeQuery();
    QString storedFolder() const;

    QFrame* Frame2;             // the content, centred
    QTabWidget* SST;            // "Data Location and Backup", "Extra", "Query"
    QGroupBox* Frame7;          // "Set Data Backup Location"
    QLabel* Label3;             // "Present Location:"
    QLabel* Label2;             // the backup folder now set
    WanButtonPNG* Command8;     // "Change Location"
    WanButtonPNG* CmdBackup;    // "Backup database"
    QLabel* Image1;             // decorative picture
    QLabel* Label1;             // "Statement"
    QLineEdit* Text2;           // statement typed by the user
    WanButtonPNG* Command4;     // "Execute"
    WanButtonPNG* Command1;     // "Close"
};
