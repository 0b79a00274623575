#pragma once

#include <QString>

#include <utility>
#include <vector>

class QRadioButton;

// Option buttons that each stand for one piece of a statement's condition
// ("Vacant" RID=0, "Occupied" RID<>0; "All", "Active Only", "Non Active"):
// the checked one gives its piece.
class ConditionOptions {
public:
    void add(QRadioButton* option, const QString& piece);
    // The piece of the checked option; empty when none is checked.
    QString piece() const;
    std::vector<QRadioButton*> options() const;

    // "All", "Active Only", "Non Active" as conditions on the Act column.
    static ConditionOptions onAct(QRadioButton* all, QRadioButton* activeOnly, QRadioButton* nonActive);

private:
    std::vector<std::pair<QRadioButton*, QString>> options_;
};
