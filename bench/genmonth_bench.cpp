// Generating a month's rent for the 300 allotments of the ten-year building,
// from the click on "Generate" to the committed rows, against the same
// inserts on bare SQLite.
//   genmonth_bench [--db=PATH] [benchmark flags]
#include "BuildingGenerator.h"
#include "BenchServices.h"
#include "billing/frmGenerateMonth.h"
#include "data/AppContext.h"
#include "input/DateConerter.h"
#include "input/WanButtonPNG.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <iostream>
#include <memory>

namespace {




// `app` owns the program's database over the copied file; `screen` is the Generate Month screen
// built over `app`; `bare` is a second raw connection to the same copy.
struct Fixture {
    std::unique_ptr<AppContext> app;
    std::unique_ptr<frmGenerateMonth> screen;
    sqlite3* bare = nullptr;
};
Fixture* g = nullptr;
int g_month = 0;   // months already generated; every iteration takes a new one

void BM_GenerateMonth(benchmark::State& st)
{
    // Widgets are found by their object names, once, before timing starts.
    auto* month = g->screen->findChild<QLineEdit*>(QStringLiteral("tPMnt"));
    auto* year = g->screen->findChild<QLineEdit*>(QStringLiteral("tPyr"));
    auto* generate = g->screen->findChild<WanButtonPNG*>(QStringLiteral("cmdGenerate"));
    for (auto _ : st) {
        // Typing the month and year stays outside the timing, so only the click and what it sets
        // off is measured.
        st.PauseTiming();
        // Year 1500 + g_month / 12 keeps these months clear of the generated history and of the
        // bare runs from year 3000. For example, g_month = 13 gives month 2 of 1501.
        year->setText(QString::number(1500 + g_month / 12));
        month->setText(QString::number(1 + g_month % 12));
        ++g_month;
        st.ResumeTiming();
        generate->click();
    }
}

// The same inserts in plain SQLite: read every allotment and write one rent row for each, in one
// transaction per month.
void BM_Bare_GenerateMonth(benchmark::State& st)
{
    // Static, so the count carries across all repetitions and every iteration writes a month not
    // written before.
    static int i = 0;
    sqlite3_stmt* list = nullptr;
    sqlite3_stmt* insert = nullptr;
    // With a generated building this lists the 300 allotments.
    sqlite3_prepare_v2(g->bare, "SELECT A.RID, A.LID, A.Monthly FROM RoomAllot A WHERE A.LID > 0 ORDER BY A.RID, A.LID",
                       -1, &list, nullptr);
    // The constant columns are written into the SQL, so only room, renter, date, month and rent
    // are bound per row.
    sqlite3_prepare_v2(g->bare,
                       "INSERT INTO MonthRec (RID, LID, TrDate, Mont, Details, Due, Rec, LOC, TrType) "
                       "VALUES (?, ?, ?, ?, 'Monthly rent', ?, 0, 1, 'Rent')",
                       -1, &insert, nullptr);
    for (auto _ : st) {
        const int y = 3000 + i / 12, m = 1 + i % 12;
        ++i;
        char date[16];
        // For example, i = 0 gives "3000-01-01" and mont "1-3000".
        std::snprintf(date, sizeof date, "%04d-%02d-01", y, m);
        const std::string mont = std::to_string(m) + "-" + std::to_string(y);
        // One transaction per month, so each iteration pays for a single commit.
        sqlite3_exec(g->bare, "BEGIN", nullptr, nullptr, nullptr);
        while (sqlite3_step(list) == SQLITE_ROW) {
            sqlite3_bind_int64(insert, 1, sqlite3_column_int64(list, 0));
            sqlite3_bind_int64(insert, 2, sqlite3_column_int64(list, 1));
            sqlite3_bind_text(insert, 3, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, mont.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 5, sqlite3_column_double(list, 2));
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        // Resets the read so the next iteration lists the allotments from the first row again.
        sqlite3_reset(list);
        sqlite3_exec(g->bare, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(list);
    sqlite3_finalize(insert);
}

}  // namespace

int main(int argc, char** argv)
{
    // Without a display, Qt uses the offscreen platform so the screens can run headless.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);

    QTemporaryDir scratch;
    // `rest` holds the arguments other than --db and --size, and only those reach the benchmark
    // library.
    auto [source, rest] = bench::buildingFromArgs(argc, argv, scratch);
    // The run writes rows, so it works on a copy inside a program folder of its own.
    QTemporaryDir program;
    // The database is placed in the Database folder of `program`, at app->databasePath(), so the
    // source file stays unchanged.
    QDir(program.path()).mkpath(QStringLiteral("Database"));
    auto fixture = std::make_unique<Fixture>();
    g = fixture.get();
    // Questions are answered Yes. TENORA_BENCH_VERBOSE prints every message, not just critical
    // ones.
    fixture->app = bench::makeApp(program.path(), true, qEnvironmentVariableIsSet("TENORA_BENCH_VERBOSE"));
    const QString path = fixture->app->databasePath();
    // `program` is a fresh folder, so no file is in the way of the copy.
    QFile::copy(QString::fromStdString(source), path);
    if (!fixture->app->db.open(path)) {
        std::cerr << fixture->app->db.lastError().toStdString() << "\n";
        return 1;
    }
    fixture->screen = std::make_unique<frmGenerateMonth>(*fixture->app);
    // Opened on the same copy, so the screen and the bare inserts add rows to one file.
    sqlite3_open(path.toUtf8().constData(), &fixture->bare);

    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    using Bench = void (*)(benchmark::State&);
    // 5 iterations times 15 repetitions gives 75 months per benchmark, which bounds how many rows
    // the run adds.
    const std::pair<const char*, Bench> benches[] = {{"GenerateMonth/300 allotments", BM_GenerateMonth},
                                                     {"bare/300 inserts", BM_Bare_GenerateMonth}};
    for (const auto& [name, fn] : benches)
        benchmark::RegisterBenchmark(name, fn)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The screen goes first, while the app it was built over still exists.
    fixture->screen.reset();
    sqlite3_close(fixture->bare);
    return 0;
}
