/*
 * Builds a deterministic benchmark database from a template file. The template is copied over
 * `path`, its explicit indexes are recorded and dropped, and all rows are inserted inside one
 * transaction, with the indexes recreated just before COMMIT. `check` turns any failing SQLite
 * result into an exception, so a bad statement aborts the build. `Stmt` wraps one prepared
 * statement that is bound and run once per row. All random values come from one fixed-seed
 * generator through `pick`, and every date is placed relative to `firstYear`.
 */
#include "BuildingGenerator.h"

#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// SQLITE_DONE and SQLITE_ROW count as success because `sqlite3_step` returns them on a good step.
// Any other code throws, with the message SQLite holds for `db` at that moment.
void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Binders return `*this` so one row's values chain into a single expression. `sqlite3_reset` keeps
// earlier bindings, so a column not rebound for a row repeats the previous row's value.
struct Stmt {
    // A failed prepare throws from the constructor, with SQLite's message.
    Stmt(sqlite3* db, const char* sql) : db(db) { check(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db); }
    ~Stmt() { sqlite3_finalize(s); }
    Stmt& i(int n, long long v) { sqlite3_bind_int64(s, n, v); return *this; }
    Stmt& d(int n, double v) { sqlite3_bind_double(s, n, v); return *this; }
    // SQLITE_TRANSIENT makes SQLite copy the text, so temporary strings such as `"Renter " + ...`
    // may die right after the call.
    Stmt& t(int n, const std::string& v) { sqlite3_bind_text(s, n, v.c_str(), -1, SQLITE_TRANSIENT); return *this; }
    // Stepping and then resetting lets the same prepared insert run again for the next row.
    void run()
    {
        check(sqlite3_step(s), db);
        sqlite3_reset(s);
    }
    sqlite3* db;
    // Left public so callers can step a query themselves or bind NULL directly.
    sqlite3_stmt* s = nullptr;
};

// Zero-padded ISO text, for example date(1396, 3, 7) gives "1396-03-07". Callers keep days between
// 1 and 28, so every month is valid.
std::string date(int year, int month, int day)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

} // namespace

void GenerateBuilding(const std::string& deliveredDb, const std::string& path, const BuildingSize& size)
{
    // `copy_file` with default options fails when the target exists, so any earlier file is
    // removed first.
    std::filesystem::remove(path);
    std::filesystem::copy_file(deliveredDb, path);
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db), db);
    // A negative cache_size is in KiB, about 200 MB here. Journal and sync are off, and everything
    // up to the final COMMIT is one transaction.
    check(sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-200000; BEGIN", nullptr, nullptr, nullptr), db);
    // Indexes are made after the rows: sorting once beats updating them per row.
    std::vector<std::string> indexes;
    {
        // Automatic indexes (from keys and UNIQUE) have NULL sql and cannot be dropped, so only
        // explicit ones are kept and later recreated.
        Stmt list(db, "select sql from sqlite_master where type='index' and sql is not null");
        while (sqlite3_step(list.s) == SQLITE_ROW)
            indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list.s, 0)));
        Stmt names(db, "select name from sqlite_master where type='index' and sql is not null");
        // All names are gathered before any DROP runs, so sqlite_master is not changed while it is
        // being read.
        std::vector<std::string> drop;
        while (sqlite3_step(names.s) == SQLITE_ROW)
            drop.push_back(std::string("drop index ") + reinterpret_cast<const char*>(sqlite3_column_text(names.s, 0)));
        for (const auto& d : drop)
            check(sqlite3_exec(db, d.c_str(), nullptr, nullptr, nullptr), db);
    }
    // The fixed seed makes the same size produce the same sequence of picks.
    std::mt19937 rng(1405);
    // Both bounds are inclusive.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // With the default 10 years this gives 1396, so dates run from 1396 through 1405.
    const int firstYear = 1406 - size.years;   // the history ends in the last full year

    {
        // Type ids 1 to 3; rooms below refer to them as 1 + l % 3.
        Stmt type(db, "insert into Types values (?,?)");
        type.i(1, 1).t(2, "Shop").run();
        type.i(1, 2).t(2, "Room").run();
        type.i(1, 3).t(2, "Office").run();
    }
    {
        // Act is -1 for the last `rooms` renters and 0 for the rest. With defaults (3000 renters,
        // 300 rooms), RIDs 2701 to 3000 get -1.
        Stmt renter(db, "insert into Residents (RID,RName,Address,Contact,RegNo,Act,Remarks,FromDate) values (?,?,?,?,?,?,?,?)");
        for (int r = 1; r <= size.renters; ++r)
            renter.i(1, r)
                .t(2, "Renter " + std::to_string(r))
                .t(3, "Street " + std::to_string(pick(1, 90)))
                .t(4, "0300-" + std::to_string(1000000 + r))
                .t(5, "REG-" + std::to_string(r))
                .i(6, r > size.renters - size.rooms ? -1 : 0)
                .t(7, "")
                .t(8, date(firstYear + pick(0, size.years - 1), pick(1, 12), pick(1, 28)))
                .run();
    }
    {
        // The last `rooms` renters hold the rooms now; earlier ones held them before.
        Stmt room(db, "insert into Locations values (?,?,?,?,?,?)");
        Stmt allot(db, "insert into RoomAllot values (?,?,?,?)");
        for (int l = 1; l <= size.rooms; ++l) {
            // Room l belongs to the l-th of the last `rooms` renters: l = 1 gives 2701 and l = 300
            // gives 3000 with defaults.
            const int rid = size.renters - size.rooms + l;
            // 5000 to 10000 in steps of 100. The sixth column is the yearly figure.
            const double monthly = 5000 + 100 * pick(0, 50);
            room.i(1, l).t(2, (l % 3 ? "Shop " : "Room ") + std::to_string(l)).i(3, 1 + l % 3).i(4, rid).d(5, monthly).d(6, monthly * 12).run();
            // Every allotment starts on 1 January of the last history year, at the room's monthly
            // rent.
            allot.i(1, l).i(2, rid).t(3, date(firstYear + size.years - 1, 1, 1)).d(4, monthly).run();
        }
    }
    {
        Stmt rec(db, "insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType,PrevReading,NewReading,Units,KWPrice) "
                     "values (?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Integer division, so any remainder of monthRecRows is dropped. This is 100 with
        // defaults, and BuildingSize::times keeps it at 100.
        const int perRenter = size.monthRecRows / size.renters;
        double reading = 0;
        for (int r = 1; r <= size.renters; ++r) {
            // A renter's rows all go to one room, 1 + r % rooms. For example, renter 300 maps to
            // room 1 and renter 2701 maps to room 2.
            const int lid = 1 + r % size.rooms;
            for (int k = 0; k < perRenter; ++k) {
                // Spreads the k rows over the years. With 100 rows and 10 years, k = 0 gives
                // firstYear and k = 99 gives firstYear + 9.
                const int year = firstYear + (k * size.years) / perRenter;
                // The month cycles 1 to 12 independently of the year, and `mont` is unpadded, for
                // example "3-1396".
                const int month = 1 + k % 12;
                const std::string mont = std::to_string(month) + "-" + std::to_string(year);
                const int kind = k % 3;   // rent charged, rent received, electricity bill
                rec.i(1, r).i(2, lid).t(3, date(year, month, pick(1, 28))).t(4, mont);
                if (kind == 0)
                    rec.t(5, "Rent").d(6, 5000).d(7, 0).i(8, 1).t(9, "Rent");
                else if (kind == 1)
                    rec.t(5, "Received").d(6, 0).d(7, 4500).i(8, 1).t(9, "Rent");
                else
                    rec.t(5, "Bill").d(6, 1800).d(7, 0).i(8, 0).t(9, "Billing");
                // Bills carry a meter reading; other rows bind NULL. Because reset keeps bindings,
                // skipping the NULLs would copy the last bill's readings onto rent rows.
                if (kind == 2)
                    rec.d(10, reading).d(11, reading + 120).d(12, 120).d(13, 15);
                else
                    for (int p = 10; p <= 13; ++p)
                        sqlite3_bind_null(rec.s, p);
                // One counter shared by all renters, so readings keep climbing by 120 per bill
                // across the whole table.
                reading += kind == 2 ? 120 : 0;
                rec.run();
            }
        }
    }
    {
        Stmt head(db, "insert into ExpHead values (?,?)");
        // Head ids 1 to 6 match this order. Each expense stores both the id and its name, heads[h
        // - 1].
        const char* heads[] = {"Repairs", "Salary", "Cleaning", "Water", "Security", "Taxes"};
        for (int h = 0; h < 6; ++h)
            head.i(1, h + 1).t(2, heads[h]).run();
        Stmt exp(db, "insert into Expenses values (?,?,?,?,?,?)");
        for (int e = 1; e <= size.expenses; ++e) {
            const int h = pick(1, 6);
            exp.i(1, e).t(2, date(firstYear + pick(0, size.years - 1), pick(1, 12), pick(1, 28))).i(3, h)
                .t(4, heads[h - 1]).t(5, "Expense " + std::to_string(e)).d(6, pick(100, 20000)).run();
        }
    }
    {
        Stmt person(db, "insert into Persons values (?,?,?,?,?,?,?)");
        Stmt entry(db, "insert into PersonalAcc values (?,?,?,?,?,?,?)");
        // 100 entries per person with defaults, again by integer division.
        const int perPerson = size.personRows / size.persons;
        for (int p = 1; p <= size.persons; ++p) {
            double balance = 0;
            for (int k = 1; k <= perPerson; ++k) {
                // Odd k charges 1000 and even k pays 800, so the running balance goes 1000, 200,
                // 1200, 400, ...
                const double due = k % 2 ? 1000 : 0, paid = k % 2 ? 0 : 800;
                balance += due - paid;
                // Dividing by perPerson + 1 keeps the year below firstYear + years; for example k
                // = 100 gives 1000 / 101 = 9 extra years. The day stays between 1 and 28.
                entry.i(1, p).i(2, k).t(3, date(firstYear + (k * size.years) / (perPerson + 1), 1 + k % 12, 1 + k % 28))
                    .t(4, "Entry " + std::to_string(k)).d(5, due).d(6, paid).d(7, balance).run();
            }
            // Inserted after its entries so the person row carries the final running balance.
            person.i(1, p).t(2, "Person " + std::to_string(p)).t(3, "Supplier").t(4, "Market").t(5, "0301")
                .t(6, "P-" + std::to_string(p)).d(7, balance).run();
        }
    }
    // Indexes are rebuilt inside the same transaction, once all rows exist.
    for (const auto& ix : indexes)
        check(sqlite3_exec(db, ix.c_str(), nullptr, nullptr, nullptr), db);
    check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}
