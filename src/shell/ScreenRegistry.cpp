/*
 * Maps screen names to factories and keeps at most one live widget per name. Each widget is held
 * by QPointer, so a deleted screen reads as null. open makes the screen when find reports none
 * open, places it either as an MDI child or as a top-level window, then brings it to the front.
 * close and closeAll hand open screens to closeScreen.
 */
#include "shell/ScreenRegistry.h"

#include "screenkit/Screen.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ScreenRegistry::ScreenRegistry(QMdiArea* area, QWidget* owner) : QObject(owner), area_(area), owner_(owner)
{
    // Closing the screen in front brings forward the one used before it.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
}

QStringList ScreenRegistry::names() const
{
    // QHash keys come in no fixed order, so they are sorted.
    QStringList out = entries_.keys();
    out.sort();
    return out;
}

void ScreenRegistry::add(const QString& name, ScreenKind kind, Factory make)
{
    // Adding a name again replaces its entry and forgets any screen already made under it.
    entries_.insert(name, Entry{kind, std::move(make), {}});
    emit changed();
}

namespace {

// A closed screen is hidden until its deferred deletion; it counts as gone.
bool isOpen(const QWidget* screen)
{
    if (!screen || screen->isHidden())
        return false;
    // A child screen sits inside a QMdiSubWindow, which can be hidden while the screen itself is
    // not.
    const auto* sub = qobject_cast<const QMdiSubWindow*>(screen->parentWidget());
    return !sub || !sub->isHidden();
}

}  // namespace

QWidget* ScreenRegistry::find(const QString& name) const
{
    const auto it = entries_.constFind(name);
    if (it == entries_.cend() || !isOpen(it->screen))
        return nullptr;
    return it->screen.data();
}

QWidget* ScreenRegistry::open(const QString& name, const OpenHow& how)
{
    const auto it = entries_.constFind(name);
    if (it == entries_.cend())
        return nullptr;
    const ScreenKind kind = it->kind;
    // The kind and the factory are copied so nothing rests on the iterator once make() has run.
    const Factory make = it->make;
    QWidget* screen = find(name);
    const bool fresh = !screen;
    if (fresh) {
        screen = make();
        // operator[] finds the existing entry here, since the name was found above.
        entries_[name].screen = screen;
        if (kind == ScreenKind::Child) {
            addChildScreen(area_, screen);
        } else {
            // A Window screen becomes a top-level window owned by the main window and deletes
            // itself on close, so its QPointer turns null and the next open makes a fresh one.
            screen->setParent(owner_, screen->windowFlags() | Qt::Window);
            screen->setAttribute(Qt::WA_DeleteOnClose);
            // Modal to the main window only: report previews opened from
            // the screen are windows of their own and stay usable.
            if (how.modal)
                screen->setWindowModality(Qt::WindowModal);
        }
    }
    if (auto* withTabs = qobject_cast<Screen*>(screen); withTabs && how.tab >= 0)
        withTabs->selectTab(how.tab);

    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) {
        // A new or minimized child comes up maximized; one already showing keeps its state.
        if (fresh || sub->isMinimized())
            sub->showMaximized();
        else
            sub->show();
        area_->setActiveSubWindow(sub);
        sub->raise();
    } else {
        if (screen->isMinimized())
            screen->showNormal();
        else
            screen->show();
        screen->raise();
        screen->activateWindow();
    }
    return screen;
}

void ScreenRegistry::close(const QString& name)
{
    if (QWidget* screen = find(name))
        closeScreen(screen);
}

void ScreenRegistry::closeAll()
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // The null check skips screens already deleted; hidden ones still awaiting deletion are
        // passed on.
        if (it->screen)
            closeScreen(it->screen);
    }
}
