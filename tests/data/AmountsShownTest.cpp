// Amounts as grids, boxes and reports show them: whole, never with an
// exponent, never cut by a narrow column.
#include "data/AccessRoutines.h"
#include "data/FlexGrid.h"
#include "data/ValueFormat.h"
#include "TestApp.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(AmountsShown, NeverWithAnExponent)
{
    const std::pair<double, const char*> cases[] = {
        {1e20, "100000000000000000000"},
        {-1e20, "-100000000000000000000"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1234567890123456"},
        {1234567.5, "1234567.5"},
        {0.1 + 0.2, "0.3"},
        {1e-7, "0.0000001"},
        {12345678901.25, "12345678901.25"},
        {-0.0, "0"},
    };
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(DisplayText(value), shown) << value;
        EXPECT_FALSE(DisplayText(value).contains('e')) << value;
    }
    // A pattern the value does not fit gives its plain text.
    EXPECT_EQ(FormatValue(1e20, "dd-MM-yyyy").toString(), "100000000000000000000");
    EXPECT_EQ(FormatValue(1e20, "0.00").toString(), "100000000000000000000.00");
}

// Each amount to the cent as sqlite3 shows it, in every format the layouts
// use: halves round away from zero on the decimal value, however large.
TEST(AmountsShown, EveryCentIsRightUpToFifteenDigits)
{
    struct Case {
        double value;
        const char* twoDecimals;   // "0.00"
        const char* whole;         // "0"
        const char* grouped;       // "#,##0"
        const char* plain;         // no format
    };
    const Case cases[] = {
        {0.005, "0.01", "0", "0", "0.005"},
        {0.015, "0.02", "0", "0", "0.015"},
        {1.005, "1.01", "1", "1", "1.005"},
        {2.675, "2.68", "3", "3", "2.675"},
        {0.5, "0.50", "1", "1", "0.5"},
        {999999999999.99, "999999999999.99", "1000000000000", "1,000,000,000,000", "999999999999.99"},
        {9999999999999.99, "9999999999999.99", "10000000000000", "10,000,000,000,000", "9999999999999.99"},
        {5700000000000.0, "5700000000000.00", "5700000000000", "5,700,000,000,000", "5700000000000"},
        {9876543210123.5, "9876543210123.50", "9876543210124", "9,876,543,210,124", "9876543210123.5"},
        {9876543210123.25, "9876543210123.25", "9876543210123", "9,876,543,210,123", "9876543210123.25"},
        {600000000000000.0, "600000000000000.00", "600000000000000", "600,000,000,000,000", "600000000000000"},
        {-0.005, "-0.01", "0", "0", "-0.005"},
        {-2.675, "-2.68", "-3", "-3", "-2.675"},
        {-123456447966.48, "-123456447966.48", "-123456447966", "-123,456,447,966", "-123456447966.48"},
        {-9876543210123.5, "-9876543210123.50", "-9876543210124", "-9,876,543,210,124", "-9876543210123.5"},
        {-9999999999999.99, "-9999999999999.99", "-10000000000000", "-10,000,000,000,000", "-9999999999999.99"},
        {-0.004, "0.00", "0", "0", "-0.004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(FormatValue(c.value, "0.00").toString(), c.twoDecimals);
        EXPECT_EQ(FormatValue(c.value, "0").toString(), c.whole);
        EXPECT_EQ(FormatValue(c.value, "#,##0").toString(), c.grouped);
        EXPECT_EQ(DisplayText(c.value), c.plain);
    }
}

TEST(AmountsShown, AGridColumnWidensToItsWidestNumber)
{
    TestApp t;
    t.exec("insert into Types values (1,'Shop')");
    t.exec("insert into Locations values (1,'A',1,0,123456789012345,1e20),(2,'B',1,0,5,0)");
    FlexGrid grid;
    grid.resize(300, 300);   // no width to spare
    FillGrid(t.db(), "select LID, LName, Monthly, Yearly from Locations where LID>0 order by LID", grid);
    grid.setColWidths({0, 300, 300, 300, 300});   // far too narrow for the amounts
    EXPECT_EQ(grid.textMatrix(1, 3), "123456789012345");
    EXPECT_EQ(grid.textMatrix(1, 4), "100000000000000000000");
    const QFontMetrics fm(grid.font());
    EXPECT_GE(grid.columnWidth(3), fm.horizontalAdvance("123456789012345"));
    EXPECT_GE(grid.columnWidth(4), fm.horizontalAdvance("100000000000000000000"));
    EXPECT_EQ(grid.colWidth(3), 300) << "the screen's width is kept as it set it";
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_LT(grid.columnWidth(2), fm.horizontalAdvance("123456789012345")) << "a text column keeps its width";

    // A number written into a cell later widens its column too.
    grid.setTextMatrix(2, 1, "98765432109876");
    EXPECT_GE(grid.columnWidth(1), fm.horizontalAdvance("98765432109876"));
}

// Width the grid has to spare goes first to columns whose texts are cut,
// then to the widest text column; never a scroll bar more.
TEST(AmountsShown, SpareWidthGoesToCutTextsThenToTheWidestText)
{
    FlexGrid grid;
    grid.resize(800, 300);
    const QString renter = QString::fromUtf8("کریم زارعی، بازار تهران");
    grid.setContent(2, 5, {"S.NO", "State", "Renter", "Rent", "Act", "1", "Already charged", renter, "1200000000", "-1"});
    grid.setColWidths({300, 300, 1500, 300, 300});
    QFont bold = grid.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    EXPECT_GE(grid.columnWidth(0), fm.horizontalAdvance("S.NO"));
    EXPECT_GE(grid.columnWidth(1), fm.horizontalAdvance("Already charged"));
    EXPECT_GE(grid.columnWidth(3), fm.horizontalAdvance("1200000000"));
    int total = 0;
    for (int c = 0; c < grid.cols(); ++c)
        total += grid.columnWidth(c);
    EXPECT_LE(total, grid.contentsRect().width());
    EXPECT_GE(total, grid.contentsRect().width() - 40);
    EXPECT_GT(grid.columnWidth(2), grid.columnWidth(1)) << "the widest text takes the rest";
    EXPECT_EQ(grid.colWidth(2), 1500) << "the screen's width is kept as it set it";
}
