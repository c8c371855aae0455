#include "GeneratedReply.h"

namespace generated::writer {

Reply::Reply(Choices& choices, qsizetype largest, Flaws flaws)
    : m_choices(choices)
    , m_largest(largest)
    , m_registry(registeredClasses())
{
    if (flaws == Flaws::NowAndThen && chance(0.35))
        m_flaw = Flaw(1 + below(flawKinds));
    m_cap = m_flaw == Flaw::Deep ? readerDepth + 8 : readerDepth;
    m_reuse = std::array{0.9, 0.5, 0.0}[pick({7, 2, 1})];
    m_misfit = std::array{0.2, 0.5, 0.05}[pick({6, 3, 1})];
    m_nameReference = std::array{0.95, 0.5}[pick({9, 1})];
    if (chance(0.5))
        m_heaviest = 3 * readerLimit / 4;
    m_out.reserve(std::size_t(std::min<qsizetype>(largest, 1 << 16)));
    for (std::size_t record = 0; record < m_registry.size(); ++record) {
        if (std::ranges::any_of(m_registry[record].fields,
                                [](const Field& field) { return field.record >= 0; }))
            m_holders.push_back(int(record));
    }
}

QByteArray Reply::packet()
{
    constexpr qsizetype leastHeader = 2 + 1 + 4 + 1; // its name's length, whether required, its value's
    constexpr qsizetype leastBody = 2 + 2 + 4 + 1;   // length and a value of one byte
    auto headers = qsizetype(pick({14, 4, 2}));
    auto bodies = qsizetype(1 + pick({9, 1}));
    const auto least = [&] { return 6 + leastHeader * headers + leastBody * bodies; };
    while (least() > m_largest && headers > 0)
        --headers;
    while (least() > m_largest && bodies > 1)
        --bodies;

    hold(least());
    release(4);
    bigEndian<quint16>(3);
    bigEndian(quint16(headers));
    const qsizetype headerShare = 1 + count(256);
    for (qsizetype header = 0; header < headers; ++header) {
        shortText(pick({6, 2}) == 0 ? QByteArray("AppendToGatewayUrl") : someText(64));
        release(1);
        put(char(std::array{0, 1, 2, 0xFF}[pick({4, 4, 1, 1})]));
        entry(headerShare, false);
    }
    release(2);
    bigEndian(quint16(bodies));
    for (qsizetype body = 0; body < bodies; ++body) {
        const QByteArray target = body == 0 ? "/1/onResult" : "/2/onStatus";
        shortText(pick({8, 1}) == 0 ? target : target.first(3));
        shortText(pick({8, 1}) == 0 ? QByteArray() : QByteArray("null"));
        entry(room() / (bodies - body), true);
    }
    Q_ASSERT(m_reserved == 0 && size() <= m_largest);
    if (plant(Flaw::Cut, 1))
        m_out.resize(std::size_t(below(quint64(size()))));
    return {m_out.data(), size()};
}

QByteArray Reply::nearMiss(QByteArray name)
{
    switch (pick({1, 1, 1, 1})) {
    case 0:
        return name.toUpper();
    case 1:
        return name + ' ';
    case 2:
        return name + '2';
    default: // its first letter in the other case
        if (!name.isEmpty() && QChar::isLetter(uchar(name[0])) && uchar(name[0]) < 0x80)
            name[0] = char(name[0] ^ 0x20);
        return name;
    }
}

bool Reply::plant(Flaw flaw, double probability)
{
    if (m_flaw != flaw || m_planted || !chance(probability))
        return false;
    m_planted = true;
    return true;
}

qsizetype Reply::affordable(qint64 each) const
{
    return m_weighed >= m_heaviest
               ? 0
               : qsizetype(std::min<qint64>((m_heaviest - m_weighed) / std::max<qint64>(each, 1),
                                            qint64(largestCount)));
}

void Reply::fill(qsizetype length)
{
    quint64 state = below(std::numeric_limits<quint64>::max());
    for (qsizetype byte = 0; byte < length; ++byte) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        put(char(state >> 56));
    }
}

void Reply::resetTables()
{
    m_texts = 0;
    m_names.clear();
    m_longNames.clear();
    m_numberTexts.clear();
    m_entries.clear();
    m_open.clear();
    for (auto& done : m_done)
        done.clear();
    m_recordsOf.assign(m_registry.size(), {});
    m_listsOf.assign(m_registry.size(), {});
    m_classes.clear();
    m_classesOf.assign(m_registry.size(), {});
    m_plainClasses.clear();
    m_collectionClasses.clear();
    m_proxyClasses.clear();
    Q_ASSERT(m_depth == 0);
}

quint32 Reply::inlineText(QByteArrayView bytes)
{
    u29(quint32(bytes.size()) << 1 | 1);
    raw(bytes);
    m_weighed += 2 * bytes.size();
    return bytes.isEmpty() ? 0 : m_texts++;
}

void Reply::textAt(quint32 index, qsizetype size)
{
    m_weighed += 2 * size;
    if (plant(Flaw::Nothing, 1.0 / 16))
        index = m_texts + quint32(below(4));
    u29(index << 1);
}

void Reply::name(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return put(char(1));
    const auto known = m_names.constFind(bytes);
    if (known != m_names.constEnd() && chance(m_nameReference))
        return textAt(*known);
    m_names.insert(bytes, inlineText(bytes));
}

void Reply::name(const Name& name)
{
    if (name.longName >= 0)
        return textAt(m_longNames[std::size_t(name.longName)].first,
                      m_longNames[std::size_t(name.longName)].second);
    if (name.longName == -1)
        return this->name(name.bytes);
    m_longNames.emplace_back(inlineText(name.bytes), name.bytes.size());
}

std::optional<Name> Reply::longName(qsizetype share, int record)
{
    if (!m_longNames.empty() && chance(0.9)) {
        const auto earlier = qint64(below(m_longNames.size()));
        if (affordable(2 * m_longNames[std::size_t(earlier)].second) > 0)
            return Name{{}, -1, earlier};
    }
    const qsizetype most = std::min<qsizetype>({std::min(share, room()) / 2, 8 << 20, affordable(2)});
    if (most < 256)
        return std::nullopt;
    const qsizetype length = std::min(most, 1024 + count(most - 1024));
    QByteArray unit = "x";
    if (record >= 0 && !m_registry[record].fields.empty() && chance(0.5))
        unit = m_registry[record].fields[below(m_registry[record].fields.size())].name;
    else if (chance(0.2))
        unit = "房间";
    QByteArray bytes = unit.repeated(length / unit.size());
    bytes.append(QByteArray(length - bytes.size(), 'x'));
    return Name{bytes, -1, -2};
}

quint32 Reply::open(Held held, Marker marker, int record)
{
    const auto index = quint32(m_entries.size());
    m_weighed += 2 * valueBytes; // its place in the table
    m_entries.push_back({held, marker, 0, qint16(record), m_weighed, 0});
    m_open.push_back(index);
    ++m_depth;
    return index;
}

int Reply::close(quint32 index, int height)
{
    Entry& entry = m_entries[index];
    entry.height = quint8(std::min(height + 1, 255));
    entry.weight = m_weighed - entry.mark + 2 * valueBytes;
    m_open.pop_back();
    --m_depth;
    m_done[std::size_t(entry.held)].push_back(index);
    if (entry.record >= 0 && entry.held == Held::Object)
        m_recordsOf[std::size_t(entry.record)].push_back(index);
    if (entry.record >= 0 && entry.held == Held::List)
        m_listsOf[std::size_t(entry.record)].push_back(index);
    return entry.height;
}

std::optional<int> Reply::referTo(const std::vector<quint32>& entries, qsizetype share)
{
    for (int attempt = 0; attempt < 4 && !entries.empty(); ++attempt) {
        const quint32 index = entries[below(entries.size())];
        const Entry& entry = m_entries[index];
        if (!mayReferTo(entry, share))
            continue;
        // Any marker of a value that the table holds refers to it, whatever the value.
        constexpr std::array referable{Marker::XmlDocument, Marker::Date, Marker::Array,
                                       Marker::Object,      Marker::Xml,  Marker::ByteArray};
        put(chance(1.0 / 16) ? referable[below(referable.size())] : entry.marker);
        u29(index << 1);
        m_weighed += entry.weight;
        return entry.height;
    }
    return std::nullopt;
}

std::optional<int> Reply::flawedReference(double probability)
{
    if (room() < 5)
        return std::nullopt;
    if (!m_open.empty() && plant(Flaw::Cyclic, probability)) {
        const quint32 index = m_open[below(m_open.size())];
        put(m_entries[index].marker);
        u29(index << 1);
        return 0;
    }
    if (plant(Flaw::Nothing, probability)) {
        put(Marker::Object);
        u29(quint32(m_entries.size() + below(4)) << 1);
        return 0;
    }
    return std::nullopt;
}

qsizetype Reply::partOf(qsizetype end, qsizetype left, bool carrier)
{
    const qsizetype rest = std::max<qsizetype>(end - size(), left);
    if (carrier)
        return rest - 16 * (left - 1);
    if (diving())
        return std::min<qsizetype>(4, rest / left);
    return chance(1.0 / 16) ? rest - (left - 1) : rest / left;
}

int Reply::value(Want want, qsizetype share)
{
    share = std::clamp<qsizetype>(share, 1, room());
    if (diving() && room() >= 8)
        return dive(share);
    if (const auto flawed = flawedReference(1.0 / 8))
        return *flawed;
    if (plant(Flaw::UnknownKind, 1.0 / 16)) {
        put(char(13 + below(243)));
        return 0;
    }
    if (share >= unfoldingBytes && canOpen(10) && plant(Flaw::Unfolding, 1.0 / 8))
        return unfolding();
    if (share >= deepBytes && plant(Flaw::Deep, 1.0 / 8))
        return diveTo(readerDepth + 1 + int(below(4)), share);
    if (want.kind == FieldKind::Other)
        return anyValue(share);
    // A list or a record in a field is what a broken server gets wrong the most.
    const bool holdsRecords = want.kind == FieldKind::Record || want.kind == FieldKind::Records;
    if (chance(holdsRecords ? std::max(m_misfit, 0.4) : m_misfit))
        return misfit(share);
    return fitting(want, share);
}

int Reply::misfit(qsizetype share)
{
    switch (pick({1, 1, 1, 1, 1, 1, 1, 1, 1, 1})) {
    case 0:
        return alone(chance(0.5) ? Marker::Null : Marker::Undefined);
    case 1:
        return alone(chance(0.5) ? Marker::False : Marker::True);
    case 2:
        return integer();
    case 3:
        return number();
    case 4:
        switch (pick({2, 1, 1, 1, 1})) {
        case 0:
            return text(share);
        case 1:
            return numberText(share);
        case 2:
            return dateText();
        case 3:
            return textReference(share);
        default:
            return xml(share);
        }
    case 5:
        return date();
    case 6:
        return bytes(share);
    case 7:
        return chance(0.5) ? list({}, share, false) : map(share);
    case 8:
        return collection({}, share);
    default:
        switch (pick({4, 1, 2})) {
        case 0:
            return object(-1, share, false);
        case 1:
            return proxy(share);
        default:
            return earlier(share, &m_done[std::size_t(Held::Object)]);
        }
    }
}

int Reply::fitting(Want want, qsizetype share)
{
    switch (want.kind) {
    case FieldKind::Text:
        switch (pick({6, 2, 1, 1, 1})) {
        case 0:
            return text(std::min<qsizetype>(share, 24));
        case 1:
            return textReference(share);
        case 2:
            return numberText(share);
        case 3:
            return dateText();
        default:
            return text(share);
        }
    case FieldKind::Number:
    case FieldKind::Integer:
        switch (want.kind == FieldKind::Number ? pick({1, 5, 3, 2, 0}) : pick({0, 1, 6, 2, 1})) {
        case 0:
            return nullValue();
        case 1:
            return number();
        case 2:
            return integer();
        case 3:
            return numberText(share);
        default:
            return textReference(share, &m_numberTexts);
        }
    case FieldKind::Date:
        switch (pick({6, 3, 1})) {
        case 0:
            return date();
        case 1:
            return dateText();
        default:
            return earlier(share, &m_done[std::size_t(Held::Date)]);
        }
    case FieldKind::Record:
    case FieldKind::Records: {
        const bool list = want.kind == FieldKind::Records;
        switch (pick({1, 16, 2})) {
        case 0:
            return nullValue();
        case 1:
            return list ? records(want.record, share) : object(want.record, share, false);
        default:
            const auto& earlier = list ? m_listsOf : m_recordsOf;
            return this->earlier(share, want.record >= 0 ? &earlier[std::size_t(want.record)] : nullptr);
        }
    }
    default:
        return anyValue(share);
    }
}

int Reply::anyValue(qsizetype share)
{
    const auto& cumulative = anyKinds[nesting(share)];
    const auto drawn = quint32(below(cumulative.back()));
    switch (std::ranges::upper_bound(cumulative, drawn) - cumulative.begin()) {
    case 0:
        return nullValue();
    case 1:
        return alone(Marker::Undefined);
    case 2:
        return alone(Marker::False);
    case 3:
        return alone(Marker::True);
    case 4:
        return integer();
    case 5:
        return number();
    case 6:
        return text(share);
    case 7:
        return numberText(share);
    case 8:
        return dateText();
    case 9:
        return date();
    case 10:
        return bytes(share);
    case 11:
        return xml(share);
    case 12:
        return textReference(share);
    case 13:
        return earlier(share, nullptr);
    case 14:
        return list({}, share, false);
    case 15:
        return map(share);
    case 16:
        return collection({}, share);
    case 17:
        return proxy(share);
    case 18:
        return object(-1, share, false);
    default:
        return records(anyRecord(), share);
    }
}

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
    case 1: // a price
        return double(qint64(below(2'000'000)) - 100'000) / 100;
    case 2:
        return double(below(100'000));
    default:
        return std::bit_cast<double>(below(std::numeric_limits<quint64>::max()));
    }
}

int Reply::number()
{
    if (room() < 9)
        return nullValue();
    put(Marker::Double);
    bigEndian(someNumber());
    return 0;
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
    switch (pick({1, 8, 3, 2, 1})) {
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
        bytes = unit.repeated((64 + count(std::min(most, affordable(2)) - 64)) / unit.size());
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
        const double price = double(qint64(below(2'000'000)) - 100'000) / 100;
        bytes = QByteArray::number(price, 'f', int(below(4)));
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

int Reply::dive(qsizetype share)
{
    switch (canOpen(2) ? pick({10, 8, 2, 1, 2}) : pick({10, 8})) {
    case 0:
        return list({}, share, false);
    case 1:
        return object(anyRecord(), share, true);
    case 2:
        return collection({}, share);
    case 3:
        return proxy(share);
    default:
        return map(share);
    }
}

int Reply::unfolding()
{
    const auto levels = qsizetype(6 + below(3));
    const auto fanout = qsizetype(16 + below(17));
    Q_ASSERT(unfoldingBytes <= room() && canOpen(int(levels) + 1));
    put(Marker::Array);
    const quint32 outer = open(Held::List, Marker::Array);
    u29(quint32(levels) << 1 | 1);
    put(char(1));
    int height = 0;
    for (qsizetype level = 0; level < levels; ++level) {
        const auto before = quint32(m_entries.size() - 1);
        put(Marker::Array);
        const quint32 inner = open(Held::List, Marker::Array);
        u29(quint32(fanout) << 1 | 1);
        put(char(1));
        for (qsizetype item = 0; item < fanout; ++item) {
            if (level == 0) {
                put(Marker::Null);
            } else {
                put(Marker::Array);
                u29(before << 1);
            }
        }
        height = std::max(height, close(inner, level == 0 ? 0 : m_entries[before].height));
    }
    return close(outer, height);
}

std::optional<quint32> Reply::earlierClass(int record, bool strict)
{
    if (!chance(m_reuse))
        return std::nullopt;
    const bool ofRecord = record >= 0 && (strict || chance(0.9));
    const int other = chance(0.7) ? anyRecord() : -1;
    const std::vector<quint32>& from = ofRecord     ? m_classesOf[std::size_t(record)]
                                       : other >= 0 ? m_classesOf[std::size_t(other)]
                                                    : m_plainClasses;
    if (from.empty())
        return std::nullopt;
    const quint32 index = chance(0.75) ? from.back() : from[below(from.size())];
    const Class& type = m_classes[index];
    const qsizetype least =
        u29Size(quint64(index) << 2 | 1) + qsizetype(type.members.size()) + qsizetype(type.dynamic);
    if (least > room() || (diving() && (type.members.empty() || type.members.size() > 6)))
        return std::nullopt;
    return index;
}

std::vector<Name> Reply::memberNames(int record, qsizetype share)
{
    static const std::vector<Field> none;
    const std::vector<Field>& fields = record >= 0 ? m_registry[record].fields : none;
    std::vector<int> chosen(fields.size());
    std::iota(chosen.begin(), chosen.end(), 0);
    switch (fields.empty() ? 3 : diving() ? 2 : pick({8, 2, 8, 1, 1})) {
    case 0: // every field in its order, as the hotel's server writes them
        break;
    case 1:
        shuffle(chosen);
        break;
    case 2:
        shuffle(chosen);
        chosen.resize(std::size_t(
            count(qsizetype(diving() ? std::min<std::size_t>(fields.size(), 4) : fields.size()))));
        if (chance(0.5))
            std::ranges::sort(chosen);
        break;
    case 3:
        chosen.clear();
        break;
    default: // one field many times, each overriding the one before
        chosen.assign(
            std::size_t(2 + count(std::min<qsizetype>({share / 3, 100'000, affordable(2 * valueBytes)}))),
            int(below(fields.size())));
    }
    std::vector<Name> names;
    names.reserve(chosen.size() + 5);
    for (const int field : chosen)
        names.push_back({fields[std::size_t(field)].name, field});
    if (diving() ? !names.empty() : !chance(1.0 / 3))
        return names;
    for (auto extra = 1 + count(4); extra > 0; --extra) {
        const auto at = qsizetype(below(names.size() + 1));
        Name added{bytesOf(oneOf(unknownNames)), -1};
        switch (pick({4, 3, 3, 2, 1})) {
        case 0: // a field again
            if (!names.empty())
                added = names[below(names.size())];
            break;
        case 1:
            if (!fields.empty() && chance(0.5))
                added.bytes = nearMiss(fields[below(fields.size())].name);
            else if (chance(0.5))
                added.bytes += QByteArray::number(below(100));
            break;
        case 2:
            if (!diving())
                added = longName(share, record).value_or(added);
            break;
        case 3: // a field of another class
            if (const int other = anyRecord(); other >= 0 && !m_registry[other].fields.empty()) {
                const auto& otherFields = m_registry[other].fields;
                added.bytes = otherFields[below(otherFields.size())].name;
                const auto own = std::ranges::find(fields, added.bytes, &Field::name);
                added.field = own == fields.end() ? -1 : int(own - fields.begin());
            }
            break;
        default:
            added.bytes.clear();
        }
        names.insert(names.begin() + at, std::move(added));
    }
    return names;
}

std::optional<quint32> Reply::newClass(int record, bool strict, qsizetype share)
{
    if (plant(Flaw::UnknownExternal, 1.0 / 2)) {
        const int registered = anyRecord();
        const QByteArray className =
            registered >= 0 && chance(0.3) ? m_registry[registered].name : bytesOf(oneOf(unknownExternals));
        // Where the class's name leaves no room, the flaw waits for another object.
        if (4 + 4 + className.size() <= room()) {
            u29(amf::format::externalizable | 0b0011);
            name(className);
            return refusedClass;
        }
        m_planted = false;
    }
    Class type;
    QByteArray className;
    std::optional<Name> longClassName;
    if (record >= 0 && (strict || chance(0.85))) {
        type.record = record;
    } else {
        switch (pick({8, 4, 1, 4, 1})) {
        case 0:
            type.record = anyRecord();
            break;
        case 1: // a map, as servers write rows
            type.dynamic = true;
            break;
        case 2: // a plain object
            break;
        case 3:
            if (const int near = anyRecord(); near >= 0 && chance(0.3))
                className = nearMiss(m_registry[near].name);
            else
                className = bytesOf(oneOf(otherClasses));
            break;
        default:
            longClassName = longName(share, -1);
            if (!longClassName)
                className = bytesOf(oneOf(otherClasses));
        }
    }
    const bool named = type.record >= 0 || !className.isEmpty() || longClassName;
    if (type.record >= 0)
        className = m_registry[type.record].name;
    if (named)
        type.dynamic = !diving() && chance(type.record >= 0 ? 1.0 / 8 : 1.0 / 4);
    int namesOf = type.record;
    if (namesOf < 0 && chance(0.5))
        namesOf = anyRecord();
    std::vector<Name> names = named || !type.dynamic ? memberNames(namesOf, share) : std::vector<Name>();
    if (type.record < 0) {
        for (Name& name : names)
            name.field = -1;
    }
    // As many as the room takes, with a byte for each value and for the end of the dynamic members.
    qsizetype least = 4 + (longClassName ? nameSize(*longClassName) : 4 + className.size()) + type.dynamic;
    std::size_t fitting = 0;
    for (; fitting < names.size() && least + nameSize(names[fitting]) + 1 <= room(); ++fitting)
        least += nameSize(names[fitting]) + 1;
    names.resize(fitting);
    if (least > room() || (diving() && names.empty()))
        return std::nullopt;

    u29(quint32(names.size()) << 4 | (type.dynamic ? amf::format::dynamic : 0) | 0b0011);
    if (longClassName)
        name(*longClassName);
    else
        name(className);
    for (const Name& member : names) {
        name(member);
        type.members.push_back(member.field);
    }
    const auto index = quint32(m_classes.size());
    (type.record >= 0 ? m_classesOf[std::size_t(type.record)] : m_plainClasses).push_back(index);
    m_classes.push_back(std::move(type));
    return index;
}

Want Reply::wantOf(int record, int field) const
{
    if (record < 0 || field < 0)
        return {};
    const Field& named = m_registry[record].fields[std::size_t(field)];
    return {named.kind, named.record};
}

int Reply::object(int record, qsizetype share, bool strict)
{
    if (!canOpen(1) || share < 3 || room() < 8)
        return nullValue();
    put(Marker::Object);
    const quint32 entry = open(Held::Object, Marker::Object);
    std::optional<quint32> index = earlierClass(record, strict);
    if (index) {
        u29(*index << 2 | 1);
    } else if (plant(Flaw::Nothing, 1.0 / 16)) {
        u29(quint32(m_classes.size() + below(4)) << 2 | 1);
        return close(entry, 0);
    } else if (index = newClass(record, strict, share); !index || *index == refusedClass) {
        if (!index) { // no room for the class chosen: an empty map takes the least
            u29(amf::format::dynamic | 0b0011);
            put(char(1));
            put(char(1));
        }
        return close(entry, 0);
    }
    // The class may move as the members add others.
    const int ofRecord = m_classes[*index].record;
    const bool dynamic = m_classes[*index].dynamic;
    m_entries[entry].record = qint16(ofRecord);
    m_weighed += 3 * valueBytes + (ofRecord >= 0 ? m_registry[ofRecord].weight : 0);
    hold(dynamic);
    int height =
        parts(qsizetype(m_classes[*index].members.size()), share - 4, [&](qsizetype member, qsizetype part) {
            return value(wantOf(ofRecord, m_classes[*index].members[std::size_t(member)]), part);
        });
    release(dynamic);
    if (dynamic) {
        const Ashore ashore(*this, true);
        height = std::max(height, dynamicMembers(ofRecord, share));
    }
    return close(entry, height);
}

int Reply::dynamicMembers(int record, qsizetype share)
{
    hold(1);
    const qsizetype end = size() + share / 2;
    int height = 0;
    for (auto pairs = count(std::min<qsizetype>({share / 4, 1000, affordable(3 * valueBytes)})); pairs > 0;
         --pairs) {
        Name member{bytesOf(oneOf(unknownNames)), -1};
        member.bytes += QByteArray::number(below(1000));
        if (record >= 0 && !m_registry[record].fields.empty() && chance(0.6)) {
            const auto field = int(below(m_registry[record].fields.size()));
            member = {m_registry[record].fields[std::size_t(field)].name, field};
        } else if (chance(0.1)) {
            member = longName(share, record).value_or(member);
        }
        if (nameSize(member) + 2 > room())
            break;
        name(member);
        height = std::max(height, value(wantOf(record, member.field), (end - size()) / pairs));
    }
    release(1);
    put(char(1));
    return height;
}

int Reply::list(Items items, qsizetype share, bool inCollection)
{
    if (!canOpen(1) || room() < 3)
        return nullValue();
    put(Marker::Array);
    const quint32 entry = open(Held::List, Marker::Array, items.record);
    const qsizetype fields = items.record >= 0 ? qsizetype(m_registry[items.record].fields.size()) : 0;
    const qint64 itemWeight = items.record >= 0
                                  ? 3 * valueBytes + m_registry[items.record].weight + valueBytes * fields
                                  : valueBytes;
    const qsizetype most = std::min((share - 6) / (fields > 0 ? 2 + fields : 1), affordable(itemWeight));
    const qsizetype count =
        std::max<qsizetype>(0, std::min(diving() ? 1 + this->count(3) : many(most), room() - 6));
    u29(quint32(count) << 1 | 1);
    hold(count + 1);
    if (inCollection && chance(1.0 / 16)) {
        const Ashore ashore(*this, true);
        namedEntries(std::min<qsizetype>(share / 8, 64));
    }
    release(1);
    put(char(1));
    release(count);
    return close(entry, items.record >= 0 ? recordItems(items.record, count, share) : anyItems(count, share));
}

int Reply::recordItems(int record, qsizetype count, qsizetype share)
{
    const double others = std::array{0.0, 1.0 / 64, 1.0 / 8, 0.5}[pick({5, 2, 2, 1})];
    return parts(count, share, [&](qsizetype, qsizetype part) {
        if (diving() || !chance(others))
            return object(record, part, true);
        switch (pick({4, 2, 3, 2, 1, 1, 1})) {
        case 0:
            return nullValue();
        case 1:
            return text(std::min<qsizetype>(part, 24));
        case 2:
            return earlier(part, &m_recordsOf[std::size_t(record)]);
        case 3:
            return object(anyRecord(), part, true);
        case 4:
            return canOpen(2) ? list({}, std::min<qsizetype>(part, 256), false) : nullValue();
        case 5:
            return earlier(part, nullptr);
        default:
            return integer();
        }
    });
}

int Reply::anyItems(qsizetype count, qsizetype share)
{
    const auto nulls = [this](qsizetype count) {
        m_weighed += valueBytes * count;
        m_out.append(std::size_t(count), char(Marker::Null));
        return 0;
    };
    // Written once and then copied: none of them enters a table, so that each lands where the first did.
    const auto repeat = [&](auto write) {
        hold(count - 1);
        const qsizetype start = size();
        const int height = write();
        const QByteArray one(m_out.data() + start, size() - start);
        release(count - 1);
        m_weighed += valueBytes * count;
        // As many copies as leave a byte for each null after them.
        const qsizetype spare = room() - (count - 1);
        const qsizetype copies = one.size() == 1 ? count - 1 : std::min(count - 1, spare / (one.size() - 1));
        for (qsizetype copy = 0; copy < copies; ++copy)
            raw(one);
        nulls(count - 1 - copies);
        return height;
    };
    switch (count < 2 || diving() ? 0 : pick({12, 3, 2, 1, 2})) {
    case 1:
        return nulls(count);
    case 2:
        return repeat([&] {
            switch (pick({2, 1, 1, 1, 1})) {
            case 0:
                return integer();
            case 1:
                return number();
            case 2:
                return alone(Marker::True);
            case 3:
                return alone(Marker::Undefined);
            default:
                return m_texts > 0 ? textReference(1) : integer();
            }
        });
    case 3: {
        const auto& objects = m_done[std::size_t(Held::Object)];
        const quint32 index = objects.empty() ? 0 : objects[below(objects.size())];
        if (objects.empty() || m_depth + m_entries[index].height > m_cap
            || !mayUnfold(m_entries[index].weight * count))
            return nulls(count);
        return repeat([&] {
            put(Marker::Object);
            u29(index << 1);
            m_weighed += m_entries[index].weight * count;
            return int(m_entries[index].height);
        });
    }
    case 4:
        if (!m_registry.empty())
            return recordItems(anyRecord(), count, share);
        [[fallthrough]];
    default:
        return parts(count, share, [&](qsizetype, qsizetype part) { return value({}, part); });
    }
}

int Reply::namedEntries(qsizetype share)
{
    const qsizetype end = size() + share;
    int height = 0;
    for (auto entries = 1 + count(std::min<qsizetype>({share / 4, 1000, affordable(3 * valueBytes)}));
         entries > 0; --entries) {
        QByteArray key = bytesOf(oneOf(unknownNames));
        if (const int record = anyRecord(); record >= 0 && chance(0.5)) {
            const auto& fields = m_registry[record].fields;
            key = fields.empty() ? key : fields[below(fields.size())].name;
        } else if (chance(0.3)) {
            key = QByteArray::number(below(10));
        }
        if (key.isEmpty() || key.size() + 6 > room())
            break;
        name(key);
        height = std::max(height, value({}, (end - size()) / entries));
    }
    return height;
}

int Reply::map(qsizetype share)
{
    if (!canOpen(1) || room() < 40)
        return nullValue();
    put(Marker::Array);
    const quint32 entry = open(Held::Map, Marker::Array);
    const qsizetype count = std::max<qsizetype>(
        0,
        std::min(diving() ? 1 + this->count(3) : this->count(std::min(share / 4, affordable(2 * valueBytes))),
                 room() - 40));
    u29(quint32(count) << 1 | 1);
    hold(count + 1);
    int height = 0;
    {
        const qsizetype named = diving() ? 8 : share / 4;
        const Ashore ashore(*this, true);
        name(chance(0.5) ? QByteArray("k") : bytesOf(oneOf(unknownNames)));
        height = value({}, named);
        height = std::max(height, namedEntries(named));
    }
    release(1);
    put(char(1));
    release(count);
    const qsizetype dense = diving() ? share - 16 : share / 2;
    return close(entry, std::max(height, parts(count, dense,
                                               [&](qsizetype, qsizetype part) { return value({}, part); })));
}

void Reply::externalClass(std::vector<quint32>& earlier, QStringView className)
{
    if (!earlier.empty() && chance(m_reuse))
        return u29(earlier[below(earlier.size())] << 2 | 1);
    quint32 header = amf::format::externalizable | 0b0011;
    if (chance(1.0 / 16))
        header |= quint32(below(4)) << 4;
    if (chance(1.0 / 16))
        header |= amf::format::dynamic;
    u29(header);
    name(className.toLatin1());
    earlier.push_back(quint32(m_classes.size()));
    m_classes.push_back({-1, false, {}});
}

int Reply::collection(Items items, qsizetype share)
{
    if (!canOpen(2) || room() < 48)
        return nullValue();
    put(Marker::Object);
    const quint32 entry = open(Held::List, Marker::Object, items.record);
    externalClass(m_collectionClasses, amf::format::arrayCollection);
    if (plant(Flaw::NoList, 1)) {
        switch (pick({1, 1, 1})) {
        case 0:
            nullValue();
            break;
        case 1:
            text(8);
            break;
        default:
            if (!referTo(m_done[std::size_t(Held::Map)], share)
                && !referTo(m_done[std::size_t(Held::Date)], share))
                integer();
        }
        return close(entry, 0);
    }
    if (!diving() && chance(0.25)) {
        const auto& lists =
            items.record >= 0 ? m_listsOf[std::size_t(items.record)] : m_done[std::size_t(Held::List)];
        if (const auto height = referTo(lists, share))
            return close(entry, *height);
    }
    return close(entry, list(items, share - 40, true));
}

int Reply::proxy(qsizetype share)
{
    if (!canOpen(2) || room() < 48)
        return nullValue();
    put(Marker::Object);
    const quint32 entry = open(Held::Other, Marker::Object);
    externalClass(m_proxyClasses, amf::format::objectProxy);
    switch (diving() ? 1 : pick({6, 2, 2})) {
    case 0:
        m_entries[entry].held = Held::Map;
        return close(entry, object(-1, share - 40, false));
    case 1:
        return close(entry, value({}, share - 40));
    default:
        return close(entry, object(anyRecord(), share - 40, false));
    }
}

void Reply::shortText(QByteArray bytes)
{
    release(2);
    if (bytes.size() > std::min<qsizetype>(room() - 2, 0xFFFF))
        bytes.clear();
    bigEndian(quint16(bytes.size()));
    raw(bytes);
}

QByteArray Reply::identifier()
{
    QByteArray hex =
        QByteArray::number(below(std::numeric_limits<quint64>::max()), 16).rightJustified(16, '0');
    hex += QByteArray::number(below(std::numeric_limits<quint64>::max()), 16).rightJustified(16, '0');
    hex = hex.toUpper();
    return hex.first(8) + '-' + hex.sliced(8, 4) + '-' + hex.sliced(12, 4) + '-' + hex.sliced(16, 4) + '-'
           + hex.sliced(20, 12);
}

int Reply::acknowledgement(qsizetype share)
{
    if (room() < 512)
        return anyValue(share);
    put(Marker::Object);
    const quint32 entry = open(Held::Object, Marker::Object);
    u29(quint32(std::size(acknowledgeMembers)) << 4 | 0b0011);
    name(acknowledgeClass);
    for (const char* member : acknowledgeMembers)
        name(QByteArray(member));
    m_plainClasses.push_back(quint32(m_classes.size()));
    m_classes.push_back({-1, false, std::vector<int>(std::size(acknowledgeMembers), -1)});
    const auto members = qsizetype(std::size(acknowledgeMembers));
    return close(entry, parts(members, share, [&](qsizetype member, qsizetype part) {
                     if (member == bodyMember)
                         return payload(room() - 48);
                     if (chance(m_misfit / 4))
                         return anyValue(std::min<qsizetype>(part, 64));
                     switch (member) {
                     case 0:
                         return object(-1, std::min<qsizetype>(part, 96), false);
                     case 1:
                     case 7:
                         if (room() < 9)
                             return nullValue();
                         put(Marker::Double);
                         bigEndian(member == 1 ? 0.0 : 1709611200000.0 + double(below(1'000'000)));
                         return 0;
                     case 3:
                         return nullValue();
                     default:
                         if (room() < 40)
                             return nullValue();
                         put(Marker::String);
                         inlineText(identifier());
                         return 0;
                     }
                 }));
}

int Reply::payload(qsizetype share)
{
    if (share >= deepBytes && plant(Flaw::Deep, 1))
        return diveTo(readerDepth + 1 + int(below(4)), share);
    if (share >= unfoldingBytes && canOpen(10) && plant(Flaw::Unfolding, 1.0 / 2))
        return unfolding();
    switch (pick({2, 40, 20, 25, 10})) {
    case 0:
        return nullValue();
    case 1: {
        const int record = carried();
        return object(record, share, chance(0.9));
    }
    case 2:
        return records(carried(), share);
    case 3:
        return anyValue(share);
    default:
        return diveTo(
            std::array{readerDepth, readerDepth - 1 - int(below(8)), 16 + int(below(48))}[pick({4, 2, 1})],
            share);
    }
}

int Reply::diveTo(int depth, qsizetype share)
{
    m_diveTo = depth;
    const int height = value({}, share);
    m_diveTo = 0;
    return height;
}

void Reply::amf0(qsizetype share, bool isBody, bool mayBeArray)
{
    if (plant(Flaw::Envelope, mayBeArray ? 1.0 / 2 : 1.0 / 4)) {
        constexpr std::array unknown{0x03, 0x07, 0x08, 0x0B, 0x0C, 0x0F, 0x10, 0x12};
        return put(mayBeArray ? char(unknown[below(unknown.size())]) : char(Amf0Marker::StrictArray));
    }
    switch (pick({2, 1, 2, 2, 3, mayBeArray ? 3u : 0u, isBody ? 40u : 10u})) {
    case 0:
        return put(Amf0Marker::Null);
    case 1:
        return put(Amf0Marker::Undefined);
    case 2:
        if (room() < 9)
            return put(Amf0Marker::Null);
        put(Amf0Marker::Number);
        return bigEndian(someNumber());
    case 3:
        if (room() < 2)
            return put(Amf0Marker::Null);
        put(Amf0Marker::Boolean);
        return put(char(std::array{0, 1, 2, 0xFF}[pick({4, 4, 1, 1})]));
    case 4:
        if (room() < 3)
            return put(Amf0Marker::Null);
        put(Amf0Marker::String);
        hold(2);
        return shortText(pick({4, 1}) == 0 ? ";jsessionid=" + identifier() : someText(share - 3));
    case 5: {
        if (room() < 5)
            return put(Amf0Marker::Null);
        put(Amf0Marker::StrictArray);
        const qsizetype count =
            this->count(std::min<qsizetype>({share / 8, room() - 5, affordable(valueBytes)}));
        bigEndian(quint32(count));
        const qsizetype end = size() + share;
        hold(count);
        for (qsizetype item = 0; item < count; ++item) {
            release(1);
            amf0(std::max<qsizetype>(1, (end - size()) / (count - item)), isBody, false);
        }
        return;
    }
    default:
        if (room() < 2)
            return put(Amf0Marker::Null);
        put(Amf0Marker::SwitchToAmf3);
        if (isBody && chance(0.9))
            acknowledgement(room());
        else
            value({}, share - 1);
    }
}

void Reply::entry(qsizetype share, bool isBody)
{
    resetTables();
    const qsizetype start = size();
    release(4);
    bigEndian(qint32(0));
    release(1);
    amf0(std::clamp<qsizetype>(share - 4, 1, room()), isBody, true);
    const std::array lengths{qint32(size() - start - 4), qint32(-1), qint32(0), qint32(below(1 << 20))};
    qToBigEndian(lengths[pick({12, 1, 1, 1})], m_out.data() + start);
}

} // namespace generated::writer

namespace generated {

QByteArray reply(Choices& choices, qsizetype largestBytes, Flaws flaws)
{
    if (largestBytes < smallestReply)
        throw std::invalid_argument("no reply is that small");
    return writer::Reply(choices, largestBytes, flaws).packet();
}

} // namespace generated
