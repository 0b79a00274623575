#pragma once

#include <QString>

#include <utility>
#include <vector>

class QRadioButton;
class QWidget;

// Option buttons that each stand for one piece of a statement's condition
// ("Vacant" RID=0, "Occupied" RID<>0; "All", "Active Only", "Non Active"):
// the checked one gives its piece.
class ConditionOptions {
public:
    void add(QRadioButton* option, const QString& piece);
    // The piece of the checked option; empty when none is checked.
    QString piece() const;
    std::vector<QRadioButton*> options() const;

    // "All", "Active Only" (checked) and "Non Active" made in `parent` as
    // Option1, Option2 and Option3: conditions on the Act column.
    static ConditionOptions activeFilter(QWidget* parent);

private:
    std::vector<std::pair<QRadioButton*, QString>> options_;
};
