#include "GeneratedReply.h"

namespace generated::writer {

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

} // namespace generated::writer
