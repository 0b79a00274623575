#pragma once

#include "reports/ReportRegistry.h"
#include "reports/ShowReport.h"
#include "PrintedPage.h"
#include "TestApp.h"
#include "reports/engine/PageModel.h"
#include "reports/engine/ReportPreview.h"

#include <gtest/gtest.h>

// A temporary program with a small building: two shops and a room, three
// renters (the third inactive and holding nothing), their rent and bills,
// an investor, expenses, two persons and a month's summary lines.
class ReportTest : public ::testing::Test {
protected:
    ReportTest()
    {
        t.exec("insert into Types values (1,'Shop'),(2,'Room')");
        t.exec("insert into Locations values (1,'Shop A1',1,1,5000,60000),(2,'Room B2',2,2,2500,30000),"
               "(3,'Shop A3',1,1,1500.5,18006),(4,'Room B4',2,0,900,10800)");
        t.exec("insert into Residents (RID,RName,Address,Contact,RegNo,Act) values "
               "(2,'Laila Noor','Street 2','0300-222','R-2',-1),(1,'Karim Zai','Street 1','0300-111','R-1',-1),"
               "(3,'Omar Daud','Street 3','0300-333','R-3',0)");
        // Inserted out of LID order: the renters report sorts them.
        t.exec("insert into RoomAllot values (3,1,'1405-02-01',1500.5),(2,2,'1405-03-10',2500),(1,1,'1405-01-05',5000)");
        t.exec("insert into MonthRec (TrID,RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType,PrevReading,NewReading,"
               "Units,KWPrice) values "
               "(1,1,1,'1405-01-05','1-1405','Rent While adding room/shop',5000,0,1,'Rent',null,null,null,null),"
               "(2,1,1,'1405-02-05','2-1405','Rent received',0,4000,1,'Rent',null,null,null,null),"
               "(3,2,2,'1405-03-10','3-1405','Rent While adding room/shop',2500,0,1,'Rent',null,null,null,null),"
               "(4,1,1,'1405-02-20','2-1405','Electricity',1234.5,0,0,'Billing',100,250.4,150.4,8.2),"
               "(5,2,2,'1405-03-20','3-1405','Electricity',640,0,0,'Billing',40,120,80,8)");
        t.exec("insert into Investors values (1,'Hamid','Kabul Road','0333','1400-01-01',null,250000,-1,'.'),"
               "(2,'Gone','Far','0399','1399-01-01','1404-01-01',1000,0,'left')");
        t.exec("insert into ExpHead values (1,'Repairs')");
        t.exec("insert into Expenses values (1,'1405-02-03',1,'Repairs','Pipe fixing',1500.75),"
               "(2,'1405-02-10',1,'Repairs','Paint',12000)");
        t.exec("insert into Persons values (1,'Nasir','Guard','Gate Lane','0345','12345-6',1500.4),"
               "(2,'Wali','Cleaner','Back Lane','0346','12345-7',-200)");
        t.exec("insert into PersonalAcc values (1,1,'1405-01-10','Salary due',2000,0,2000),"
               "(1,2,'1405-01-30','Paid',0,499.6,1500.4)");
        t.exec("insert into HSummary values (1,'Shop',5000,4000,0,'Rent'),(2,'Shop',1234.5,0,0,'E Bill'),"
               "(3,'Repairs',0,0,13500.75,'Expenses')");
    }

    // What the layout's preview shows now.
    const PageModel& shown(const QString& name) { return PrintedPage(reports, name); }

    TestApp t;
    ReportRegistry reports{t.app()};
};

struct Cell {
    const char* text;
    int x;
};

// The texts printed on the same line of the same page as the first text
// equal to `key` in `section`; empty when the key is not printed.
inline std::vector<PrintedText> LineOf(const PageModel& model, const QString& section, const QString& key)
{
    for (const PrintedText& k : model.inSection(section)) {
        if (k.text != key)
            continue;
        std::vector<PrintedText> line;
        for (const PrintedText& t : model.inSection(section))
            if (t.page == k.page && t.box.y() == k.box.y())
                line.push_back(t);
        return line;
    }
    return {};
}

inline bool Printed(const std::vector<PrintedText>& texts, const QString& text, int x)
{
    for (const PrintedText& t : texts)
        if (t.text == text && t.box.x() == x)
            return true;
    return false;
}

inline std::string Describe(const std::vector<PrintedText>& texts)
{
    std::string s;
    for (const PrintedText& t : texts)
        s += "[" + t.text.toStdString() + " @" + std::to_string(t.box.x()) + "," + std::to_string(t.box.y()) + " p" +
             std::to_string(t.page) + "] ";
    return s;
}
