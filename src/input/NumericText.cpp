/*
 * Reads numbers out of typed text. readNumber walks the text once with a small stage machine and
 * splits the leading number into sign, whole digits, fraction digits and exponent, as ASCII
 * strings with every accepted digit kind mapped to '0'-'9'. Val rebuilds those parts into one
 * plain string for std::from_chars and sends out-of-range results to outOfRange. ValInt rounds
 * Val's result, and AmountFits counts the significant digits of the same parts before checking
 * Val's size.
 */
#include "input/NumericText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return DigitValue(c) >= 0;
}

// The number at the start of a text, in parts.
struct NumberParts {
    bool negative = false;
    bool exponentNegative = false;
    std::string whole;            // ASCII digits
    std::string fraction;
    std::string exponentDigits;
};

NumberParts readNumber(const QString& text);

// from_chars leaves the value alone when it is out of range; tell overflow
// from underflow by where the first significant digit sits.
double outOfRange(bool negative, const std::string& whole, const std::string& fraction,
                  long long exponent)
{
    // The magnitude is the power of ten just above the first significant digit. For '0.001e-400',
    // whole is '0' and fraction is '001', so magnitude is -2, and -2 + -400 <= 0 gives 0.0. For
    // '12e400', 2 + 400 > 0 gives the largest double.
    const auto firstWhole = whole.find_first_not_of('0');
    long long magnitude = 0;
    if (firstWhole != std::string::npos)
        magnitude = static_cast<long long>(whole.size() - firstWhole);
    else
        magnitude = -static_cast<long long>(fraction.find_first_not_of('0'));
    if (magnitude + exponent <= 0)
        return 0.0;
    const double largest = std::numeric_limits<double>::max();
    return negative ? -largest : largest;
}

NumberParts readNumber(const QString& text)
{
    enum class Stage { Sign, Whole, Fraction, ExponentSign, Exponent };
    Stage stage = Stage::Sign;
    bool negative = false;
    bool exponentNegative = false;
    std::string whole;
    std::string fraction;
    std::string exponentDigits;

    // Blanks are skipped in every stage, so ' 1 2.5' reads as 12.5. A character that no stage
    // accepts ends the reading, and any non-ASCII character that is not a digit maps to '\0',
    // which no stage accepts.
    for (const QChar c : text) {
        if (isBlank(c))
            continue;
        const int digit = DigitValue(c);
        const char ch = digit >= 0 ? char('0' + digit) : c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\0';
        const bool exponentMark = ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd';
        bool consumed = true;
        switch (stage) {
        // Only the first non-blank character may be a sign; any other character falls through and
        // is read as part of the whole number.
        case Stage::Sign:
            stage = Stage::Whole;
            if (ch == '+' || ch == '-') {
                negative = ch == '-';
                break;
            }
            [[fallthrough]];
        case Stage::Whole:
            if (isDigit(c))
                whole += ch;
            else if (ch == '.')
                stage = Stage::Fraction;
            else if (exponentMark)
                stage = Stage::ExponentSign;
            else
                consumed = false;
            break;
        // A second '.' is not accepted here, so '1.2.3' reads as 1.2.
        case Stage::Fraction:
            if (isDigit(c))
                fraction += ch;
            else if (exponentMark)
                stage = Stage::ExponentSign;
            else
                consumed = false;
            break;
        // An exponent mark with no digits after it leaves exponentDigits empty, which Val reads as
        // exponent 0, so '5e' is 5.
        case Stage::ExponentSign:
            stage = Stage::Exponent;
            if (ch == '+' || ch == '-') {
                exponentNegative = ch == '-';
                break;
            }
            [[fallthrough]];
        case Stage::Exponent:
            if (isDigit(c))
                exponentDigits += ch;
            else
                consumed = false;
            break;
        }
        if (!consumed)
            break;
    }
    return NumberParts{negative, exponentNegative, whole, fraction, exponentDigits};
}

}  // namespace

int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0x06F0 && u <= 0x06F9)   // Persian
        return u - 0x06F0;
    if (u >= 0x0660 && u <= 0x0669)   // Arabic-Indic
        return u - 0x0660;
    return -1;
}

double Val(const QString& text)
{
    const auto [negative, exponentNegative, whole, fraction, exponentDigits] = readNumber(text);
    // A text with no digits before any exponent, such as '-' or 'e5', gives 0.
    if (whole.empty() && fraction.empty())
        return 0.0;

    // Long exponents are held to a size that is out of range anyway.
    long long exponent = 0;
    for (const char d : exponentDigits) {
        exponent = std::min(exponent * 10 + (d - '0'), 100000LL);
    }
    if (exponentNegative)
        exponent = -exponent;

    // Empty parts are filled with '0' so that from_chars always gets a full form: '-.5D2' becomes
    // '0.5e2', which reads as 50 and is returned as -50.
    std::string number = (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction)
                         + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return outOfRange(negative, whole, fraction, exponent);
    // No negative zero: "-0" is printed into statements as 0.
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

qint64 ValInt(const QString& text)
{
    // std::round takes halves away from zero: '2.5' gives 3 and '-2.5' gives -3.
    const double rounded = std::round(Val(text));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

bool AmountFits(const QString& text)
{
    const NumberParts n = readNumber(text);
    const auto firstWhole = n.whole.find_first_not_of('0');
    // Leading zeros of the whole part and trailing zeros of the fraction are not counted, so
    // '00123.4500' counts 3 + 2 = 5 digits.
    const size_t wholeDigits = firstWhole == std::string::npos ? 0 : n.whole.size() - firstWhole;
    const auto lastFraction = n.fraction.find_last_not_of('0');
    const size_t fractionDigits = lastFraction == std::string::npos ? 0 : lastFraction + 1;
    if (wholeDigits + fractionDigits > size_t(kAmountDigits))
        return false;
    // The digit count ignores the exponent, so this bound is what refuses a text like '1e20',
    // which has only one digit.
    return std::fabs(Val(text)) < 1e15;
}
