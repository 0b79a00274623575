// Where the books live: the portable folder beside the program, or the
// user's own data folder, made from the delivered database at the first start.
#include "ShellFixture.h"

#include "data/DatabaseCheck.h"
#include "data/DatabaseFolder.h"
#include "shell/Program.h"
#include "shell/frmStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A program folder (prog/bin) with the delivered database where the installed
// program has it (prog/share/tenora), and a user whose data folder is a
// fresh one of its own.
class DatabaseFolderTest : public ::testing::Test {
protected:
    DatabaseFolderTest()
    {
        oldDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("home/.local/share")));
        QDir(dir_.path()).mkpath("prog/bin");
        QDir(dir_.path()).mkpath("prog/share/tenora");
        QFile::copy(TENORA_DELIVERED_DB, dir_.filePath("prog/share/tenora/VezirAziv.accdb"));
    }
    ~DatabaseFolderTest() override
    {
        if (oldDataHome_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldDataHome_);
    }

    QString programFolder() const { return dir_.filePath("prog/bin"); }
    QString portableFolder() const { return dir_.filePath("prog/bin/Database"); }
    QString userFolder() const { return dir_.filePath("home/.local/share/Tenora/Database"); }

    // The program's context as main() makes it, messages recorded.
    std::unique_ptr<AppContext> makeApp()
    {
        auto messages = std::make_unique<RecordingMessages>();
        messages_ = messages.get();
        return std::make_unique<AppContext>(programFolder(), std::move(messages), std::make_unique<ScriptedDialogs>(),
                                            std::make_unique<FixedClock>(), nullptr);
    }

    // The business name in the books at `file`.
    static QString businessName(const QString& file)
    {
        Database db;
        if (!db.open(file))
            return "cannot open: " + db.lastError();
        return db.select("select Vallu from Info where NBR=1").value(0, 0).toString();
    }

    QTemporaryDir dir_;
    QByteArray oldDataHome_;
    RecordingMessages* messages_ = nullptr;
};

}  // namespace

TEST_F(DatabaseFolderTest, APortableFolderBesideTheProgramWinsOverTheUsersFolder)
{
    EXPECT_EQ(UserDatabaseFolder(), userFolder());
    EXPECT_EQ(DeliveredDatabaseFor(programFolder()), dir_.filePath("prog/share/tenora/VezirAziv.accdb"));
    for (bool portable : {false, true}) {
        SCOPED_TRACE(portable);
        if (portable)
            ASSERT_TRUE(QDir().mkpath(portableFolder()));
        const QString chosen = portable ? portableFolder() : userFolder();
        EXPECT_EQ(DatabaseFolderFor(programFolder()), chosen);
        auto app = makeApp();
        EXPECT_EQ(app->databaseFolder(), chosen);
        EXPECT_EQ(app->databasePath(), chosen + "/VezirAziv.accdb");
    }
}

TEST_F(DatabaseFolderTest, TheFirstStartMakesTheUsersBooksAndALaterStartKeepsThem)
{
    const QString books = userFolder() + "/VezirAziv.accdb";
    {
        auto app = makeApp();
        Program program(*app, [](int) {});
        ASSERT_TRUE(program.start()) << (messages_->shown.empty() ? "" : messages_->last().text.toStdString());
        EXPECT_TRUE(messages_->shown.empty());
        EXPECT_TRUE(program.splash()->isVisible());
        EXPECT_TRUE(QFileInfo(books).isFile());
        EXPECT_EQ(DatabaseProblem(app->db), "");
        EXPECT_TRUE(QFileInfo(books).permissions().testFlag(QFileDevice::WriteOwner));
        EXPECT_FALSE(QFileInfo::exists(portableFolder())) << "no portable folder is made";
        app->db.exec("update Info set Vallu='Sky Plaza' where NBR=1");
    }
    // Later starts, windowed or checking only, open the books already there,
    // even with the delivered database gone.
    QFile::remove(dir_.filePath("prog/share/tenora/VezirAziv.accdb"));
    for (bool windowed : {true, false}) {
        SCOPED_TRACE(windowed);
        auto app = makeApp();
        Program program(*app, [](int) {});
        EXPECT_TRUE(windowed ? program.start() : program.check());
        EXPECT_TRUE(messages_->shown.empty());
        app->db.close();
        EXPECT_EQ(businessName(books), "Sky Plaza");
    }
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files), QStringList{"VezirAziv.accdb"})
        << "the lock goes with the program, no copy is left beside the books";
}

// A portable folder without its database is reported as today, never filled
// with empty books; with neither folder nor delivered database the start
// says what is missing.
TEST_F(DatabaseFolderTest, NoEmptyBooksWhereTheyCannotBeTheUsers)
{
    struct Case {
        const char* name;
        bool portable;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"portable folder without its database", true, "VezirAziv.accdb"},
        {"no delivered database", false, "The empty database"},
    };
    QFile::remove(dir_.filePath("prog/share/tenora/VezirAziv.accdb"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.portable)
            ASSERT_TRUE(QDir().mkpath(portableFolder()));
        else
            ASSERT_TRUE(QDir(portableFolder()).removeRecursively());
        auto app = makeApp();
        Program program(*app, [](int) {});
        EXPECT_FALSE(program.check());
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->last().icon, MsgIcon::Critical);
        EXPECT_TRUE(messages_->last().text.contains(c.says)) << messages_->last().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(userFolder() + "/VezirAziv.accdb"));
        EXPECT_FALSE(QFileInfo::exists(portableFolder() + "/VezirAziv.accdb"));
    }
}
