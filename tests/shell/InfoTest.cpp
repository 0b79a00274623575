// Business information: saving the texts, the unit price on leaving its box,
// and the monogram picture.
#include "ShellFixture.h"

#include "data/InfoRows.h"
#include "input/WanButtonPNG.h"
#include "shell/frmInfo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class InfoTest : public ShellScreenTest<frmInfo> {
protected:
    // Waits until the screen is really active. Leaving the unit price box only triggers its
    // focus-out handling once the window holds focus.
    void open()
    {
        ShellScreenTest<frmInfo>::open();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Reads one column of one Info row as text; the column defaults to Vallu.
    QString info(int row, const char* column = "Vallu")
    {
        return t.scalar(QString("select %1 from Info where NBR=%2").arg(column).arg(row)).toString();
    }
    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
    // True when the ImgMono label holds a picture.
    bool monogramShown() { return !get<QLabel>("ImgMono")->pixmap().isNull(); }

    // A file of `size` bytes that differ from one another.
    static QByteArray bytesOf(int size)
    {
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[i] = char((i * 7 + 3) % 251);
        return b;
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A missing or unreadable file reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Sorted by name, so expected lists can be written in a fixed order.
    QStringList databaseFiles() { return QDir(t.app().databaseFolder()).entryList(QDir::Files, QDir::Name); }

    void browse(const QString& file)
    {
        t.dialogs().files.push_back(file);
        QTest::mouseClick(get<WanButtonPNG>("Command9"), Qt::LeftButton);
    }

    // A temporary folder outside the database folder, for pictures chosen from elsewhere.
    QTemporaryDir elsewhere;
};

}  // namespace

TEST_F(InfoTest, LoadsTheRowsAndSetsAnEmptyUnitPriceToZero)
{
    t.exec("update Info set Vallu='Sky Plaza' where NBR=1");
    t.exec("update Info set Vallu='Hill Road' where NBR=2");
    open();
    EXPECT_EQ(screen->windowTitle(), "Basic Information");
    EXPECT_EQ(box("Text1")->text(), "Sky Plaza");
    EXPECT_EQ(box("Text2")->text(), "Hill Road");
    EXPECT_EQ(box("Text3")->text(), "");
    // An empty unit price is shown as "0", and "0" is also written to Vallu2 of row 1.
    EXPECT_EQ(box("Text4")->text(), "0");
    EXPECT_EQ(info(1, "Vallu2"), "0");
    EXPECT_FALSE(monogramShown());
}

TEST_F(InfoTest, SaveWritesTrimmedTextsAndKeepsWhatIsLeftBlank)
{
    t.exec("update Info set Vallu='Old name' where NBR=1");
    t.exec("update Info set Vallu='Old address' where NBR=2");
    open();
    box("Text1")->setText("  O'Hara Plaza ");
    // A box of only spaces trims to empty, so row 2 keeps its old address.
    box("Text2")->setText("   ");
    box("Text3")->setText("0300 1234567");
    click("Command111");
    ASSERT_EQ(t.messages().shown.size(), 1u);
    EXPECT_EQ(t.messages().last().text, "Record Saved.");
    EXPECT_EQ(t.messages().last().title, "Saved");
    EXPECT_EQ(t.messages().last().icon, MsgIcon::Information);
    EXPECT_EQ(info(1), "O'Hara Plaza");
    EXPECT_EQ(info(2), "Old address");
    EXPECT_EQ(info(3), "0300 1234567");
}

TEST_F(InfoTest, UnitPriceIsWrittenWhenItsBoxIsLeft)
{
    struct Case {
        const char* keys;
        const char* box;      // text after leaving
        double stored;
    };
    // Only digits and the first dot survive: "7,5" becomes 75, "1.2.3" becomes 1.23, "12a" becomes
    // 12, and "" becomes 0.
    const std::vector<Case> cases = {
        {"7.5", "7.5", 7.5}, {"7,5", "75", 75}, {"", "0", 0}, {"1.2.3", "1.23", 1.23}, {"12a", "12", 12},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Reset to 'x' each time, so a new value can only come from leaving the box.
        t.exec("update Info set Vallu2='x' where NBR=1");
        box("Text4")->setFocus();
        box("Text4")->clear();
        QTest::keyClicks(box("Text4"), c.keys);
        EXPECT_EQ(info(1, "Vallu2"), "x") << "nothing is written while typing";
        // Moving focus to Text1 is the moment the unit price is written.
        box("Text1")->setFocus();
        EXPECT_EQ(box("Text4")->text(), c.box);
        EXPECT_DOUBLE_EQ(t.scalar("select Vallu2 from Info where NBR=1").toDouble(), c.stored);
    }
    EXPECT_TRUE(t.messages().shown.empty());
}

TEST_F(InfoTest, BrowseStoresThePictureAndMakesItMonoJpg)
{
    // Each size is stored in full: FileLength, the Picture bytes and Mono.jpg all match. Only
    // Mono.jpg and the books remain in the folder.
    for (int size : {25000, 20000, 7}) {
        SCOPED_TRACE(size);
        open();
        const QString logo = elsewhere.filePath("logo.jpg");
        write(logo, bytesOf(size));
        browse(logo);
        EXPECT_TRUE(t.messages().shown.empty());
        EXPECT_EQ(info(1, "FileLength"), QString::number(size));
        EXPECT_EQ(t.scalar("select Picture from Info where NBR=1").toByteArray(), bytesOf(size));
        EXPECT_EQ(read(QDir(t.app().databaseFolder()).filePath("Mono.jpg")), bytesOf(size));
        EXPECT_EQ(databaseFiles(), QStringList({"Mono.jpg", "VezirAziv.accdb"}));
        EXPECT_EQ(read(logo), bytesOf(size)) << "the chosen file stays where it was";
    }
}

TEST_F(InfoTest, AOneLetterNameRenamesNothingElse)
{
    const QDir db(t.app().databaseFolder());
    write(db.filePath("a note.txt"), "keep");
    write(db.filePath("data.jpg"), "keep too");
    open();
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString a = elsewhere.filePath("a.jpg");
    ASSERT_TRUE(blue.save(a, "JPG"));
    browse(a);
    EXPECT_TRUE(t.messages().shown.empty());
    // A chosen file with a one-letter name must leave the other files in the folder, with their
    // contents, as they were.
    EXPECT_EQ(databaseFiles(), QStringList({"Mono.jpg", "VezirAziv.accdb", "a note.txt", "data.jpg"}));
    EXPECT_EQ(read(db.filePath("a note.txt")), "keep");
    EXPECT_EQ(read(db.filePath("data.jpg")), "keep too");
    EXPECT_EQ(read(db.filePath("Mono.jpg")), read(a));
    EXPECT_TRUE(monogramShown()) << "the new monogram is shown";
    // Five Info rows are still read, so the database stays usable after the picture is stored.
    EXPECT_EQ(t.scalar("select count(*) from Info").toInt(), 5) << "the database is still in use";
}

TEST_F(InfoTest, APictureNamedMonoJpgFromElsewhereReplacesTheMonogram)
{
    const QDir db(t.app().databaseFolder());
    write(db.filePath("Mono.jpg"), "old monogram");
    open();
    // A file named Mono.jpg in another folder overwrites the monogram in the database folder.
    write(elsewhere.filePath("Mono.jpg"), "new monogram");
    browse(elsewhere.filePath("Mono.jpg"));
    EXPECT_TRUE(t.messages().shown.empty());
    EXPECT_EQ(databaseFiles(), QStringList({"Mono.jpg", "VezirAziv.accdb"}));
    EXPECT_EQ(read(db.filePath("Mono.jpg")), "new monogram");
}

TEST_F(InfoTest, PicturesAlreadyInTheDatabaseFolder)
{
    const QDir db(t.app().databaseFolder());
    write(db.filePath("Mono.jpg"), "the monogram");
    open();
    browse(db.filePath("Mono.jpg"));   // itself: nothing to do
    EXPECT_TRUE(t.messages().shown.empty());
    EXPECT_EQ(read(db.filePath("Mono.jpg")), "the monogram");
    // Choosing Mono.jpg itself writes nothing, so Picture stays null.
    EXPECT_TRUE(t.scalar("select Picture from Info where NBR=1").isNull());

    write(db.filePath("logo.jpg"), "a picture in place");
    browse(db.filePath("logo.jpg"));
    EXPECT_TRUE(t.messages().shown.empty());
    EXPECT_EQ(databaseFiles(), QStringList({"Mono.jpg", "VezirAziv.accdb", "logo.jpg"}));   // the original stays
    EXPECT_EQ(read(db.filePath("Mono.jpg")), "a picture in place");
    // Removed so that the later steps see only the books and Mono.jpg.
    QFile::remove(db.filePath("logo.jpg"));

    click("Command9");   // cancelled
    EXPECT_TRUE(t.messages().shown.empty());
    EXPECT_EQ(read(db.filePath("Mono.jpg")), "a picture in place");

    // A file that does not exist brings exactly one message with a text, and the monogram stays as
    // it was.
    browse(elsewhere.filePath("gone.jpg"));   // a failure is shown with its description
    ASSERT_EQ(t.messages().shown.size(), 1u);
    EXPECT_FALSE(t.messages().last().text.isEmpty());
    EXPECT_EQ(read(db.filePath("Mono.jpg")), "a picture in place");
}

// The backup folder of settings row 7, read and written as the backup screen
// will: a new row 7 is made when the file has none.
TEST(InfoRows, TheBackupFolderIsKeptInRowSeven)
{
    TestApp t;
    // With no row 7, the backup folder reads as empty.
    EXPECT_EQ(InfoRows::backupFolder(t.db()), "");
    const QString folder = QString::fromUtf8("D:\\پشتیبان\\O'Hara\\");
    InfoRows::saveBackupFolder(t.db(), folder);
    EXPECT_EQ(InfoRows::backupFolder(t.db()), folder);
    // Saving when a row 7 already exists updates it, and no second row is added.
    EXPECT_EQ(t.scalar("select count(*) from Info where NBR=7").toInt(), 1);
    t.exec("delete from Info where NBR=7");
    // With row 7 deleted, saving makes the row again.
    InfoRows::saveBackupFolder(t.db(), "E:\\Copies\\");
    EXPECT_EQ(t.scalar("select Vallu from Info where NBR=7").toString(), "E:\\Copies\\");
}
