#include "frmMD.h"

#include "AppContext.h"
#include "DateConerter.h"

#include <QMdiArea>

frmMD::frmMD(AppContext& app, QWidget* parent) : QMainWindow(parent), app_(app), mdi_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMD"));
    setWindowTitle(QStringLiteral("Tenora"));
    setCentralWidget(mdi_);
    app_.monthDays = InitMonthDays();
}
