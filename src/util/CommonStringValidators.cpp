#include "CommonStringUtils.h"

#include "platform/device/Clock.h"

#include <QRegularExpression>

#include <array>

namespace {

bool matchesWhole(const Text& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text.str()).hasMatch();
}

} // namespace

bool CommonStringUtils::isNumeric(const Text& text)
{
    return matchesWhole(text, R"([-+]?\d*\.?\d+(?:[eE][-+]?\d+)?)");
}

bool CommonStringUtils::isEmailAddress(const Text& text)
{
    return matchesWhole(text, R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,4})");
}

bool CommonStringUtils::isMobileNO(const Text& text)
{
    return matchesWhole(text, R"((?:\(\+*\d{3}\)\+)?-*1[3458]\d{9})");
}

bool CommonStringUtils::isIDCardNO(const Text& text)
{
    if (endsWith(text, "*"))
        return true;
    const QString number = text.str().toUpper();
    if (!matchesWhole(number, R"(\d{17}[\dX])"))
        return false;

    const auto isWithin = [&number](int at, int length, int least, int most) {
        const int value = number.sliced(at, length).toInt();
        return value >= least && value <= most;
    };
    if (!isWithin(6, 4, 1900, Clock::current().now().date().year()) || !isWithin(10, 2, 1, 12)
        || !isWithin(12, 2, 1, 31))
        return false;

    constexpr std::array weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < int(weights.size()); ++i)
        sum += number[i].digitValue() * weights[i];
    return number.back() == QLatin1Char("10X98765432"[sum % 11]);
}

bool CommonStringUtils::isSQLIllegalWrod(const Text& text)
{
    static const QStringList fragments{
        "'",   "&quot", "and",    "exec",     "insert", "select",  "delete", "update", "count", "*",  "%",
        "chr", "mid",   "master", "truncate", "char",   "declare", "''",     "--",     ";",     "；", "or"};
    return std::any_of(fragments.begin(), fragments.end(),
                       [&text](const QString& fragment) { return contains(text, fragment); });
}
