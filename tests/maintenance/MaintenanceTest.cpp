// Backup, deletion with compaction and typed statements.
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
    EXPECT_EQ(t.scalar("select TypeName from Types where TID=4").toString(), "Kiosk");
    set("Text9", "delete from Types; delete from Locations");
    click("Command888");
    EXPECT_EQ(shown().back().title, "Error Occured");
    EXPECT_EQ(t.scalar("select count(*) from Types").toInt(), 2);
}
