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

ConditionOptions ConditionOptions::onAct(QRadioButton* all, QRadioButton* activeOnly, QRadioButton* nonActive)
{
    ConditionOptions options;
    options.add(all, QStringLiteral(" "));
    options.add(activeOnly, QStringLiteral(" and Act=-1"));
    options.add(nonActive, QStringLiteral(" and Act=0 "));
    return options;
}
