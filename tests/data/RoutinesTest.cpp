// The shared routines: counting, looking up, numbering, summing, lists, grids.
#include "data/AccessRoutines.h"
#include "data/DbError.h"
#include "data/FlexGrid.h"
#include "data/FolderFiles.h"
#include "TestApp.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

TEST(CountAndLookup, SwallowFailuresAndGiveEmptyResults)
{
    TestApp t;
    // Types already holds the sentinel row with TID 0, so these inserts raise it to three rows.
    t.exec("insert into Types values (1,'Shop'),(2,'Room')");
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID>0"), 2);
    // The sentinel row is counted like any other.
    EXPECT_EQ(CountRecords(t.db(), "Types", "TID=0"), 1);
    // A missing table or column makes CountRecords give 0 instead of throwing.
    EXPECT_EQ(CountRecords(t.db(), "NoSuchTable", "x=1"), 0);
    EXPECT_EQ(CountRecords(t.db(), "Types", "no such column=1"), 0);

    EXPECT_EQ(LookupValue(t.db(), "Types", "TypeName", "TID=2").toString(), "Room");
    EXPECT_TRUE(LookupValue(t.db(), "Types", "TypeName", "TID=9").isNull());
    // The row for NBR 1 exists but holds null, so a null value and no row look the same to the
    // caller.
    EXPECT_TRUE(LookupValue(t.db(), "Info", "Vallu", "NBR=1").isNull());   // a row holding null
    EXPECT_TRUE(LookupValue(t.db(), "Nope", "TypeName", "TID=2").isNull());
    // LookupText turns a null into an empty string.
    EXPECT_EQ(LookupText(t.db(), "Info", "Vallu", "NBR=1"), "");
}

TEST(NextId, IsTheHighestPlusOneOrOne)
{
    TestApp t;
    // An empty table gives 1.
    EXPECT_EQ(NextId(t.db(), "ExpHead", "EHead"), 1);
    t.exec("insert into ExpHead values (2,'a'),(7,'b')");
    // The result is the highest value plus one: 7 + 1 = 8. The gaps below 7 are not reused.
    EXPECT_EQ(NextId(t.db(), "ExpHead", "EHead"), 8);
    t.exec("insert into PersonalAcc (SID,SNO) values (1,1),(1,2),(2,5)");
    // Only rows matching the condition count. SID 1 has SNO 1 and 2, giving 3; SID 3 has no rows,
    // giving 1.
    EXPECT_EQ(NextIdWhere(t.db(), "PersonalAcc", "SNO", "SID=1"), 3);
    EXPECT_EQ(NextIdWhere(t.db(), "PersonalAcc", "SNO", "SID=3"), 1);
}

TEST(NextId, FailuresReachTheCallerWithADescription)
{
    TestApp t;
    try {
        NextId(t.db(), "NoSuchTable", "X");
        FAIL() << "expected DbError";
    } catch (const DbError& e) {
        // Unlike CountRecords and LookupValue, these routines throw DbError, and the description
        // names the table that failed.
        EXPECT_TRUE(e.description().contains("NoSuchTable")) << e.description().toStdString();
    }
    EXPECT_THROW(SumColumn(t.db(), "Select Sum(Due) from Nope"), DbError);
    FlexGrid grid;
    EXPECT_THROW(FillGrid(t.db(), "select nothing from Nope", grid), DbError);
}

TEST(SumColumn, AddsInDoublePrecisionAndWritesCents)
{
    TestApp t;
    t.exec("create table N (v)");
    struct Case {
        const char* rows;   // values inserted, or "" for no rows
        const char* want;
    };
    // Each case sums the query's values. Text such as 'abc' adds nothing, nulls are skipped, and
    // no rows gives 0.00. The double sum of 0.1 and 0.2 still writes 0.30, and -0.001 rounds to
    // 0.00 without a minus sign.
    const std::vector<Case> cases = {
        {"", "0.00"},
        {"(null)", "0.00"},
        {"(1234.5)", "1234.50"},
        {"(-20)", "-20.00"},
        {"(1234567.89)", "1234567.89"},
        {"(12345678.91)", "12345678.91"},
        {"(10),('abc'),(null),(2.5)", "12.50"},
        {"(0.1),(0.2)", "0.30"},
        {"(-0.001)", "0.00"},
    };
    for (const auto& c : cases) {
        t.exec("delete from N");
        // An empty rows string leaves the table empty for the no-rows case.
        if (*c.rows)
            t.exec(QString("insert into N values ") + c.rows);
        EXPECT_EQ(SumColumn(t.db(), "select v from N"), c.want) << c.rows;
    }
}

TEST(SumColumn, GivesARentersBalance)
{
    TestApp t;
    t.exec("insert into MonthRec (RID,Due,Rec) values (5,1000,0),(5,0,250.25),(6,99,0)");
    // RID 5 gives 1000 − 250.25 = 749.75. RID 7 has no rows, so the sums are null, and the result
    // is written as 0.00.
    EXPECT_EQ(SumColumn(t.db(), "Select Sum(Due)-Sum(Rec) from MonthRec where RID=5"), "749.75");
    EXPECT_EQ(SumColumn(t.db(), "Select Sum(Due)-Sum(Rec) from MonthRec where RID=7"), "0.00");
}

TEST(FillList, GivesNumberSixBlanksAndNameWithTheFirstSelected)
{
    TestApp t;
    QComboBox combo;
    QListWidget list;
    // The stale entry must go even when the query finds nothing.
    combo.addItem("stale");
    FillList(t.db(), "select TID,TypeName from Types where TID>0", &combo, true);
    // Only the sentinel type exists, so TID>0 finds nothing. The combo ends up empty with nothing
    // selected.
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);

    t.exec("insert into Locations values (3,'Shop 3',1,0,0,0),(4,'Shop 4',1,0,0,0)");
    FillList(t.db(), "Select LID,Lname from Locations where LID>0 order by LID", &combo, true);
    ASSERT_EQ(combo.count(), 2);
    // With two columns, the number and the name are joined by six spaces.
    EXPECT_EQ(combo.itemText(0), "3      Shop 3");
    EXPECT_EQ(combo.itemText(1), "4      Shop 4");
    EXPECT_EQ(combo.currentIndex(), 0);

    // The last argument puts a single-space entry ahead of the rows, so two locations give three
    // entries.
    FillList(t.db(), "Select LName from Locations where LID>0 order by LID", &list, false, true);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), " ");
    EXPECT_EQ(list.item(1)->text(), "Shop 3");
    EXPECT_EQ(list.currentRow(), 0);
}

TEST(FillGrid, LaysOutHeadingsSerialNumbersAndValues)
{
    TestApp t;
    t.exec("insert into Residents (RID,RName,Address,Act,FromDate) values (1,'Ali',null,-1,'1405-09-05'),"
           "(2,'Bano','Street 2',0,null)");
    FlexGrid grid;
    // Column 0 is narrowed before the fill. FillGrid must leave it as it is while giving each data
    // column a width of 1500.
    grid.setColWidth(0, 0);
    FillGrid(t.db(),
             "Select RID, RName as Name, Address, format(FromDate,'dd-MM-yyyy') as FromDate, Act from Residents order by RID",
             grid);
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.cols(), 6);
    const QStringList headings = {"S.NO", "RID", "Name", "Address", "FromDate", "Act"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid.textMatrix(0, c), headings[c]);
    // Only the heading row is bold.
    EXPECT_TRUE(grid.cellBold(0, 1));
    EXPECT_TRUE(grid.cellBold(0, 5));
    EXPECT_FALSE(grid.cellBold(1, 1));
    EXPECT_EQ(grid.colWidth(1), 1500);
    EXPECT_EQ(grid.colWidth(5), 1500);
    EXPECT_EQ(grid.colWidth(0), 0);   // left as the screen set it

    const auto align = [&](int r, int c) {
        return Qt::Alignment(grid.model()->data(grid.model()->index(r, c), Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    // Alignment follows the kind of value in the cell unless setColAlignment has set one for the
    // column.
    EXPECT_EQ(align(1, 1), Qt::AlignRight);   // numbers to the right
    EXPECT_EQ(align(1, 2), Qt::AlignLeft);    // texts to the left
    grid.setColAlignment(1, Qt::AlignLeft);
    EXPECT_EQ(align(1, 1), Qt::AlignLeft);    // unless the screen says otherwise

    // The null Address and the null formatted date both show as "0". Act shows True for -1 and
    // False for 0, and column 0 holds the serial number.
    const QStringList row1 = {"1", "1", "Ali", "0", "05-09-1405", "True"};
    const QStringList row2 = {"2", "2", "Bano", "Street 2", "0", "False"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid.textMatrix(1, c), row1[c]) << c;
        EXPECT_EQ(grid.textMatrix(2, c), row2[c]) << c;
    }
}

TEST(FillGrid, AnEmptyResultLeavesOnlyTheHeadingRow)
{
    TestApp t;
    FlexGrid grid;
    // No rows leaves just the heading row, with two field columns plus the serial column.
    FillGrid(t.db(), "Select TID,TypeName from Types where TID>99", grid);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.textMatrix(0, 0), "S.NO");
    EXPECT_EQ(grid.textMatrix(0, 2), "TypeName");
}

TEST(ReadRowToArray, FillsTheAskedSlotsAndBlanksTheRest)
{
    TestApp t;
    t.exec("insert into Residents (RID,RName,Address) values (1,'Ali',null)");
    // With no row found, every slot comes back as a single space.
    const ValueArray none = ReadRowToArray(t.db(), "select RName, Address from Residents where RID=9", 2);
    for (const QVariant& v : none)
        EXPECT_EQ(v.toString(), " ");
    // Only the first 2 slots are filled. The null Address becomes " ", and the third column,
    // though selected, is not copied.
    const ValueArray row = ReadRowToArray(t.db(), "select RName, Address, RID from Residents where RID=1", 2);
    EXPECT_EQ(row[0].toString(), "Ali");
    EXPECT_EQ(row[1].toString(), " ");
    EXPECT_EQ(row[2].toString(), " ");   // not asked for
}

TEST(OpenRecordset, ReturnsAnUnopenedSetOnFailure)
{
    TestApp t;
    // A failing query gives a result that is not open and has no rows, instead of throwing.
    const ResultSet bad = OpenRecordset(t.db(), "select * from Nowhere");
    EXPECT_FALSE(bad.isOpen());
    EXPECT_EQ(bad.rowCount(), 0);
    const ResultSet good = OpenRecordset(t.db(), "select * from Locations where LID=0");
    EXPECT_TRUE(good.isOpen());
    // Values can be read by column name as well as by index.
    EXPECT_EQ(good.value(0, "LName").toString(), "No Location");
}

TEST(RenameFilesInFolder, ReplacesTheOldPictureAndRenamesOnlyMatchingFiles)
{
    // The folder is given both with and without a trailing slash, and both must work the same.
    for (const bool trailingSlash : {false, true}) {
        TestApp t;
        const QDir dir(t.folder());
        auto touch = [&](const QString& name, const QByteArray& bytes) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        touch("Mono.jpg", "old");
        // The old picture is made read-only, yet it must still be replaced by the new content.
        QFile::setPermissions(dir.filePath("Mono.jpg"), QFileDevice::ReadOwner);
        touch("logo.jpg", "new");
        // The base name is matched case-sensitively, so LOGO.txt keeps its name.
        touch("LOGO.txt", "case differs");
        touch("other.txt", "x");
        const QString folder = trailingSlash ? t.folder() + "/" : t.folder();
        // The call reports success when the matching file has been renamed.
        EXPECT_TRUE(RenameFilesInFolder(folder, "logo", "Mono"));
        QFile mono(dir.filePath("Mono.jpg"));
        ASSERT_TRUE(mono.open(QIODevice::ReadOnly));
        EXPECT_EQ(mono.readAll(), "new");
        EXPECT_FALSE(dir.exists("logo.jpg"));
        EXPECT_TRUE(dir.exists("LOGO.txt"));
        EXPECT_TRUE(dir.exists("other.txt"));
    }
}
