// "Data Base Changes": one typed statement, run as it stands.
#include "ScreenTest.h"
#include "maintenance/DataChng.h"

using ManageData = ScreenTest<DataChng>;

TEST_F(ManageData, AStatementRunsAndAFailureShowsItsDescription)
{
    open();
    EXPECT_EQ(text("Text9"), "update    Table  set  field=value where field>= value");
    set("Text9", "insert into Types values (4,'Kiosk')");
    click("Command888");
    EXPECT_EQ(lastMessage(), "Tast Completed");
    EXPECT_EQ(shown().back().title, "");
    EXPECT_EQ(shown().back().icon, MsgIcon::None);
    EXPECT_EQ(shown().back().buttons, MsgButtons::Ok);
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=4").toString(), "Kiosk");
    set("Text9", "delete from Types; delete from Locations");
    click("Command888");
    EXPECT_EQ(shown().back().title, "Error Occured");
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 2);
}

TEST_F(ManageData, WhatCannotRunIsToldAndChangesNothing)
{
    struct Case {
        const char* statement;
        const char* inDescription;
    };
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
    click("Command888");
    EXPECT_EQ(lastMessage(), "Tast Completed");
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 0);
}
