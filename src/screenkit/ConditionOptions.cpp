#include "screenkit/ConditionOptions.h"

#include <QRadioButton>

void ConditionOptions::add(QRadioButton* option, const QString& piece)
{
    options_.emplace_back(option, piece);
}

QString ConditionOptions::piece() const
{
    for (const auto& [option, piece] : options_) {
        if (option->isChecked())
            return piece;
    }
    return {};
}

std::vector<QRadioButton*> ConditionOptions::options() const
{
    std::vector<QRadioButton*> all;
    for (const auto& entry : options_)
        all.push_back(entry.first);
    return all;
}
