#include "Numbers.h"

#include <QLocale>

#include <array>

#include <cmath>

namespace numbers {

QString toText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";

    const QString scientific = QString::number(std::abs(value), 'e', QLocale::FloatingPointShortest);
    const QString mantissa = scientific.section('e', 0, 0);
    const int exponent = scientific.section('e', 1).toInt();
    const QString sign = value < 0 ? "-" : "";
    if (exponent >= 21 || exponent < -6)
        return sign + mantissa + (exponent > 0 ? "e+" : "e") + QString::number(exponent);

    QString digits = QString(mantissa).remove('.');
    if (exponent < 0)
        return sign + "0." + QString(-exponent - 1, '0') + digits;
    if (digits.size() <= exponent + 1)
        return sign + digits.leftJustified(exponent + 1, '0');
    return sign + digits.insert(exponent + 1, '.');
}

namespace {

/// The digits of a long decimal text in a few bytes that read as the same number: its sign, its first
/// significant digits, a 1 after them if any later digit is not zero, and its exponent. A double is decided
/// by its first 800 significant digits, and any later ones only break a tie, which that 1 breaks the same
/// way. Empty for a text that is no decimal number.
QByteArrayView shortened(QStringView text, std::array<char, 832>& buffer)
{
    constexpr qsizetype kept = 800;
    qsizetype at = 0;
    const auto digitsFrom = [&text, &at] {
        const qsizetype start = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return text.sliced(start, at - start);
    };
    const bool negative = at < text.size() && text[at] == u'-';
    at += at < text.size() && (text[at] == u'-' || text[at] == u'+') ? 1 : 0;
    const QStringView whole = digitsFrom();
    const QStringView fraction = at < text.size() && text[at] == u'.' ? (++at, digitsFrom()) : QStringView();
    qint64 exponent = 0;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        const bool below = ++at < text.size() && text[at] == u'-';
        at += at < text.size() && (text[at] == u'-' || text[at] == u'+') ? 1 : 0;
        const QStringView digits = digitsFrom();
        if (digits.isEmpty())
            return {};
        for (const QChar digit : digits) // beyond a billion, any number is zero or infinite
            exponent = std::min<qint64>(exponent * 10 + (digit.unicode() - u'0'), 1'000'000'000);
        exponent = below ? -exponent : exponent;
    }
    if (at != text.size() || whole.size() + fraction.size() == 0)
        return {};

    qsizetype size = 0;
    buffer[size++] = negative ? '-' : '+';
    buffer[size++] = '.';
    qsizetype significant = 0;
    bool later = false;
    qint64 point = whole.size(); // of the first significant digit, from the start of the whole part
    for (const QStringView part : {whole, fraction}) {
        for (const QChar digit : part) {
            if (significant == 0 && digit == u'0') {
                --point;
                continue;
            }
            if (significant++ < kept)
                buffer[size++] = char(digit.unicode());
            else
                later = later || digit != u'0';
        }
    }
    if (significant == 0)
        return negative ? QByteArrayView("-0") : QByteArrayView("0");
    if (later)
        buffer[size++] = '1';
    const QByteArray power = 'e' + QByteArray::number(exponent + point);
    std::copy(power.begin(), power.end(), buffer.begin() + size);
    return {buffer.data(), size + power.size()};
}

} // namespace

double fromText(QStringView text)
{
    // Reading a text as a number looks at each character through the locale's eyes, some fifty nanoseconds
    // each: a long text, whose digits a server may send by the megabyte, is shortened to what decides its
    // number first. A short text may also be a word such as "Inf" in any case, which only the first reads.
    constexpr qsizetype longText = 32;
    text = text.trimmed();
    bool ok = false;
    double value = NaN;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        value = double(text.toULongLong(&ok, 16));
    } else if (text.size() > longText) {
        std::array<char, 832> buffer{};
        const QByteArrayView digits = shortened(text, buffer);
        value = digits.isEmpty() ? NaN : QByteArray::fromRawData(digits.data(), digits.size()).toDouble(&ok);
    } else {
        value = text.toDouble(&ok);
    }
    return ok && std::isfinite(value) ? value : NaN;
}

double toCents(double value)
{
    // The product is itself rounded, and 1.005 × 100 may land on a half that the value never reached.
    // The fused form gives what that rounding lost, which decides such a tie.
    const double scaled = std::abs(value) * 100;
    const double lost = std::fma(std::abs(value), 100, -scaled);
    const double whole = std::floor(scaled);
    const bool up = scaled - whole > 0.5 || (scaled - whole == 0.5 && lost >= 0);
    const double cents = up ? whole + 1 : whole;
    return value < 0 && cents != 0 ? -cents : cents;
}

QString toTwoDecimals(double value)
{
    return std::isfinite(value) ? QString::number(toCents(value) / 100, 'f', 2) : toText(value);
}

int toInt(double value)
{
    return std::abs(value) <= std::numeric_limits<int>::max() ? int(value) : 0;
}

} // namespace numbers
