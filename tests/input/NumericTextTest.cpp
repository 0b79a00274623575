/*
 * Checks the numeric text helpers. Val reads the leading number of a string as a double, ValInt
 * rounds that number to a qint64, and DigitValue maps one character to its digit or -1. AmountFits
 * tells whether an amount has at most fifteen digits. Each case is a row in a table and is printed
 * on failure.
 */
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
    // Val skips whitespace even between digits and inside the exponent, so "\t4\r\n2x" gives 42
    // and "1 E + 2" gives 100. It takes e, E or d as the exponent mark and ignores a mark with no
    // digits after it. It stops at the first other character and returns 0 when no digit comes
    // first.
    const ValCase cases[] = {
        {u" 12 3ab", 123},  {u"7.5.3", 7.5},     {u"abc", 0},     {u"", 0},
        {u"-20", -20},      {u"07", 7},          {u"+5", 5},      {u"- 5", -5},
        {u"\t4\r\n2x", 42}, {u".5", 0.5},        {u"5.", 5},      {u"--5", 0},
        {u"1,5", 1},        {u"1.5E3", 1500},    {u"2d2", 200},   {u"1e-2", 0.01},
        {u"1 E + 2", 100},  {u"1e", 1},          {u"3e+x", 3},    {u"E5", 0},
        {u".", 0},          {u"-", 0},           {u"12-3", 12},   {u"\u0663", 3},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(Val(text), c.value) << "text: \"" << text.toStdString() << '"';
    }
}

// Overflow saturates at plus or minus max double, underflow gives 0, and a negative result that
// reaches zero comes back as positive zero.
TEST(NumericText, ValStaysFiniteAndHasNoNegativeZero)
{
    EXPECT_EQ(Val("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(Val("-1000e400"), -std::numeric_limits<double>::max());
    EXPECT_EQ(Val("1e-999"), 0.0);
    EXPECT_FALSE(std::signbit(Val("-0")));
    EXPECT_FALSE(std::signbit(Val("-1e-999")));
}

// Halves round away from zero for both signs, and values beyond qint64 saturate at its limits.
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

TEST(NumericText, PersianAndArabicIndicDigitsCountAsDigits)
{
    // Both scripts work wherever ASCII digits do, even mixed in one number. DigitValue gives -1
    // for the code points just outside each digit block.
    const ValCase cases[] = {
        {u"\u06F1\u06F2\u06F0\u06F0", 1200},       // Persian 1200
        {u"\u0661\u0665.\u0667\u0665", 15.75},     // Arabic-Indic 15.75
        {u"-\u06F3\u06F0", -30},                     // a sign before them
        {u"1\u06F2\u0663", 123},                     // mixed
        {u"\u06F9x5", 9},                             // stops at the first other character
        {u"\u06F1e\u06F2", 100},                     // in the exponent too
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(Val(text), c.value) << "text: \"" << text.toStdString() << '"';
    }
    EXPECT_EQ(ValInt(QString::fromUtf16(u"\u06F4\u06F0\u06F5")), 405);
    for (char16_t zero : {u'0', u'\u06F0', u'\u0660'})
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(DigitValue(QChar(char16_t(zero + d))), d);
    for (char16_t other : {u'a', u'.', u'/', u'\u06EF', u'\u06FA', u'\u065F', u'\u066A'})
        EXPECT_EQ(DigitValue(QChar(other)), -1) << int(other);
}

TEST(NumericText, AmountsHoldAtMostFifteenDigits)
{
    // Empty or non-numeric text fits. Leading zeros and zeros after the decimals are not counted,
    // and an exponent counts the digits it stands for: 9e14 has fifteen, 1e15 has sixteen.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"123456789012345", true},      {u"1234567890123456", false},
        {u"1234567890123.45", true},     {u"1234567890123.456", false},
        {u"000000123456789012345", true}, {u"12.50000000000000000", true},   // leading and trailing zeros
        {u"-999999999999999", true},     {u"1e15", false},   {u"1e20", false},   {u"9e14", true},
        {u"\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6", false},
        {u"", true},                     {u"abc", true},     {u"0", true},
    };
    for (const auto& [text, fits] : cases)
        EXPECT_EQ(AmountFits(QString::fromUtf16(text)), fits) << QString::fromUtf16(text).toStdString();
}

}  // namespace
