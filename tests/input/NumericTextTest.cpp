#include "input/NumericText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ValCase {
    const char16_t* text;
    double value;
};

TEST(NumericText, ValReadsTheLeadingNumber)
{
    const ValCase cases[] = {
        {u" 12 3ab", 123},  {u"7.5.3", 7.5},     {u"abc", 0},     {u"", 0},
        {u"-20", -20},      {u"07", 7},          {u"+5", 5},      {u"- 5", -5},
        {u"\t4\r\n2x", 42}, {u".5", 0.5},        {u"5.", 5},      {u"--5", 0},
        {u"1,5", 1},        {u"1.5E3", 1500},    {u"2d2", 200},   {u"1e-2", 0.01},
        {u"1 E + 2", 100},  {u"1e", 1},          {u"3e+x", 3},    {u"E5", 0},
        {u".", 0},          {u"-", 0},           {u"12-3", 12},   {u"\u0663", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(Val(text), c.value) << "text: \"" << text.toStdString() << '"';
    }
}

TEST(NumericText, ValStaysFiniteAndHasNoNegativeZero)
{
    EXPECT_EQ(Val("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(Val("-1000e400"), -std::numeric_limits<double>::max());
    EXPECT_EQ(Val("1e-999"), 0.0);
    EXPECT_FALSE(std::signbit(Val("-0")));
    EXPECT_FALSE(std::signbit(Val("-1e-999")));
}

TEST(NumericText, ValIntRoundsHalvesAwayFromZero)
{
    const std::pair<const char*, qint64> cases[] = {
        {"2.5", 3},    {"-2.5", -3}, {"2.49", 2}, {"0.5", 1}, {"-0.4", 0},
        {"12 3ab", 123}, {"abc", 0},
        {"1e30", std::numeric_limits<qint64>::max()},
        {"-1e30", std::numeric_limits<qint64>::min()},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ValInt(text), value) << "text: \"" << text << '"';
}

}  // namespace
