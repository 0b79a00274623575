#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QMdiArea;

enum class ScreenKind {
    Child,    // a maximized child window of the main window
    Window,   // an ordinary window of its own
};

// How a screen is brought up: a tab to select (Screen::selectTab) and, when
// it is not open yet, whether it comes up modal.
struct OpenHow {
    int tab = -1;
    bool modal = false;
};

// What a shell screen may ask of the main window.
struct ShellActions {
    std::function<bool(const QString&)> available;            // a screen of that name exists
    std::function<void(const QString&, const OpenHow&)> open;  // opens it once, brings it to the front
    std::function<void()> endProgram;
};

// The screens of the program by name: each is made on first opening, exists
// once, and is brought to the front when opened again. A closed screen is
// made afresh on the next opening.
class ScreenRegistry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*()>;

    ScreenRegistry(QMdiArea* area, QWidget* owner);

    void add(const QString& name, ScreenKind kind, Factory make);
    bool has(const QString& name) const { return entries_.contains(name); }
    // Every name added, in alphabetical order.
    QStringList names() const;
    // The open screen of that name, or null.
    QWidget* find(const QString& name) const;
    // Null for a name never added; the factory's failures reach the caller.
    QWidget* open(const QString& name, const OpenHow& how = {});
    void close(const QString& name);
    void closeAll();

signals:
    void changed();

private:
    struct Entry {
        ScreenKind kind;
        Factory make;
        QPointer<QWidget> screen;
    };
    QMdiArea* area_;
    QWidget* owner_;
    QHash<QString, Entry> entries_;
};
