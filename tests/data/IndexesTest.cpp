// The indexes of the delivered schema, added to an older database at start,
// and the grids and lists that stay quick on very many rows.
#include "data/AccessRoutines.h"
#include "data/DatabaseCheck.h"
#include "data/FlexGrid.h"
#include "data/SchemaIndexes.h"
#include "data/ValueFormat.h"
#include "TestApp.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Collects the created indexes sorted by name. SQLite's own automatic indexes for keys and unique
// constraints have a null sql in sqlite_master, so the filter keeps them out and only the schema's
// indexes are counted.
QStringList indexNames(TestApp& t)
{
    QStringList names;
    const ResultSet rs = t.db().select("select name from sqlite_master where type='index' and sql is not null order by name");
    for (int r = 0; r < rs.rowCount(); ++r)
        names << rs.value(r, 0).toString();
    return names;
}

}  // namespace

TEST(Indexes, AnOlderDatabaseGetsTheMissingOnesAndNothingElseChanges)
{
    TestApp t;
    const QStringList delivered = indexNames(t);
    // The fresh database must hold exactly as many created indexes as DeliveredIndexes lists, and
    // the three that the older-database case drops must be among them.
    ASSERT_EQ(delivered.size(), DeliveredIndexes().size());
    for (const char* name : {"Residents_RName", "Expenses_EHead_Dat", "MonthRec_RID_LID_Loc"})
        EXPECT_TRUE(delivered.contains(name)) << name;

    // an earlier version: the newer indexes missing, an index of its own kept
    t.exec("insert into Residents (RID,RName) values (1,'Ali')");
    // Rows go in before the indexes are dropped, so the counts checked afterwards show that adding
    // indexes leaves stored data untouched.
    t.exec("insert into Expenses values (1,'1405-01-05',1,'Repairs','Pump',1200)");
    // Dropping the three delivered indexes makes the database look like one built before they
    // existed.
    for (const char* name : {"Residents_RName", "Expenses_EHead_Dat", "MonthRec_RID_LID_Loc"})
        t.exec(QString("drop index ") + name);
    // This index is not among the delivered ones; AddMissingIndexes must neither drop nor rename
    // it.
    t.exec("create index Expenses_EHead on Expenses (EHead)");
    // AddMissingIndexes returns the names it created. The result is compared as a set, so the
    // order in which they were created does not matter.
    const QStringList added = AddMissingIndexes(t.db());
    EXPECT_EQ(QSet<QString>(added.begin(), added.end()),
              QSet<QString>({"Residents_RName", "Expenses_EHead_Dat", "MonthRec_RID_LID_Loc"}));
    QStringList now = indexNames(t);
    EXPECT_TRUE(now.contains("Expenses_EHead"));
    // With the extra index taken out, the sorted list must equal the delivered one. That means
    // each delivered index is back exactly once and nothing else appeared.
    now.removeAll("Expenses_EHead");
    EXPECT_EQ(now, delivered);
    EXPECT_EQ(t.scalar("select count(*) from Residents").toInt(), 1);
    EXPECT_EQ(t.scalar("select count(*) from Expenses").toInt(), 1);
    EXPECT_EQ(DatabaseProblem(t.db()), "");

    // again: nothing to add
    EXPECT_TRUE(AddMissingIndexes(t.db()).isEmpty());
    // Neither call may leave a transaction open on the connection.
    EXPECT_FALSE(t.db().inTransaction());
}

TEST(Indexes, ATableLackingAColumnGoesWithoutThatIndexAndTheRestAreAdded)
{
    TestApp t;
    t.exec("drop index Residents_RName");
    t.exec("drop index Expenses_EHead_Dat");
    // Dropping the table also drops the indexes built on it, so Expenses_Dat goes missing along
    // with the two dropped by name.
    t.exec("drop table Expenses");
    t.exec("create table Expenses (SNO INTEGER PRIMARY KEY, Dat DATE, EHead INTEGER, HName TEXT, Details TEXT)");
    // Expenses_EHead_Dat is left out of the expected result, which matches the test's name: an
    // index whose column the rebuilt table lacks is skipped. The result is compared as an ordered
    // list.
    EXPECT_EQ(AddMissingIndexes(t.db()), QStringList({"Expenses_Dat", "Residents_RName"}));
    EXPECT_FALSE(t.db().inTransaction());
}

// The cells FillGrid lays out are those the driver's values give through
// DisplayText, whatever a column holds.
TEST(FillGrid, ShowsEveryKindOfValueAsTheValuesReadThroughTheDriverShowThem)
{
    TestApp t;
    // One column of each declared type, including a BOOLEAN that the result set reports as a
    // yes/no column.
    t.exec("create table Mixed (N INTEGER, R REAL, T TEXT, B BOOLEAN, X BLOB, D DATE)");
    // The rows mix nulls, text stored in numeric columns, numbers stored in text and blob columns,
    // and an integer too large for a double to hold exactly. Each of these must show in the grid
    // as DisplayText renders the value.
    t.exec("insert into Mixed values "
           "(1, 1.5, 'Ali', -1, x'00ff', '1405-09-05'),"
           "(null, null, null, null, null, null),"
           "(-42, 1e20, 'زهرا احمدی', 0, 'text in blob', '1405-9-5'),"
           "(9007199254740993, 123456789012.35, '', 'abc', 7, ''),"
           "(0, -0.0, '  padded ', 2.5, 1.25, 1405),"
           "(3, 0.1, '12', '0', null, null),"
           "(4, 2.675, 'false', 'FALSE', null, null),"
           "(5, 99999999999999.99, '1e5', '', null, null)");
    // Computed columns have no declared type, so their display depends only on the value the
    // driver returns.
    const QString sql = "select N, R, T, B, X, D, format(D,'dd-MM-yyyy') as F, N*2 as Twice, R/2 as Half, T||'!' as Said "
                        "from Mixed order by rowid";
    FlexGrid grid;
    FillGrid(t.db(), sql, grid);

    const ResultSet rs = t.db().select(sql);
    // The grid has one more row than the result, for the headings, and one more column, for the
    // serial numbers.
    ASSERT_EQ(grid.rows(), rs.rowCount() + 1);
    ASSERT_EQ(grid.cols(), rs.columnCount() + 1);
    for (int c = 0; c < rs.columnCount(); ++c)
        EXPECT_EQ(grid.textMatrix(0, c + 1), rs.columns()[c]);
    for (int r = 0; r < rs.rowCount(); ++r) {
        EXPECT_EQ(grid.textMatrix(r + 1, 0), QString::number(r + 1));
        for (int c = 0; c < rs.columnCount(); ++c) {
            const QVariant v = rs.value(r, c);
            const bool yesNo = rs.isBoolColumn(c);
            // The expected cell follows one rule. A null outside a yes/no column shows as "0";
            // every other value is DisplayText of the driver's value, told whether the column is
            // yes/no.
            const QString expected = (v.isNull() && !yesNo) ? QStringLiteral("0") : DisplayText(v, yesNo);
            EXPECT_EQ(grid.textMatrix(r + 1, c + 1), expected) << "row " << r << " column " << c;
        }
    }
    // Row 1 stores -1 in B, which shows as True. Row 2 stores null there, which shows as False
    // rather than the "0" other nulls get.
    EXPECT_EQ(grid.textMatrix(1, 4), "True");
    EXPECT_EQ(grid.textMatrix(2, 4), "False");
    // 1e20 in a REAL column is written out in full digits, with no exponent.
    EXPECT_EQ(grid.textMatrix(3, 2), "100000000000000000000");
}

TEST(FillGridPaged, ShowsAPageAndTheNextOnesAsTheGridAsksForThem)
{
    TestApp t;
    // A recursive CTE inserts 25 expenses, with SNO 1 to 25 and Amount equal to SNO times 10.5.
    t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<25) "
           "insert into Expenses (SNO,Dat,EHead,HName,Details,Amount) "
           "select i, '1405-01-01', 1, 'Repairs', 'Item ' || i, i * 10.5 from n");
    FlexGrid grid;
    const QString sql = "Select SNO,Details,Amount from Expenses order by SNO desc";
    FillGridPaged(t.db(), sql, grid, 10);
    // Only the first page of 10 rows is laid out, plus the heading row.
    EXPECT_EQ(grid.rows(), 11);
    EXPECT_EQ(grid.textMatrix(0, 1), "SNO");
    EXPECT_EQ(grid.textMatrix(1, 1), "25");
    // Sorted descending, the tenth row is SNO 16, and its Amount is 16 × 10.5 = 168, shown without
    // decimals.
    EXPECT_EQ(grid.textMatrix(10, 3), "168");
    QAbstractItemModel* model = grid.model();
    // fetchMore is what a view calls when scrolled near the end. The empty index addresses the top
    // level of the grid's model.
    ASSERT_TRUE(model->canFetchMore({}));
    model->fetchMore({});
    // Each fetch adds at most one page: 10 more rows, then the last 5, for 25 data rows plus the
    // heading.
    EXPECT_EQ(grid.rows(), 21);
    model->fetchMore({});
    EXPECT_EQ(grid.rows(), 26);
    EXPECT_FALSE(model->canFetchMore({}));

    // the whole grid as FillGrid lays it out
    FlexGrid whole;
    FillGrid(t.db(), sql, whole);
    // Once every page is fetched, the grid must match cell for cell what FillGrid lays out in one
    // go.
    ASSERT_EQ(whole.rows(), grid.rows());
    for (int r = 0; r < whole.rows(); ++r)
        for (int c = 0; c < whole.cols(); ++c)
            EXPECT_EQ(grid.textMatrix(r, c), whole.textMatrix(r, c)) << r << ',' << c;

    // a refill starts over; a short result has no more
    FillGridPaged(t.db(), "Select SNO from Expenses where SNO<4 order by SNO", grid, 10);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_FALSE(model->canFetchMore({}));
}

TEST(FillListPaged, ListsAPageAndTheNextOnesAsTheBoxAsksForThem)
{
    TestApp t;
    t.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<12) "
           "insert into Residents (RID,RName) select i, 'Renter ' || (100 + i) from n");
    QComboBox box;
    const QString sql = "Select RID,RName from Residents order by RName";
    // With the flag set to true, the first entry ends up selected. Only a page of 5 is loaded at
    // first.
    FillListPaged(t.db(), sql, &box, true, 5);
    EXPECT_EQ(box.count(), 5);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.itemText(0), ListEntry("1", "Renter 101"));
    // Fetching until canFetchMore is false loads every remaining page.
    while (box.model()->canFetchMore({}))
        box.model()->fetchMore({});
    EXPECT_EQ(box.count(), 12);
    EXPECT_EQ(box.itemText(11), ListEntry("12", "Renter 112"));

    // A refill that finds no rows empties the box and leaves nothing selected.
    FillListPaged(t.db(), "Select RID,RName from Residents where RID>99 order by RName", &box, true, 5);
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentIndex(), -1);
}
