// Every statement the screens run, as SQLite plans it: none reads a whole
// table of the kind that grows with the years (renters, their ledger rows,
// expenses), except the lists that are by nature of everyone.
#include "ShellFixture.h"

#include "data/AccessRoutines.h"
#include "data/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTimer>
#include <sqlite3.h>

namespace {

// The statements of the lists of everyone: the renters, the renters with an
// allotment or a ledger row, the expense total of all time, a search by any
// part of a renter's name. A page of a list ("limit") read in its own order
// stops after the page and is no whole read.
const char* const kListsOfEveryone[] = {
    "Select RID, RName,Address,Contact,Contact2,Contact3,format(Fromdate,'dd-MM-yyyy') as FromDate,RegNo,Remarks,"
    "Balance,Act from QRes",                                             // Renters grid
    "SELECT RID, RName, Address, Contact FROM Residents where (exists",   // renter lists of the billing screens
    "Select RID,RName from Residents where RID=RID  order by RName",     // report renter list, unnarrowed
    "Select Sum(Amount) from Expenses",                                  // expenses total
    "Select RID,RName from Residents where RID=RID  and RName like",     // report renter search by any part of a name
};

struct Traced {
    QStringList statements;
};

int onTrace(unsigned, void* context, void* statement, void*)
{
    if (char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement))) {
        static_cast<Traced*>(context)->statements << QString::fromUtf8(sql);
        sqlite3_free(sql);
    }
    return 0;
}

sqlite3* handleOf(const QString& path)
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen() && QFileInfo(db.databaseName()) == QFileInfo(path))
            return *static_cast<sqlite3* const*>(db.driver()->handle().constData());
    }
    return nullptr;
}

class StatementPlans : public ShellTest {
protected:
    // A small building: plans without gathered statistics are the same on
    // any size of file.
    void seed()
    {
        exec("insert into Types values (1,'Shop')");
        exec("insert into Locations values (1,'Shop 1',1,1,1000,12000),(2,'Shop 2',1,2,900,10800),(3,'Shop 3',1,0,800,0)");
        exec("insert into Residents (RID,RName,Address,Act,FromDate) values (1,'Ali','Street 1',-1,'1404-01-01'),"
             "(2,'زهرا احمدی','Street 2',-1,'1404-02-01'),(3,'Reza','Street 3',0,'1400-01-01')");
        exec("insert into RoomAllot values (1,1,'1404-01-01',1000),(2,2,'1404-02-01',900)");
        exec("insert into MonthRec (RID,LID,TrDate,Mont,Details,Due,Rec,LOC,TrType,PrevReading,NewReading,Units,KWPrice) "
             "values (1,1,'1404-01-01','1-1404','Rent',1000,0,1,'Rent',null,null,null,null),"
             "(1,1,'1404-01-05','1-1404','Received',0,1000,1,'Rent',null,null,null,null),"
             "(1,1,'1404-01-09','1-1404','Bill',300,0,0,'Billing',100,120,20,15),"
             "(2,2,'1404-02-01','2-1404','Rent',900,0,1,'Rent',null,null,null,null)");
        exec("insert into ExpHead values (1,'Repairs'),(2,'Water')");
        exec("insert into Expenses values (1,'1405-01-05',1,'Repairs','Pump',1200),(2,'1405-02-05',2,'Water','Bill',300)");
        exec("insert into Investors (PID,PName,Act,Amount) values (1,'Karim',-1,5000)");
        exec("insert into Persons (SID,SName,Balance) values (1,'Supplier',0)");
        exec("insert into PersonalAcc values (1,1,'1405-01-01','Cement',1000,0,1000)");
    }

    template <class W>
    W* in(QWidget* screen, const char* name)
    {
        W* w = screen->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Opens every screen and goes through the actions whose statements grew
    // with the tables: a renter looked up, an expense saved, searched and
    // deleted, the report's renter search, a renter's bills.
    void useTheScreens()
    {
        frmMD& md = mainWindow();
        for (const char* name : {"frmRes", "frmAdd", "frmCustAcc", "frmEbill", "frmExp", "frmInvestors", "frmPersons",
                                 "frmSuppAcc", "frmReport", "frmGenerateMonth", "frmDataSetting"}) {
            SCOPED_TRACE(name);
            ASSERT_NE(md.screens().open(name), nullptr);
        }

        QWidget* ledger = md.screens().find("frmCustAcc");
        in<QLineEdit>(ledger, "Text7")->setText("1");
        QTest::keyClick(in<QLineEdit>(ledger, "Text7"), Qt::Key_Return);

        QWidget* bills = md.screens().find("frmEbill");
        in<QComboBox>(bills, "Combo2")->setCurrentIndex(1);

        QWidget* expenses = md.screens().find("frmExp");
        in<QComboBox>(expenses, "Combo3")->setCurrentIndex(0);
        in<QPlainTextEdit>(expenses, "Text4")->setPlainText("Paint");
        in<QLineEdit>(expenses, "Text5")->setText("250");
        in<QAbstractButton>(expenses, "Command1")->click();
        in<QCheckBox>(expenses, "Check1")->setChecked(true);
        in<QCheckBox>(expenses, "Check2")->setChecked(true);
        in<QAbstractButton>(expenses, "Command6")->click();
        messages().answers.push_back(MsgAnswer::Yes);
        in<QAbstractButton>(expenses, "Command3")->click();

        QWidget* report = md.screens().find("frmReport");
        in<QLineEdit>(report, "Text1")->setText("Ali");
        auto* pause = in<QTimer>(report, "searchPause");
        for (int waited = 0; pause->isActive() && waited < 5000; waited += 20)
            QTest::qWait(20);
    }

    // The tables a plan's line reads whole ("SCAN x", or an index made on the
    // spot), x being a table or the alias a statement or view gives it.
    QStringList scannedBigTables(const QString& sql)
    {
        static const QRegularExpression scan(QStringLiteral("^SCAN (\\w+)|AUTOMATIC.* INDEX"),
                                             QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression target(QStringLiteral("^(?:SCAN|SEARCH) (\\w+)"));
        const ResultSet plan = db().selectBound(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, {});
        static const QRegularExpression page(QStringLiteral("\\blimit \\d+ offset \\d+\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
        bool sorted = false;
        for (int r = 0; r < plan.rowCount(); ++r)
            sorted = sorted || plan.value(r, 3).toString().contains("TEMP B-TREE");
        if (page.match(sql).hasMatch() && !sorted)
            return {};
        QStringList out;
        for (int r = 0; r < plan.rowCount(); ++r) {
            const QString detail = plan.value(r, 3).toString();
            if (!scan.match(detail).hasMatch())
                continue;
            const QString name = target.match(detail).captured(1);
            const QString table = aliases_.value(name.toLower(), name);
            if (table.compare("Residents", Qt::CaseInsensitive) == 0 || table.compare("MonthRec", Qt::CaseInsensitive) == 0 ||
                table.compare("Expenses", Qt::CaseInsensitive) == 0)
                out << detail;
        }
        return out;
    }

    // Aliases of the big tables in the statements and the saved queries.
    void learnAliases(const QStringList& statements)
    {
        static const QRegularExpression from(
            QStringLiteral("\\b(?:FROM|JOIN)\\s+(Residents|MonthRec|Expenses)\\s+(?:AS\\s+)?(\\w+)"),
            QRegularExpression::CaseInsensitiveOption);
        QStringList texts = statements;
        const ResultSet views = db().select("select sql from sqlite_master where type='view'");
        for (int r = 0; r < views.rowCount(); ++r)
            texts << views.value(r, 0).toString();
        for (const QString& text : texts)
            for (auto m = from.globalMatch(text); m.hasNext();) {
                const auto one = m.next();
                aliases_.insert(one.captured(2).toLower(), one.captured(1));
            }
    }

    QHash<QString, QString> aliases_;
};

bool isListOfEveryone(const QString& sql)
{
    const QString flat = QString(sql).replace(QRegularExpression("\\s+"), " ");
    for (const char* start : kListsOfEveryone)
        if (flat.startsWith(QString::fromUtf8(start).replace(QRegularExpression("\\s+"), " "), Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

TEST_F(StatementPlans, NoScreenStatementReadsAGrowingTableWhole)
{
    seed();
    logIn();
    Traced traced;
    sqlite3* h = handleOf(app().databasePath());
    ASSERT_NE(h, nullptr);
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &onTrace, &traced);
    useTheScreens();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    EXPECT_EQ(scalar("select count(*) from Expenses").toInt(), 2);   // saved, then deleted

    QStringList checked;
    for (const QString& sql : traced.statements) {
        const QString head = sql.trimmed().section(' ', 0, 0).toLower();
        if ((head == "select" || head == "with" || head == "update" || head == "delete" || head == "insert") &&
            !checked.contains(sql))
            checked << sql;
    }
    learnAliases(checked);
    ASSERT_GT(checked.size(), 30);
    QStringList everyone;
    for (const QString& sql : checked) {
        const QStringList scans = scannedBigTables(sql);
        if (scans.isEmpty())
            continue;
        if (isListOfEveryone(sql))
            everyone << sql;
        else
            ADD_FAILURE() << sql.toStdString() << "\n  reads whole: " << scans.join("; ").toStdString();
    }
    // the exceptions are there, so the list above is not stale
    EXPECT_FALSE(everyone.isEmpty());
}
