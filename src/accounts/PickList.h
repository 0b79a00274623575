#pragma once

#include <QFrame>
#include <QString>

#include <functional>
#include <initializer_list>

class AppContext;
class FlexGrid;
class QLabel;

// The hidden list a lookup opens when several records match: a captioned
// frame with a grid. Enter picks the highlighted row (its column 1, the
// number), Esc hides the list.
class PickList : public QFrame {
    Q_OBJECT
public:
    // `frameName` and `gridName` are the object names (Frame6, MSH).
    PickList(AppContext& app, const char* frameName, const char* gridName, const QString& caption,
             QWidget* parent = nullptr);

    // Fills the grid from `sql`, sets the widths, shows the list and focuses
    // the grid.
    void open(const QString& sql, std::initializer_list<int> widths, std::initializer_list<int> leftAligned = {});
    // Called with the number of the row picked by Enter, after the list hides.
    void onPick(std::function<void(const QString&)> picked) { picked_ = std::move(picked); }

    FlexGrid* grid() const { return grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& app_;
    QLabel* caption_;
    FlexGrid* grid_;
    std::function<void(const QString&)> picked_;
};
