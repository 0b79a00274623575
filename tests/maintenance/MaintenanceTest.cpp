// "Data Base Changes": one typed statement, run as it stands, inside a
// transaction of its own.
#include "ScreenTest.h"
#include "data/DatabaseCheck.h"
#include "maintenance/DataChng.h"

using ManageData = ScreenTest<DataChng>;

TEST_F(ManageData, AStatementRunsAndAFailureShowsItsDescription)
{
    open();
    // The sample text is not valid SQL itself; the next test shows it fails with a syntax error.
    EXPECT_EQ(text("Text9"), "update    Table  set  field=value where field>= value");
    set("Text9", "insert into Types values (4,'Kiosk')");
    answer(MsgAnswer::Yes);   // "1 rows will be changed. Keep the change?"
    click("Command888");
    EXPECT_EQ(lastMessage(), "Tast Completed");
    // Success has no title and no icon, and offers only Ok.
    EXPECT_EQ(shown().back().title, "");
    EXPECT_EQ(shown().back().icon, MsgIcon::None);
    EXPECT_EQ(shown().back().buttons, MsgButtons::Ok);
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=4").toString(), "Kiosk");
    set("Text9", "delete from Types; delete from Locations");
    click("Command888");
    EXPECT_EQ(shown().back().title, "Error Occured");
    // The two-statement text is refused whole, so Types keeps both of its rows.
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 2);
}

TEST_F(ManageData, WhatCannotRunIsToldAndChangesNothing)
{
    struct Case {
        const char* statement;
        const char* inDescription;
    };
    // Each case is refused with a description that contains the given fragment; the blank text
    // still reaches the database and fails.
    const Case cases[] = {
        {"update    Table  set  field=value where field>= value", "syntax error"},   // the sample as it stands
        {"updat Types set TypeName='x'", "syntax error"},
        {"   ", ""},   // blanks go to the database too, and fail
        {"delete from Types where TID=4; drop table Persons", "multiple statements"},
        {"delete from Types where TID=4;\ndelete from Locations", "multiple statements"},
        {"update Types set Nothing=1", "Nothing"},
    };
    t.exec("insert into Types values (4,'Kiosk')");
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        // Messages are cleared for each case, so the size check counts only this statement.
        t.messages().shown.clear();
        set("Text9", c.statement);
        click("Command888");
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().back().title, "Error Occured");
        EXPECT_EQ(shown().back().icon, MsgIcon::Critical);
        EXPECT_FALSE(lastMessage().isEmpty());
        EXPECT_TRUE(lastMessage().contains(c.inDescription)) << qPrintable(lastMessage());
        EXPECT_FALSE(lastMessage().contains("not an error")) << qPrintable(lastMessage());
        EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 2);
        EXPECT_EQ(t.scalar("select count(*) from Locations").toInt(), 1);
        // The drop inside the refused text did not run, and Persons is still there.
        EXPECT_EQ(t.scalar("select count(*) from sqlite_master where name='Persons'").toInt(), 1);
        EXPECT_EQ(text("Text9"), c.statement);   // kept, to be corrected
    }
}

TEST_F(ManageData, ASelectRunsWithTheSuccessMessage)
{
    open();
    set("Text9", "select * from Types");
    click("Command888");
    EXPECT_EQ(lastMessage(), "Tast Completed");
    set("Text9", "delete from Types where TID=0;");   // one statement with its closing semicolon
    answer(MsgAnswer::Yes);
    click("Command888");
    EXPECT_EQ(lastMessage(), "Tast Completed");
    // The single starting row of Types has TID 0, so the count falls to 0.
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 0);
}

TEST_F(ManageData, ARowChangingStatementIsKeptOnlyWhenTheUserSaysYes)
{
    for (int rid = 1; rid <= 3; ++rid)
        t.exec(QString("insert into Residents (RID,RName) values (%1,'Renter %1')").arg(rid));
    open();
    set("Text9", "delete from Residents where RName like '%'");
    answer(MsgAnswer::No);
    click("Command888");
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "3 rows will be changed. Keep the change?");
    EXPECT_EQ(shown()[0].title, "Data Base Changes");
    EXPECT_EQ(shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(shown()[0].defaultButton, MsgAnswer::No);
    EXPECT_EQ(shown()[1].text, "Nothing was changed.");
    EXPECT_EQ(t.scalar("select count(*) from Residents").toInt(), 3);
    // Answering No rolls the change back and leaves no transaction open.
    EXPECT_FALSE(t.db().inTransaction());

    // Yes keeps the change for good.
    t.messages().shown.clear();
    set("Text9", "update Residents set RName='Renter' where RID=2");
    answer(MsgAnswer::Yes);
    click("Command888");
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "1 rows will be changed. Keep the change?");
    EXPECT_EQ(shown()[1].text, "Tast Completed");
    t.db().close();
    // Closing and reopening shows that Yes committed the change to the file.
    ASSERT_TRUE(t.db().reopen());
    EXPECT_EQ(t.scalar("select RName from Residents where RID=2").toString(), "Renter");
}

// Statements that would outlive themselves: a transaction left open (every
// later save lost at exit), another file, the journal turned off, a trigger.
TEST_F(ManageData, StatementsThatWouldOutliveThemselvesAreRefusedAndLaterSavesReachTheDisk)
{
    struct Case {
        const char* statement;
        const char* inMessage;
    };
    const Case cases[] = {
        {"BEGIN", "cannot be run here"},
        {"begin transaction", "cannot be run here"},
        {"  SAVEPOINT s1", "cannot be run here"},
        {"COMMIT", "cannot be run here"},
        {"END", "cannot be run here"},
        {"rollback", "cannot be run here"},
        {"RELEASE tenora_tx", "cannot be run here"},
        {"ATTACH 'elsewhere.accdb' AS other", "ATTACH and DETACH"},
        {"DETACH main", "ATTACH and DETACH"},
        {"/* tidy */ VACUUM", "\"Data Deletion\" compacts"},
        {"PRAGMA writable_schema=ON", "PRAGMA statements"},
        {"PRAGMA query_only=1", "PRAGMA statements"},
        {"pragma journal_mode=OFF", "PRAGMA statements"},
        {"create trigger gone after insert on MonthRec begin delete from Residents; end", "Triggers"},
        {"create temp table Residents (RID integer)", "Temporary"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        t.messages().shown.clear();
        set("Text9", c.statement);
        click("Command888");
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, "Error Occured");
        EXPECT_EQ(shown()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(lastMessage().contains(c.inMessage)) << qPrintable(lastMessage());
        // None of these statements leaves a transaction open.
        EXPECT_FALSE(t.db().inTransaction());
    }
    EXPECT_FALSE(QFile::exists(t.app().databaseFolder() + "/elsewhere.accdb"));
    // The refused ATTACH created no file in the database folder or in the current folder.
    EXPECT_FALSE(QFile::exists("elsewhere.accdb"));
    t.exec("insert into Types values (7,'Stall')");   // a save after them all
    t.exec("insert into MonthRec (RID,LID,Due,Rec) values (1,1,10,0)");
    // Closing and reopening stands in for a restart; saves made after the refusals must be on
    // disk.
    t.db().close();   // the program ends and starts again
    ASSERT_TRUE(t.db().reopen());
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=7").toString(), "Stall");
    EXPECT_EQ(t.scalar("select count(*) from sqlite_master where type='trigger'").toInt(), 0);
    // No trigger exists, and the journal mode is still delete.
    EXPECT_EQ(t.scalar("PRAGMA journal_mode").toString(), "delete");
}

TEST_F(ManageData, RemovingOrAlteringWhatTheProgramNeedsIsUndoneWithItsName)
{
    struct Case {
        const char* statement;
        const char* inMessage;
    };
    // Each statement runs and is then undone, and the message names the table or saved query it
    // touched.
    const Case cases[] = {
        {"drop table Types", "the table Types is missing"},
        {"DROP VIEW QStatus", "the saved query QStatus is missing"},
        {"alter table Residents rename to Tenants", "the table Residents is missing"},
        {"alter table Residents rename column RName to FullName", "the table Residents"},
        {"alter table Expenses drop column Details", "the table Expenses"},
        {"alter table Types add column Colour text", "the table Types"},
    };
    t.exec("insert into Types values (4,'Kiosk')");
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        t.messages().shown.clear();
        set("Text9", c.statement);
        click("Command888");
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, "Error Occured");
        EXPECT_TRUE(lastMessage().contains(c.inMessage)) << qPrintable(lastMessage());
        EXPECT_TRUE(lastMessage().startsWith("The statement was undone")) << qPrintable(lastMessage());
    }
    // What the program does not need can go; the next start finds its own.
    set("Text9", "create table Notes (N text)");
    // Creating and dropping a table the program does not need is allowed.
    click("Command888");
    set("Text9", "drop table Notes");
    click("Command888");
    EXPECT_EQ(lastMessage(), "Tast Completed");
    t.db().close();
    ASSERT_TRUE(t.db().reopen());
    EXPECT_EQ(DatabaseProblem(t.db()), "");
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=4").toString(), "Kiosk");
    EXPECT_EQ(t.scalar("select count(*) from Residents where RName is null").toInt(), 0);
    // The row, the non-null names and the two columns of Types show the refused changes stayed
    // undone.
    EXPECT_EQ(t.scalar("select count(*) from pragma_table_info('Types')").toInt(), 2);
}
