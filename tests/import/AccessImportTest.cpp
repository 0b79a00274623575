/*
 * Runs the Access import through RunImportCommand, as the command line would, and checks the books
 * afterwards. listing turns the rows of every delivered table into sorted "Table|column=value|..."
 * lines, and canonical writes each value in the same text form the fixture listings use, so a
 * whole import can be compared with a fixture file line by line. Each test inspects the exit code,
 * the text written to the output and error streams, and the database. Refused or failed imports
 * must leave the database file byte-for-byte the same, checked by SHA-1, and must leave no work
 * file behind.
 */
#include "TestApp.h"
#include "data/DatabaseCheck.h"
#include "import/AccessImport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QString fixture(const QString& name)
{
    // Adjacent string literals join at compile time, so the build must define
    // TENORA_IMPORT_FIXTURES as a string literal naming the fixture folder.
    return QStringLiteral(TENORA_IMPORT_FIXTURES "/") + name;
}

QStringList fileLines(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    // SkipEmptyParts drops blank lines and the empty piece after a trailing newline.
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// A stored value in the listing's form: numbers plain, pictures by SHA-1, null "~".
QString canonical(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("~");
    switch (v.typeId()) {
    case QMetaType::Double: {
        // Each number is written with four decimals and then trailing zeros and the point are
        // trimmed. For example, 12.5 becomes "12.5000" and then "12.5"; 10.0 becomes "10.0000",
        // then "10.", then "10". The loop stops at the point, so the zeros of whole numbers stay.
        QString s = QString::number(v.toDouble(), 'f', 4);
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
        return s;
    }
    case QMetaType::QByteArray:
        // Pictures are listed as the hex text of their SHA-1, which keeps each row on one short
        // line.
        return QString::fromLatin1(QCryptographicHash::hash(v.toByteArray(), QCryptographicHash::Sha1).toHex());
    default:
        // Any other type, such as whole numbers and text, uses QVariant's own text form.
        return v.toString();
    }
}

// Every row of the program's tables, sorted, as the fixtures list them.
QStringList listing(Database& db)
{
    QStringList out;
    for (const QString& table : DeliveredTables()) {
        const ResultSet rs = db.select(QStringLiteral("select * from ") + table);
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList line{table};
            for (int c = 0; c < rs.columnCount(); ++c)
                line << rs.columns()[c] + u'=' + canonical(rs.value(r, c));
            out << line.join(u'|');
        }
    }
    // Sorting makes the comparison independent of the order of the tables and of the order in
    // which rows come back.
    out.sort();
    return out;
}

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    // Compares the whole file, so a refused import is shown to have left every byte as it was.
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

struct CommandRun {
    int code;
    QString out;
    QString err;
};

CommandRun command(AppContext& app, const QStringList& arguments)
{
    CommandRun r;
    QTextStream out(&r.out), err(&r.err);
    // The first argument stands in for the program name, as argv[0] would.
    r.code = RunImportCommand(app, QStringList{QStringLiteral("tenora")} + arguments, out, err);
    // Both streams are flushed before returning, so the returned strings hold everything that was
    // written.
    out.flush();
    err.flush();
    return r;
}

class AccessImportTest : public ::testing::Test {
protected:
    TestApp t;
    Database& db() { return t.db(); }
    // A renter of the books before any import.
    void addRenter() { t.exec("insert into Residents (RID, RName, Act) values (1, 'Own renter', -1)"); }
};

}  // namespace

// Each kind of file comes across row for row; the backup folder of another
// computer is left empty; TrID goes on after the highest imported one.
TEST_F(AccessImportTest, EveryRowComesAcrossAsTheFileHoldsIt)
{
    // Both fixture files, one in the newer format and one in the older, go through the same
    // checks. Each uses its own TestApp, so the second import does not find books already filled
    // by the first.
    for (const QString& name : {QStringLiteral("office-2010.accdb"), QStringLiteral("office-2003.mdb")}) {
        SCOPED_TRACE(name.toStdString());
        TestApp fresh;
        const CommandRun run = command(fresh.app(), {QStringLiteral("--import-access"), fixture(name)});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty());
        // An empty result from DatabaseProblem means the imported database passes the check.
        EXPECT_EQ(DatabaseProblem(fresh.db()), QString());

        QStringList expected = fileLines(fixture(name + QStringLiteral(".rows.txt")));
        // The Info row with NBR=7 holds the other computer's backup folder, and the import leaves
        // it empty. Its listed value is therefore rewritten to "~", the null form used by
        // canonical.
        for (QString& line : expected)
            if (line.startsWith(QStringLiteral("Info|NBR=7|")))
                line.replace(QRegularExpression(QStringLiteral("\\|Vallu=[^|]*")), QStringLiteral("|Vallu=~"));
        expected.sort();
        const QStringList got = listing(fresh.db());
        EXPECT_EQ(got.size(), expected.size());
        // Rows are compared one at a time with ASSERT, so the loop stops at the first row that
        // differs and prints it as text.
        for (qsizetype i = 0; i < std::min(got.size(), expected.size()); ++i)
            ASSERT_EQ(got[i].toStdString(), expected[i].toStdString());

        // The summary: counts per table as the file's own figures say, last the total.
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        qint64 total = 0;
        for (const QString& e : fileLines(fixture(name + QStringLiteral(".expected.txt")))) {
            // Lines of the expected file have fields separated by spaces. "rows Types 12" must
            // appear in the summary as "Types: 12 rows", and a count of 1 as "Types: 1 row".
            // SuppAcc is skipped because the import leaves it out.
            const QStringList f = e.split(u' ');
            if (f[0] == u"rows" && f[1] != u"SuppAcc") {
                EXPECT_TRUE(lines.contains(QStringLiteral("%1: %2 row%3").arg(f[1], f[2], f[2] == u"1" ? "" : "s")))
                    << e.toStdString();
                total += f[2].toLongLong();
            }
            // A "max" line gives the value the MonthRec sequence must have after the import.
            if (f[0] == u"max")
                EXPECT_EQ(fresh.scalar("select seq from sqlite_sequence where name='MonthRec'").toString(), f[2]);
        }
        EXPECT_EQ(lines.first(), QStringLiteral("Info: 5 rows"));
        // The last summary line gives the sum of the counts per table along with the file's path.
        EXPECT_EQ(lines.last(), QStringLiteral("Imported %1 rows from %2.").arg(total).arg(fixture(name)));
        EXPECT_TRUE(run.out.contains(QStringLiteral("Left out (not tables of the program): SuppAcc.")));
        EXPECT_TRUE(run.out.contains(QStringLiteral("The backup folder D:\\Backups\\")));
        EXPECT_TRUE(fresh.scalar("select Vallu from Info where NBR=7").isNull());

        // The next ledger row is numbered after the highest imported one, not into a gap.
        const qint64 highest = fresh.scalar("select max(TrID) from MonthRec").toLongLong();
        // The insert gives no TrID, so the table's sequence picks the next one, which must be
        // highest + 1 and not a free number lower down.
        fresh.exec("insert into MonthRec (RID, Due) values (1, 5)");
        EXPECT_EQ(fresh.scalar("select max(TrID) from MonthRec").toLongLong(), highest + 1);
    }
}

// A column the program does not know is left out and named. A missing table
// or column is refused before anything is written.
TEST_F(AccessImportTest, ExtraColumnLeftOutMissingTableOrColumnRefused)
{
    CommandRun run = command(t.app(), {QStringLiteral("--import-access"), fixture(QStringLiteral("office-extra-column.accdb"))});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Left out (columns the program does not know): MonthRec.Note.")));
    EXPECT_EQ(t.scalar("select count(*) from MonthRec").toInt(), 436);

    // A column of the program renamed in the file's table definition.
    QFile whole(fixture(QStringLiteral("office-2010.accdb")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QByteArray bytes = whole.readAll();
    // u"KWPrice" has seven UTF-16 code units, which make 14 bytes, so the trailing null is left
    // out. The search is for the column name as it is stored in the file's table definition, and
    // finding it exactly once means the replace below touches only that one place.
    const QByteArray name(reinterpret_cast<const char*>(u"KWPrice"), 14);
    ASSERT_EQ(bytes.count(name), 1);
    // "KWPrize" has the same length, so the file's size and offsets do not change.
    bytes.replace(name, QByteArray(reinterpret_cast<const char*>(u"KWPrize"), 14));
    QFile renamed(t.folder() + QStringLiteral("/renamed-column.accdb"));
    ASSERT_TRUE(renamed.open(QIODevice::WriteOnly));
    renamed.write(bytes);
    renamed.close();

    // A separate TestApp with untouched books, so the file hash taken here shows whether a refused
    // import wrote anything.
    TestApp other;
    const QByteArray before = fileHash(other.app().databasePath());
    const struct {
        QString file;
        QString says;
    } refused[] = {
        {fixture(QStringLiteral("office-missing-persons.accdb")),
         QStringLiteral("office-missing-persons.accdb cannot be imported: it lacks the table Persons.")},
        {renamed.fileName(),
         QStringLiteral("renamed-column.accdb cannot be imported: it lacks the column KWPrice of the table MonthRec.")},
    };
    for (const auto& c : refused) {
        run = command(other.app(), {QStringLiteral("--import-access"), c.file});
        EXPECT_NE(run.code, 0);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_EQ(fileHash(other.app().databasePath()), before);
        // The work file must be gone as well: a refusal leaves neither changed books nor a
        // leftover file.
        EXPECT_FALSE(QFileInfo::exists(ImportWorkFile(other.app().databasePath())));
    }
}

// Files that are not of the format, or damaged, are refused by name and leave the books alone.
TEST_F(AccessImportTest, NotAccessOrDamagedFilesAreRefusedByName)
{
    const QString dir = t.folder();
    QFile text(dir + QStringLiteral("/notes.accdb"));
    text.open(QIODevice::WriteOnly);
    text.write("Rent book 1404\n");
    text.close();
    QFile whole(fixture(QStringLiteral("office-2010.accdb")));
    whole.open(QIODevice::ReadOnly);
    const QByteArray bytes = whole.readAll();
    const auto writeFile = [&](const QString& name, const QByteArray& data) {
        QFile f(dir + u'/' + name);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return f.fileName();
    };
    const struct {
        QString file;
        QString says;
    } cases[] = {
        {text.fileName(), QStringLiteral("is not a database file of the Access format.")},
        {t.app().databasePath(), QStringLiteral("is not a database file of the Access format.")},   // our own SQLite file
        {writeFile(QStringLiteral("cut.accdb"), bytes.left(bytes.size() / 2 + 1000)), QStringLiteral("is damaged")},
        {writeFile(QStringLiteral("cut-at-page.accdb"), bytes.left(16 * 4096)), QStringLiteral("is damaged")},
        {writeFile(QStringLiteral("cut-in-rows.accdb"), bytes.left(bytes.size() / 4096 * 3 / 4 * 4096)),
         QStringLiteral("is damaged")},
        {dir + QStringLiteral("/absent.accdb"), QStringLiteral("does not exist.")},
    };
    // A renter makes the books hold rows. Each case still passes --replace, so the refusal has to
    // come from the file itself and not from the books being full.
    addRenter();
    const QStringList before = listing(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const CommandRun run = command(t.app(), {QStringLiteral("--import-access"), c.file, QStringLiteral("--replace")});
        EXPECT_NE(run.code, 0);
        // Each error starts with the file's path in the platform's separators.
        EXPECT_TRUE(run.err.startsWith(QDir::toNativeSeparators(c.file))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
            EXPECT_EQ(listing(db()), before);
    }
}

// Books that hold rows are not replaced unasked; asked, a dated backup keeps them.
TEST_F(AccessImportTest, SecondImportNeedsReplaceAndKeepsABackup)
{
    const QString file = fixture(QStringLiteral("office-2003.mdb"));
    // The first import into empty books needs no --replace.
    ASSERT_EQ(command(t.app(), {QStringLiteral("--import-access"), file}).code, 0);
    // A local change, so that the backup made later can be told apart from anything imported.
    t.exec("update Residents set RName='Changed here' where RID=1");
    const QStringList mine = listing(db());

    CommandRun run = command(t.app(), {QStringLiteral("--import-access"), fixture(QStringLiteral("office-2010.accdb"))});
    EXPECT_NE(run.code, 0);
    // The refusal counts what the books hold and names --replace as the way forward.
    EXPECT_TRUE(run.err.contains(QStringLiteral("already hold 9 renters, 12 locations, ")) &&
                run.err.contains(QStringLiteral("--replace")))
        << run.err.toStdString();
    // Books refused in this way must still list exactly the rows they had.
    EXPECT_EQ(listing(db()), mine);

    run = command(t.app(), {QStringLiteral("--import-access"), fixture(QStringLiteral("office-2010.accdb")),
                            QStringLiteral("--replace")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(t.scalar("select RName from Residents where RID=2").toString(), QStringLiteral("رضا صادقی"));
    // The backup is kept in the database folder under a day's name with the .accdb extension, and
    // the command's output names its path.
    const QString backup = t.app().databaseFolder() + QStringLiteral("/10-Dec-2026.accdb");
    EXPECT_TRUE(run.out.contains(QDir::toNativeSeparators(backup))) << run.out.toStdString();
    Database kept;
    ASSERT_TRUE(kept.open(backup));
    // The backup opens as a database and lists the books as they were, local change included.
    EXPECT_EQ(listing(kept), mine);
}

// A write of the new file that fails halfway leaves the books as they were.
TEST_F(AccessImportTest, AFailedWriteLeavesTheBooksUntouched)
{
    addRenter();
    const QString path = t.app().databasePath();
    const QByteArray before = fileHash(path);
    rlimit old{};
    // RLIMIT_FSIZE caps the size of any file this process writes. SIGXFSZ is ignored so that going
    // over the cap makes the write fail with an error instead of ending the test process.
    getrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 96 * 1024;   // the new file outgrows this
    setrlimit(RLIMIT_FSIZE, &small);
    const CommandRun run = command(t.app(), {QStringLiteral("--import-access"), fixture(QStringLiteral("office-2010.accdb")),
                                      QStringLiteral("--replace")});
    // The old limit comes back right after the command, so the checks below and later tests can
    // write without the cap.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_NE(run.code, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot be written"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(fileHash(path), before);
    EXPECT_FALSE(QFileInfo::exists(ImportWorkFile(path)));
    // The renter added before the import is still the only one, unchanged.
    EXPECT_EQ(t.scalar("select RName from Residents").toString(), QStringLiteral("Own renter"));
}
