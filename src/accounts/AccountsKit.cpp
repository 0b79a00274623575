/*
 * Runs a callback whenever a widget loses focus, by parenting an event-filter object to that
 * widget, and removes every such filter beneath a screen in one call.
 */
#include "accounts/AccountsKit.h"

#include "data/AppContext.h"
#include "data/SqlDialect.h"
#include "input/DateEntrySet.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace {

class FocusOutWatch : public QObject {
    Q_OBJECT
public:
    // Parented to the field, so the watch is deleted along with it.
    FocusOutWatch(QWidget* field, std::function<void()> action) : QObject(field), action_(std::move(action))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            action_();
        // Returning false lets the field still handle its own focus-out.
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void onFocusOut(QWidget* field, std::function<void()> action)
{
    new FocusOutWatch(field, std::move(action));
}

void stopFocusOutHandlers(QWidget* screen)
{
    // findChildren searches recursively, so watches on nested fields are removed too.
    const QList<FocusOutWatch*> watches = screen->findChildren<FocusOutWatch*>();
    qDeleteAll(watches);
}

#include "AccountsKit.moc"
