// Editing rows through a Recordset, and actions run as one transaction.
#include "data/AccessRoutines.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "TestApp.h"
#include "data/Transaction.h"

#include <gtest/gtest.h>

TEST(Recordset, AddsWhenNoneFoundAndUpdatesInPlaceOtherwise)
{
    TestApp t;
    // Follows the usual save pattern: open on the key, call addNew only when nothing was found,
    // then set fields and call update. On the update path, fields that are not set keep their
    // stored values.
    auto saveRoom = [&](int lid, const QString& name, double monthly) {
        Recordset rs(t.db(), "Locations", "LID=" + QString::number(lid));
        if (rs.eof()) {
            rs.addNew();
            rs.setValue("LID", lid);
            rs.setValue("RID", 0);
        }
        rs.setValue("LName", name);
        rs.setValue("Monthly", monthly);
        rs.update();
    };
    saveRoom(5, "Shop 5", 1000);
    // RID is changed outside the recordset, so the second save can show that it leaves that column
    // as it is.
    t.exec("update Locations set RID=3 where LID=5");
    saveRoom(5, "Shop Five", 1200);   // the renter stays
    const ResultSet rs = t.db().select("select LName, Monthly, RID from Locations where LID=5");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, 0).toString(), "Shop Five");
    EXPECT_DOUBLE_EQ(rs.value(0, 1).toDouble(), 1200);
    EXPECT_EQ(rs.value(0, 2).toInt(), 3);
}

TEST(Recordset, ASecondSaveAfterAnInsertUpdatesTheSameRow)
{
    TestApp t;
    // No row matches, so this is an insert. TrID is never set and is left for the database to
    // number.
    Recordset rs(t.db(), "MonthRec", "TrID=1 and RID=4");
    ASSERT_TRUE(rs.eof());
    rs.addNew();
    rs.setValue("RID", 4);
    rs.setValue("Due", 100);
    rs.update();
    // After the insert, the same Recordset must update the row just added rather than add a second
    // one. The count of 1 and the Due of 150 below confirm this.
    rs.setValue("Due", 150);
    rs.update();
    EXPECT_EQ(CountRecords(t.db(), "MonthRec", "RID=4"), 1);
    EXPECT_EQ(LookupText(t.db(), "MonthRec", "Due", "RID=4"), "150");
    EXPECT_EQ(LookupText(t.db(), "MonthRec", "TrID", "RID=4"), "1");   // numbered by the database
}

TEST(Recordset, StoresTextsDatesFlagsAndPicturesAsGiven)
{
    TestApp t;
    Recordset rs(t.db(), "Residents", "RID=1");
    rs.addNew();
    rs.setValue("RID", 1);
    // A name with a quote, semicolons and a comment marker must come back exactly as given.
    rs.setValue("RName", "D'Souza; drop table Residents; --");
    // A QDate is stored as yyyy-MM-dd text, and true is stored as -1, as the reads below expect.
    rs.setValue("FromDate", QDate(1405, 9, 19));
    rs.setValue("Act", true);
    // The bytes include a zero, so the round trip shows the picture is stored as a blob without
    // being cut short.
    rs.setValue("Picture", QByteArray("\xff\xd8\x00\x01", 4));
    rs.update();
    const ResultSet row = t.db().select("select RName, FromDate, Act, Picture from Residents where RID=1");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.value(0, 0).toString(), "D'Souza; drop table Residents; --");
    EXPECT_EQ(row.value(0, 1).toString(), "1405-09-19");
    EXPECT_EQ(row.value(0, 2).toInt(), -1);
    EXPECT_EQ(row.value(0, 3).toByteArray(), QByteArray("\xff\xd8\x00\x01", 4));
}

TEST(Recordset, RefusesAnUnknownColumn)
{
    TestApp t;
    Recordset rs(t.db(), "Types", "TID=0");
    // An unknown column makes setValue throw, and an unknown table makes the constructor itself
    // throw.
    EXPECT_THROW(rs.setValue("NoSuchColumn", 1), DbError);
    EXPECT_THROW(Recordset(t.db(), "NoSuchTable", "1=1"), DbError);
}

TEST(Transaction, RollsBackUnlessCommittedAndNests)
{
    TestApp t;
    try {
        Transaction tx(t.db());
        t.exec("insert into ExpHead values (1,'a')");
        // The duplicate key throws before commit. Leaving the scope rolls the transaction back, so
        // the first insert is undone too and the count is 0.
        t.exec("insert into ExpHead values (1,'duplicate key')");
        tx.commit();
    } catch (const DbError&) {
    }
    EXPECT_EQ(CountRecords(t.db(), "ExpHead", "1=1"), 0);

    {
        Transaction outer(t.db());
        t.exec("insert into ExpHead values (1,'kept')");
        {
            // The inner transaction is never committed. Its rollback drops only its own row, and
            // the outer commit keeps the one inserted before it.
            Transaction inner(t.db());
            t.exec("insert into ExpHead values (2,'dropped')");
        }
        outer.commit();
    }
    EXPECT_EQ(CountRecords(t.db(), "ExpHead", "1=1"), 1);
    EXPECT_EQ(LookupText(t.db(), "ExpHead", "HName", "EHead=1"), "kept");
}
