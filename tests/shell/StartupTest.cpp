// The splash's load and ticks, and the program's start and hand-over.
#include "ShellFixture.h"

#include "shell/Program.h"
#include "data/SqlDialect.h"
#include "shell/frmStart.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

struct Tick {
    int tick;            // 1 to 31
    const char* word;    // Label1 after it
    int dots;            // dots in Label2 after it
    const char* bar;     // Label3 after it
    bool barVisible;
};

class SplashTest : public ShellScreenTest<frmStart> {
protected:
    QString label(const char* name) { return get<QLabel>(name)->text(); }
    QTimer* timer() { return get<QTimer>("Timer1"); }
};

}  // namespace

// The test stops Timer1 right after load and calls tick() itself, so every tick is run in order
// and checked without waiting on the 10 ms interval; the callback passed to open() counts the
// hand-overs.
TEST_F(SplashTest, TicksRestartTheDotsAndHandOverOnTheThirtyFirst)
{
    int handOvers = 0;
    frmStart& splash = open([&] { ++handOvers; });
    ASSERT_TRUE(splash.load());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 10);
    EXPECT_EQ(label("Label1"), "Loading.");
    timer()->stop();   // the test drives the ticks

    // Only the listed ticks are checked; for example, tick 10 shows nine dots and tick 11 starts
    // again at none, tick 30 switches Label1 to "Complete" and hides the bar, and tick 31 fills
    // the tenth dot and hands over.
    const std::vector<Tick> expected = {
        {1, "Loading ", 0, "", true},      {2, "Loading ", 1, "/", true},  {3, "Loading ", 2, "--", true},  {4, "Loading ", 3, "\\", true},
        {5, "Loading ", 4, "|", true},     {10, "Loading ", 9, "/", true}, {11, "Loading ", 0, "", true},
        {12, "Loading ", 1, "\\", true},   {20, "Loading ", 9, "\\", true}, {21, "Loading ", 0, "", true},
        {29, "Loading ", 8, "|", true},   {30, "Complete", 9, "/", false}, {31, "Complete", 10, "", false},
    };
    // Moves forward only when a listed tick is reached, so the check after the loop proves that
    // every row was met, in order.
    size_t next = 0;
    auto* dots = get<QLabel>("Label2");
    auto* bar = get<QLabel>("Label3");
    for (int tick = 1; tick <= 31; ++tick) {
        splash.tick();
        EXPECT_EQ(splash.counter(), tick);
        // The hand-over happens exactly once, at tick 31, and never on an earlier tick.
        EXPECT_EQ(handOvers, tick == 31 ? 1 : 0) << "tick " << tick;
        if (next < expected.size() && expected[next].tick == tick) {
            const Tick& e = expected[next++];
            SCOPED_TRACE(tick);
            EXPECT_EQ(label("Label1"), e.word);
            EXPECT_EQ(dots->text(), QString(e.dots, '.'));
            EXPECT_EQ(bar->text(), e.bar);
            EXPECT_EQ(bar->isVisibleTo(&splash), e.barVisible);
            // The bar is placed right after the dots; with no dots, or after the hand-over at tick
            // 31, there is no position to compare.
            if (e.dots > 0 && tick < 31)
                EXPECT_EQ(bar->x(), dots->x() + dots->width());
        }
    }
    EXPECT_EQ(next, expected.size());
    // Once the splash has handed over, its timer is stopped and it is hidden.
    EXPECT_FALSE(timer()->isActive());
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(SplashTest, ShowsTheBusinessOrEmptyTexts)
{
    // The first round fills Info rows 1 to 3 and the second sets every Vallu to null, which must
    // show as empty labels rather than as text.
    for (bool filled : {true, false}) {
        if (filled) {
            t.exec("update Info set Vallu='Sky Plaza' where NBR=1");
            t.exec("update Info set Vallu='12 Hill Road' where NBR=2");
            t.exec("update Info set Vallu='0300 555' where NBR=3");
        } else {
            t.exec("update Info set Vallu=null");
        }
        // Each round opens a fresh splash with an empty hand-over callback, so the texts come from
        // that round's load.
        ASSERT_TRUE(open(std::function<void()>()).load());
        EXPECT_EQ(label("Label6"), filled ? "Sky Plaza" : "");
        EXPECT_EQ(label("Label8"), filled ? "12 Hill Road" : "");
        EXPECT_EQ(label("Label9"), filled ? "0300 555" : "");
        EXPECT_EQ(label("Label4"), VersionText());
        EXPECT_EQ(label("Label5"), "Tenora");
    }
    // Neither round shows a message.
    EXPECT_TRUE(shown().empty());
}

// A long or right-to-left name is shown whole, inside its own box at the
// right edge, shrunk when it would not fit; never over the version circle.
TEST_F(SplashTest, TheBusinessLinesStayInTheirBoxes)
{
    const QString persian = QString::fromUtf8("مجتمع تجاری ونوس");
    const QString persianAddress = QString::fromUtf8("خیابان ولیعصر، پلاک ۱۲");
    const QString longName = "City Plaza Trade Centre and Commercial Residences";
    // Each name is tried with the same right-to-left address on the second line.
    for (const QString& name : {persian, longName}) {
        SCOPED_TRACE(name.toStdString());
        t.exec("update Info set Vallu=" + SqlText(name) + " where NBR=1");
        t.exec("update Info set Vallu=" + SqlText(persianAddress) + " where NBR=2");
        open(std::function<void()>()).load();
        auto* line = get<QLabel>("Label6");
        auto* address = get<QLabel>("Label8");
        const QWidget* circle = get<QWidget>("Shape1");
        EXPECT_EQ(line->text(), name) << "the whole name";
        // The whole name must fit in the label's contents at the label's font, which it can only
        // do by shrinking the font, since the text is not cut.
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->contentsRect().width());
        EXPECT_GT(line->x(), circle->geometry().right()) << "right of the version circle";
        for (QLabel* l : {line, address}) {
            EXPECT_EQ(l->geometry().right(), line->geometry().right());
            // The last inked column must lie within 6 pixels of each label's right edge, so both
            // lines end flush at the same right edge, whatever their direction.
            const auto [first, last] = InkColumns(l);
            EXPECT_GE(last, l->width() - 6) << "the text ends at the lines' right edge";
        }
        EXPECT_EQ(address->text(), persianAddress);
    }
}

TEST_F(ShellTest, AMissingDatabaseEndsTheStartWithItsDescription)
{
    // The fixture's own connection is closed first so the file can be removed.
    db().close();
    ASSERT_TRUE(QFile::remove(app().databasePath()));
    int quits = 0;
    Program program(app(), [&](int) { ++quits; });
    // Start fails and shows one Critical "Error" message naming the database file; the splash is
    // never left visible and no main window is made.
    EXPECT_FALSE(program.start());
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().title, "Error");
    EXPECT_EQ(messages().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(messages().last().text.contains("VezirAziv.accdb")) << messages().last().text.toStdString();
    EXPECT_FALSE(program.splash()->isVisible());
    EXPECT_EQ(program.mainWindow(), nullptr);
}

TEST_F(ShellTest, HandOverOpensTheMainWindowWithTheLoginBeforeLogin)
{
    std::vector<int> quits;
    Program program(app(), [&](int code) { quits.push_back(code); });
    ASSERT_TRUE(program.start());
    // The 31 ticks are driven by hand, as in the splash test, to reach the hand-over.
    for (int i = 0; i < 31; ++i)
        program.splash()->tick();
    frmMD* md = program.mainWindow();
    ASSERT_NE(md, nullptr);
    EXPECT_TRUE(md->isVisible());
    EXPECT_FALSE(program.splash()->isVisible());
    // Before anyone logs in, only frmLogin is open in the main window and frmMain is not.
    ASSERT_NE(md->screens().find("frmLogin"), nullptr);
    EXPECT_EQ(md->screens().find("frmLogin")->windowTitle(), "Login ");
    EXPECT_EQ(md->screens().find("frmMain"), nullptr);
    EXPECT_TRUE(QFile::exists(passwordFile())) << "the main window's load makes the password file";
    // A good hand-over neither ends the program nor shows a message.
    EXPECT_TRUE(quits.empty());
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(ShellTest, AFailingHandOverIsShownAndEndsTheProgram)
{
    // The password file's folder cannot be made.
    QFile blocker(folder() + "/config");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::vector<int> quits;
    Program program(app(), [&](int code) { quits.push_back(code); });
    ASSERT_TRUE(program.start());
    for (int i = 0; i < 31; ++i)
        program.splash()->tick();
    // The failure is shown once, naming morvitpw.sys, and the end callback gets exit code 1
    // exactly once.
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().title, "Error");
    EXPECT_EQ(messages().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(messages().last().text.contains("morvitpw.sys")) << messages().last().text.toStdString();
    EXPECT_EQ(quits, std::vector<int>{1});
    EXPECT_FALSE(program.splash()->isVisible());
}

TEST_F(ShellTest, ASecondProgramOnTheSameDatabaseSaysItIsOpenAndEnds)
{
    // The first program keeps the database open while the second tries to start.
    Program first(app(), [](int) {});
    ASSERT_TRUE(first.start());
    EXPECT_TRUE(messages().shown.empty());

    Program second(app(), [](int) {});
    // The second start fails with one Critical message saying the database is already open and
    // giving its path, and it leaves the first program's splash showing.
    EXPECT_FALSE(second.start());
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(messages().last().text.contains("already open")) << messages().last().text.toStdString();
    EXPECT_TRUE(messages().last().text.contains(app().databasePath())) << messages().last().text.toStdString();
    EXPECT_FALSE(second.splash()->isVisible());
    EXPECT_EQ(second.mainWindow(), nullptr);
    EXPECT_TRUE(first.splash()->isVisible()) << "the first program goes on";
}

TEST_F(ShellTest, AnUnfitDatabaseIsNamedAtStartAndEndsTheProgram)
{
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* says;
    };
    // Each case spoils a fresh copy of the delivered database in its own way; the expected phrase
    // must appear in the message.
    const std::vector<Case> cases = {
        {"zero bytes",
         [this] {
             QFile f(app().databasePath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         },
         "it is empty"},
        {"not a database",
         [this] {
             QFile f(app().databasePath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(4096, 'x'));
         },
         "not a database"},
        {"a missing table",
         [this] {
             // The fixture's connection is reopened only to drop the table, then closed again
             // before the program starts.
             ASSERT_TRUE(db().reopen());
             exec("drop table Info");
             db().close();
         },
         "the table Info is missing"},
    };
    // The delivered bytes are read once, before any case spoils the file, so that every case
    // starts from the same file.
    const QByteArray delivered = [this] {
        QFile f(app().databasePath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's connection is closed before the file is overwritten.
        db().close();
        {
            QFile f(app().databasePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(delivered);
        }
        c.spoil();
        // Messages from earlier cases are cleared so that each case must show exactly one.
        messages().shown.clear();
        Program program(app(), [](int) {});
        EXPECT_FALSE(program.start());
        ASSERT_EQ(messages().shown.size(), 1u);
        const QString text = messages().last().text;
        EXPECT_TRUE(text.contains(app().databasePath())) << text.toStdString();
        EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
        EXPECT_FALSE(program.splash()->isVisible());
        EXPECT_EQ(program.mainWindow(), nullptr);
        // After a failed check the fixture's connection stays closed.
        EXPECT_FALSE(db().isOpen()) << "nothing reads the database after the check";
    }
}
