/*
 * Factories for the screens' widgets, each named through named() and sized or placed in twips via
 * TwipsToPixels. labelFor ties captions to their fields, setting the field's accessible name or
 * description from the cleaned caption text. nameForAssistiveTech later fills in any names still
 * missing. Text lines keep their full point size and text as properties, so setTextLine can refit
 * them whenever their width changes.
 */
#include "screenkit/Controls.h"

#include "data/Twips.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QLabel* makeCaption(const char* name, const QString& text, QWidget* parent, bool bold)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPointFont(label, House::captionPoints, bold);
    return label;
}

QLineEdit* makeBox(const char* name, QWidget* parent)
{
    return named(new QLineEdit(parent), name);
}

QLineEdit* makePasswordBox(const char* name, QWidget* parent)
{
    QLineEdit* box = makeBox(name, parent);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

WanButtonPNG* makeButton(const char* name, const QString& caption, QWidget* parent)
{
    return named(new WanButtonPNG(caption, parent), name);
}

WanButtonPNG* makePictureButton(const char* name, const QString& caption, QStyle::StandardPixmap picture,
                                const QString& tip, QWidget* parent)
{
    WanButtonPNG* b = makeButton(name, caption, parent);
    // With no parent, the button's own style supplies the icon, which is drawn at 20 by 20.
    const QStyle* style = parent ? parent->style() : b->style();
    b->setPicture(style->standardIcon(picture).pixmap(20, 20));
    b->setToolTip(tip);
    // A picture-only button would otherwise have no name to announce, so the tip serves as its
    // name.
    if (caption.isEmpty())
        b->setAccessibleName(tip);
    return b;
}

namespace {

struct ActionLook {
    QStyle::StandardPixmap picture;
    const char* tip;
};

ActionLook lookOf(Action action)
{
    switch (action) {
    case Action::Save: return {QStyle::SP_DialogSaveButton, "Save"};
    case Action::Clear: return {QStyle::SP_DialogResetButton, "Clear"};
    case Action::Edit: return {QStyle::SP_ArrowUp, "Update the selected record"};
    case Action::Delete: return {QStyle::SP_TrashIcon, "Delete"};
    case Action::Report: return {QStyle::SP_FileDialogDetailedView, "Report"};
    case Action::Search: return {QStyle::SP_FileDialogContentsView, "Show the list"};
    case Action::Refresh: return {QStyle::SP_BrowserReload, "Refresh"};
    case Action::Add: return {QStyle::SP_FileDialogNewFolder, "Add"};
    case Action::Browse: return {QStyle::SP_DirOpenIcon, "Browse"};
    case Action::Run: return {QStyle::SP_MediaPlay, "Run"};
    case Action::Confirm: return {QStyle::SP_DialogOkButton, "OK"};
    case Action::Close: return {QStyle::SP_DialogCloseButton, "Close"};
    }
    // This is reached only by a value outside the enum's cases, and gives no standard picture and
    // an empty tip.
    return {QStyle::SP_CustomBase, ""};
}

}  // namespace

WanButtonPNG* makeActionButton(const char* name, Action action, const QString& caption, QWidget* parent,
                               const QString& tip)
{
    const ActionLook look = lookOf(action);
    // An empty tip falls back to the action's own, so passing none gives "Save" for Action::Save.
    return makePictureButton(name, caption, look.picture, tip.isEmpty() ? QString::fromLatin1(look.tip) : tip,
                             parent);
}

QLabel* makeValueField(const char* name, QWidget* parent)
{
    auto* field = named(new QLabel(parent), name);
    field->setFrameShape(QFrame::Panel);
    field->setFrameShadow(QFrame::Sunken);
    // The minimum size of 1800 by 315 twips is converted with the parent's metrics.
    field->setMinimumSize(TwipsToPixels(1800, parent), TwipsToPixels(315, parent));
    return field;
}

QLabel* makeTextLine(const char* name, Qt::Alignment align, int pointSize, bool bold, QWidget* parent)
{
    auto* line = named(new QLabel(parent), name);
    // Absolute: a right-to-left text is not mirrored to the other side.
    line->setAlignment(align | Qt::AlignAbsolute | Qt::AlignVCenter);
    line->setTextFormat(Qt::PlainText);
    setPointFont(line, pointSize, bold);
    // The full size is stored so setTextLine can go back to it before shrinking again.
    line->setProperty("linePoints", pointSize);
    return line;
}

void setTextLine(QLabel* line, const QString& text)
{
    line->setProperty("lineText", text);
    line->setToolTip(text);
    line->setAccessibleName(text);
    QFont font = line->font();
    const int full = line->property("linePoints").toInt();
    // Each call starts from the full size, so a text that fits again after a resize is no longer
    // drawn small. With no stored size, the current size is kept.
    if (full > 0)
        font.setPointSize(full);
    const int room = line->contentsRect().width();
    if (room <= 0) {   // not placed yet: fitted when it is
        line->setFont(font);
        line->setText(text);
        return;
    }
    // The font shrinks one point at a time and never below 8. A 12-point text that first fits at
    // 10 stops there, and one still too wide at 8 is elided.
    while (font.pointSize() > kMinimumLinePoints && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSize(font.pointSize() - 1);
    line->setFont(font);
    line->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
}

void refitTextLine(QLabel* line)
{
    // Only text set through setTextLine is kept in lineText, so text put in with setText is lost
    // here.
    setTextLine(line, line->property("lineText").toString());
}

QLabel* makeTitleBand(const char* name, const QString& text, QWidget* parent)
{
    auto* band = named(new QLabel(text, parent), name);
    band->setAlignment(Qt::AlignCenter);
    setPointFont(band, House::titlePoints, true);
    band->setAutoFillBackground(true);
    QPalette pal = band->palette();
    pal.setColor(QPalette::Window, House::band);
    pal.setColor(QPalette::WindowText, House::bandText);
    band->setPalette(pal);
    return band;
}

void centreFrame(QWidget* screen, QWidget* frame, int maxWidthTwips)
{
    if (maxWidthTwips > 0)
        frame->setMaximumWidth(TwipsToPixels(maxWidthTwips, screen));
    // The new layout is set on screen, so screen must not have one yet.
    auto* root = new QHBoxLayout(screen);
    root->addStretch();
    // Stretch 1 lets a capped frame widen up to its maximum, with the two stretches sharing what
    // is left; stretch 0 keeps the frame at its own width.
    root->addWidget(frame, maxWidthTwips > 0 ? 1 : 0);
    root->addStretch();
}

void placeTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(TwipsToPixels(left, w), TwipsToPixels(top, w), TwipsToPixels(width, w), TwipsToPixels(height, w));
}

QString accessibleCaption(const QString& caption)
{
    QString text = caption;
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    // For example, "&Monthly Rent: " becomes "Monthly Rent: ", then "Monthly Rent:" after
    // trimming, then "Monthly Rent". Only trailing colons are dropped, and every ampersand is
    // removed.
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void labelFor(QLabel* caption, QWidget* field)
{
    caption->setBuddy(field);
    // A label shows a value: read as its own text, described by the caption.
    if (qobject_cast<QLabel*>(field))
        field->setAccessibleDescription(accessibleCaption(caption->text()));
    else
        field->setAccessibleName(accessibleCaption(caption->text()));
}

QLabel* captionedRow(QFormLayout* form, const char* name, const QString& caption, QWidget* field)
{
    QLabel* label = makeCaption(name, caption);
    labelFor(label, field);
    form->addRow(label, field);
    return label;
}

QLabel* captionedRow(QGridLayout* grid, int& row, const char* name, const QString& caption, QWidget* field,
                     Qt::Alignment captionAlign, int span)
{
    QLabel* label = makeCaption(name, caption);
    labelFor(label, field);
    grid->addWidget(label, row, 0, captionAlign);
    grid->addWidget(field, row, 1, 1, span);
    ++row;
    return label;
}

namespace {

bool wantsName(const QWidget* w)
{
    // Boxes, lists, grids and text editors always want a name; a button wants one only when it has
    // no caption to announce.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w))
        return true;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->text().isEmpty();
}

}  // namespace

void nameForAssistiveTech(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        // Label buddies are skipped, because a value label keeps its own text as its name and its
        // caption has gone to the description.
        if (buddy && !qobject_cast<QLabel*>(buddy) && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(accessibleCaption(label->text()));
    }
    // This pass runs after the buddy pass, so a caption's name wins over a tooltip. findChildren
    // reaches every descendant, not just direct children.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->accessibleName().isEmpty() && wantsName(w) && !w->toolTip().isEmpty())
            w->setAccessibleName(accessibleCaption(w->toolTip()));
    }
}
