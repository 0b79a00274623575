/*
 * Keeps radio buttons paired with condition pieces in the order they were added; piece() walks the
 * pairs and returns the first checked button's piece. The pairs hold raw pointers, so each button
 * must live as long as the object is used.
 */
#include "screenkit/ConditionOptions.h"

#include "screenkit/Controls.h"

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

ConditionOptions ConditionOptions::activeFilter(QWidget* parent)
{
    ConditionOptions options;
    options.add(named(new QRadioButton(QStringLiteral("All"), parent), "Option1"), QStringLiteral(" "));
    options.add(named(new QRadioButton(QStringLiteral("Active Only"), parent), "Option2"),
                QStringLiteral(" and Act=-1"));
    options.add(named(new QRadioButton(QStringLiteral("Non Active"), parent), "Option3"), QStringLiteral(" and Act=0 "));
    // Index 1 is the second option added, Active Only, which is checked as the default.
    options.options()[1]->setChecked(true);
    return options;
}
