#include "GeneratedReply.h"

namespace generated::writer {

int Reply::integer()
{
    if (room() < 5)
        return nullValue();
    static constexpr qint32 edges[]{0,
                                    1,
                                    -1,
                                    63,
                                    64,
                                    127,
                                    128,
                                    16383,
                                    16384,
                                    2097151,
                                    2097152,
                                    largestInteger,
                                    smallestInteger,
                                    largestInteger - 1,
                                    smallestInteger + 1,
                                    -64,
                                    -65};
    qint32 integer = 0;
    switch (pick({3, 4, 2})) {
    case 0:
        integer = oneOf(edges);
        break;
    case 1:
        integer = qint32(below(10'000));
        break;
    default:
        integer = smallestInteger + qint32(below(quint64(1) << 29));
    }
    put(Marker::Integer);
    const auto bits = quint32(integer) & 0x1FFFFFFF;
    if (!chance(1.0 / 64)) {
        u29(bits);
        return 0;
    }
    // In four bytes, however small: the reader takes what a careless writer makes.
    const char bytes[]{char(0x80 | bits >> 22), char(0x80 | (bits >> 15 & 0x7F)),
                       char(0x80 | (bits >> 8 & 0x7F)), char(bits & 0xFF)};
    raw({bytes, 4});
    return 0;
}

double Reply::someNumber()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    static const double specials[]{-0.0,
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::bit_cast<double>(quint64(0x7FF0000000000001)),
                                   std::bit_cast<double>(quint64(0xFFF8000000000000)),
                                   infinity,
                                   -infinity,
                                   std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::lowest(),
                                   1e300,
                                   std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::min(),
                                   1e-300,
                                   0.1,
                                   1.005,
                                   9007199254740993.0,
                                   2147483648.0,
                                   -2147483649.0};
    switch (pick({3, 4, 2, 1})) {
    case 0:
        return oneOf(specials);
    case 1:
        return price();
    case 2:
        return double(below(100'000));
    default:
        return std::bit_cast<double>(below(std::numeric_limits<quint64>::max()));
    }
}

int Reply::number()
{
    return doubleOf([this] { return someNumber(); });
}

QByteArray Reply::withSurrogates()
{
    QByteArray bytes;
    for (auto part = 1 + below(4); part > 0; --part) {
        switch (pick({4, 2, 2, 1, 1})) {
        case 0:
            bytes += surrogatesOf(char32_t(0x20000 + below(0xA6E0)));
            break;
        case 1:
            bytes += surrogatesOf(char32_t(0x1F300 + below(0x400)));
            break;
        case 2:
            bytes += bytesOf(oneOf(shortTexts));
            break;
        case 3:
            bytes += surrogatesOf(char32_t(0x10000 + below(0x100000))).sliced(qsizetype(below(2)) * 3, 3);
            break;
        default: {
            const QByteArray pair = surrogatesOf(char32_t(0x10000 + below(0x100000)));
            bytes += pair.sliced(3) + pair.first(3);
        }
        }
    }
    return bytes;
}

QByteArray Reply::someText(qsizetype most)
{
    QByteArray bytes;
    // A text given much room is as often long as not, so that long texts of every letter come often.
    switch (most >= 4096 ? pick({1, 4, 2, 1, 8}) : pick({1, 8, 3, 2, 1})) {
    case 0:
        break;
    case 1:
        bytes = bytesOf(oneOf(shortTexts));
        break;
    case 2:
        for (auto letter = 1 + below(16); letter > 0; --letter) {
            const char first = std::array{'0', 'A', 'a'}[below(3)];
            bytes += char(first + below(10));
        }
        break;
    case 3:
        bytes = withSurrogates();
        break;
    default: {
        const std::array<QByteArray, 5> units{"0101", "张三", surrogatesOf(0x20000), "x", "干净房 "};
        const QByteArray& unit = units[below(units.size())];
        bytes = unit.repeated((64 + many(std::min(most, affordable(2)) - 64)) / unit.size());
    }
    }
    return bytes.size() <= most ? bytes : QByteArray();
}

int Reply::text(qsizetype share)
{
    share = std::min(share, room());
    if (share < 2)
        return nullValue();
    put(Marker::String);
    inlineText(someText(share - 5));
    return 0;
}

int Reply::numberText(qsizetype share)
{
    share = std::min(share, room());
    if (share < 3)
        return nullValue();
    QByteArray bytes;
    switch (pick({4, 3, 2, 1})) {
    case 0:
        bytes = bytesOf(oneOf(numberTexts));
        break;
    case 1: {
        // The price is drawn before its decimals, in a statement of its own.
        const double amount = price();
        bytes = QByteArray::number(amount, 'f', int(below(4)));
        break;
    }
    case 2:
        bytes = QByteArray(qsizetype(below(6)), '0');
        bytes += QByteArray::number(below(100'000));
        break;
    default: {
        const qsizetype length = 1 + count(std::min<qsizetype>({share - 6, 8 << 20, affordable(2)}));
        bytes = QByteArray("1234567890").repeated(length / 10 + 1).first(length);
        if (chance(0.5))
            bytes[0] = '0';
    }
    }
    if (bytes.size() > share - 5)
        bytes = "3";
    put(Marker::String);
    const quint32 index = inlineText(bytes);
    if (!bytes.isEmpty())
        m_numberTexts.push_back(index);
    return 0;
}

int Reply::dateText()
{
    if (room() < 2)
        return nullValue();
    const auto twoDigits = [this](quint64 most) {
        return QByteArray::number(1 + below(most)).rightJustified(2, '0');
    };
    // One choice a statement, so that every compiler makes them in the same order.
    QByteArray day =
        QByteArray::number(pick({8, 1}) == 0 ? 1970 + below(70) : below(10'000)).rightJustified(4, '0');
    day += '-' + twoDigits(chance(0.05) ? 99 : 12);
    day += '-' + twoDigits(chance(0.05) ? 31 : 28);
    QByteArray time = twoDigits(24).replace("24", "00");
    time += ':' + twoDigits(59);
    time += ':' + twoDigits(59);
    QByteArray bytes;
    switch (pick({4, 2, 1, 1, 1, 1, 1})) {
    case 0:
        bytes = day + ' ' + time;
        break;
    case 1:
        bytes = day + 'T' + time;
        break;
    case 2:
        bytes = day + 'T' + time + std::array<QByteArray, 3>{"Z", "+08:00", "-05:30"}[below(3)];
        break;
    case 3:
        bytes = day;
        break;
    case 4:
        bytes = day + 'T' + time + ".123";
        break;
    case 5:
        bytes = " " + day + ' ' + time + " ";
        break;
    default:
        bytes = std::array<QByteArray, 4>{"2024-02-30 25:61:61", "yesterday", "", "2024/03/05"}[below(4)];
    }
    if (bytes.size() + 5 > room())
        bytes.clear();
    put(Marker::String);
    inlineText(bytes);
    return 0;
}

int Reply::date()
{
    if (!canOpen(1) || room() < 10)
        return nullValue();
    constexpr double boardTime = 1709611200000.0;
    constexpr double latest = 8.64e15;
    double epochMilliseconds = boardTime;
    switch (pick({6, 1, 1, 1, 1, 1, 1})) {
    case 0:
        epochMilliseconds = boardTime + double(qint64(below(200'000'000'000)) - 100'000'000'000);
        break;
    case 1:
        epochMilliseconds = 0;
        break;
    case 2:
        epochMilliseconds = chance(0.5) ? latest : -latest;
        break;
    case 3:
        epochMilliseconds = latest + 1 + double(below(1'000'000));
        if (chance(0.5))
            epochMilliseconds = -epochMilliseconds;
        break;
    case 4:
        epochMilliseconds = std::array{std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(), -1e300}[below(3)];
        break;
    case 5:
        epochMilliseconds = boardTime + 0.5;
        break;
    default: // before the year 1
        epochMilliseconds = -62135596800000.0 - double(below(1'000'000'000));
    }
    put(Marker::Date);
    const quint32 entry = open(Held::Date, Marker::Date);
    u29(1);
    bigEndian(epochMilliseconds);
    return close(entry, 0);
}

int Reply::bytes(qsizetype share)
{
    share = std::min(share, room());
    if (!canOpen(1) || share < 3)
        return nullValue();
    put(Marker::ByteArray);
    const quint32 entry = open(Held::Bytes, Marker::ByteArray);
    // Mostly a few bytes, now and then up to all of the share.
    const qsizetype length =
        count(std::min<qsizetype>({share - 5, chance(0.25) ? qsizetype(largestCount) : 64, affordable(1)}));
    u29(quint32(length) << 1 | 1);
    if (length >= 8 && chance(0.3)) {
        raw("\x89PNG\r\n\x1a\n");
        fill(length - 8);
    } else {
        fill(length);
    }
    return close(entry, 0);
}

int Reply::xml(qsizetype share)
{
    share = std::min(share, room());
    if (!canOpen(1) || share < 8)
        return nullValue();
    const Marker marker = chance(0.5) ? Marker::XmlDocument : Marker::Xml;
    put(marker);
    const quint32 entry = open(Held::Xml, marker);
    QByteArray content = pick({3, 1}) == 0 ? QByteArray("<room no=\"0101\"/>") : someText(share - 5);
    if (content.size() > share - 5)
        content.clear();
    u29(quint32(content.size()) << 1 | 1);
    raw(content);
    return close(entry, 0);
}

int Reply::textReference(qsizetype share, const std::vector<quint32>* texts)
{
    if (room() < 5)
        return nullValue();
    const quint32 known = texts ? quint32(texts->size()) : m_texts;
    if (known == 0)
        return text(share);
    put(Marker::String);
    textAt(texts ? (*texts)[below(known)] : quint32(below(known)));
    return 0;
}

int Reply::earlier(qsizetype share, const std::vector<quint32>* entries)
{
    if (room() < 5)
        return nullValue();
    if (const auto flawed = flawedReference(1.0 / 2))
        return *flawed;
    if (const auto height = referTo(entries ? *entries : m_done[below(heldKinds)], share))
        return *height;
    return anyValue(std::min<qsizetype>(share, 16));
}

} // namespace generated::writer
