#include "shell/ScreenRegistry.h"

#include "screenkit/Screen.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ScreenRegistry::ScreenRegistry(QMdiArea* area, QWidget* owner) : QObject(owner), area_(area), owner_(owner) {}

void ScreenRegistry::add(const QString& name, ScreenKind kind, Factory make)
{
    entries_.insert(name, Entry{kind, std::move(make), {}});
    emit changed();
}

namespace {

// A closed screen is hidden until its deferred deletion; it counts as gone.
bool isOpen(const QWidget* screen)
{
    if (!screen || screen->isHidden())
        return false;
    const auto* sub = qobject_cast<const QMdiSubWindow*>(screen->parentWidget());
    return !sub || !sub->isHidden();
}

// Three quarters of the area, or the screen's own content when that is larger,
// never more than the area.
QSize restoredSize(const QMdiSubWindow* sub, const QWidget* screen, const QSize& area)
{
    QSize content = screen->sizeHint();
    const QRect children = screen->childrenRect();
    content = content.expandedTo(QSize(children.right() + 1, children.bottom() + 1));
    content += sub->size() - sub->contentsRect().size();   // the frame and title bar
    QSize size = content.expandedTo(area * 3 / 4);
    return area.isEmpty() ? size : size.boundedTo(area);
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
    const Factory make = it->make;
    QWidget* screen = find(name);
    const bool fresh = !screen;
    if (fresh) {
        screen = make();
        entries_[name].screen = screen;
        if (kind == ScreenKind::Child) {
            QMdiSubWindow* sub = area_->addSubWindow(screen);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            // Shown maximised; "restored" it keeps a size the screen can be used at.
            sub->resize(restoredSize(sub, screen, area_->viewport()->size()));
        } else {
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
        if (it->screen)
            closeScreen(it->screen);
    }
}
