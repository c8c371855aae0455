#pragma once

#include <QString>

#include <limits>

namespace numbers {

/// What an unset number holds, here and on the wire.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// The shortest decimal text that reads back as the same value: "8", "12.5", "3000000001", "NaN".
/// An exponent appears only beyond 21 integer digits or below 0.000001.
QString toText(double value);

/// A decimal number, or a hexadecimal one after "0x", with white space around it. NaN for any other text.
double fromText(QStringView text);

/// The whole number of hundredths nearest to the exact value; an exact half goes away from zero.
double toCents(double value);

/// The value as `toCents` rounds it, with exactly two digits after the point.
QString toTwoDecimals(double value);

/// The value with its fraction cut off; 0 when it is not a number or does not fit.
int toInt(double value);

} // namespace numbers
