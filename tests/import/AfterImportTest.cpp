// After an import the screens show what the imported rows say.
#include "ScreenTest.h"
#include "billing/frmCustAcc.h"
#include "import/AccessImport.h"
#include "reporting/frmReport.h"
#include "reports/engine/PageModel.h"

#include <QFile>
#include <QLabel>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// The ledger rows of the fixture's listing, each as its fields.
std::vector<QMap<QString, QString>> listedLedger()
{
    // Only the MonthRec lines of the fixture listing are kept, which is the same text the import
    // test compares the imported rows against.
    QFile f(QStringLiteral(TENORA_IMPORT_FIXTURES "/office-2010.accdb.rows.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<QMap<QString, QString>> rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(QStringLiteral("MonthRec|")))
            continue;
        QMap<QString, QString> row;
        // The table name is skipped. section cuts at the first '=' only, so "Due=12.5" gives the
        // key Due and the value 12.5, and a value that contains '=' stays whole.
        for (const QString& field : line.split(u'|').mid(1))
            row.insert(field.section(u'=', 0, 0), field.section(u'=', 1));
        rows.push_back(row);
    }
    return rows;
}

double money(const QString& text)
{
    // "~" is the listing's form for null and counts as no money.
    return text == u"~" ? 0.0 : text.toDouble();
}

void importFixture(TestApp& t)
{
    AccessImport import(QStringLiteral(TENORA_IMPORT_FIXTURES "/office-2010.accdb"));
    // The fixture is imported directly, not through the command line, before the screen is opened.
    ImportIntoProgramDatabase(t.app(), import, false);
}

class LedgerAfterImport : public ScreenTest<frmCustAcc> {};
class SummaryAfterImport : public ScreenTest<frmReport> {};

}  // namespace

// A Persian renter with a picture: her ledger rows and her balance.
TEST_F(LedgerAfterImport, ARentersLedgerAndBalanceAreHerImportedRows)
{
    // The balance is the sum of Due minus Rec over renter 2's rows: rows with Due 100, Rec 0 and
    // Due 0, Rec 40 give 60.
    importFixture(t);
    QStringList trIds;
    double balance = 0;
    for (const auto& row : listedLedger())
        if (row[QStringLiteral("RID")] == u"2") {
            trIds << row[QStringLiteral("TrID")];
            balance += money(row[QStringLiteral("Due")]) - money(row[QStringLiteral("Rec")]);
        }
    // Requiring more than ten rows keeps the ledger comparison from passing on a nearly empty
    // renter.
    ASSERT_GT(trIds.size(), 10);
    open(reports);
    // Typing the renter's number and pressing Return loads that renter into the screen.
    type("Text7", "2");
    key("Text7", Qt::Key_Return);
    EXPECT_EQ(get<QLabel>("Label4")->text(), QStringLiteral("رضا صادقی"));
    QStringList shown = column("MSCD", 1);
    // Both lists are sorted, so the check does not depend on the order in which the grid shows the
    // rows.
    std::sort(shown.begin(), shown.end());
    std::sort(trIds.begin(), trIds.end());
    EXPECT_EQ(shown, trIds);
    // The screen shows the balance with two decimals.
    EXPECT_EQ(get<QLabel>("Label10")->text(), QString::number(balance, 'f', 2));
    // Every renter's balance in the saved query the balance report reads.
    QMap<QString, double> balances;
    for (const auto& row : listedLedger())
        balances[row[QStringLiteral("RID")]] += money(row[QStringLiteral("Due")]) - money(row[QStringLiteral("Rec")]);
    for (auto it = balances.cbegin(); it != balances.cend(); ++it)
        EXPECT_DOUBLE_EQ(t.scalar("select Balance from RenterBalance where RID=" + it.key()).toDouble(), it.value())
            << it.key().toStdString();
}

// The summary of a month totals the month's imported ledger rows.
TEST_F(SummaryAfterImport, AMonthsSummaryTotalsItsImportedRows)
{
    importFixture(t);
    double due = 0, received = 0;
    for (const auto& row : listedLedger())
        if (row[QStringLiteral("TrDate")].startsWith(QStringLiteral("1405-02-"))) {
            due += money(row[QStringLiteral("Due")]);
            received += money(row[QStringLiteral("Rec")]);
        }
    ASSERT_GT(due, 0);
    open(reports);
    set("tPMnt", "2");
    set("tPyr", "1405");
    click("WanButton1");
    const PageModel& page = printedPage("rptAccSummary");
    const auto printed = [&](const char* control) {
        bool ok = false;
        // Commas used as thousands separators are removed before parsing. Text that does not parse
        // gives -1, so a missing or unreadable figure fails the comparison.
        const double amount = printedOnce(page, control).remove(u',').toDouble(&ok);
        return ok ? amount : -1.0;
    };
    // The report prints whole amounts, so the totals are rounded before comparing.
    EXPECT_DOUBLE_EQ(printed("fnAmountDue"), std::round(due));
    EXPECT_DOUBLE_EQ(printed("fnAmountin"), std::round(received));
}
