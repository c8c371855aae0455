/*
 * Writes the outer layers of a reply: the packet with its headers and bodies, the AMF0 envelope of
 * each, and the acknowledgement around what a body carries. One writer makes one reply, its manner
 * and its flaw, if any, drawn at the start. The size limit holds because the least bytes of what
 * must still follow are held back in `m_reserved`, and each piece releases its own just before it
 * is written. A hold without its release, or the reverse, breaks the assertions or the limit.
 */
#include "GeneratedReply.h"

namespace generated::writer {

Reply::Reply(Choices& choices, qsizetype largest, Flaws flaws)
    : m_choices(choices)
    , m_largest(largest)
    , m_registry(registeredClasses())
{
    // The 1 steps over `Flaw::None`, so the draw gives 1 to 9.
    if (flaws == Flaws::NowAndThen && chance(0.35))
        m_flaw = Flaw(1 + below(flawKinds));
    // The flaw of depth needs room beyond the reader's 64 levels: `payload` then dives to 65 to
    // 68, under a cap of 72.
    m_cap = m_flaw == Flaw::Deep ? readerDepth + 8 : readerDepth;
    m_reuse = std::array{0.9, 0.5, 0.0}[pick({7, 2, 1})];
    m_misfit = std::array{0.2, 0.5, 0.05}[pick({6, 3, 1})];
    m_nameReference = std::array{0.95, 0.5}[pick({9, 1})];
    // The other half has no limit of weight and may exceed what the reader takes.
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
    // The 6 bytes are the version and the two counts. With no header and one body this comes to
    // 15, which is `smallestReply`, so the trimming below always ends within a limit that `reply`
    // let through.
    const auto least = [&] { return 6 + leastHeader * headers + leastBody * bodies; };
    while (least() > m_largest && headers > 0)
        --headers;
    while (least() > m_largest && bodies > 1)
        --bodies;

    // Holds the least of the whole packet at once; the version and the header count then release
    // their 4 bytes.
    hold(least());
    release(4);
    bigEndian<quint16>(3);
    bigEndian(quint16(headers));
    const qsizetype headerShare = 1 + count(256);
    for (qsizetype header = 0; header < headers; ++header) {
        shortText(pick({6, 2}) == 0 ? QByteArray("AppendToGatewayUrl") : someText(64));
        release(1);
        booleanByte();
        entry(headerShare, false);
    }
    release(2);
    bigEndian(quint16(bodies));
    for (qsizetype body = 0; body < bodies; ++body) {
        const QByteArray target = body == 0 ? "/1/onResult" : "/2/onStatus";
        shortText(pick({8, 1}) == 0 ? target : target.first(3));
        shortText(pick({8, 1}) == 0 ? QByteArray() : QByteArray("null"));
        // Shares what is left among the bodies still to come: of two, the first is offered half
        // and the second whatever remains.
        entry(room() / (bodies - body), true);
    }
    Q_ASSERT(m_reserved == 0 && size() <= m_largest);
    // Comes last, when the size is known. The new length is below the old one, so at least one
    // byte is lost.
    if (plant(Flaw::Cut, 1))
        m_out.resize(std::size_t(below(quint64(size()))));
    return {m_out.data(), size()};
}

void Reply::shortText(QByteArray bytes)
{
    // The caller must have held these two bytes for the length. A text too long for the room or
    // for a 16-bit length is left empty, not shortened.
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
    // Too little room for the class name, the member names and the identifiers.
    if (room() < 512)
        return anyValue(share);
    put(Marker::Object);
    const quint32 entry = open(Held::Object, Marker::Object);
    // The low bits say that the object and its traits are written out here, neither externalizable
    // nor dynamic; the count of sealed members stands above them, so 8 members give 131.
    u29(quint32(std::size(acknowledgeMembers)) << 4 | 0b0011);
    name(acknowledgeClass);
    for (const char* member : acknowledgeMembers)
        name(QByteArray(member));
    // The index is taken before the class is added, so that it is the class's own place in the
    // table.
    m_plainClasses.push_back(quint32(m_classes.size()));
    m_classes.push_back({-1, false, std::vector<int>(std::size(acknowledgeMembers), -1)});
    const auto members = qsizetype(std::size(acknowledgeMembers));
    return close(entry, parts(members, share, [&](qsizetype member, qsizetype part) {
                     // The body may take nearly all the room rather than an even part; 48 bytes
                     // stay for the timestamp after it, which needs 9.
                     if (member == bodyMember)
                         return payload(room() - 48);
                     if (chance(m_misfit / 4))
                         return anyValue(std::min<qsizetype>(part, 64));
                     switch (member) {
                     case 0:
                         return object(-1, std::min<qsizetype>(part, 96), false);
                     case 1:
                     case 7:
                         return doubleOf(
                             [&] { return member == 1 ? 0.0 : 1709611200000.0 + double(below(1'000'000)); });
                     case 3:
                         return nullValue();
                     default:
                         // A marker, a length byte and 36 characters make 38 bytes.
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
    // A planted flaw goes before the usual choice, and only where the share can hold it whole.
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
        // Mostly exactly 64 levels, the deepest that the reader takes; otherwise 56 to 63, or 16
        // to 63.
        return diveTo(
            std::array{readerDepth, readerDepth - 1 - int(below(8)), 16 + int(below(48))}[pick({4, 2, 1})],
            share);
    }
}

int Reply::diveTo(int depth, qsizetype share)
{
    // The target holds for this one value; back at 0, `diving` is false for what follows.
    m_diveTo = depth;
    const int height = value({}, share);
    m_diveTo = 0;
    return height;
}

void Reply::amf0(qsizetype share, bool isBody, bool mayBeArray)
{
    // At the top the flaw is a marker that no reader knows; inside an array it is a nested strict
    // array's marker.
    if (plant(Flaw::Envelope, mayBeArray ? 1.0 / 2 : 1.0 / 4)) {
        constexpr std::array unknown{0x03, 0x07, 0x08, 0x0B, 0x0C, 0x0F, 0x10, 0x12};
        return put(mayBeArray ? char(unknown[below(unknown.size())]) : char(Amf0Marker::StrictArray));
    }
    // A weight of 0 keeps arrays out of arrays. A body mostly switches to AMF3, a header less
    // often.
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
        return booleanByte();
    case 4:
        if (room() < 3)
            return put(Amf0Marker::Null);
        put(Amf0Marker::String);
        // Held only for `shortText` to release, which expects its length to be reserved.
        hold(2);
        return shortText(pick({4, 1}) == 0 ? ";jsessionid=" + identifier() : someText(share - 3));
    case 5: {
        if (room() < 5)
            return put(Amf0Marker::Null);
        put(Amf0Marker::StrictArray);
        const qsizetype count =
            this->count(std::min<qsizetype>({share / 8, room() - 5, affordable(valueBytes)}));
        bigEndian(quint32(count));
        // Each item's share is worked out from what is left up to `end`, so that bytes one item
        // does not use pass to the later ones. The byte held for each leaves room for at least a
        // null.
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
    // References count from the start of each header's or body's value, so none may reach back
    // into the one before.
    resetTables();
    const qsizetype start = size();
    release(4);
    // Keeps the place of the length, which is known only after the value and is then written over
    // this at `start`.
    bigEndian(qint32(0));
    release(1);
    amf0(std::clamp<qsizetype>(share - 4, 1, room()), isBody, true);
    // The true length leaves out its own four bytes. It is chosen 12 times in 15; otherwise -1, 0
    // or a number below 1048576 stands there.
    const std::array lengths{qint32(size() - start - 4), qint32(-1), qint32(0), qint32(below(1 << 20))};
    qToBigEndian(lengths[pick({12, 1, 1, 1})], m_out.data() + start);
}

} // namespace generated::writer

namespace generated {

QByteArray reply(Choices& choices, qsizetype largestBytes, Flaws flaws)
{
    // Below this the trimming in `packet` could not reach the limit.
    if (largestBytes < smallestReply)
        throw std::invalid_argument("no reply is that small");
    return writer::Reply(choices, largestBytes, flaws).packet();
}

QByteArray reply(quint64 seed, qsizetype largestBytes, Flaws flaws)
{
    Choices choices(seed);
    return reply(choices, largestBytes, flaws);
}

} // namespace generated
