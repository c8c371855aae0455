#include "GeneratedReply.h"

namespace generated::writer {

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
    for (auto pairs = namedCount(share); pairs > 0; --pairs) {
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

} // namespace generated::writer
