/*
 * Checks the key filter functions and the KeyRule input rules from input/KeyRules.h. The plain
 * TEST cases call DigitsOnlyKey, DecimalKey and KeyNumber directly over whole ranges of codes or
 * tables of strings. The KeyRulesTest fixture builds a window of three line edits and a Save
 * button. Each TEST_F attaches its rules to those widgets before show(), calls focus() to confirm
 * that focus really moved, and then drives the widgets with real key, mouse, clipboard,
 * context-menu and drop events through QTest.
 */
#include "input/KeyRules.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Every code from 0 to 255 must come back unchanged when allowed and as 0 when refused. The
// allowed set is the ten ASCII digits plus the codes 8 and 13, and DecimalKey allows '.' on top of
// that.
TEST(KeyFilters, LetThroughOnlyTheirCodes)
{
    std::set<int> digits{8, 13};
    for (int c = '0'; c <= '9'; ++c)
        digits.insert(c);
    std::set<int> decimal = digits;
    decimal.insert('.');
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(DigitsOnlyKey(code), digits.count(code) ? code : 0) << code;
        EXPECT_EQ(DecimalKey(code), decimal.count(code) ? code : 0) << code;
    }
}

// zero + d walks the ten consecutive code points of each script's digit block, for example 0x06F0
// + 3 = 0x06F3, and both filters must pass every one of them.
TEST(KeyFilters, PersianAndArabicIndicDigitsAreDigits)
{
    for (int zero : {0x06F0, 0x0660})
        for (int d = 0; d < 10; ++d) {
            EXPECT_EQ(DigitsOnlyKey(zero + d), zero + d);
            EXPECT_EQ(DecimalKey(zero + d), zero + d);
        }
    EXPECT_EQ(DigitsOnlyKey(0x066B), 0);   // the Arabic decimal separator is no digit
}

TEST(KeyFilters, KeyNumbersAreWholeNumbersFromOneUp)
{
    // KeyNumber accepts only a run of digits, in either script, with the surrounding spaces
    // trimmed and leading zeros dropped ("007" gives 7). A sign, point, exponent, inner space, the
    // sixteen-digit case or a total of zero all yield 0, so 0 is also the refusal value.
    const std::pair<const char16_t*, qint64> cases[] = {
        {u"1", 1}, {u"42", 42}, {u" 7 ", 7}, {u"007", 7}, {u"\u06F1\u06F2", 12},
        {u"0", 0}, {u"00", 0}, {u"-3", 0}, {u"+3", 0}, {u"2.5", 0}, {u"12a", 0}, {u"", 0}, {u"1 2", 0},
        {u"1e3", 0}, {u"1234567890123456", 0},
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(KeyNumber(QString::fromUtf16(text)), key) << QString::fromUtf16(text).toStdString();
}

// Types any characters, as a keyboard of another script does (QTest's key
// clicks take only ASCII).
void typeUnicode(QWidget* w, const QString& text)
{
    // Each character goes out as its own click with Key_unknown, so the widget sees only the
    // event's text and any filter must judge the key by that text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A shown, active window with a column of controls in tab order, so that
// focus really moves.
class KeyRulesTest : public ::testing::Test {
protected:
    // Every widget is a child of window, so the unique_ptr deletes them all after each test. The
    // clicked connection counts presses of Save in clicks.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        for (QLineEdit*& edit : edits) {
            edit = new QLineEdit(window.get());
            layout->addWidget(edit);
        }
        button = new QPushButton("Save", window.get());
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }

    // Tab and the rules' focus moves only work in a shown, active window. If activation never
    // comes, ASSERT_TRUE records a fatal failure.
    void show()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Confirms that the application agrees w has focus before any keys are sent to it.
    void focus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w);
    }

    std::unique_ptr<QWidget> window;
    // SetUp fills this in layout order, which is also the tab order: edits[0], edits[1], edits[2],
    // then button.
    std::array<QLineEdit*, 3> edits{};
    QPushButton* button = nullptr;
    int clicks = 0;
};

// Typing "12a-3 ." keeps only "123". Backspace, Home, Delete and Tab must keep their usual
// effects, so the filter passes editing keys through.
TEST_F(KeyRulesTest, DigitsOnlyKeepsDigitsAndEditingKeys)
{
    QLineEdit* field = edits[0];
    KeyRule::digitsOnly(field);
    show();
    focus(field);

    QTest::keyClicks(field, "12a-3 .");
    EXPECT_EQ(field->text(), "123");
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "12");
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "2");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edits[1]);
}

// With "99" on the clipboard, Ctrl+V leaves "45", and Ctrl+X on a full selection also leaves "45".
// The digits-only field neither pastes nor cuts by shortcut.
TEST_F(KeyRulesTest, FilteredFieldSwallowsClipboardShortcuts)
{
    QLineEdit* field = edits[0];
    KeyRule::digitsOnly(field);
    show();
    field->setText("45");
    focus(field);
    QApplication::clipboard()->setText("99");

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "45");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "45");
}

// A decimal box keeps one point; an amount box also at most two decimals.
TEST_F(KeyRulesTest, DecimalAndAmountBoxesKeepOnePoint)
{
    // Each row gives the typed text, the result in the decimal field, and the result in the amount
    // field.
    struct Case {
        QString typed, decimal, amount;
    };
    // Traced: "1.2.3" drops its second point and becomes 1.23. "12.345" stays whole in the decimal
    // box but stops at two decimals in the amount box, giving 12.34. "-4e2" loses both the sign
    // and the e. The two script rows show that those digits count toward the two-decimal limit as
    // well.
    const Case cases[] = {
        {"7.5", "7.5", "7.5"},
        {"12.5", "12.5", "12.5"},
        {"7,5", "75", "75"},
        {"1.2.3", "1.23", "1.23"},
        {"12.345", "12.345", "12.34"},
        {"-4e2", "42", "42"},
        {"..5", ".5", ".5"},
        {QString::fromUtf8("۱۲.۵۰۷"), QString::fromUtf8("۱۲.۵۰۷"), QString::fromUtf8("۱۲.۵۰")},
        {QString::fromUtf8("٣.١٤١"), QString::fromUtf8("٣.١٤١"), QString::fromUtf8("٣.١٤")},
    };
    KeyRule::decimal(edits[0]);
    KeyRule::amount(edits[1]);
    show();
    // Each row clears both fields before typing, so every row starts from empty text.
    for (const Case& c : cases) {
        for (QLineEdit* field : {edits[0], edits[1]}) {
            focus(field);
            field->clear();
            typeUnicode(field, c.typed);
            EXPECT_EQ(field->text(), field == edits[0] ? c.decimal : c.amount) << c.typed.toStdString();
        }
    }
    // A loaded value stays editable.
    edits[1]->setText("-12.5");
    focus(edits[1]);
    // end(false) moves the cursor past the last character without selecting, so Backspace removes
    // the 5.
    edits[1]->end(false);
    QTest::keyClick(edits[1], Qt::Key_Backspace);
    QTest::keyClicks(edits[1], "755");
    // The minus sign came in through setText and survives. The typed 7 and 5 fill two decimals,
    // and the last 5 is refused, giving "-12.75".
    EXPECT_EQ(edits[1]->text(), "-12.75");
}

// A field may carry a filter and an Enter rule; the order of attaching must
// not matter.
TEST_F(KeyRulesTest, FilterAndEnterRuleWorkInEitherOrder)
{
    // edits[0] gets the filter first and edits[1] gets the Enter rule first. Both must drop the x
    // and send focus to the button on Return.
    KeyRule::digitsOnly(edits[0]);
    KeyRule::enterToControl(edits[0], button);
    KeyRule::enterToControl(edits[1], button);
    KeyRule::digitsOnly(edits[1]);
    show();
    for (QLineEdit* field : {edits[0], edits[1]}) {
        focus(field);
        QTest::keyClicks(field, "4x2");
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), "42");
        EXPECT_EQ(QApplication::focusWidget(), button);
    }
    EXPECT_EQ(clicks, 0) << "Enter to a button only moves the focus";
}

// edits[1] is disabled, so Enter on edits[0] must skip it the way Tab would, land on edits[2], and
// leave the text as typed.
TEST_F(KeyRulesTest, EnterToNextFollowsTabOrder)
{
    edits[1]->setEnabled(false);
    KeyRule::enterToNext(edits[0]);
    show();
    focus(edits[0]);
    QTest::keyClicks(edits[0], "ab");
    QTest::keyClick(edits[0], Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), edits[2]);
    EXPECT_EQ(edits[0]->text(), "ab");
}

// enterActs runs its callback once on Return and keeps focus in place. It lets any text through,
// and the returnPressed connection made earlier never fires, so the rule consumes the key.
TEST_F(KeyRulesTest, EnterActsRunsTheActionInsteadOfEnter)
{
    int actions = 0;
    int returns = 0;
    QObject::connect(edits[0], &QLineEdit::returnPressed, [&] { ++returns; });
    KeyRule::enterActs(edits[0], [&] { ++actions; });
    show();
    focus(edits[0]);
    QTest::keyClicks(edits[0], "R-7 x");
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_EQ(edits[0]->text(), "R-7 x");
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(QApplication::focusWidget(), edits[0]);
}

// On a non-editable combo, noTyping must stop the letters b and c from changing the choice. The
// arrow keys and a click in the popup list must still change it.
TEST_F(KeyRulesTest, NoTypingComboStillChoosesFromItsList)
{
    auto* combo = new QComboBox(window.get());
    combo->addItems({"Apple", "Banana", "Cherry"});
    window->layout()->addWidget(combo);
    KeyRule::noTyping(combo);
    show();
    focus(combo);

    QTest::keyClicks(combo, "bc");
    EXPECT_EQ(combo->currentText(), "Apple");
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "Banana");

    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The click lands at the centre of row 2's rectangle in the popup view, picking Cherry as a
    // user would.
    const QRect cherry = list->visualRect(combo->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cherry.center());
    EXPECT_EQ(combo->currentText(), "Cherry");
}

// Typing on an editable combo changes neither its text nor its item count. Return under
// enterToNext moves on without adding an item. The combo is last in the tab order, so focus wraps
// to edits[0].
TEST_F(KeyRulesTest, NoTypingEditableComboKeepsItsText)
{
    auto* combo = new QComboBox(window.get());
    combo->setEditable(true);
    combo->addItems({"Apple", "Banana"});
    window->layout()->addWidget(combo);
    KeyRule::enterToNext(combo);
    KeyRule::noTyping(combo);
    show();
    focus(combo);

    // Keys go to the focus widget, which for an editable combo can be its line edit rather than
    // the combo itself.
    QTest::keyClicks(QApplication::focusWidget(), "xyz");
    EXPECT_EQ(combo->currentText(), "Apple");
    EXPECT_EQ(combo->count(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edits[0]) << "Enter moves on, wrapping round the tab order";
    EXPECT_EQ(combo->count(), 2);
}

// Every way of putting text in is tried: both paste shortcuts, sent to the focus widget and to the
// line edit, then the context menu and a drop. Only choosing with Down may change the text.
TEST_F(KeyRulesTest, NoTypingEditableComboRefusesEveryPaste)
{
    auto* combo = new QComboBox(window.get());
    combo->setEditable(true);
    combo->addItems({"1      Shop", "2      Room"});
    window->layout()->addWidget(combo);
    KeyRule::noTyping(combo);
    show();
    focus(combo);
    QApplication::clipboard()->setText("0");
    QLineEdit* edit = combo->lineEdit();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(combo->currentText(), "1      Shop");

    // The context menu offers no Paste.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, edit->rect().center(), edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    int pastes = 0;
    // Exactly one Paste entry must be present, and it must be disabled.
    for (QAction* a : menu->actions())
        if (a->text().contains("Paste")) {
            ++pastes;
            EXPECT_FALSE(a->isEnabled());
        }
    EXPECT_EQ(pastes, 1);
    menu->close();

    // A drop is refused.
    QMimeData mime;
    mime.setText("0");
    QDropEvent drop(QPointF(edit->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    EXPECT_EQ(combo->currentText(), "1      Shop");

    // Choosing still works.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "2      Room");
}

// keyField filters typing character by character, dropping the minus, the letter and the point. It
// judges a paste as a whole: a paste holding any non-digit is refused outright rather than
// stripped.
TEST_F(KeyRulesTest, KeyFieldTakesOnlyDigitsTypedOrPasted)
{
    QLineEdit* field = edits[0];
    KeyRule::keyField(field);
    show();
    focus(field);
    typeUnicode(field, QString::fromUtf16(u"-3a.5\u06F7"));
    EXPECT_EQ(field->text(), QString::fromUtf16(u"35\u06F7"));
    for (const char* refused : {"-3", "abc", "2.5", "4 5"}) {
        field->setText("12");
        // The cursor goes to the end on each round, so an accepted paste would append.
        field->end(false);
        QApplication::clipboard()->setText(refused);
        field->paste();
        EXPECT_EQ(field->text(), "12") << refused;
    }
    QApplication::clipboard()->setText("34");
    // The loop left "12" with the cursor at the end, so pasting "34" gives "1234".
    field->paste();
    EXPECT_EQ(field->text(), "1234");
}

// Under buttonKeys, Return, Enter and Space each click once, while letters and digits do not. The
// plain button with no rule ignores Return, which shows that the click comes from the rule.
TEST_F(KeyRulesTest, ButtonKeysClickOnEnterAndSpaceOnly)
{
    auto* plain = new QPushButton("Delete", window.get());
    window->layout()->addWidget(plain);
    int plainClicks = 0;
    QObject::connect(plain, &QPushButton::clicked, [&] { ++plainClicks; });
    KeyRule::buttonKeys(button);
    show();

    focus(button);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(button, Qt::Key_Enter);
    EXPECT_EQ(clicks, 3);
    QTest::keyClicks(button, "a1");
    EXPECT_EQ(clicks, 3);

    focus(plain);
    QTest::keyClick(plain, Qt::Key_Return);
    EXPECT_EQ(plainClicks, 0);
}

// Select-all on focus must hold for focus by Tab, by mouse click and by enterToControl. In each
// case the next key replaces the whole text.
TEST_F(KeyRulesTest, SelectAllOnFocusLetsTypingReplaceTheText)
{
    QLineEdit* field = edits[1];
    KeyRule::selectAllOnFocus(field);
    KeyRule::enterToControl(edits[2], field);
    field->setText("1250");
    show();

    focus(edits[0]);
    QTest::keyClick(edits[0], Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), "1250");
    QTest::keyClick(field, Qt::Key_7);
    EXPECT_EQ(field->text(), "7");

    // Focus given by a mouse click or by another rule selects all as well.
    focus(edits[0]);
    // The field had already been selected once, so the selection checked afterwards must come from
    // the focus given by this click itself.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), "7");

    field->setText("88");
    focus(edits[2]);
    QTest::keyClick(edits[2], Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_3);
    EXPECT_EQ(field->text(), "3");
}

// lockedKeyField makes the field read-only at once. A double-click opens it for typing, and
// leaving it by Tab locks it again.
TEST_F(KeyRulesTest, LockedKeyFieldOpensOnDoubleClickUntilLeft)
{
    QLineEdit* field = edits[0];
    field->setText("12");
    KeyRule::lockedKeyField(field);
    EXPECT_TRUE(field->isReadOnly());
    show();

    focus(field);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "5");
    EXPECT_EQ(field->text(), "12");

    QTest::mouseDClick(field, Qt::LeftButton);
    EXPECT_FALSE(field->isReadOnly());
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "5");
    EXPECT_EQ(field->text(), "125");

    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), edits[1]);
    EXPECT_TRUE(field->isReadOnly());
}

}  // namespace
