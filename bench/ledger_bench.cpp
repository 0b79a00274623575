// The renter ledger on ten years of a 300-room building: from Enter in the
// code box to the filled grid and balance, against the same statements on
// bare SQLite in the same run.
//   ledger_bench --db=PATH [benchmark flags]   (PATH made by routines_bench)
#include "billing/frmCustAcc.h"
#include "BuildingGenerator.h"
#include "BenchServices.h"
#include "data/AppContext.h"
#include "data/FlexGrid.h"
#include "data/SchemaIndexes.h"
#include "reports/ReportRegistry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <iostream>
#include <memory>

namespace {


// `code` is the screen's renter code box; `lastRenter` is the largest RID in Residents.
struct Fixture {
    std::unique_ptr<AppContext> app;
    std::unique_ptr<ReportRegistry> reports;
    std::unique_ptr<frmCustAcc> screen;
    QLineEdit* code = nullptr;
    sqlite3* bare = nullptr;
    int lastRenter = 0;
};
Fixture* g = nullptr;

// The renters holding rooms now: the last 300 of the generated building.
int renterFor(std::int64_t i)
{
    // Stays within lastRenter - 299 to lastRenter. With lastRenter = 3000, i = 0, 1, 2 give 2701,
    // 2820 and 2939.
    return g->lastRenter - 299 + int((i * 7919) % 300);
}

// Reads every column as text so the conversion cost counts, as it would when filling a grid.
// DoNotOptimize keeps the reads from being dropped.
void bareRun(const std::string& sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(g->bare, sql.c_str(), -1, &s, nullptr);
    const int cols = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < cols; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
    sqlite3_finalize(s);
}

// Each iteration types a code and presses Return. Afterwards, the last renter's grid must report
// 101 rows, or the run is marked failed.
void BM_Screen_LookupAndLedger(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st) {
        g->code->setText(QString::number(renterFor(i++)));
        QTest::keyClick(g->code, Qt::Key_Return);
    }
    if (g->screen->findChild<FlexGrid*>("MSCD")->rows() != 101)
        st.SkipWithError("the ledger did not fill");
}

void BM_Bare_LookupAndLedger(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st) {
        const std::string rid = std::to_string(renterFor(i++));
        // Matches the renter by RID or by a name beginning with the code, keeping only renters
        // with rentals or ledger rows.
        bareRun("SELECT RID, RName, Address, Contact FROM Residents where (RID=" + rid + " or RName like '" + rid +
                "%') and (exists (select 1 from QMasterRentals Q where Q.RID=Residents.RID) or exists (select 1 "
                "from MonthRec M where M.RID=Residents.RID)) order by RName");
        // The balance is queried both before and after the ledger, so it appears twice in the
        // sequence.
        bareRun("Select Sum(Due)-Sum(Rec) from MonthRec where RID=" + rid);
        bareRun("Select LID,Lname from Locations where RID=" + rid);
        bareRun("select max(TrID) from MonthRec");
        bareRun("Select TrID,strftime('%d-%m-%Y',TrDate) as Dated,Mont,LID,LName,Details,Due as Rent,Rec ,Loc,TrType "
                " from QRentalAcc where RID=" + rid + " order by TrID Desc");
        bareRun("Select Sum(Due)-Sum(Rec) from MonthRec where RID=" + rid);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    QTemporaryDir tmp;
    auto [path, rest] = bench::buildingFromArgs(argc, argv, tmp);

    Fixture fixture;
    g = &fixture;
    // The app folder is the scratch folder, and the database is opened at `path` itself.
    fixture.app = bench::makeApp(tmp.path());
    if (!fixture.app->db.open(QString::fromStdString(path))) {
        std::cerr << fixture.app->db.lastError().toStdString() << "\n";
        return 1;
    }
    AddMissingIndexes(fixture.app->db);   // as the program does at start
    // Needed by renterFor, which picks among the last 300 renters.
    fixture.lastRenter = fixture.app->db.select("select max(RID) from Residents").value(0, 0).toInt();
    fixture.reports = std::make_unique<ReportRegistry>(*fixture.app);
    fixture.screen = std::make_unique<frmCustAcc>(*fixture.app, *fixture.reports);
    // Shown so the key clicks reach a visible screen.
    fixture.screen->show();
    fixture.code = fixture.screen->findChild<QLineEdit*>("Text7");
    // Read-only, because the bare statements only read.
    sqlite3_open_v2(path.c_str(), &fixture.bare, SQLITE_OPEN_READONLY, nullptr);

    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    // No fixed iteration count, so the library chooses how many lookups to time.
    for (auto [name, fn] : {std::pair{"frmCustAcc/lookup + ShowLedger", &BM_Screen_LookupAndLedger},
                            std::pair{"bare/same statements", &BM_Bare_LookupAndLedger}})
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The screen is released before the reports it was built with.
    fixture.screen.reset();
    fixture.reports.reset();
    sqlite3_close(fixture.bare);
    return 0;
}
