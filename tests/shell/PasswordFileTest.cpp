// The password file: first run, older clear-text files, changes, exact case.
#include "shell/BuildSettings.h"
#include "shell/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// An unreadable or missing file reads as empty bytes, so the two compare equal.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first; ASSERT_TRUE in this void helper only leaves the helper, not the
// test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One line holding a salted hash, and nothing of the password itself.
void expectHashedLine(const QString& path, const QString& password)
{
    // "$argon2id$" opens an Argon2id hash in its usual string form; a single line with its break
    // is expected.
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("$argon2id$")) << bytes.constData();
    EXPECT_EQ(bytes.count('\n'), 1);
    EXPECT_TRUE(bytes.endsWith('\n'));
    // Skipped for the empty password, since every byte array contains the empty one.
    if (!password.isEmpty())
        EXPECT_FALSE(bytes.contains(password.toUtf8())) << bytes.constData();
}

}  // namespace

TEST(PasswordFile, LivesInTheUsersConfigurationFolder)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The file sits under the user's generic configuration folder, in TNPW.
    EXPECT_EQ(PasswordStore::DefaultFile(), config + "/TNPW/morvitpw.sys");
}

// With no file yet, load makes the missing folders and writes the built-in password hashed; logins
// must then match it exactly, case and blanks included.
TEST(PasswordFile, FirstRunMakesFolderAndFileForTheBuiltInPassword)
{
    ASSERT_EQ(FirstRunPassword(), "Korvu");
    QTemporaryDir dir;
    const QString path = dir.path() + "/cfg/TNPW/morvitpw.sys";
    PasswordStore store(path, FirstRunPassword());
    store.load();
    ASSERT_TRUE(QFile::exists(path));
    expectHashedLine(path, "Korvu");
    EXPECT_TRUE(store.login("Korvu"));
    for (const char* other : {"korvu", "KORVU", "Korvu ", "", "Korv"})
        EXPECT_FALSE(store.login(other)) << other;

    // The next start reads the same file.
    PasswordStore again(path, FirstRunPassword());
    again.load();
    EXPECT_TRUE(again.matches("Korvu"));
    expectHashedLine(path, "Korvu");
}

// A clear-text file gives its first line, without its line break, as the password. The first good
// login rewrites it as a hash, refused logins leave it as it was, and a new store then reads the
// hash.
TEST(PasswordFile, OlderFilesAreReadByTheirFirstLine)
{
    struct Case {
        const char* content;
        const char* accepted;
        std::vector<const char*> refused;
    };
    const std::vector<Case> cases = {
        {"", "Korvu", {"korvu", ""}},                          // no line at all: as a missing file
        {"\n", "", {"Korvu", " "}},                            // an empty first line
        {"Secret\r\nignored\n", "Secret", {"secret", "ignored", "Secret\r"}},
        {"Secret", "Secret", {"SECRET"}},                     // a line without its break
        {"two words  \n", "two words  ", {"two words"}},      // blanks are part of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        QTemporaryDir dir;
        const QString path = dir.path() + "/TNPW/morvitpw.sys";
        writeFile(path, c.content);
        PasswordStore store(path, FirstRunPassword());
        store.load();
        const QByteArray loaded = readAll(path);
        for (const char* wrong : c.refused)
            EXPECT_FALSE(store.login(wrong)) << wrong;
        EXPECT_EQ(readAll(path), loaded) << "a refused login leaves the file alone";
        EXPECT_TRUE(store.login(c.accepted));
        expectHashedLine(path, c.accepted);
        EXPECT_TRUE(store.login(c.accepted)) << "still accepted once hashed";

        // A fresh store must read the rewritten file the same way.
        PasswordStore next(path, FirstRunPassword());
        next.load();
        EXPECT_TRUE(next.matches(c.accepted));
        for (const char* wrong : c.refused)
            EXPECT_FALSE(next.matches(wrong)) << wrong;
    }
}

// A change takes effect at once in the store and in the file, and is what the next start reads.
TEST(PasswordFile, ChangeIsInForceAtOnceAndOnTheNextStart)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/TNPW/morvitpw.sys";
    PasswordStore store(path, FirstRunPassword());
    store.load();
    store.change("N3w pass");
    EXPECT_TRUE(store.matches("N3w pass"));
    EXPECT_FALSE(store.matches("Korvu"));
    EXPECT_FALSE(store.matches("n3w pass"));
    expectHashedLine(path, "N3w pass");

    PasswordStore next(path, FirstRunPassword());
    next.load();
    EXPECT_TRUE(next.login("N3w pass"));
    EXPECT_FALSE(next.login("Korvu"));
}

// A file stands where the TNPW folder should be made, so load throws and the message names the
// password file.
TEST(PasswordFile, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/blocker", "a file where the folder should be");
    PasswordStore store(dir.path() + "/blocker/TNPW/morvitpw.sys", FirstRunPassword());
    try {
        store.load();
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("morvitpw.sys"), std::string::npos) << e.what();
    }
}

// With umask 0 new files would be open to all, so this checks the store itself makes the file 0600
// and the folder 0700.
TEST(PasswordFile, FolderAndFileAreTheUsersAloneWhateverTheUmask)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/cfg/TNPW/morvitpw.sys";
    const mode_t before = ::umask(0);
    PasswordStore store(path, FirstRunPassword());
    store.load();
    store.change("Next one");
    ::umask(before);
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                          | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                          | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Masked to these bits because Qt also reports the current user's rights in the same value.
    EXPECT_EQ(QFileInfo(path).permissions() & everyone, owner);
    EXPECT_EQ(QFileInfo(dir.path() + "/cfg/TNPW").permissions() & everyone, owner | QFileDevice::ExeOwner);
    // No other file was left in the folder.
    EXPECT_EQ(QDir(dir.path() + "/cfg/TNPW").entryList(QDir::Files | QDir::Hidden), QStringList({"morvitpw.sys"}));

    // An older file open to all is closed at its next write.
    QFile::setPermissions(path, everyone);
    QFile::setPermissions(dir.path() + "/cfg/TNPW", everyone);
    // Changing the password again closes both the file and the folder back to the owner.
    store.change("Third");
    EXPECT_EQ(QFileInfo(path).permissions() & everyone, owner);
    EXPECT_EQ(QFileInfo(dir.path() + "/cfg/TNPW").permissions() & everyone, owner | QFileDevice::ExeOwner);
}

// Each kind of damage makes load throw a message that says "damaged" and gives the native path,
// and the file is left byte for byte as it was.
TEST(PasswordFile, ADamagedFileIsReportedWithItsPlace)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/TNPW/morvitpw.sys";
    PasswordStore made(path, FirstRunPassword());
    made.load();
    // Trimmed of its line break, so the cuts below fall inside the hash itself.
    const QByteArray hash = readAll(path).trimmed();
    QByteArray randomBytes;
    // Bytes from a fixed formula, so every run writes the same content.
    for (int i = 0; i < 64; ++i)
        randomBytes += char((i * 151 + 77) % 256);
    const std::vector<std::pair<const char*, QByteArray>> damaged = {
        {"random bytes", randomBytes},
        {"a hash cut short", hash.left(hash.size() - 10) + '\n'},
        {"a hash cut after its settings", hash.left(hash.lastIndexOf('$')) + '\n'},
        {"a control character", QByteArray("Sec\x01ret\n")},
    };
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        writeFile(path, bytes);
        PasswordStore store(path, FirstRunPassword());
        try {
            store.load();
            FAIL() << "a damaged file should be reported";
        } catch (const std::runtime_error& e) {
            const QString text = QString::fromStdString(e.what());
            EXPECT_TRUE(text.contains("damaged")) << e.what();
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << e.what();
        }
        EXPECT_EQ(readAll(path), bytes) << "the damaged file is left as it is";
    }
    // Persian text is a password, not damage.
    writeFile(path, QString("رمز عبور\n").toUtf8());
    PasswordStore persian(path, FirstRunPassword());
    persian.load();
    // A Persian line loads as a clear-text password and logs in.
    EXPECT_TRUE(persian.login("رمز عبور"));
}
