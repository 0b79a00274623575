// The buttons of the standard actions: each shows its action's picture and
// tooltip beside the screen's own caption, and is announced by that caption.
#include "input/WanButtonPNG.h"
#include "screenkit/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Renders the style's standard icon for p at 20 by 20 pixels as an image, so a button's picture
// can be compared pixel for pixel with what the screen's style gives.
QImage pictureOf(QStyle::StandardPixmap p, const QWidget& w)
{
    return w.style()->standardIcon(p).pixmap(20, 20).toImage();
}

QString announced(QWidget* w)
{
    // Reads the Name that assistive technology receives for w; the interface is used without a
    // null check, so w must be a widget Qt can describe.
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// One row of the table: what makeActionButton is given (action, caption, optional tip) and what
// the button must then show and announce.
struct ActionCase {
    Action action;
    const char* caption;
    const char* tip;        // given by the screen; null: the action's own
    QStyle::StandardPixmap picture;
    const char* shownTip;
    const char* name;       // what a screen reader announces
};

// The rows show the rule. The caption is kept as given, and the tooltip is the screen's tip or
// else the action's own. The name is the caption without its ampersand ("&Report" is announced
// "Report"), or the tooltip when the caption is empty.
const ActionCase kCases[] = {
    {Action::Save, "Save", nullptr, QStyle::SP_DialogSaveButton, "Save", "Save"},
    {Action::Clear, "Clear", nullptr, QStyle::SP_DialogResetButton, "Clear", "Clear"},
    {Action::Delete, "Delete", nullptr, QStyle::SP_TrashIcon, "Delete", "Delete"},
    {Action::Report, "&Report", nullptr, QStyle::SP_FileDialogDetailedView, "Report", "Report"},
    {Action::Report, "Balance Summary", nullptr, QStyle::SP_FileDialogDetailedView, "Report", "Balance Summary"},
    {Action::Close, "Close", nullptr, QStyle::SP_DialogCloseButton, "Close", "Close"},
    {Action::Search, "Show List", nullptr, QStyle::SP_FileDialogContentsView, "Show the list", "Show List"},
    {Action::Edit, "Edit", nullptr, QStyle::SP_ArrowUp, "Update the selected record", "Edit"},
    // A picture alone is announced by its tooltip.
    {Action::Edit, "", "Edit the selected record", QStyle::SP_ArrowUp, "Edit the selected record",
     "Edit the selected record"},
    {Action::Refresh, "", nullptr, QStyle::SP_BrowserReload, "Refresh", "Refresh"},
    {Action::Add, "", "Add Room/Shop", QStyle::SP_FileDialogNewFolder, "Add Room/Shop", "Add Room/Shop"},
};

}  // namespace

TEST(ActionButtons, ThePictureAndTipComeFromTheActionAndTheCaptionStays)
{
    // Expected pictures are taken from this widget's style, and every button is made inside it.
    QWidget screen;
    for (const ActionCase& c : kCases) {
        SCOPED_TRACE(c.caption);
        WanButtonPNG* b = makeActionButton("Button1", c.action, QString::fromUtf8(c.caption), &screen,
                                           c.tip ? QString::fromUtf8(c.tip) : QString());
        EXPECT_EQ(b->objectName(), "Button1");
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(b->picture().toImage(), pictureOf(c.picture, screen));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.shownTip));
        EXPECT_EQ(announced(b), QString::fromUtf8(c.name));
        // Deleting each button keeps only one child named Button1 under screen at a time.
        delete b;
    }
}

TEST(ActionButtons, EveryActionHasAPictureOfItsOwn)
{
    QWidget screen;
    // All twelve actions, each with the caption "Go", so only the action can make two pictures
    // differ.
    const Action all[] = {Action::Save, Action::Clear, Action::Edit, Action::Delete, Action::Report, Action::Search,
                          Action::Refresh, Action::Add, Action::Browse, Action::Run, Action::Confirm, Action::Close};
    // Pictures of the earlier actions; each new one must match none of them.
    std::vector<QImage> seen;
    for (Action a : all) {
        WanButtonPNG* b = makeActionButton("Button1", a, QStringLiteral("Go"), &screen);
        const QImage picture = b->picture().toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_FALSE(b->toolTip().isEmpty());
        // When a picture repeats, the tooltip names the action in the failure output.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), picture), 0) << b->toolTip().toStdString();
        seen.push_back(picture);
        delete b;
    }
}
