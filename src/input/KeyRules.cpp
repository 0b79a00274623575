#include "input/KeyRules.h"

#include "input/NumericText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>

int DigitsOnlyKey(int keyAscii)
{
    if (keyAscii == 8 || keyAscii == 13)
        return keyAscii;
    if (keyAscii > 0 && keyAscii <= 0xFFFF && DigitValue(QChar(char16_t(keyAscii))) >= 0)
        return keyAscii;
    return 0;
}

qint64 KeyNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kAmountDigits)
        return 0;
    qint64 n = 0;
    for (const QChar c : t) {
        const int d = DigitValue(c);
        if (d < 0)
            return 0;
        n = n * 10 + d;
    }
    return n;
}

int DecimalKey(int keyAscii)
{
    return keyAscii == '.' ? keyAscii : DigitsOnlyKey(keyAscii);
}

namespace {

constexpr int enterCode = 13;
constexpr int spaceCode = 32;

// The character code a key types, or -1 for keys that type nothing. Some
// platforms give Tab and Delete a control character as text; they still
// navigate and edit, so they are never filtered.
int typedCode(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return enterCode;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return -1;
    default:
        break;
    }
    const QString text = key->text();
    return text.isEmpty() ? -1 : text.at(0).unicode();
}

// Focus that moves because a menu or a message box popped up or the user
// switched windows is not the field being entered or left.
bool isFieldFocusChange(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// All rules of one field live in one filter, so that their order does not
// depend on the order they were attached in.
class FieldRules final : public QObject {
public:
    explicit FieldRules(QWidget* field) : QObject(field), field_(field)
    {
        field->installEventFilter(this);
    }

    static FieldRules* of(QWidget* field)
    {
        for (QObject* child : field->children()) {
            if (auto* rules = dynamic_cast<FieldRules*>(child))
                return rules;
        }
        return new FieldRules(field);
    }

    std::function<int(int)> filter;
    bool swallowAll = false;
    std::function<void()> onEnter;
    std::function<void()> onClickKey;  // Enter or Space on a button
    std::function<void()> onLeave;
    QLineEdit* selectAllOnFocus = nullptr;
    QLineEdit* lockedField = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != field_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            return swallowsInput(static_cast<QInputMethodEvent*>(event)->commitString());
        case QEvent::FocusIn:
            focusIn(static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::FocusOut:
            focusOut(static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::MouseButtonRelease:
            mouseReleased();
            break;
        case QEvent::MouseButtonDblClick:
            if (lockedField)
                lockedField->setReadOnly(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool keyPress(const QKeyEvent* key)
    {
        // Shift+Insert types nothing yet pastes.
        if (swallowAll && key->matches(QKeySequence::Paste))
            return true;
        const int typed = typedCode(key);
        if (typed < 0)
            return false;
        const int code = filter ? filter(typed) : typed;
        // Copies: the action may close the screen and with it this filter.
        if (code == enterCode && onEnter) {
            const auto action = onEnter;
            action();
            return true;
        }
        if ((code == enterCode || code == spaceCode) && onClickKey) {
            const auto action = onClickKey;
            action();
            return true;
        }
        return code == 0 || swallowAll;
    }

    // Text composed by an input method is typing too.
    bool swallowsInput(const QString& committed) const
    {
        if (committed.isEmpty())
            return false;
        if (swallowAll)
            return true;
        if (!filter)
            return false;
        for (const QChar c : committed) {
            if (filter(c.unicode()) == 0)
                return true;
        }
        return false;
    }

    void focusIn(Qt::FocusReason reason)
    {
        if (!selectAllOnFocus || !isFieldFocusChange(reason))
            return;
        selectAllOnFocus->selectAll();
        // The click that gave the focus places the cursor and drops the
        // selection; select again when it is released.
        selectAfterClick_ = reason == Qt::MouseFocusReason;
    }

    void mouseReleased()
    {
        if (!selectAfterClick_)
            return;
        selectAfterClick_ = false;
        // A drag that selected part of the text is left alone.
        if (selectAllOnFocus && !selectAllOnFocus->hasSelectedText())
            selectAllOnFocus->selectAll();
    }

    void focusOut(Qt::FocusReason reason)
    {
        selectAfterClick_ = false;
        if (!isFieldFocusChange(reason))
            return;
        if (lockedField)
            lockedField->setReadOnly(true);
        if (onLeave) {
            const auto action = onLeave;   // the action may close the screen
            action();
        }
    }

    QWidget* field_;
    bool selectAfterClick_ = false;
};

// Keeps the clipboard and drops out of the editing line of a no-typing field:
// its context menu has no Paste, a middle click pastes nothing, drops are
// refused.
class NoPaste final : public QObject {
public:
    explicit NoPaste(QLineEdit* edit) : QObject(edit), edit_(edit)
    {
        edit->setAcceptDrops(false);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
        case QEvent::ContextMenu: {
            const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
            QPointer<QMenu> menu = edit_->createStandardContextMenu();
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    action->setEnabled(false);
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(at);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default:
            return false;
        }
    }

private:
    QLineEdit* edit_;
};

// Digits only, whatever way the text comes in.
class DigitsValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const QChar c : input)
            if (DigitValue(c) < 0)
                return Invalid;
        return input.isEmpty() ? Intermediate : Acceptable;
    }
};

// Digits with at most one point and, when `decimals` is not negative, at
// most that many digits after it. A minus in front (a loaded value) stays
// editable; the key filter keeps it from being typed.
class DecimalValidator final : public QValidator {
public:
    DecimalValidator(int decimals, QObject* parent) : QValidator(parent), decimals_(decimals) {}

    State validate(QString& input, int&) const override
    {
        qsizetype point = -1;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c == u'.') {
                if (point >= 0)
                    return Invalid;
                point = i;
            } else if (DigitValue(c) < 0 && !(i == 0 && c == u'-')) {
                return Invalid;
            }
        }
        if (point >= 0 && decimals_ >= 0 && input.size() - point - 1 > decimals_)
            return Invalid;
        return Acceptable;
    }

private:
    int decimals_;
};

void decimalRule(QLineEdit* field, int decimals)
{
    if (!field)
        return;
    FieldRules::of(field)->filter = DecimalKey;
    field->setValidator(new DecimalValidator(decimals, field));
}

}  // namespace

namespace KeyRule {

void digitsOnly(QLineEdit* field)
{
    if (field)
        FieldRules::of(field)->filter = DigitsOnlyKey;
}

void decimal(QLineEdit* field)
{
    decimalRule(field, -1);
}

void amount(QLineEdit* field)
{
    decimalRule(field, 2);
}

void noTyping(QWidget* field)
{
    if (!field)
        return;
    FieldRules::of(field)->swallowAll = true;
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field))
        edit = combo->lineEdit();   // null unless editable
    if (!edit)
        return;
    for (QObject* child : edit->children())
        if (dynamic_cast<NoPaste*>(child))
            return;
    new NoPaste(edit);
}

void keyField(QLineEdit* field)
{
    if (!field)
        return;
    FieldRules::of(field)->filter = DigitsOnlyKey;
    field->setValidator(new DigitsValidator(field));
}

void enterToNext(QWidget* field)
{
    if (!field)
        return;
    // The Tab key itself, so the focus follows the window's own tab order.
    FieldRules::of(field)->onEnter = [field] {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &tab);
    };
}

void enterToControl(QWidget* field, QWidget* target)
{
    if (!field)
        return;
    FieldRules::of(field)->onEnter = [target = QPointer<QWidget>(target)] {
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    };
}

void onLeave(QWidget* field, std::function<void()> action)
{
    if (field)
        FieldRules::of(field)->onLeave = std::move(action);
}

void stopLeaveActions(QWidget* screen)
{
    for (QObject* child : screen->findChildren<QObject*>()) {
        if (auto* rules = dynamic_cast<FieldRules*>(child))
            rules->onLeave = nullptr;
    }
}

void enterActs(QWidget* field, std::function<void()> action)
{
    if (field)
        FieldRules::of(field)->onEnter = std::move(action);
}

void buttonKeys(QAbstractButton* button)
{
    if (button)
        FieldRules::of(button)->onClickKey = [button] { button->click(); };
}

void selectAllOnFocus(QLineEdit* field)
{
    if (field)
        FieldRules::of(field)->selectAllOnFocus = field;
}

void lockedKeyField(QLineEdit* field)
{
    if (!field)
        return;
    field->setReadOnly(true);
    FieldRules::of(field)->lockedField = field;
}

}  // namespace KeyRule

bool leavesField(const QEvent* event)
{
    return event->type() == QEvent::FocusOut && isFieldFocusChange(static_cast<const QFocusEvent*>(event)->reason());
}
