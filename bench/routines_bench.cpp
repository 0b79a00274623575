// Median times of the access routines against bare SQLite on the same rows.
//   routines_bench [--db=PATH] [benchmark flags]
// The building is generated (about a minute) into PATH when that file does not
// exist yet, or into a temporary folder without --db.
#include "data/AccessRoutines.h"
#include "BenchServices.h"
#include "BuildingGenerator.h"
#include "data/Database.h"
#include "data/FlexGrid.h"
#include "data/PersonBalance.h"
#include "data/SchemaIndexes.h"
#include "data/Transaction.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace {

// `db` is the program's connection and `grid` is one grid reused by every fill. `renters` is
// replaced in main by the largest RID. `bare` reads and `bareWriter` writes, both on the same
// file.
struct Fixture {
    Database db;
    sqlite3* bare = nullptr;
    FlexGrid grid;
    int renters = 3000;
    sqlite3* bareWriter = nullptr;
};

// A person with a long ledger, added beside the generated ones.
constexpr int kLongLedgerPerson = 900001;
// Long enough that renumbering and rewriting every row dominates the timing.
constexpr int kLongLedgerRows = 2000;
// Read by every benchmark through renterFor and the connections.
Fixture* g_fixture = nullptr;   // set up once in main(); benchmarks only read it

int renterFor(std::int64_t i)
{
    // Covers RIDs 1 to renters, past renters included. With 3000 renters, i = 0, 1, 2 give 1, 1920
    // and 839.
    return 1 + int((i * 7919) % g_fixture->renters);
}

QString ledgerSql(int rid)
{
    // The program's form of the ledger statement, with Format. The bare benchmark runs the same
    // query written with strftime.
    return "Select TrID,Format(TrDate,'dd-MM-yyyy') as Dated,Mont,LID,LName,Details,Due as Rent,Rec ,Loc,TrType  from "
           "QRentalAcc where RID=" + QString::number(rid) + " order by TrID Desc";
}

// Steps a statement to the end, reading every column as text, as a grid would.
void bareRun(const std::string& sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(g_fixture->bare, sql.c_str(), -1, &s, nullptr);
    const int cols = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < cols; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
    sqlite3_finalize(s);
}

// Fills the same grid on every pass, so each fill replaces the previous one.
void BM_FillGrid_Ledger(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st)
        FillGrid(g_fixture->db, ledgerSql(renterFor(i++)), g_fixture->grid);
}

void BM_Bare_Ledger(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st)
        bareRun("Select TrID,strftime('%d-%m-%Y',TrDate) as Dated,Mont,LID,LName,Details,Due as Rent,Rec ,Loc,TrType "
                " from QRentalAcc where RID=" + std::to_string(renterFor(i++)) + " order by TrID Desc");
}

void BM_SumColumn_Balance(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(
            SumColumn(g_fixture->db, "Select Sum(Due)-Sum(Rec) from MonthRec where RID=" + QString::number(renterFor(i++))));
}

void BM_Bare_Balance(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st)
        bareRun("Select Sum(Due)-Sum(Rec) from MonthRec where RID=" + std::to_string(renterFor(i++)));
}

// Always the same table and column, so every pass does the same work.
void BM_NextId_TrID(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(NextId(g_fixture->db, "MonthRec", "TrID"));
}

void BM_Bare_NextId(benchmark::State& st)
{
    for (auto _ : st)
        bareRun("select max(TrID) from MonthRec");
}

void BM_CountRecords_Renter(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(CountRecords(g_fixture->db, "MonthRec", "RID=" + QString::number(renterFor(i++))));
}

void BM_Bare_CountRenter(benchmark::State& st)
{
    std::int64_t i = 0;
    for (auto _ : st)
        bareRun("Select count(*) from MonthRec where RID=" + std::to_string(renterFor(i++)));
}

// The person's rows in reverse date order, so every pass renumbers them all.
void addLongLedger(Database& db)
{
    // Earlier rows of this person are deleted first, so reruns on the same --db file do not
    // duplicate them.
    const QString p = QString::number(kLongLedgerPerson);
    db.exec("delete from PersonalAcc where SID=" + p);
    db.exec("delete from Persons where SID=" + p);
    // All 2000 inserts share one transaction, which is committed at the end.
    Transaction tx(db);
    db.exec("insert into Persons (SID,SName,Balance) values (" + p + ",'Long ledger',0)");
    // Dates run backwards: k = 1 is 1405-01-01 plus 1999 days and k = 2000 is 1405-01-01. Every
    // third k pays 700; the others owe 1000.
    for (int k = 1; k <= kLongLedgerRows; ++k)
        db.execBound("insert into PersonalAcc values (?,?,?,?,?,?,0)",
                     {kLongLedgerPerson, k, QDate(1405, 1, 1).addDays(kLongLedgerRows - k), QStringLiteral("Entry"),
                      k % 3 ? 1000 : 0, k % 3 ? 0 : 700});
    tx.commit();
}

// Every pass finds every balance wrong, so both versions rewrite all rows.
void spoilBalances()
{
    // Setting every stored balance to 0 leaves all of them wrong before each timed recalculation.
    g_fixture->db.exec("update PersonalAcc set Balance=0 where SID=" + QString::number(kLongLedgerPerson));
}

void BM_RecalcPersonBalance_2000(benchmark::State& st)
{
    for (auto _ : st) {
        // Spoiling the balances stays outside the timing.
        st.PauseTiming();
        spoilBalances();
        st.ResumeTiming();
        RecalcPersonBalance(g_fixture->db, 1, kLongLedgerPerson);
    }
}

// The same work with plain statements: read the rows in order, write each
// row's number and balance, then the person's balance, in one transaction.
void BM_Bare_RecalcPersonBalance_2000(benchmark::State& st)
{
    sqlite3* db = g_fixture->bareWriter;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    sqlite3_stmt* person = nullptr;
    // Date order is the reverse of the stored SNO order, so every row gets a new number.
    sqlite3_prepare_v2(db, "select rowid, AmtDue, AmtPaid from PersonalAcc where SID=? order by Dat, SNO", -1, &read,
                       nullptr);
    sqlite3_prepare_v2(db, "update PersonalAcc set SNO=?, Balance=? where rowid=?", -1, &write, nullptr);
    sqlite3_prepare_v2(db, "update Persons set Balance=? where SID=?", -1, &person, nullptr);
    for (auto _ : st) {
        st.PauseTiming();
        spoilBalances();
        st.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_int(read, 1, kLongLedgerPerson);
        // All rows are read before any update, so the read is finished before the same table is
        // written.
        std::vector<std::pair<sqlite3_int64, double>> rows;
        while (sqlite3_step(read) == SQLITE_ROW)
            rows.emplace_back(sqlite3_column_int64(read, 0), sqlite3_column_double(read, 1) - sqlite3_column_double(read, 2));
        sqlite3_reset(read);
        double balance = 0;
        int n = 1;
        for (const auto& [rowid, change] : rows) {
            // A running balance, rounded at each step. The first three rows in date order (k =
            // 2000, 1999, 1998) give 1000, 2000 and 1300.
            balance = std::round(balance + change);
            // SNO restarts at 1 each pass, in date order.
            sqlite3_bind_int(write, 1, n++);
            sqlite3_bind_double(write, 2, balance);
            sqlite3_bind_int64(write, 3, rowid);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        sqlite3_bind_double(person, 1, balance);
        sqlite3_bind_int(person, 2, kLongLedgerPerson);
        sqlite3_step(person);
        sqlite3_reset(person);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_finalize(person);
}

void registerAll()
{
    // Every benchmark is reported in microseconds, as aggregates over 15 repetitions.
    const auto reg = [](const char* name, void (*fn)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, fn)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true);
    };
    reg("FillGrid/renter ledger", BM_FillGrid_Ledger);
    reg("bare/renter ledger", BM_Bare_Ledger);
    reg("SumColumn/renter balance", BM_SumColumn_Balance);
    reg("bare/renter balance", BM_Bare_Balance);
    reg("NextId/MonthRec.TrID", BM_NextId_TrID);
    reg("bare/max TrID", BM_Bare_NextId);
    reg("CountRecords/renter rows", BM_CountRecords_Renter);
    reg("bare/count renter rows", BM_Bare_CountRenter);
    reg("RecalcPersonBalance/2000 entries", BM_RecalcPersonBalance_2000);
    reg("bare/recalc 2000 entries", BM_Bare_RecalcPersonBalance_2000);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir tmp;
    auto [path, rest] = bench::buildingFromArgs(argc, argv, tmp);

    auto fixture = std::make_unique<Fixture>();
    g_fixture = fixture.get();
    if (!fixture->db.open(QString::fromStdString(path))) {
        std::cerr << fixture->db.lastError().toStdString() << "\n";
        return 1;
    }
    AddMissingIndexes(fixture->db);   // as the program does at start
    // Taken from the file, so buildings made with --size are covered in full.
    fixture->renters = fixture->db.select("select max(RID) from Residents").value(0, 0).toInt();
    sqlite3_open_v2(path.c_str(), &fixture->bare, SQLITE_OPEN_READONLY, nullptr);
    // The long ledger is added through the program before the writing connection opens.
    addLongLedger(fixture->db);
    sqlite3_open_v2(path.c_str(), &fixture->bareWriter, SQLITE_OPEN_READWRITE, nullptr);

    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sqlite3_close(fixture->bare);
    sqlite3_close(fixture->bareWriter);
    return 0;
}
