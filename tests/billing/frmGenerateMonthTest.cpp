// "Generate Month" charging a month's rent to the building's allotments.
#include "ScreenTest.h"
#include "billing/frmGenerateMonth.h"
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The fixed clock's 10 December 2026 is 19-9-1405 in the solar calendar.
class GenerateMonth : public ScreenTest<frmGenerateMonth> {
protected:
    // Five allotments: renter 1 already has the first rent of 9-1405 for
    // room 11, renter 2 starts after the month, renter 3 is inactive.
    void seed()
    {
        t.exec("insert into Types values (1,'Shop')");
        // Each room's fifth value is the amount that column 6 of the list shows and that the
        // charge writes. Room 15's 650.5 checks that a fraction survives both.
        t.exec("insert into Locations values (11,'Shop A',1,1,1000,0),(12,'Shop B',1,1,1200,0),"
               "(13,'Shop C',1,2,900,0),(14,'Room D',1,3,700,0),(15,'Room E',1,4,650.5,0)");
        t.exec("insert into Residents (RID,RName,Act) values (1,'Ali',-1),(2,'Reza',-1),(3,'مریم احمدی',0),"
               "(4,'Sara',-1)");
        // Room 13 starts on 1405-10-01, after month 9, so it is left out. Room 15 starts on
        // 1405-09-30, inside the month, so it is listed. Room 12 has been held since 1404, so it
        // appears in both month 8 and month 9.
        t.exec("insert into RoomAllot values (11,1,'1405-09-01',1000),(12,1,'1404-01-01',1200),"
               "(13,2,'1405-10-01',900),(14,3,'1403-05-01',700),(15,4,'1405-09-30',650.5)");
        // This row makes room 11's line show "Already charged" and leaves it unticked. Its Details
        // differ from the screen's own, so generated() does not count it.
        t.exec("insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) values "
               "(1,11,'1405-09-01','9-1405','Rent While adding room/shop',1000,0,1,'Rent')");
    }
    // Row 0 of the grid is the heading, so the position in the LID column is shifted by one. An
    // absent LID gives indexOf -1 and so row 0.
    int rowOf(const QString& lid)
    {
        const QStringList lids = column("MSG", 4);
        return lids.indexOf(lid) + 1;
    }
    double balance(int rid)
    {
        // coalesce turns the null that sum gives over no rows into 0, so a renter with no ledger
        // rows reads as a balance of 0.
        return t.scalar(QString("select coalesce(sum(Due)-sum(Rec),0) from MonthRec where RID=%1").arg(rid)).toDouble();
    }
    // Only rows the screen writes carry Details 'Monthly rent', so rows seeded or typed by a test
    // never count.
    int generated() { return t.scalar("select count(*) from MonthRec where Details='Monthly rent'").toInt(); }
};

}  // namespace

TEST_F(GenerateMonth, ListsTheMonthsAllotmentsWithWhatIsAlreadyCharged)
{
    seed();
    open();
    EXPECT_EQ(screen->windowTitle(), "Generate Month");
    EXPECT_EQ(get<QLineEdit>("tPMnt")->text(), "9");
    EXPECT_EQ(get<QLineEdit>("tPyr")->text(), "1405");
    // renter 2's allotment starts after the month and is left out
    EXPECT_EQ(column("MSG", 4), QStringList({"11", "12", "14", "15"}));
    // Room 11 is blank here because it is already charged. Every other listed line starts ticked,
    // whether or not its renter is active.
    EXPECT_EQ(column("MSG", 1), QStringList({"", "True", "True", "True"}));
    EXPECT_EQ(cell("MSG", rowOf("11"), 8), "Already charged");
    EXPECT_EQ(cell("MSG", rowOf("14"), 3), "مریم احمدی");
    // amounts as the other grids show them, and Active as the rest of the program reads it
    EXPECT_EQ(column("MSG", 6), QStringList({"1000", "1200", "700", "650.5"}));
    EXPECT_EQ(column("MSG", 7), QStringList({"Yes", "Yes", "No", "Yes"}));
    // The three ticked rooms are 12, 14 and 15, and their total is 1200 + 700 + 650.5 = 2550.50.
    EXPECT_EQ(get<QLabel>("lblCount")->text(), "To charge: 3");
    EXPECT_EQ(get<QLabel>("lblTotal")->text(), "Total: 2,550.50");
}

TEST_F(GenerateMonth, ChargesTheTickedLinesOnceWithTheLedgersRentRow)
{
    seed();
    open();
    const double before1 = balance(1), before4 = balance(4);
    // the inactive renter is unticked by the user
    auto* grid = get<FlexGrid>("MSG");
    // Unticking room 14 leaves 1200 + 650.5 = 1850.50, which is the amount in the confirmation
    // below.
    grid->model()->setData(grid->model()->index(rowOf("14"), 1), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(get<QLabel>("lblCount")->text(), "To charge: 2");
    answer(MsgAnswer::Yes);
    click("cmdGenerate");
    // The confirmation question is shown before the result, so it is the second-to-last message.
    ASSERT_GE(shown().size(), 2u);
    EXPECT_EQ(shown()[shown().size() - 2].text, "Charge the rent of 9-1405 to 2 rooms/shops, total 1,850.50?");
    EXPECT_EQ(lastMessage(), "2 rent charges were written for 9-1405.");

    EXPECT_EQ(generated(), 2);
    const ResultSet rows = t.db().select("select RID,LID,TrDate,Mont,Due,Rec,LOC,TrType from MonthRec "
                                         "where Details='Monthly rent' order by LID");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(0, 1).toInt(), 12);
    // The charge is dated on the first day of the month.
    EXPECT_EQ(rows.value(0, 2).toString(), "1405-09-01");
    EXPECT_EQ(rows.value(0, 3).toString(), "9-1405");
    EXPECT_DOUBLE_EQ(rows.value(0, 4).toDouble(), 1200);
    EXPECT_EQ(rows.value(0, 6).toInt(), 1);
    EXPECT_EQ(rows.value(0, 7).toString(), "Rent");
    EXPECT_EQ(rows.value(1, 1).toInt(), 15);
    EXPECT_DOUBLE_EQ(rows.value(1, 4).toDouble(), 650.5);
    EXPECT_DOUBLE_EQ(balance(1) - before1, 1200);
    EXPECT_DOUBLE_EQ(balance(4) - before4, 650.5);
    // Renter 3 was unticked and has no ledger rows, so the balance stays 0.
    EXPECT_EQ(balance(3), 0);
    // the list shows them charged now
    EXPECT_EQ(cell("MSG", rowOf("12"), 8), "Already charged");

    // a second run writes nothing and says so
    const size_t messages = shown().size();
    // Room 14 is unticked again, so the only uncharged line is left out and the second run finds
    // nothing to charge.
    grid->model()->setData(grid->model()->index(rowOf("14"), 1), Qt::Unchecked, Qt::CheckStateRole);
    click("cmdGenerate");
    // Exactly one message means no confirmation was asked before reporting that there was nothing
    // to charge.
    EXPECT_EQ(shown().size(), messages + 1);
    EXPECT_TRUE(lastMessage().startsWith("Nothing to charge for 9-1405"));
    EXPECT_EQ(generated(), 2);
}

TEST_F(GenerateMonth, AChargeTypedMeanwhileIsNotChargedAgain)
{
    seed();
    open();
    // the ledger charges room 12 while this list is open, month typed with a leading zero
    t.exec("insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) values "
           "(1,12,'1405-09-05','09-1405','Rent',1200,0,1,'Rent')");
    answer(MsgAnswer::Yes);
    click("cmdGenerate");
    // Only rooms 14 and 15 are charged. The row typed for room 12 counts even though its month is
    // written "09-1405".
    EXPECT_EQ(lastMessage(), "2 rent charges were written for 9-1405.");
    EXPECT_EQ(t.scalar("select count(*) from MonthRec where LID=12").toInt(), 1);
}

TEST_F(GenerateMonth, AFailureHalfwayWritesNothing)
{
    seed();
    open();
    // The trigger aborts the third insert of the run, after two charges have already gone in.
    t.exec("create trigger fail_third before insert on MonthRec "
           "when (select count(*) from MonthRec where Details='Monthly rent') >= 2 "
           "begin select raise(abort, 'disk full'); end");
    answer(MsgAnswer::Yes);
    click("cmdGenerate");
    EXPECT_TRUE(lastMessage().contains("disk full")) << lastMessage().toStdString();
    EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
    // None of the run's inserts remain, so all three stand or fall together.
    EXPECT_EQ(generated(), 0);
    // the connection is usable afterwards
    t.exec("drop trigger fail_third");
    answer(MsgAnswer::Yes);
    click("cmdGenerate");
    // With the trigger gone, every ticked room (12, 14 and 15) is charged.
    EXPECT_EQ(generated(), 3);
}

TEST_F(GenerateMonth, NoIsAnsweredOrTheMonthIsNoMonth)
{
    seed();
    open();
    answer(MsgAnswer::No);
    click("cmdGenerate");
    EXPECT_EQ(generated(), 0);

    // Typing a month that does not exist empties the list down to its heading row.
    type("tPMnt", "13");
    EXPECT_EQ(get<FlexGrid>("MSG")->rows(), 1);
    set("tPMnt", "13");
    click("cmdGenerate");
    EXPECT_EQ(lastMessage(), "The month 13-1405 is not a month.");
    EXPECT_EQ(generated(), 0);
}

TEST_F(GenerateMonth, AnEarlierMonthListsOnlyTheAllotmentsHeldThen)
{
    seed();
    open();
    // In month 8, rooms 11 and 15 have not started yet. Room 13 is excluded in both months.
    type("tPMnt", "8");
    EXPECT_EQ(column("MSG", 4), QStringList({"12", "14"}));
    EXPECT_EQ(column("MSG", 1), QStringList({"True", "True"}));
}

TEST_F(GenerateMonth, OnlyARentRowWithAnAmountDueCountsAsTheMonthsCharge)
{
    seed();
    // Room 12: paid at the desk this month (a receipt, nothing due). Room 15:
    // a charge of another month, and an electricity bill of this one.
    t.exec("insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType) values "
           "(1,12,'1405-09-03','9-1405','Received',0,1200,1,'Rent'),"
           "(4,15,'1405-08-01','8-1405','Rent',650.5,0,1,'Rent'),"
           "(4,15,'1405-09-02','9-1405','Bill',300,0,0,'Billing'),"
           "(3,14,'1405-09-04',' 09-1405 ','Rent by hand',700,0,1,'Rent')");
    open();
    EXPECT_EQ(column("MSG", 4), QStringList({"11", "12", "14", "15"}));
    // Room 12 has only a receipt with Due 0, and room 15 has a rent row of month 8 and a Billing
    // row, so neither counts as charged. Room 14's hand-typed month " 09-1405 ", padded and
    // zero-led, still counts.
    EXPECT_EQ(column("MSG", 8), QStringList({"Already charged", "", "Already charged", ""}));
    EXPECT_EQ(get<QLabel>("lblCount")->text(), "To charge: 2");
    answer(MsgAnswer::Yes);
    click("cmdGenerate");
    EXPECT_EQ(lastMessage(), "2 rent charges were written for 9-1405.");
    EXPECT_EQ(t.scalar("select count(*) from MonthRec where Details='Monthly rent' and Due>0 and "
                       "((RID=1 and LID=12 and Due=1200) or (RID=4 and LID=15 and Due=650.5))").toInt(), 2);
    EXPECT_EQ(column("MSG", 8), QStringList(4, "Already charged"));
}

TEST_F(GenerateMonth, AMonthWithoutAllotmentsSaysSo)
{
    seed();
    open();
    // Year 1300 comes before every seeded allotment.
    type("tPyr", "1300");
    EXPECT_EQ(get<FlexGrid>("MSG")->rows(), 1);
    EXPECT_EQ(get<QLabel>("lblCount")->text(), "No allotments in 9-1300.");
    // No answer is scripted, because no confirmation is asked when the list is empty.
    click("cmdGenerate");
    EXPECT_EQ(lastMessage(), "No allotments in 9-1300.");
    EXPECT_EQ(generated(), 0);
}
