#pragma once

#include <QMainWindow>

class AppContext;
class QMdiArea;

// The main window: the frame that holds every screen.
class frmMD : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMD(AppContext& app, QWidget* parent = nullptr);

    QMdiArea* mdi() const { return mdi_; }

private:
    AppContext& app_;
    QMdiArea* mdi_;
};
