// The "Renters" screen driven through its controls: the renter record, the
// picture and the allotment of rooms/shops.
#include "ScreenTest.h"
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "input/DateConerter.h"
#include "input/DateEntrySet.h"
#include "input/WanButtonPNG.h"
#include "property/frmRes.h"
#include "reports/ReportRegistry.h"
#include "reports/engine/PageModel.h"
#include "screenkit/PictureBox.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests find renters in MSM by number through rowOf, since the grid's order and content depend on
// the filter options.
class Renters : public ScreenTest<frmRes> {
protected:
    void open()
    {
        ScreenTest::open(reports);
        // A fixed size gives every control room to be laid out and clicked; processEvents lets the
        // resize take effect before the test acts.
        screen->resize(1200, 900);
        QApplication::processEvents();
    }

    // Two types and four locations, 12 and 13 vacant, 3 let to renter 8.
    void seedLocations()
    {
        t.exec("insert into Types values (1,'Shop'),(2,'Room')");
        t.exec("insert into Locations values (3,'Room 3',2,8,700,0),(5,'Shop 5',1,0,900,0),"
               "(12,'Shop 12',1,0,4500,0),(13,'Room 13',2,0,600,0)");
    }
    // Act is -1 for active and 0 otherwise; an empty `from` stores a NULL FromDate, which loads as
    // empty date boxes.
    void seedRenter(int rid, const QString& name, bool active = true, const QString& from = "1405-09-19")
    {
        // Quotes in the name are doubled so the literal stays valid SQL; the other columns get
        // fixed texts built from the number.
        t.exec(QString("insert into Residents (RID,RName,Address,Contact,Contact2,Contact3,RegNo,Act,Remarks,FromDate)"
                       " values (%1,'%2','Street %1','0300-%1','000','000','00',%3,'.',%4)")
                   .arg(rid)
                   .arg(QString(name).replace("'", "''"))
                   .arg(active ? -1 : 0)
                   .arg(from.isEmpty() ? QString("null") : "'" + from + "'"));
    }

    // The row of MSM showing renter `rid`; 0 when none.
    int rowOf(int rid)
    {
        const QStringList ids = column("MSM", 1);
        // indexOf gives -1 when absent, so adding 1 yields 0 for none and a 1-based row otherwise;
        // for ids {4, 5}, renter 5 is row 2, below the header row 0.
        return int(ids.indexOf(QString::number(rid))) + 1;
    }
    void loadRenter(int rid)
    {
        const int row = rowOf(rid);
        // Fatal, so the test stops instead of acting on the wrong renter.
        ASSERT_GT(row, 0) << "renter " << rid << " not listed";
        clickRow("MSM", row);
        // A click that loaded the renter puts its number in Text1.
        ASSERT_EQ(text("Text1"), QString::number(rid));
    }
    // Suffix "1" fills the renter's from-date boxes, "2" the allotment date boxes, as allot uses
    // them.
    void setDate(const char* suffix, const QString& d, const QString& m, const QString& y)
    {
        set(qPrintable(QString("tPDt") + suffix), d);
        set(qPrintable(QString("tPMnt") + suffix), m);
        set(qPrintable(QString("tPyr") + suffix), y);
    }
    // Chooses the list entry of location `lid` in Combo1.
    void chooseLocation(int lid)
    {
        auto* combo = get<QComboBox>("Combo1");
        for (int i = 0; i < combo->count(); ++i) {
            // Matches on the number parsed from each item, since items carry padded names.
            if (ListEntryNumber(combo->itemText(i)) == lid) {
                combo->setCurrentIndex(i);
                return;
            }
        }
        // Records a failure but lets the test go on, leaving the selection as it was.
        ADD_FAILURE() << "location " << lid << " not offered";
    }
    QStringList offered()
    {
        QStringList items;
        auto* combo = get<QComboBox>("Combo1");
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Allots a location to the loaded renter, answering the question Yes.
    void allot(int lid, const QString& rent, const QString& d, const QString& m, const QString& y)
    {
        chooseLocation(lid);
        set("Text8", rent);
        setDate("2", d, m, y);
        // Set before the click, since the Add question is asked during it.
        answer(MsgAnswer::Yes);
        click("CmdAdd");
    }
    int rows(const QString& table, const QString& where) { return CountRecords(t.db(), table, where); }

    // A JPEG of exactly `size` bytes (readers stop at its end marker).
    QString jpegFile(const QString& name, int side, qsizetype size = 0, bool noise = false)
    {
        // A flat fill encodes small; the noise below makes the file large enough for the over-2 MB
        // case.
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (noise) {
            auto* random = QRandomGenerator::global();
            for (int y = 0; y < side; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < side; ++x)
                    line[x] = random->generate() | 0xff000000u;
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 100);
        if (size > 0) {
            EXPECT_LE(bytes.size(), size);
            // Filler after the end marker makes the file exactly `size` bytes; EXPECT_LE flags an
            // image already bigger than that.
            bytes.append(QByteArray(size - bytes.size(), '\x5a'));
        }
        // Written under the test's own folder so each test has its own files.
        const QString path = QDir(t.folder()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    PictureBox* picture() { return get<PictureBox>("Image1"); }
    const Message& last() { return t.messages().last(); }
};

}  // namespace

// ---- opening ----

TEST_F(Renters, OpensWithTheNextNumberTheWorkingDateAndTheAllotmentDisabled)
{
    seedLocations();
    seedRenter(1, "Karim Zai");
    seedRenter(4, "Laila Noor", false);
    open();
    EXPECT_EQ(screen->windowTitle(), "Renters");
    EXPECT_EQ(get<QLabel>("Label5")->text(), "Renters Addition");
    EXPECT_EQ(get<QGroupBox>("Frame1")->title(), "Details");
    EXPECT_EQ(get<QGroupBox>("Frame2")->title(), "Rooms/Shops Allotment");
    // Renter 4 is the highest number, inactive or not, so 5 is offered.
    EXPECT_EQ(text("Text1"), "5");
    EXPECT_TRUE(get<QLineEdit>("Text1")->isReadOnly());
    // Today 10 December 2026 is 19-9-1405; both sets start with it.
    for (const char* s : {"1", "2"}) {
        EXPECT_EQ(text(qPrintable(QString("tPDt") + s)), "19");
        EXPECT_EQ(text(qPrintable(QString("tPMnt") + s)), "9");
        EXPECT_EQ(text(qPrintable(QString("tPyr") + s)), "1405");
    }
    EXPECT_TRUE(get<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(get<QCheckBox>("Check1")->text(), "Active (Yes)");
    // Option2 is the active-only filter, the one the list opens with.
    EXPECT_TRUE(get<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(get<QRadioButton>("Option1")->text(), "All");
    EXPECT_EQ(get<QRadioButton>("Option3")->text(), "Non Active");
    EXPECT_EQ(column("MSM", 2), QStringList({"Karim Zai"}));   // active only
    auto* msm = get<FlexGrid>("MSM");
    // Columns 0, 9 and 11 are kept hidden with width 0.
    for (int hidden : {0, 9, 11})
        EXPECT_EQ(msm->colWidth(hidden), 0) << hidden;
    // The stored 1405-09-19 is shown day-month-year.
    EXPECT_EQ(cell("MSM", 1, 7), "19-09-1405");

    // No renter is loaded, so the whole allotment part is off.
    EXPECT_FALSE(get<QWidget>("Frame2")->isEnabled());
    for (const char* b : {"CmdAdd", "cmdRef", "cmdDel", "cmdEdt", "cmdVac", "MSF"})
        EXPECT_FALSE(get<QWidget>(b)->isEnabled()) << b;
    // One row means the header alone.
    EXPECT_EQ(get<FlexGrid>("MSF")->rows(), 1);
    // Only vacant locations are offered; room 3, let to renter 8, is not.
    EXPECT_EQ(offered(), QStringList({"5      Shop 5", "12      Shop 12", "13      Room 13"}));
    EXPECT_EQ(text("Text8"), "900");   // the first vacant location's rent
    EXPECT_EQ(picture()->toolTip(), "Double click to Edit the picture");
    EXPECT_EQ(get<QWidget>("CmdAdd")->toolTip(), "Add Room/Shop");
    EXPECT_EQ(get<QWidget>("cmdDel")->toolTip(), "Delete the selected room/shop from the Renter");
    EXPECT_EQ(get<QWidget>("cmdEdt")->toolTip(), "Update the selected record");
    EXPECT_EQ(get<QAbstractButton>("cmdVac")->text(), "Vacate");
    EXPECT_EQ(get<QWidget>("Text2")->accessibleName(), "Name");
    EXPECT_EQ(get<QWidget>("text6")->accessibleName(), "Remarks");
    EXPECT_EQ(get<QWidget>("Text7")->accessibleName(), "Search by Name");
    EXPECT_TRUE(t.messages().shown.empty());
}

// ---- the renter record ----

TEST_F(Renters, SavingOnlyANameStoresTheDefaultsAndASecondSaveUpdatesTheSameRenter)
{
    open();
    type("Text2", "Karim Zai");
    // Day 3, month 2, year 1404 are stored zero-padded as "1404-02-03".
    setDate("1", "3", "2", "1404");
    // Command111 saves the renter record.
    click("Command111");
    const ResultSet rs = t.db().select("select * from Residents");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, "RID").toInt(), 1);
    EXPECT_EQ(rs.value(0, "RName").toString(), "Karim Zai");
    // Each empty box is saved as its fixed default text rather than an empty value.
    EXPECT_EQ(rs.value(0, "Address").toString(), "...");
    EXPECT_EQ(rs.value(0, "Contact").toString(), "000");
    EXPECT_EQ(rs.value(0, "Contact2").toString(), "000");
    EXPECT_EQ(rs.value(0, "Contact3").toString(), "000");
    EXPECT_EQ(rs.value(0, "RegNo").toString(), "00");
    EXPECT_EQ(rs.value(0, "Remarks").toString(), ".");
    // The checked Active box is stored as -1.
    EXPECT_EQ(rs.value(0, "Act").toInt(), -1);
    EXPECT_EQ(rs.value(0, "FromDate").toString(), "1404-02-03");
    EXPECT_EQ(text("Text3"), "...");   // the boxes keep their texts
    EXPECT_EQ(column("MSM", 2), QStringList({"Karim Zai"}));
    EXPECT_TRUE(t.messages().shown.empty());

    type("Text4", "0300-1234");
    // Text1 still reads 1, so this save updates renter 1 instead of adding one.
    click("Command111");
    EXPECT_EQ(rows("Residents", "RID>0"), 1);
    EXPECT_EQ(LookupText(t.db(), "Residents", "Contact", "RID=1"), "0300-1234");
}

TEST_F(Renters, ARenterNumberBelowOneTakesTheNextNumber)
{
    seedRenter(4, "Laila Noor");
    open();
    // After renter 4, the three saves below take 5, 6 and 7 in turn.
    for (const QString number : {"0", "", "x"}) {   // a pasted letter reads as no number
        set("Text1", number);
        set("Text2", "Karim Zai");
        click("Command111");
        EXPECT_EQ(rows("Residents", "RID<1"), 0) << number.toStdString();
    }
    EXPECT_EQ(column("MSM", 1), QStringList({"4", "5", "6", "7"}));
    // The boxes keep the last saved number, 7.
    EXPECT_EQ(text("Text1"), "7");
}

TEST_F(Renters, AnEmptyNameOrADateThatDoesNotExistStoresNothing)
{
    open();
    click("Command111");
    EXPECT_EQ(last().text, "Enter Name please.");
    EXPECT_EQ(last().title, "Name");
    EXPECT_EQ(last().icon, MsgIcon::Critical);

    struct Case { QString d, m, y; };
    // Day 31 of month 7, day 30 of month 12 in 1404, month 13, no year, and day 0 are all refused.
    const Case bad[] = {{"31", "7", "1405"}, {"30", "12", "1404"}, {"5", "13", "1405"}, {"5", "9", ""},
                        {"0", "9", "1405"}};
    for (const Case& c : bad) {
        type("Text2", "Karim Zai");
        setDate("1", c.d, c.m, c.y);
        // Cleared so each case must add exactly one message.
        t.messages().shown.clear();
        click("Command111");
        ASSERT_EQ(t.messages().shown.size(), 1u) << c.d.toStdString() << "-" << c.m.toStdString();
        // The message repeats the parts as typed, unpadded.
        EXPECT_EQ(last().text, "From Date " + c.d + "-" + c.m + "-" + c.y +
                                   " does not exist. Correct its day, month or year.");
        EXPECT_EQ(last().title, "Date");
        EXPECT_EQ(rows("Residents", "RID>=0"), 0);
        EXPECT_EQ(text("Text2"), "Karim Zai");   // nothing typed is lost
    }
}

TEST_F(Renters, TheActiveFilterAndTheNameSearchWorkTogether)
{
    seedRenter(1, "Ali Khan");
    seedRenter(2, "Bibi Alia", false);
    seedRenter(3, "Omar");
    seedRenter(4, "Khalid Ali");
    open();
    type("Text7", "ali");
    key("Text7", Qt::Key_Return);
    // With active-only and the search, renters 1 and 4 match; renter 2 matches too but is
    // inactive.
    EXPECT_EQ(column("MSM", 1), QStringList({"1", "4"}));
    get<QRadioButton>("Option3")->click();
    // Option3 keeps the search and shows only the inactive match.
    EXPECT_EQ(column("MSM", 1), QStringList({"2"}));
    get<QRadioButton>("Option1")->click();
    EXPECT_EQ(column("MSM", 1), QStringList({"1", "2", "4"}));
    get<QLineEdit>("Text7")->clear();
    key("Text7", Qt::Key_Return);
    // The cleared search with Option1 lists all four.
    EXPECT_EQ(column("MSM", 1), QStringList({"1", "2", "3", "4"}));

    // Saving with the box cleared moves the renter from "Active Only" to "Non Active".
    get<QRadioButton>("Option2")->click();
    loadRenter(3);
    get<QCheckBox>("Check1")->setChecked(false);
    // The box label follows its state.
    EXPECT_EQ(get<QCheckBox>("Check1")->text(), "Active (No)");
    click("Command111");
    // Saving with the box cleared stores Act 0.
    EXPECT_EQ(t.scalar("select Act from Residents where RID=3").toInt(), 0);
    EXPECT_EQ(column("MSM", 1), QStringList({"1", "4"}));
    get<QRadioButton>("Option3")->click();
    EXPECT_EQ(column("MSM", 1), QStringList({"2", "3"}));
}

TEST_F(Renters, AwkwardTextsSaveSearchShowAndPrintAsTyped)
{
    seedLocations();
    const QString longRemark = QString(500, QChar(0x0628));   // 500 letters of Persian script
    const QStringList names = {"O'Brien & Sons", "50% Traders", "علی رضایی", QString(500, 'x')};
    open();
    for (const QString& name : names) {
        // Command444 clears the boxes for a new renter before each save.
        click("Command444");
        set("Text2", name);
        set("Text3", "خیابان ولیعصر، پلاک ۱۲");
        get<QPlainTextEdit>("text6")->setPlainText(longRemark);
        click("Command111");
    }
    EXPECT_TRUE(t.messages().shown.empty());
    // Saved in order as renters 1 to 4, each listed exactly as typed.
    EXPECT_EQ(column("MSM", 2), names);
    EXPECT_EQ(LookupText(t.db(), "Residents", "RName", "RID=3"), "علی رضایی");
    EXPECT_EQ(LookupText(t.db(), "Residents", "Remarks", "RID=2"), longRemark);
    EXPECT_EQ(LookupText(t.db(), "Residents", "Address", "RID=1"), "خیابان ولیعصر، پلاک ۱۲");

    struct Search { QString text; QStringList ids; };
    // The quote finds only the first name, "%" and "0%" only the second, and "_" finds nothing, so
    // wildcard characters are matched literally.
    const Search searches[] = {{"'", {"1"}}, {"%", {"2"}}, {"0%", {"2"}}, {"_", {}}, {"رضا", {"3"}}, {"xxxx", {"4"}}};
    for (const Search& s : searches) {
        set("Text7", s.text);   // pasted: the test keyboard types ASCII only
        key("Text7", Qt::Key_Return);
        EXPECT_EQ(column("MSM", 1), s.ids) << s.text.toStdString();
    }

    // Loaded back exactly, and printed in the renters report once allotted.
    get<QLineEdit>("Text7")->clear();
    key("Text7", Qt::Key_Return);
    loadRenter(3);
    EXPECT_EQ(text("Text2"), "علی رضایی");
    EXPECT_EQ(get<QPlainTextEdit>("text6")->toPlainText(), longRemark);
    // Renters 3 and 1 each get a location so the report lists them.
    allot(5, "900", "1", "7", "1405");
    loadRenter(1);
    allot(12, "4500", "1", "7", "1405");
    // Command333 prints the renters report.
    click("Command333");
    const PageModel& printed = printedPage("rptRenters");
    EXPECT_EQ(printed.withText("علی رضایی").size(), 1u);
    EXPECT_EQ(printed.withText("O'Brien & Sons").size(), 1u);
    EXPECT_EQ(printed.withText("Shop 12").size(), 1u);
    EXPECT_TRUE(printed.withText("50% Traders").empty());   // holds no room/shop
}

// Half of a surrogate pair pasted before a quote cannot end the quoted text
// and widen the search; a NUL in a name is refused in plain words.
TEST_F(Renters, PastedStrayCharactersNeitherWidenASearchNorCutAName)
{
    seedRenter(1, "Ali Khan");
    seedRenter(2, "Omar");
    open();
    // Each pasted text holds a lone surrogate half followed by a quote; none may match any renter.
    for (const QString& pasted : {QString(QChar(0xD800)) + "' or 1=1 --", QString(QChar(0xDBFF)) + "'--",
                                  "Omar" + QString(QChar(0xDC00)) + "' or 1=1 --"}) {
        set("Text7", pasted);
        key("Text7", Qt::Key_Return);
        // An empty list shows the quote stayed part of the searched text.
        EXPECT_EQ(column("MSM", 1), QStringList()) << pasted.size();
    }
    EXPECT_TRUE(shown().empty());

    click("Command444");
    set("Text2", QString("Ali") + QChar(0) + "Reza");
    click("Command111");
    ASSERT_FALSE(shown().empty());
    EXPECT_TRUE(lastMessage().contains("NUL")) << qPrintable(lastMessage());
    // Still two renters: nothing was saved.
    EXPECT_EQ(t.scalar("select count(*) from Residents").toInt(), 2);
}

TEST_F(Renters, AClickLoadsTheRenterAndMovingWithTheKeysShowsOnlyItsRoomsAndPicture)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    seedRenter(8, "Laila Noor", true, "");
    // RoomAllot values are LID, RID, FDate, Monthly: room 3 allotted to renter 8.
    t.exec("insert into RoomAllot values (3,8,'1404-01-05',700)");
    t.exec("update Residents set Remarks='pays early', RegNo='R-7' where RID=7");
    open();
    loadRenter(7);
    EXPECT_EQ(text("Text2"), "Karim Zai");
    EXPECT_EQ(text("Text3"), "Street 7");
    EXPECT_EQ(text("Text4"), "0300-7");
    EXPECT_EQ(text("Text10"), "000");
    EXPECT_EQ(text("Text11"), "000");
    EXPECT_EQ(text("Text5"), "R-7");
    EXPECT_EQ(get<QPlainTextEdit>("text6")->toPlainText(), "pays early");
    EXPECT_EQ(text("tPDt1"), "19");
    // A loaded date shows its month padded, "09", unlike the "9" the working date fills in at
    // opening.
    EXPECT_EQ(text("tPMnt1"), "09");
    EXPECT_EQ(text("tPyr1"), "1405");
    EXPECT_TRUE(get<QWidget>("Frame2")->isEnabled());
    EXPECT_TRUE(get<QWidget>("cmdVac")->isEnabled());
    // Renter 7 holds no room, so only the header row.
    EXPECT_EQ(get<FlexGrid>("MSF")->rows(), 1);

    // Down to Laila: the boxes empty, her room listed.
    auto* msm = get<FlexGrid>("MSM");
    msm->setFocus();
    // Moving with the arrow keys empties the boxes instead of loading them; only the room grid
    // follows the row.
    QTest::keyClick(msm, Qt::Key_Down);
    EXPECT_EQ(msm->row(), rowOf(8));
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text10", "Text11", "Text5"})
        EXPECT_EQ(text(box), "") << box;
    EXPECT_EQ(get<QPlainTextEdit>("text6")->toPlainText(), "");
    EXPECT_EQ(column("MSF", 2), QStringList({"Room 3"}));

    // A renter without a from date loads with empty date boxes.
    clickRow("MSM", rowOf(8));
    EXPECT_EQ(text("Text2"), "Laila Noor");
    EXPECT_EQ(text("tPDt1"), "");
    EXPECT_EQ(text("tPMnt1"), "");
    EXPECT_EQ(text("tPyr1"), "");
}

TEST_F(Renters, ARenterWithLedgerRowsIsKeptAndAnUnusedOneIsDeletedWithItsRooms)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    seedRenter(8, "Laila Noor");
    // A ledger row for renter 7 is what blocks its deletion.
    t.exec("insert into MonthRec (RID,LID,Due,Rec) values (7,12,5000,0)");
    open();
    loadRenter(7);
    click("Command222");
    EXPECT_EQ(last().text, "Some records are attached with this location. Cannot delete it.");
    EXPECT_EQ(last().title, "Delete");
    EXPECT_EQ(last().icon, MsgIcon::Critical);
    EXPECT_EQ(rows("Residents", "RID=7"), 1);

    loadRenter(8);
    answer(MsgAnswer::No);
    click("Command222");
    EXPECT_EQ(last().text, "Do you want to delete this record?");
    EXPECT_EQ(last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(last().defaultButton, MsgAnswer::No);
    // Answered No, so renter 8 stays.
    EXPECT_EQ(rows("Residents", "RID=8"), 1);

    answer(MsgAnswer::Yes);
    click("Command222");
    EXPECT_EQ(rows("Residents", "RID=8"), 0);
    // Deleting the renter also sets its room's RID back to 0.
    EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=3"), "0");   // its room is vacant again
    EXPECT_EQ(column("MSM", 1), QStringList({"7"}));
    // Nothing of the deleted renter stays to be saved back.
    EXPECT_EQ(text("Text2"), "");
    // With nothing left in the boxes, saving asks for a name instead of writing the deleted renter
    // back.
    click("Command111");
    EXPECT_EQ(last().text, "Enter Name please.");
    EXPECT_EQ(rows("Residents", "RName='Laila Noor'"), 0);
}

TEST_F(Renters, ARenterDeleteThatFailsHalfWayLeavesBothTablesAsTheyWere)
{
    seedLocations();
    seedRenter(8, "Laila Noor");
    // The trigger fails the Residents delete; room 3 still carrying RID 8 afterwards shows no part
    // of the delete stayed.
    t.exec("create trigger refuse before delete on Residents begin select raise(abort, 'disk I/O refused'); end");
    open();
    loadRenter(8);
    answer(MsgAnswer::Yes);
    click("Command222");
    EXPECT_TRUE(last().text.contains("disk I/O refused")) << last().text.toStdString();
    EXPECT_EQ(rows("Residents", "RID=8"), 1);
    EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=3"), "8");
}

TEST_F(Renters, ClearProposesTheNextNumberAndKeepsThePictureTheBoxAndTheOptions)
{
    seedRenter(7, "Karim Zai");
    const QByteArray jpeg = fileBytes(jpegFile("face.jpg", 40));
    // The picture and its byte count are stored directly, as the screen would store them.
    t.db().execBound("update Residents set Picture=?, FileLength='" + QString::number(jpeg.size()) + "' where RID=7",
                     {jpeg});
    open();
    loadRenter(7);
    ASSERT_TRUE(picture()->hasPicture());
    get<QCheckBox>("Check1")->setChecked(false);
    get<QRadioButton>("Option1")->click();
    // Text9 searches the vacant list; Clear must empty it.
    type("Text9", "zz");
    click("Command444");
    // Renter 7 is the highest, so Clear proposes 8.
    EXPECT_EQ(text("Text1"), "8");
    EXPECT_EQ(text("Text2"), "");
    EXPECT_EQ(text("Text9"), "");
    // The allotment date stays on the working date.
    EXPECT_EQ(text("tPDt2"), "19");
    EXPECT_TRUE(picture()->hasPicture());
    EXPECT_FALSE(get<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(get<QWidget>("Frame2")->isEnabled());
    EXPECT_EQ(get<FlexGrid>("MSF")->rows(), 1);
}

TEST_F(Renters, CloseClosesTheScreen)
{
    open();
    click("Command555");
    EXPECT_FALSE(screen->isVisible());
}

// ---- the picture ----

TEST_F(Renters, APictureRoundTripsByteForByteAndFollowsTheRenterShown)
{
    seedRenter(7, "Karim Zai");
    seedRenter(8, "Laila Noor");
    // 60 pixels, padded to exactly 15000 bytes.
    const QString small = jpegFile("small.jpg", 60, 15000);
    // 1400 noisy pixels, over 2 MB as the next line requires.
    const QString large = jpegFile("large.jpg", 1400, 0, true);
    ASSERT_GT(fileBytes(large).size(), 2'000'000);
    open();

    // A renter not saved yet: no dialog, nothing stored.
    click("Command444");
    // A file is ready to be returned; the empty caption list shows no dialog was opened.
    t.dialogs().files = {small};
    QTest::mouseDClick(picture(), Qt::LeftButton);
    EXPECT_TRUE(t.dialogs().captions.isEmpty());
    EXPECT_EQ(t.scalar("select count(*) from Residents where Picture is not null").toInt(), 0);

    struct Case { int rid; QString file; };
    for (const Case& c : {Case{7, small}, Case{8, large}}) {
        loadRenter(c.rid);
        t.dialogs().files = {c.file};
        QTest::mouseDClick(picture(), Qt::LeftButton);
        const QByteArray want = fileBytes(c.file);
        const ResultSet rs = t.db().select("select FileLength, Picture from Residents where RID=" + QString::number(c.rid));
        // FileLength matches the byte count of the chosen file.
        EXPECT_EQ(rs.value(0, 0).toLongLong(), want.size());
        // Compared byte for byte, so the filler after the end marker must be stored too.
        EXPECT_TRUE(rs.value(0, 1).toByteArray() == want) << "renter " << c.rid;
        ASSERT_TRUE(picture()->hasPicture());
    }
    // 15000 shows the padded small file was stored whole.
    EXPECT_EQ(t.scalar("select FileLength from Residents where RID=7").toInt(), 15000);
    EXPECT_EQ(picture()->picture().width(), 1400);

    // Cancelling the dialog changes nothing; the picture follows the grid.
    t.dialogs().files.clear();
    QTest::mouseDClick(picture(), Qt::LeftButton);
    EXPECT_EQ(t.scalar("select length(Picture) from Residents where RID=8").toLongLong(), fileBytes(large).size());
    loadRenter(7);
    // Loading renter 7 swaps in its 60-pixel picture.
    EXPECT_EQ(picture()->picture().width(), 60);
    seedRenter(9, "No Picture");
    // Renter 9 was added after opening; the All filter relists renters so it can be clicked.
    get<QRadioButton>("Option1")->click();
    loadRenter(9);
    EXPECT_FALSE(picture()->hasPicture());
    // Three dialogs were opened: the two saves and the cancelled one.
    EXPECT_EQ(t.dialogs().captions.size(), 3);
    EXPECT_TRUE(t.messages().shown.empty());
}

TEST_F(Renters, APictureTheDatabaseRefusesIsReportedAndTheOldOneKept)
{
    seedRenter(7, "Karim Zai");
    const QByteArray old = fileBytes(jpegFile("old.jpg", 30));
    t.db().execBound("update Residents set Picture=?, FileLength=" + QString::number(old.size()) + " where RID=7", {old});
    // The trigger refuses any change to Picture, so the save must fail.
    t.exec("create trigger refuse before update of Picture on Residents begin select raise(abort, 'disk is full'); end");
    open();
    loadRenter(7);
    t.dialogs().files = {jpegFile("new.jpg", 80)};
    QTest::mouseDClick(picture(), Qt::LeftButton);
    ASSERT_EQ(t.messages().shown.size(), 1u);
    // The database's own error text reaches the message.
    EXPECT_TRUE(last().text.contains("disk is full")) << last().text.toStdString();
    EXPECT_TRUE(t.scalar("select Picture from Residents where RID=7").toByteArray() == old);
    // The shown picture is still the old 30-pixel one.
    EXPECT_EQ(picture()->picture().width(), 30);
}

// ---- the allotment ----

TEST_F(Renters, AllottingLocation12ToRenter7WritesTheAllotmentTheRenterAndTheFirstRent)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    open();
    loadRenter(7);
    chooseLocation(12);
    EXPECT_EQ(text("Text8"), "4500");   // the location's rent, to be changed
    allot(12, "5000", "1", "1", "1405");
    // The first message shown is the Add question, answered Yes by default.
    const Message& q = t.messages().shown.at(0);
    EXPECT_EQ(q.text, "Do you want to add the selected Room/Shop?");
    EXPECT_EQ(q.title, "Add");
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.defaultButton, MsgAnswer::Yes);

    const ResultSet a = t.db().select("select LID, RID, FDate, Monthly from RoomAllot");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.value(0, 0).toInt(), 12);
    EXPECT_EQ(a.value(0, 1).toInt(), 7);
    // The allotment date is stored year-month-day, padded.
    EXPECT_EQ(a.value(0, 2).toString(), "1405-01-01");
    EXPECT_DOUBLE_EQ(a.value(0, 3).toDouble(), 5000);
    EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=12"), "7");
    const ResultSet m = t.db().select("select RID, LID, TrDate, LOC, TrType, Mont, Details, Due, Rec from MonthRec");
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, "RID").toInt(), 7);
    EXPECT_EQ(m.value(0, "LID").toInt(), 12);
    EXPECT_EQ(m.value(0, "TrDate").toString(), "1405-01-01");
    EXPECT_EQ(m.value(0, "LOC").toInt(), 1);
    EXPECT_EQ(m.value(0, "TrType").toString(), "Rent");
    // Mont is month-year, unpadded, "1-1405".
    EXPECT_EQ(m.value(0, "Mont").toString(), "1-1405");
    EXPECT_EQ(m.value(0, "Details").toString(), "Rent While adding room/shop");
    // The first rent due is the allotted rent, 5000, with nothing received.
    EXPECT_DOUBLE_EQ(m.value(0, "Due").toDouble(), 5000);
    EXPECT_DOUBLE_EQ(m.value(0, "Rec").toDouble(), 0);
    EXPECT_EQ(column("MSF", 1), QStringList({"12"}));
    // The room grid shows the date day-month-year.
    EXPECT_EQ(column("MSF", 3), QStringList({"01-01-1405"}));
    // The room/shop let leaves the list.
    EXPECT_FALSE(offered().contains("12      Shop 12"));

    // An empty rent is allotted and charged as 0.
    chooseLocation(13);
    get<QLineEdit>("Text8")->clear();
    answer(MsgAnswer::Yes);
    click("CmdAdd");
    // An emptied rent box stores 0 both as the rent and as the first charge.
    EXPECT_EQ(t.scalar("select Monthly from RoomAllot where LID=13").toDouble(), 0);
    EXPECT_EQ(t.scalar("select Due from MonthRec where LID=13").toDouble(), 0);
}

TEST_F(Renters, AnAllotmentFromDay31OfMonth4IsStoredListedAndReadBack)
{
    seedLocations();
    // A from date of day 31 in month 2 is stored as text.
    seedRenter(7, "Karim Zai", true, "1405-02-31");
    open();
    EXPECT_EQ(column("MSM", 7), QStringList({"31-02-1405"}));
    loadRenter(7);
    EXPECT_EQ(QStringList({text("tPDt1"), text("tPMnt1"), text("tPyr1")}), QStringList({"31", "02", "1405"}));
    allot(12, "5000", "31", "4", "1405");
    EXPECT_EQ(t.messages().shown.size(), 1u) << last().text.toStdString();   // the question alone
    EXPECT_EQ(LookupText(t.db(), "RoomAllot", "FDate", "LID=12"), "1405-04-31");
    EXPECT_EQ(LookupText(t.db(), "MonthRec", "TrDate", "LID=12"), "1405-04-31");
    EXPECT_EQ(column("MSF", 3), QStringList({"31-04-1405"}));
    // Row 1 is the only allotment; cmdEdt loads it back.
    choose("MSF", 1);
    click("cmdEdt");
    // The allotment date returns padded, "04", in the second set.
    EXPECT_EQ(QStringList({text("tPDt2"), text("tPMnt2"), text("tPyr2")}), QStringList({"31", "04", "1405"}));
}

TEST_F(Renters, AnAddAnsweredNoOrMissingItsLocationOrRenterStoresNothing)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    open();
    loadRenter(7);
    answer(MsgAnswer::No);
    click("CmdAdd");
    // Answered No, so no allotment was made.
    EXPECT_EQ(rows("RoomAllot", "1=1"), 0);

    // With Text1 empty the Add asks for a renter.
    get<QLineEdit>("Text1")->clear();
    click("CmdAdd");
    EXPECT_EQ(last().text, "Select Renter please.");
    EXPECT_EQ(last().title, "Renter?");
    EXPECT_EQ(last().icon, MsgIcon::Information);

    set("Text1", "70");
    click("CmdAdd");
    EXPECT_EQ(last().text, "The renter with code : 70 does not exist.");
    EXPECT_EQ(last().title, "Renter");

    set("Text1", "7");
    // Day 31 of month 7 is refused before the question.
    setDate("2", "31", "7", "1405");
    click("CmdAdd");
    EXPECT_EQ(last().text, "From Date 31-7-1405 does not exist. Correct its day, month or year.");

    // Every location now carries a renter number, so none is vacant.
    t.exec("update Locations set RID=9 where LID>0");
    // cmdRef refills the list, which comes back empty.
    click("cmdRef");
    EXPECT_EQ(get<QComboBox>("Combo1")->count(), 0);
    click("CmdAdd");
    EXPECT_EQ(last().text, "There is no vacated locations. Add some rooms/shops to allot.");
    EXPECT_EQ(last().title, "No Locations");
    EXPECT_EQ(last().icon, MsgIcon::Critical);
    EXPECT_EQ(rows("RoomAllot", "1=1"), 0);
    EXPECT_EQ(rows("MonthRec", "1=1"), 0);
}

TEST_F(Renters, ALocationLetSinceTheListWasFilledIsRefusedAndTheListRefreshed)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    seedRenter(8, "Laila Noor");
    open();
    loadRenter(7);
    allot(12, "5000", "1", "1", "1405");
    // Chosen from a list filled before it was let; the user turns to renter 8 by number.
    set("Text1", "8");
    // The item is put back by text, as if chosen from a list filled before room 12 was let.
    get<QComboBox>("Combo1")->setEditText("12      Shop 12");
    t.messages().shown.clear();
    click("CmdAdd");
    ASSERT_EQ(t.messages().shown.size(), 1u);
    EXPECT_EQ(last().text, "The room/shop 12 is already allotted to the renter with code : 7.");
    EXPECT_EQ(last().title, "Room/Shop");
    EXPECT_EQ(last().icon, MsgIcon::Critical);
    EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=12"), "7");
    EXPECT_EQ(rows("RoomAllot", "RID=8"), 0);
    EXPECT_EQ(rows("MonthRec", "RID=8"), 0);
    // The refusal refreshes the list, which now leaves out room 12.
    EXPECT_EQ(offered(), QStringList({"5      Shop 5", "13      Room 13"}));

    // A location deleted meanwhile is refused the same way.
    t.exec("delete from Locations where LID=13");
    // Room 13 is still listed because no refresh ran since its row was removed.
    chooseLocation(13);
    click("CmdAdd");
    EXPECT_EQ(last().text, "The room/shop with code : 13 does not exist.");
    EXPECT_EQ(rows("RoomAllot", "LID=13"), 0);
}

TEST_F(Renters, AnAddThatFailsAtTheFirstRentLeavesNothingBehind)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    // The trigger fails the first-rent insert; the allotment and the location must show nothing of
    // the add.
    t.exec("create trigger refuse before insert on MonthRec begin select raise(abort, 'disk I/O error'); end");
    open();
    loadRenter(7);
    allot(12, "5000", "1", "1", "1405");
    EXPECT_TRUE(last().text.contains("disk I/O error")) << last().text.toStdString();
    EXPECT_EQ(last().icon, MsgIcon::Critical);
    EXPECT_EQ(rows("RoomAllot", "1=1"), 0);
    EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=12"), "0");
    EXPECT_EQ(rows("MonthRec", "1=1"), 0);
    // The room grid still shows only its header.
    EXPECT_EQ(get<FlexGrid>("MSF")->rows(), 1);

    // The connection goes on working.
    t.exec("drop trigger refuse");
    // The same add now goes through in full.
    allot(12, "5000", "1", "1", "1405");
    EXPECT_EQ(rows("RoomAllot", "1=1"), 1);
    EXPECT_EQ(rows("MonthRec", "1=1"), 1);
}

TEST_F(Renters, DeletingAnAllotmentWithOnlyItsFirstRentFreesEverything)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    open();
    loadRenter(7);
    allot(12, "5000", "1", "1", "1405");
    allot(13, "600", "1", "2", "1405");
    // Row 1 is room 12, allotted on an earlier date than room 13.
    choose("MSF", 1);
    answer(MsgAnswer::No);
    click("cmdDel");
    EXPECT_EQ(last().text, "Do you want to delete this record from the renter?");
    EXPECT_EQ(last().defaultButton, MsgAnswer::No);
    // Answered No, so the allotment stays.
    EXPECT_EQ(rows("RoomAllot", "LID=12"), 1);

    answer(MsgAnswer::Yes);
    click("cmdDel");
    EXPECT_EQ(rows("RoomAllot", "LID=12"), 0);
    EXPECT_EQ(rows("MonthRec", "LID=12"), 0);
    EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=12"), "0");
    EXPECT_EQ(rows("MonthRec", "LID=13"), 1);   // the other room keeps its rent
    EXPECT_EQ(column("MSF", 1), QStringList({"13"}));
    // Room 12 is offered again and room 13, still held, is not.
    EXPECT_TRUE(offered().contains("12      Shop 12"));
    EXPECT_FALSE(offered().contains("13      Room 13"));
}

TEST_F(Renters, AnAllotmentWithMoreRentIsRefusedDeletionAndVacatingKeepsTheLedger)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    open();
    loadRenter(7);
    allot(12, "5000", "1", "1", "1405");
    // A second ledger row, a receipt of 5000, is what blocks deleting the allotment.
    t.exec("insert into MonthRec (RID,LID,LOC,TrType,Due,Rec) values (7,12,1,'Rent',0,5000)");
    choose("MSF", 1);
    click("cmdDel");
    EXPECT_EQ(last().text,
              "Some account records are attached to this room/shop for this renter.cannot delete it. But you can Vacate it.");
    EXPECT_EQ(last().title, "Delete");
    EXPECT_EQ(rows("RoomAllot", "LID=12"), 1);

    answer(MsgAnswer::Yes);
    click("cmdVac");
    EXPECT_EQ(last().text, "Do you want to vacate this room/shop from the renter?");
    EXPECT_EQ(last().title, "Delete");
    EXPECT_EQ(rows("RoomAllot", "LID=12"), 0);
    EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=12"), "0");
    // Vacating frees the room but keeps both ledger rows.
    EXPECT_EQ(rows("MonthRec", "RID=7 and LID=12"), 2);
    EXPECT_EQ(get<FlexGrid>("MSF")->rows(), 1);
    EXPECT_TRUE(offered().contains("12      Shop 12"));
}

TEST_F(Renters, RemovingARoomWhileTheGridShowsAnotherRentersRoomsIsRefused)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    seedRenter(8, "Laila Noor");
    t.exec("insert into RoomAllot values (3,8,'1404-01-05',700)");
    open();
    loadRenter(7);
    auto* msm = get<FlexGrid>("MSM");
    msm->setFocus();
    QTest::keyClick(msm, Qt::Key_Down);   // Laila's room shown, R. ID empty
    choose("MSF", 1);
    // Text1 was emptied by the arrow move, so both removals ask for a renter instead of acting on
    // the shown room.
    for (const char* b : {"cmdVac", "cmdDel"}) {
        answer(MsgAnswer::Yes);
        click(b);
        EXPECT_EQ(last().text, "Select Renter please.") << b;
    }
    EXPECT_EQ(rows("RoomAllot", "LID=3 and RID=8"), 1);
    EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=3"), "8");
}

TEST_F(Renters, AFailingVacateOrDeleteLeavesTheAllotmentWhole)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    open();
    loadRenter(7);
    allot(12, "5000", "1", "1", "1405");
    // Vacate and delete both reset the location's RID, so this trigger fails each of them.
    t.exec("create trigger refuse before update on Locations begin select raise(abort, 'disk I/O refused'); end");
    choose("MSF", 1);
    for (const char* b : {"cmdVac", "cmdDel"}) {
        answer(MsgAnswer::Yes);
        click(b);
        EXPECT_TRUE(last().text.contains("disk I/O refused")) << last().text.toStdString() << b;
        // The allotment and its ledger row must both remain after each failure.
        EXPECT_EQ(rows("RoomAllot", "LID=12 and RID=7"), 1) << b;
        EXPECT_EQ(rows("MonthRec", "LID=12 and RID=7"), 1) << b;
        EXPECT_EQ(LookupText(t.db(), "Locations", "RID", "LID=12"), "7") << b;
    }
}

TEST_F(Renters, EditingAnAllotmentAndAddingChangesItWithoutASecondFirstRent)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    open();
    loadRenter(7);
    allot(12, "5000", "1", "1", "1405");
    const QString rent = text("Text8");
    click("cmdEdt");   // no row chosen: nothing
    EXPECT_EQ(text("Text8"), rent);
    choose("MSF", 1);
    click("cmdEdt");
    EXPECT_EQ(get<QComboBox>("Combo1")->currentText(), "12       Shop 12");
    // cmdEdt puts back the allotment's rent and its padded date.
    EXPECT_EQ(text("Text8"), "5000");
    EXPECT_EQ(text("tPDt2"), "01");
    EXPECT_EQ(text("tPMnt2"), "01");
    EXPECT_EQ(text("tPyr2"), "1405");
    set("Text8", "5500");
    setDate("2", "15", "3", "1405");
    answer(MsgAnswer::Yes);
    // After cmdEdt the Add changes that allotment: one row with the new date and rent, and the
    // first charge stays 5000, while the same Add without cmdEdt is refused below.
    click("CmdAdd");
    EXPECT_EQ(rows("RoomAllot", "1=1"), 1);
    EXPECT_EQ(t.scalar("select FDate from RoomAllot").toString(), "1405-03-15");
    EXPECT_DOUBLE_EQ(t.scalar("select Monthly from RoomAllot").toDouble(), 5500);
    EXPECT_EQ(rows("MonthRec", "RID=7 and LID=12"), 1);
    EXPECT_DOUBLE_EQ(t.scalar("select Due from MonthRec").toDouble(), 5000);
}

// One Add makes one allotment: the room/shop leaves the vacant list, adding
// one the renter holds is refused, and the renters grid shows each new
// balance.
TEST_F(Renters, OneAddMakesOneAllotmentAndTheGridFollowsTheBalance)
{
    seedLocations();
    seedRenter(7, QString::fromUtf8("کریم زارعی"));
    open();
    loadRenter(7);
    // Column 10 of the renter's MSM row holds its balance.
    const auto balance = [this] { return cell("MSM", rowOf(7), 10); };
    allot(12, "1200000000", "1", "9", "1405");
    EXPECT_EQ(rows("RoomAllot", "RID=7"), 1);
    EXPECT_FALSE(offered().contains("12      Shop 12"));
    // The balance is shown whole, not in exponent form.
    EXPECT_EQ(balance(), "1200000000");

    // Counted so the check below proves only the refusal was added, with no question.
    const int messages = int(shown().size());
    get<QComboBox>("Combo1")->setEditText("12      Shop 12");
    answer(MsgAnswer::Yes);
    click("CmdAdd");
    EXPECT_EQ(last().text, "The room/shop 12 is already allotted to this renter.");
    EXPECT_EQ(int(shown().size()), messages + 1) << "no question is asked";
    EXPECT_EQ(rows("RoomAllot", "RID=7"), 1);
    EXPECT_EQ(rows("MonthRec", "RID=7"), 1);
    EXPECT_EQ(balance(), "1200000000");

    choose("MSF", 1);
    answer(MsgAnswer::Yes);
    click("cmdDel");
    // Deleting the allotment removes its only charge, so the balance falls to 0.
    EXPECT_EQ(balance(), "0");
    allot(13, "600.5", "1", "9", "1405");
    EXPECT_EQ(balance(), "600.5");
    // A receipt of 100 against room 13.
    t.exec("insert into MonthRec (RID,LID,LOC,TrType,Due,Rec) values (7,13,1,'Rent',0,100)");
    choose("MSF", 1);
    answer(MsgAnswer::Yes);
    click("cmdVac");
    // Vacating keeps the ledger: 600.5 due less 100 received gives 500.5.
    EXPECT_EQ(balance(), "500.5");
}

TEST_F(Renters, AllotmentsAreListedByDateThenNumber)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    // Rooms 12 and 13 share one date, so their numbers order them; room 5 is dated later.
    t.exec("insert into RoomAllot values (5,7,'1406-01-02',1),(13,7,'1405-12-15',1),(12,7,'1405-12-15',1)");
    open();
    loadRenter(7);
    EXPECT_EQ(column("MSF", 1), QStringList({"12", "13", "5"}));
}

TEST_F(Renters, TheVacantListSearchesByNameWithoutTheSentinel)
{
    seedLocations();
    // A vacant shop whose name holds a percent sign.
    t.exec("insert into Locations values (14,'Shop 100%',1,0,100,0)");
    seedRenter(7, "Karim Zai");
    open();
    loadRenter(7);
    type("Text9", "shop");
    // Room 13 has no "shop" in its name, so only 5, 12 and 14 are offered.
    EXPECT_EQ(offered(), QStringList({"5      Shop 5", "12      Shop 12", "14      Shop 100%"}));
    type("Text9", "%");
    // "%" is matched literally, finding only room 14.
    EXPECT_EQ(offered(), QStringList({"14      Shop 100%"}));
    // The rent box follows the first offered item.
    EXPECT_EQ(text("Text8"), "100");
    type("Text9", "No Location");
    // The LID 0 row is never offered, even when its name is searched.
    EXPECT_EQ(get<QComboBox>("Combo1")->count(), 0);
    type("Text9", "");
    // An empty search offers all four vacant rooms: 5, 12, 13 and 14.
    EXPECT_EQ(get<QComboBox>("Combo1")->count(), 4);
}

TEST_F(Renters, TheRoomBoxTakesNoTyping)
{
    seedLocations();
    seedRenter(7, "Karim Zai");
    open();
    loadRenter(7);
    auto* combo = get<QComboBox>("Combo1");
    combo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->hasFocus(); }));
    QTest::keyClicks(QApplication::focusWidget(), "9x");
    // Typed keys leave the box on its first item.
    EXPECT_EQ(combo->currentText(), "5      Shop 5");
}
