#include "Numbers.h"

#include <QLocale>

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

double fromText(QStringView text)
{
    // Reading a text as a number looks at each character through the locale's eyes, some fifty nanoseconds
    // each: the digits of a long text, which a server may send by the megabyte, read the same as bytes at a
    // twentieth of that. A short text may also be a word such as "Inf" in any case, which only the first
    // reads.
    constexpr qsizetype longText = 32;
    text = text.trimmed();
    bool ok = false;
    double value = NaN;
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        value = double(text.toULongLong(&ok, 16));
    else if (text.size() > longText && QtPrivate::isAscii(text))
        value = text.toLatin1().toDouble(&ok);
    else
        value = text.toDouble(&ok);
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
