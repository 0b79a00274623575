// The monthly summary on ten years of a 300-room building: "Summary Report"
// pressed on the report screen until its page model is filled, against the
// same three inserts and renumbering on bare SQLite.
//   summary_bench [--db=PATH] [benchmark flags]
#include "BuildingGenerator.h"
#include "BenchServices.h"
#include "data/AppContext.h"
#include "data/MonthDays.h"
#include "input/WanButtonPNG.h"
#include "reporting/frmReport.h"
#include "reports/ReportRegistry.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPreview.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <iostream>
#include <memory>

namespace {


// State the two benchmarks share: the app context, report registry and report screen that drive
// the summary through the user interface, a second raw SQLite connection on the same database
// file, and the month and year both summarise, which stay 1 unless main finds a latest MonthRec
// date.
struct Fixture {
    std::unique_ptr<AppContext> app;
    std::unique_ptr<ReportRegistry> reports;
    std::unique_ptr<frmReport> screen;
    sqlite3* bare = nullptr;
    int month = 1;
    int year = 1;
};
// Benchmark functions receive only their State, so they reach the fixture through this pointer,
// which main sets before any benchmark is registered.
Fixture* g = nullptr;

void BM_SummaryReport(benchmark::State& st)
{
    // The button is looked up once by its object name, outside the timed loop, so the lookup is
    // not measured.
    auto* button = g->screen->findChild<WanButtonPNG*>(QStringLiteral("WanButton1"));
    for (auto _ : st) {
        button->click();
        // Reading the page model of the rptAccSummary preview puts the page layout inside each
        // timed iteration, and DoNotOptimize keeps that read from being dropped.
        benchmark::DoNotOptimize(g->reports->existingPreview(QStringLiteral("rptAccSummary"))->pageModel());
    }
}

// Runs one statement on the bare connection; a failure prints the SQLite message to stderr and the
// run carries on.
void bareExec(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(g->bare, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::cerr << error << "\n";
        sqlite3_free(error);
    }
}

void BM_Bare_Summary(benchmark::State& st)
{
    char from[16];
    char to[16];
    // Each bound is a quoted SQL text literal; '%04d-%02d-01' with its quotes takes 12 characters
    // plus the terminator, inside the 16-byte buffers for four-digit years.
    std::snprintf(from, sizeof from, "'%04d-%02d-01'", g->year, g->month);
    // The upper bound is the first day of the following month: month 5 gives month 6 of the same
    // year, month 12 gives month 1 of year + 1.
    std::snprintf(to, sizeof to, "'%04d-%02d-01'", g->month == 12 ? g->year + 1 : g->year, g->month % 12 + 1);
    // A half-open range, trDate from the first of the month up to but not including the first of
    // the next, shared by the two MonthRec inserts.
    const std::string trans = " FROM Types INNER JOIN (Locations INNER JOIN MonthRec ON Locations.LID = MonthRec.LID) "
                              "ON Types.TID = Locations.TID Where trDate>=" + std::string(from) + " And trDate<" + to;
    for (auto _ : st) {
        // The table is emptied first and all five statements share one transaction, so every
        // iteration rebuilds HSummary from nothing and commits once.
        bareExec("begin");
        bareExec("Delete from HSummary");
        bareExec("INSERT INTO HSummary (SNO,HName,AmountDue,Amountin,AmountOut,Details) SELECT Types.TID, "
                 "Types.TypeName, Sum(MonthRec.Due),Sum(MonthRec.Rec),0,'Rent'" + trans +
                 " and TrType='Rent' GROUP BY Types.TID, Types.TypeName,LOC ORDER BY Types.TID, LOC");
        bareExec("INSERT INTO HSummary (SNO,HName,AmountDue,Amountin,AmountOut,Details) SELECT Types.TID, "
                 "Types.TypeName, Sum(MonthRec.Due),Sum(MonthRec.Rec),0,'E Bill'" + trans +
                 " and TrType<>'Rent' GROUP BY Types.TID, Types.TypeName,LOC ORDER BY Types.TID, LOC");
        bareExec("INSERT INTO HSummary (SNO,HName,AmountDue,Amountin,AmountOut,Details) SELECT ExpHead.EHead, "
                 "ExpHead.HName,0,0,Sum(Expenses.Amount),'Expenses' FROM ExpHead INNER JOIN Expenses ON "
                 "ExpHead.EHead = Expenses.EHead Where Dat>=" + std::string(from) + " And Dat<" + to +
                 " GROUP BY ExpHead.EHead, ExpHead.HName ORDER BY ExpHead.EHead");
        // Numbers the rows in rowid order: each SNO becomes the count of rows whose rowid is at
        // most its own, so rows with rowids 7, 8 and 9 get 1, 2 and 3 even when rowids have gaps.
        bareExec("update HSummary set SNO=(select count(*) from HSummary as h where h.rowid<=HSummary.rowid)");
        bareExec("commit");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // With no X display the offscreen Qt platform is chosen, so the widgets can be built on a
    // headless machine.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    QTemporaryDir tmp;
    // path is the building database to use and rest the arguments left for the benchmark library;
    // tmp must outlive everything that uses files inside it.
    auto [path, rest] = bench::buildingFromArgs(argc, argv, tmp);

    Fixture fixture;
    g = &fixture;
    fixture.app = bench::makeApp(tmp.path(), false, true);
    // A database that fails to open ends the run with its error text and exit code 1.
    if (!fixture.app->db.open(QString::fromStdString(path))) {
        std::cerr << fixture.app->db.lastError().toStdString() << "\n";
        return 1;
    }
    fixture.reports = std::make_unique<ReportRegistry>(*fixture.app);
    fixture.screen = std::make_unique<frmReport>(*fixture.app, *fixture.reports);
    // The busiest month: the last full month of the data.
    sqlite3_open_v2(path.c_str(), &fixture.bare, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(fixture.bare, "select max(TrDate) from MonthRec", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) {
        const SolarDate last = SolarDate::fromText(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))));
        // Steps back one month from the newest MonthRec date, wrapping the year: a last date in
        // month 1 of year Y gives month 12 of Y - 1, month 7 gives month 6 of Y.
        fixture.month = last.month() == 1 ? 12 : last.month() - 1;
        fixture.year = last.month() == 1 ? last.year() - 1 : last.year();
    }
    sqlite3_finalize(s);
    // The report screen's month and year boxes get the same month the bare benchmark uses, so both
    // summarise identical data.
    fixture.screen->findChild<QLineEdit*>(QStringLiteral("tPMnt"))->setText(QString::number(fixture.month));
    fixture.screen->findChild<QLineEdit*>(QStringLiteral("tPyr"))->setText(QString::number(fixture.year));
    std::cerr << "Month " << fixture.month << "-" << fixture.year << "\n";

    // benchmark::Initialize takes the count by pointer and may remove the flags it consumes.
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    using Bench = void (*)(benchmark::State&);
    const std::pair<const char*, Bench> benches[] = {{"frmReport/Summary Report to page model", BM_SummaryReport},
                                                     {"bare/summary inserts", BM_Bare_Summary}};
    for (const auto& [name, fn] : benches)
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The screen is released before the registry it was built with, and both before the bare
    // connection closes.
    fixture.screen.reset();
    fixture.reports.reset();
    sqlite3_close(fixture.bare);
    return 0;
}
