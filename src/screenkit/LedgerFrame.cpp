/*
 * Builds the shared layout of ledger screens: the balance line under the grid and the arrangement
 * of title, entry rows, button column, grid and balance line inside a centred frame.
 * makeBalanceLine creates the labels, and layLedgerFrame only places widgets it is given, so the
 * balance line must be made first and passed in.
 */
#include "screenkit/LedgerFrame.h"

#include "data/FlexGrid.h"
#include "data/Twips.h"
#include "input/WanButtonPNG.h"
#include "screenkit/Controls.h"
#include "screenkit/HouseLook.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

BalanceLine makeBalanceLine(const char* hintName, const QString& hint, const char* captionName,
                            const QString& caption, const char* valueName, QWidget* parent)
{
    BalanceLine line;
    line.hint = makeCaption(hintName, hint, parent, false);
    line.hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line.caption = named(new QLabel(caption, parent), captionName);
    line.value = named(new QLabel(QStringLiteral("0.00"), parent), valueName);
    line.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelFor(line.caption, line.value);
    // The caption and value share one style: the bar colours plus padding of 30 twips vertically
    // and 90 twips horizontally, converted to pixels for this parent.
    const QString bar = QStringLiteral("background: %1; color: %2; padding: %3px %4px;")
                            .arg(House::balanceBar.name(), House::balanceBarText.name())
                            .arg(TwipsToPixels(30, parent))
                            .arg(TwipsToPixels(90, parent));
    for (QLabel* label : {line.caption, line.value}) {
        label->setStyleSheet(bar);
        setPointFont(label, 12, true);
    }
    return line;
}

void layLedgerFrame(QWidget* screen, QFrame* frame, QLabel* title, QGridLayout* entry,
                    std::initializer_list<WanButtonPNG*> buttons, FlexGrid* grid, const BalanceLine* balance)
{
    // Column 1 of the entry grid takes all spare width.
    entry->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout;
    for (WanButtonPNG* b : buttons)
        column->addWidget(b);
    // The stretch keeps the buttons packed at the top of their column.
    column->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(entry, 1);
    // A fixed 300-twip gap separates the entry rows from the buttons.
    top->addSpacing(TwipsToPixels(300, screen));
    top->addLayout(column);

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(title);
    layout->addLayout(top);
    // The grid's stretch of 1 gives it all spare height.
    layout->addWidget(grid, 1);
    if (balance) {
        auto* line = new QHBoxLayout;
        // The hint's stretch pushes the caption and value to the right edge.
        line->addWidget(balance->hint, 1);
        line->addWidget(balance->caption);
        line->addWidget(balance->value);
        layout->addLayout(line);
    }

    centreFrame(screen, frame, 15000);
}
