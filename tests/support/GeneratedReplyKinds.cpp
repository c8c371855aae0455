#include "GeneratedReply.h"

namespace generated::writer {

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

} // namespace generated::writer
