/*
 * A maintenance screen that deletes chosen kinds of data. The ten check boxes and Apply Changes
 * stay disabled until checkPassword accepts the password typed into Text1 with Enter. A click on a
 * box passes its state on through passOn. applyChanges runs the statements of the ticked boxes in
 * kOrder inside one transaction, restores the key-0 rows of Types and Locations, commits, and then
 * compacts the database file.
 */
#include "maintenance/DataSet.h"

#include "data/AccessRoutines.h"
#include "data/DbError.h"
#include "data/Transaction.h"
#include "data/Twips.h"
#include "input/KeyRules.h"
#include "input/WanButtonPNG.h"
#include "screenkit/HouseLook.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// One check box: its object name, its caption, and the statements it runs, in list order, when it
// is ticked.
struct Kind {
    const char* name;
    const char* caption;
    std::vector<const char*> statements;
    std::vector<int> passesTo;   // boxes that take this box's state when it is clicked
};

// The ten boxes, numbered 1 to 10.
const std::array<Kind, 10> kKinds{{
    {"Check1", "Delete Location Types", {"Delete from Types"}, {5, 6, 2}},
    {"Check2", "Delete Rooms/Shops", {"Delete from Locations"}, {5, 6}},
    {"Check3", "Delete Renters", {"Delete from Residents"}, {5, 6}},
    {"Check4", "Delete Investors", {"Delete from Investors"}, {6}},
    {"Check5", "Delete Rent Accounts", {"Delete from MonthRec"}, {}},
    {"Check6", "Delete E Bill Accounts", {}, {}},
    {"Check7", "Delete Expenses Heads", {"Delete from ExpHead"}, {8}},
    {"Check8", "Delete Expense Details", {"Delete from Expenses"}, {}},
    {"Check9", "Delete Personal Accounts", {"Delete from PersonalAcc", "Update Persons set Balance=0"}, {}},
    {"Check10", "Delete Persons", {"Delete from Persons"}, {}},
}};

// The order the statements run in.
constexpr std::array<int, 9> kOrder{1, 2, 5, 3, 4, 7, 8, 9, 10};

const QString kTitle = QStringLiteral("Data Changes");

}  // namespace

DataSet::DataSet(AppContext& app, std::function<bool(const QString&)> passwordMatches, QWidget* parent)
    : Screen(app, "DataSet", QStringLiteral("Data Setting"), parent), passwordMatches_(std::move(passwordMatches))
{
    FrmMn = make<QFrame>("FrmMn", this);
    Frame1 = make<QGroupBox>("Frame1", QStringLiteral("Security"), FrmMn);
    Label1 = makeCaption("Label1", QStringLiteral("Enter Password"), Frame1);
    Text1 = makePasswordBox("Text1", Frame1);
    Text1->setAlignment(Qt::AlignCenter);
    labelFor(Label1, Text1);
    auto* security = new QHBoxLayout(Frame1);
    security->addWidget(Label1);
    security->addWidget(Text1, 1);

    Frame2 = make<QGroupBox>("Frame2", QStringLiteral("Tables"), FrmMn);
    auto* tables = new QGridLayout(Frame2);
    // Boxes 1-5 fill the first column and boxes 6-10 the second; box 7, for example, goes to row
    // 1, column 1.
    for (int n = 1; n <= 10; ++n) {
        const Kind& kind = kKinds[size_t(n - 1)];
        auto* check = make<QCheckBox>(kind.name, QString::fromLatin1(kind.caption), Frame2);
        // Every box starts disabled, and only a right password enables them.
        check->setEnabled(false);
        checks_[size_t(n - 1)] = check;
        tables->addWidget(check, (n - 1) % 5, (n - 1) / 5);
        // clicked fires only for the user's click, not for setChecked, so the boxes that passOn
        // ticks do not call back into this handler.
        connect(check, &QCheckBox::clicked, this, [this, n](bool ticked) { passOn(n, ticked); });
    }
    Check1 = box(1), Check2 = box(2), Check3 = box(3), Check4 = box(4), Check5 = box(5);
    Check6 = box(6), Check7 = box(7), Check8 = box(8), Check9 = box(9), Check10 = box(10);
    // Bills are rent-account rows; the rent accounts' box removes them.
    Check6->setToolTip(QStringLiteral("Electricity bills are kept with the rent accounts: "
                                      "\"Delete Rent Accounts\" deletes them."));

    Command1 = makeActionButton("Command1", Action::Run, QStringLiteral("Apply Changes"), FrmMn);
    Command2 = makeActionButton("Command2", Action::Close, QStringLiteral("Close"), FrmMn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(FrmMn);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    FrmMn->resize(TwipsToPixels(9600, this), TwipsToPixels(5400, this));
    FrmMn->move(0, 40);

    Frame2->setEnabled(false);
    Command1->setEnabled(false);
    KeyRule::selectAllOnFocus(Text1);
    onEnter(Text1, [this] { checkPassword(); });
    onClick(Command1, [this] { applyChanges(); });
    onClick(Command2, [this] { closeScreen(); });
}

void DataSet::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    centreHorizontally(FrmMn);
}

void DataSet::checkPassword()
{
    const bool right = passwordMatches_(Text1->text());
    Text1->clear();   // the password is not kept on the screen after the check
    // A wrong password locks the boxes and the button again, even after an earlier right one.
    if (!right) {
        Frame2->setEnabled(false);
        Command1->setEnabled(false);
        msg(QStringLiteral("Password Invalid. Can Not Allow changes"), QStringLiteral("Passwrod"), MsgIcon::Critical);
        return;
    }
    for (QCheckBox* check : checks_)
        check->setEnabled(true);
    Frame2->setEnabled(true);
    Command1->setEnabled(true);
}

void DataSet::passOn(int n, bool ticked)
{
    // The links have no cycle, so the recursion ends. Ticking box 1 ticks boxes 5, 6 and 2, and
    // box 2's own links tick 5 and 6 again; unticking is passed on in the same way.
    for (int target : kKinds[size_t(n - 1)].passesTo) {
        box(target)->setChecked(ticked);
        passOn(target, ticked);   // set this way, a box acts as if clicked
    }
}

void DataSet::applyChanges()
{
    // Any answer but Yes leaves everything as it is.
    if (msg(QStringLiteral("Do you want to delete records in the selected tables?"), QStringLiteral("Delete"),
            MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No) != MsgAnswer::Yes)
        return;
    {
        // All or nothing: a failing statement leaves every table as it was,
        // and the compaction does not run.
        Transaction tx(app_.db);
        // Box 6 is not in kOrder because it has no statements of its own. A DbError from any
        // statement leaves this block before the commit and goes on to the caller of applyChanges.
        for (int n : kOrder) {
            if (!box(n)->isChecked())
                continue;
            for (const char* statement : kKinds[size_t(n - 1)].statements)
                app_.db.exec(QString::fromLatin1(statement));
        }
        // The rows with key 0 are put back whenever they are missing, whether or not any box was
        // ticked, within the same transaction.
        if (CountRecords(app_.db, QStringLiteral("Types"), QStringLiteral("TID=0")) == 0)
            app_.db.exec(QStringLiteral("Insert Into Types values(0,'Empty Record')"));
        if (CountRecords(app_.db, QStringLiteral("Locations"), QStringLiteral("LID=0")) == 0)
            app_.db.exec(QStringLiteral(
                "Insert Into Locations (LID,LName,TID,RID,Monthly,Yearly) values(0,'No Location',0,0,0,0)"));
        tx.commit();
    }

    // Compaction runs after the commit, outside the transaction, even when no box was ticked.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    try {
        app_.db.compact(QDir(app_.databaseFolder()).filePath(QStringLiteral("REP.accdb")));
    } catch (const DbError& e) {
        failure = e.description();
    }
    // The cursor is restored before any message is shown, on failure as on success.
    QGuiApplication::restoreOverrideCursor();
    if (!failure.isEmpty()) {
        // The message says whether records were deleted, judged by whether any box is still
        // ticked.
        const bool deleted = std::any_of(checks_.begin(), checks_.end(), [](QCheckBox* c) { return c->isChecked(); });
        msg((deleted ? QStringLiteral("The records were deleted, but the database could not be compacted: ")
                     : QStringLiteral("The database could not be compacted: ")) +
                failure,
            kTitle, MsgIcon::Critical);
        return;
    }
    msg(QStringLiteral("Task completed successfully"), kTitle, MsgIcon::Information);
}
