// The splash's load and ticks, and the program's start and hand-over.
#include "ShellFixture.h"

#include "shell/Program.h"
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

}  // namespace

TEST_F(ShellTest, SplashTicksRestartTheDotsAndHandOverOnTheThirtyFirst)
{
    int handOvers = 0;
    frmStart splash(app(), [&] { ++handOvers; });
    ASSERT_TRUE(splash.load());
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 10);
    EXPECT_EQ(splash.Label1->text(), "Loading.");
    splash.Timer1->stop();   // the test drives the ticks
    splash.show();

    const std::vector<Tick> expected = {
        {1, "Loading ", 0, "", true},      {2, "Loading ", 1, "/", true},  {3, "Loading ", 2, "--", true},  {4, "Loading ", 3, "\\", true},
        {5, "Loading ", 4, "|", true},     {10, "Loading ", 9, "/", true}, {11, "Loading ", 0, "", true},
        {12, "Loading ", 1, "\\", true},   {20, "Loading ", 9, "\\", true}, {21, "Loading ", 0, "", true},
        {29, "Loading ", 8, "|", true},   {30, "Complete", 9, "/", false}, {31, "Complete", 10, "", false},
    };
    size_t next = 0;
    for (int tick = 1; tick <= 31; ++tick) {
        splash.Timer1_Timer();
        EXPECT_EQ(splash.counter(), tick);
        EXPECT_EQ(handOvers, tick == 31 ? 1 : 0) << "tick " << tick;
        if (next < expected.size() && expected[next].tick == tick) {
            const Tick& e = expected[next++];
            SCOPED_TRACE(tick);
            EXPECT_EQ(splash.Label1->text(), e.word);
            EXPECT_EQ(splash.Label2->text(), QString(e.dots, '.'));
            EXPECT_EQ(splash.Label3->text(), e.bar);
            EXPECT_EQ(splash.Label3->isVisibleTo(&splash), e.barVisible);
            if (e.dots > 0 && tick < 31)
                EXPECT_EQ(splash.Label3->x(), splash.Label2->x() + splash.Label2->width());
        }
    }
    EXPECT_EQ(next, expected.size());
    EXPECT_FALSE(splash.Timer1->isActive());
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(ShellTest, SplashShowsTheBusinessOrEmptyTexts)
{
    for (bool filled : {true, false}) {
        if (filled) {
            exec("update Info set Vallu='Sky Plaza' where NBR=1");
            exec("update Info set Vallu='12 Hill Road' where NBR=2");
            exec("update Info set Vallu='0300 555' where NBR=3");
        } else {
            exec("update Info set Vallu=null");
        }
        frmStart splash(app(), {});
        ASSERT_TRUE(splash.load());
        EXPECT_EQ(splash.Label6->text(), filled ? "Sky Plaza" : "");
        EXPECT_EQ(splash.Label8->text(), filled ? "12 Hill Road" : "");
        EXPECT_EQ(splash.Label9->text(), filled ? "0300 555" : "");
        EXPECT_EQ(splash.Label4->text(), VersionText());
        EXPECT_EQ(splash.Label5->text(), "Tenora");
    }
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(ShellTest, AMissingDatabaseEndsTheStartWithItsDescription)
{
    db().close();
    ASSERT_TRUE(QFile::remove(app().databasePath()));
    int quits = 0;
    Program program(app(), [&](int) { ++quits; });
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
    for (int i = 0; i < 31; ++i)
        program.splash()->Timer1_Timer();
    frmMD* md = program.mainWindow();
    ASSERT_NE(md, nullptr);
    EXPECT_TRUE(md->isVisible());
    EXPECT_FALSE(program.splash()->isVisible());
    ASSERT_NE(md->screens().find("frmLogin"), nullptr);
    EXPECT_EQ(md->screens().find("frmLogin")->windowTitle(), "Login ");
    EXPECT_EQ(md->screens().find("frmMain"), nullptr);
    EXPECT_TRUE(QFile::exists(passwordFile())) << "the main window's load makes the password file";
    EXPECT_EQ(app().monthDays[7], 31);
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
        program.splash()->Timer1_Timer();
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().last().title, "Error");
    EXPECT_EQ(messages().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(messages().last().text.contains("morvitpw.sys")) << messages().last().text.toStdString();
    EXPECT_EQ(quits, std::vector<int>{1});
    EXPECT_FALSE(program.splash()->isVisible());
}

TEST_F(ShellTest, ASecondProgramOnTheSameDatabaseSaysItIsOpenAndEnds)
{
    Program first(app(), [](int) {});
    ASSERT_TRUE(first.start());
    EXPECT_TRUE(messages().shown.empty());

    Program second(app(), [](int) {});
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
             ASSERT_TRUE(db().reopen());
             exec("drop table Info");
             db().close();
         },
         "the table Info is missing"},
    };
    const QByteArray delivered = [this] {
        QFile f(app().databasePath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().close();
        {
            QFile f(app().databasePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(delivered);
        }
        c.spoil();
        messages().shown.clear();
        Program program(app(), [](int) {});
        EXPECT_FALSE(program.start());
        ASSERT_EQ(messages().shown.size(), 1u);
        const QString text = messages().last().text;
        EXPECT_TRUE(text.contains(app().databasePath())) << text.toStdString();
        EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
        EXPECT_FALSE(program.splash()->isVisible());
        EXPECT_EQ(program.mainWindow(), nullptr);
        EXPECT_FALSE(db().isOpen()) << "nothing reads the database after the check";
    }
}
