#include "GeneratedReply.h"

namespace generated::writer {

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
    for (auto entries = 1 + namedCount(share); entries > 0; --entries) {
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

} // namespace generated::writer
