// The screens' actions that once grew with the tables, each against the same
// statements on bare SQLite in the same run: Expenses opened, an expense
// saved and deleted, the expense search; the Reports screen opened and its
// renter search; the Generate Month list; the e-billing room total.
//   screens_bench --db=PATH [--size=N] [benchmark flags]
// The run adds one expense and deletes it again for each save it measures.
#include "BenchServices.h"
#include "BuildingGenerator.h"
#include "accounts/frmExp.h"
#include "billing/frmGenerateMonth.h"
#include "data/AccessRoutines.h"
#include "data/AppContext.h"
#include "data/SchemaIndexes.h"
#include "reporting/frmReport.h"
#include "reports/ReportRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

// `bare` is opened read-write because the bare save-then-delete writes rows.
struct Fixture {
    std::unique_ptr<AppContext> app;
    std::unique_ptr<ReportRegistry> reports;
    std::unique_ptr<frmExp> expenses;      // kept open for save and search
    std::unique_ptr<frmReport> report;     // kept open for the search
    std::unique_ptr<frmGenerateMonth> month;
    sqlite3* bare = nullptr;
    int lastRenter = 0;   // the renters holding rooms now: the last 300
};
Fixture* g = nullptr;

template <class W>
W* child(QWidget* screen, const char* name)
{
    // Looks a widget up by object name anywhere below the screen.
    return screen->findChild<W*>(QLatin1String(name));
}

void bareRun(const std::string& sql)
{
    sqlite3_stmt* s = nullptr;
    // A statement that fails to prepare ends the run with SQLite's message, instead of timing
    // nothing.
    if (sqlite3_prepare_v2(g->bare, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        std::cerr << sqlite3_errmsg(g->bare) << "\n";
        std::exit(1);
    }
    const int cols = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < cols; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
    sqlite3_finalize(s);
}

// The newest 301 expenses by SNO, newest first.
const std::string kExpensePage = "Select SNO,strftime('%d-%m-%Y',dat) as Dated,EHead as HD,HName as Name,Details,Amount "
                                 "from Expenses order by SNO desc limit 301 offset 0";

// ---- Expenses ----

void BM_Exp_Open(benchmark::State& st)
{
    // A screen is built and destroyed on each pass, so both construction and destruction are
    // timed.
    for (auto _ : st)
        frmExp screen(*g->app, *g->reports);
}

void BM_Bare_ExpOpen(benchmark::State& st)
{
    for (auto _ : st) {
        bareRun("select max(SNO) from Expenses");
        bareRun("select max(EHead) from ExpHead");
        bareRun(kExpensePage);
        bareRun("Select Sum(Amount) from Expenses");
        // The head list is read three times.
        for (int i = 0; i < 3; ++i)
            bareRun("Select EHead,HName from ExpHead order by EHead");
    }
}

// Clear, a new expense typed and saved, then deleted: two refills of the list.
void BM_Exp_SaveThenDelete(benchmark::State& st)
{
    // Works on the screen kept open, whose search boxes were set in main.
    QWidget* s = g->expenses.get();
    for (auto _ : st) {
        child<QAbstractButton>(s, "Command2")->click();
        // The head at index 1, details "Benchmark" and amount 1250 are entered before Command1
        // saves.
        child<QComboBox>(s, "Combo3")->setCurrentIndex(1);
        child<QPlainTextEdit>(s, "Text4")->setPlainText(QStringLiteral("Benchmark"));
        child<QLineEdit>(s, "Text5")->setText(QStringLiteral("1250"));
        child<QAbstractButton>(s, "Command1")->click();
        // Answered Yes because main made the app with answerYes set.
        child<QAbstractButton>(s, "Command3")->click();   // answered Yes
    }
    // No "Benchmark" row may remain after the loop.
    if (g->app->db.select("select count(*) from Expenses where Details='Benchmark'").value(0, 0).toInt() != 0)
        st.SkipWithError("the expense was not deleted");
}

void BM_Bare_ExpSaveThenDelete(benchmark::State& st)
{
    for (auto _ : st) {
        bareRun("select max(SNO) from Expenses");
        // Looks up the row that would take the next SNO, before inserting it.
        bareRun("select * from Expenses where sno=(select max(SNO) from Expenses)+1");
        // Inserts the row with SNO max + 1, then deletes whatever row has the largest SNO.
        sqlite3_exec(g->bare, "insert into Expenses values ((select max(SNO) from Expenses)+1,'1405-09-19',1,"
                              "'Repairs','Benchmark',1250)", nullptr, nullptr, nullptr);
        bareRun(kExpensePage);
        bareRun("Select Sum(Amount) from Expenses");
        bareRun("select count(*) from Expenses where SNO=(select max(SNO) from Expenses)");
        sqlite3_exec(g->bare, "delete from Expenses where sno=(select max(SNO) from Expenses)", nullptr, nullptr, nullptr);
        bareRun(kExpensePage);
        bareRun("Select Sum(Amount) from Expenses");
    }
}

// One month of one head ("Show List" with both boxes ticked).
void BM_Exp_Search(benchmark::State& st)
{
    QWidget* s = g->expenses.get();
    for (auto _ : st)
        child<QAbstractButton>(s, "Command6")->click();
}

void BM_Bare_ExpSearch(benchmark::State& st)
{
    // The same range as the date boxes set in main: 1 January 1400 to 30 January 1400, for head 2.
    const std::string where = " where sno=sno and Dat>='1400-01-01' and Dat<='1400-01-30' and EHead=2";
    for (auto _ : st) {
        bareRun("select SNO,strftime('%d-%m-%Y',Dat) as Dated,EHead as HD, HName as Name,Details,Amount from Expenses" +
                where + " order by SNO");
        bareRun("select Sum(Amount) from Expenses" + where);
    }
}

// ---- Reports ----

void BM_Report_Open(benchmark::State& st)
{
    for (auto _ : st)
        frmReport screen(*g->app, *g->reports);
}

void BM_Bare_ReportOpen(benchmark::State& st)
{
    for (auto _ : st) {
        bareRun("Select LID,LName from Locations order by LName");
        bareRun("Select RID,RName from Residents where RID=RID  order by RName limit 201 offset 0");
        bareRun("Select count(*) from Investors where Act=-1");
    }
}

void BM_Report_Keystroke(benchmark::State& st)
{
    // Only the key press is timed. The box is cleared with signals blocked, so clearing sets off
    // nothing on the screen.
    auto* box = child<QLineEdit>(g->report.get(), "Text1");
    for (auto _ : st) {
        QTest::keyClick(box, Qt::Key_4);
        st.PauseTiming();
        box->blockSignals(true);
        box->clear();
        box->blockSignals(false);
        st.ResumeTiming();
    }
}

// The search once typing pauses (here: at once, as leaving the box does):
// renters whose name holds "Renter 47", then "Renter 48".
void BM_Report_Search(benchmark::State& st)
{
    auto* box = child<QLineEdit>(g->report.get(), "Text1");
    std::int64_t i = 0;
    for (auto _ : st) {
        // Alternates between two texts, so every pass changes the search text.
        box->setText(i++ % 2 ? QStringLiteral("Renter 48") : QStringLiteral("Renter 47"));
        // Emitting the signal directly stands in for leaving the box.
        emit box->editingFinished();
    }
    // The renter list must have at least one entry after the loop.
    if (child<QComboBox>(g->report.get(), "Combo2")->count() == 0)
        st.SkipWithError("the search found no renter");
}

void BM_Bare_ReportSearch(benchmark::State& st)
{
    for (auto _ : st)
        bareRun("Select RID,RName from Residents where RID=RID  and RName like '%Renter 47%'  order by RName "
                "limit 201 offset 0");
}

// ---- Generate Month and e-billing ----

void BM_GenMonth_List(benchmark::State& st)
{
    for (auto _ : st)
        g->month->ShowList();
}

void BM_Bare_GenMonthList(benchmark::State& st)
{
    // Month 9 of 1405 is matched in both the padded and unpadded forms. The unary plus on Due
    // stops SQLite from using an index on that column.
    for (auto _ : st)
        bareRun("SELECT A.RID, R.RName, A.LID, L.LName, A.Monthly, R.Act, "
                " EXISTS (SELECT 1 FROM MonthRec M WHERE M.RID = A.RID AND M.LID = A.LID AND M.LOC = 1"
                "         AND trim(M.Mont) IN ('9-1405', '09-1405') AND M.TrType = 'Rent' AND +M.Due > 0) AS Charged "
                "FROM RoomAllot A JOIN Residents R ON R.RID = A.RID JOIN Locations L ON L.LID = A.LID "
                "WHERE A.LID > 0 AND A.FDate < '1405-10-01' ORDER BY A.RID, A.LID");
}

// A current renter's electricity total of the room, the room having had
// every renter whose number leaves its remainder by 300.
int currentRenter(std::int64_t i)
{
    // The same spread as in the ledger benchmark: with lastRenter = 3000, i = 0 and 1 give 2701
    // and 2820.
    return g->lastRenter - 299 + int((i * 7919) % 300);
}

void BM_Ebill_RoomTotal(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st) {
        // Room 1 + rid % 300 is the room the generator gave this renter's ledger rows, for example
        // 2701 maps to room 2. Loc = 0 selects the bill rows.
        const int rid = currentRenter(i++);
        benchmark::DoNotOptimize(SumColumn(g->app->db, "Select Sum(Due) from MonthRec Where LID=" +
                                                           QString::number(1 + rid % 300) + " and  Loc=0 and RID=" +
                                                           QString::number(rid)));
    }
}

void BM_Bare_EbillRoomTotal(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st) {
        const int rid = currentRenter(i++);
        bareRun("Select Sum(Due) from MonthRec Where LID=" + std::to_string(1 + rid % 300) +
                " and  Loc=0 and RID=" + std::to_string(rid));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    QTemporaryDir tmp;
    auto [path, rest] = bench::buildingFromArgs(argc, argv, tmp);

    Fixture fixture;
    g = &fixture;
    // Answers Yes to the confirmation the delete benchmark triggers.
    fixture.app = bench::makeApp(tmp.path(), true);
    if (!fixture.app->db.open(QString::fromStdString(path))) {
        std::cerr << fixture.app->db.lastError().toStdString() << "\n";
        return 1;
    }
    AddMissingIndexes(fixture.app->db);   // as the program does at start
    fixture.lastRenter = fixture.app->db.select("select max(RID) from Residents").value(0, 0).toInt();
    fixture.reports = std::make_unique<ReportRegistry>(*fixture.app);
    fixture.expenses = std::make_unique<frmExp>(*fixture.app, *fixture.reports);
    {
        QWidget* s = fixture.expenses.get();
        // These boxes are set once and stay set. Both checks are ticked, the head combo is at
        // index 1, and dates run 1-1-1400 to 30-1-1400, as the search benchmarks need.
        child<QCheckBox>(s, "Check1")->setChecked(true);
        child<QCheckBox>(s, "Check2")->setChecked(true);
        child<QComboBox>(s, "Combo1")->setCurrentIndex(1);
        for (const auto& [box, text] : {std::pair{"tPDt1", "1"}, {"tPMnt1", "1"}, {"tPyr1", "1400"}, {"tPDt2", "30"},
                                        {"tPMnt2", "1"}, {"tPyr2", "1400"}})
            child<QLineEdit>(s, box)->setText(QString::fromLatin1(text));
    }
    fixture.report = std::make_unique<frmReport>(*fixture.app, *fixture.reports);
    fixture.month = std::make_unique<frmGenerateMonth>(*fixture.app);
    // Opened on the same file as the app, so rows written through either connection land in one
    // database.
    sqlite3_open_v2(path.c_str(), &fixture.bare, SQLITE_OPEN_READWRITE, nullptr);

    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    using Bench = void (*)(benchmark::State&);
    const std::pair<const char*, Bench> benches[] = {
        {"frmExp/open", BM_Exp_Open},
        {"bare/expenses open", BM_Bare_ExpOpen},
        {"frmExp/save then delete", BM_Exp_SaveThenDelete},
        {"bare/save then delete", BM_Bare_ExpSaveThenDelete},
        {"frmExp/search a month of a head", BM_Exp_Search},
        {"bare/search a month of a head", BM_Bare_ExpSearch},
        {"frmReport/open", BM_Report_Open},
        {"bare/report open", BM_Bare_ReportOpen},
        {"frmReport/keystroke in the search", BM_Report_Keystroke},
        {"frmReport/search after the pause", BM_Report_Search},
        {"bare/renter search", BM_Bare_ReportSearch},
        {"frmGenerateMonth/list", BM_GenMonth_List},
        {"bare/generate month list", BM_Bare_GenMonthList},
        {"SumColumn/e-billing room total", BM_Ebill_RoomTotal},
        {"bare/e-billing room total", BM_Bare_EbillRoomTotal},
    };
    for (const auto& [name, fn] : benches)
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The screens are released before the reports and app they were built over.
    fixture.month.reset();
    fixture.report.reset();
    fixture.expenses.reset();
    fixture.reports.reset();
    sqlite3_close(fixture.bare);
    return 0;
}
