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

// Only ASCII digits count; QChar::isDigit would accept other scripts' digits.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// from_chars leaves the value alone when it is out of range; tell overflow
// from underflow by where the first significant digit sits.
double outOfRange(bool negative, const std::string& whole, const std::string& fraction,
                  long long exponent)
{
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

}  // namespace

double Val(const QString& text)
{
    enum class Stage { Sign, Whole, Fraction, ExponentSign, Exponent };
    Stage stage = Stage::Sign;
    bool negative = false;
    bool exponentNegative = false;
    std::string whole;
    std::string fraction;
    std::string exponentDigits;

    for (const QChar c : text) {
        if (isBlank(c))
            continue;
        const char ch = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\0';
        const bool exponentMark = ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd';
        bool consumed = true;
        switch (stage) {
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
        case Stage::Fraction:
            if (isDigit(c))
                fraction += ch;
            else if (exponentMark)
                stage = Stage::ExponentSign;
            else
                consumed = false;
            break;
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

    if (whole.empty() && fraction.empty())
        return 0.0;

    // Long exponents are held to a size that is out of range anyway.
    long long exponent = 0;
    for (const char d : exponentDigits) {
        exponent = std::min(exponent * 10 + (d - '0'), 100000LL);
    }
    if (exponentNegative)
        exponent = -exponent;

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
    const double rounded = std::round(Val(text));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}
