#pragma once

#include "Record.h"

namespace amf {

/// Reads a list of records straight into its field. A board brings thousands of rooms in one list, each
/// written out in full under one class; such a list keeps its records, and beside them only the members
/// that a record's fields would not give back (a server may send every id as an integer), and makes the
/// values of its items only for a later reference to them. Any other item makes the list keep the values
/// of all.
template <Record R>
class RecordList final : public Recall {
public:
    explicit RecordList(Reader& reader)
        : m_reader(reader)
    {}

    bool read(quint8 marker, std::optional<QList<R>>& field, Kept& kept)
    {
        if (marker != quint8(format::Marker::Object))
            return converted(kept, m_reader.readValue(marker), field);
        const quint32 header = m_reader.readU29();
        if (!(header & format::inlineObject))
            return converted(kept, m_reader.readReferable(marker, header), field);

        const Reader::Slot collection = m_reader.openSlot();
        const Reader::Class& type = m_reader.readObjectClass(header);
        if (!type.isExternalizable || type.traits->className != format::arrayCollection)
            return converted(kept, closed(collection, m_reader.readObject(type)), field);

        const quint8 contentMarker = m_reader.readMarker();
        if (contentMarker != quint8(format::Marker::Array)) {
            const Value content = m_reader.readValue(contentMarker);
            return converted(kept, closed(collection, Value::collection(content.items())), field);
        }
        const quint32 contentHeader = m_reader.readU29();
        if (!(contentHeader & format::inlineObject)) {
            const Value content = m_reader.readReferable(contentMarker, contentHeader);
            return converted(kept, closed(collection, Value::collection(content.items())), field);
        }

        const Reader::Slot array = m_reader.openSlot();
        if (QString firstName = m_reader.readString(); !firstName.isEmpty()) {
            const Value content = closed(array, m_reader.readArray(contentHeader >> 1, std::move(firstName)));
            return converted(kept, closed(collection, Value::collection(content.items())), field);
        }
        readItems(contentHeader >> 1);
        field = m_records;
        if (!m_items) {
            m_reader.closeSlot(array, *this, arrayItem);
            m_reader.closeSlot(collection, *this, collectionItem);
            kept.items = m_plan;
            kept.ofItems = m_keptRecords;
            return m_plan != nullptr;
        }
        closed(array, Value::array(*m_items));
        kept.value = closed(collection, Value::collection(std::move(*m_items)));
        return true;
    }

    Value recall(qsizetype item) const override
    {
        if (item >= 0)
            return valueOf(item);
        List items;
        items.reserve(m_records.size());
        for (qsizetype record = 0; record < m_records.size(); ++record)
            items.push_back(valueOf(record));
        return item == arrayItem ? Value::array(std::move(items)) : Value::collection(std::move(items));
    }

private:
    static constexpr qsizetype arrayItem = -1;
    static constexpr qsizetype collectionItem = -2;
    // The fewest bytes of a record written out in full, which bounds what a list of them may claim.
    static constexpr qsizetype leastRecordBytes = 16;

    static bool converted(Kept& kept, Value value, std::optional<QList<R>>& field)
    {
        assign(field, value);
        kept.value = std::move(value);
        return true;
    }

    Value valueOf(qsizetype record) const
    {
        return typedValue(m_plan, m_records[record], keptOf(m_keptRecords.get(), record));
    }

    Value closed(const Reader::Slot& slot, Value value)
    {
        m_reader.closeSlot(slot, value);
        return value;
    }

    void readItems(quint32 count)
    {
        m_reader.expectValues(count);
        m_records.reserve(std::min<qsizetype>(count, m_reader.remaining() / leastRecordBytes));
        for (quint32 item = 0; item < count; ++item)
            readItem();
    }

    void readItem()
    {
        const quint8 marker = m_reader.readMarker();
        if (marker != quint8(format::Marker::Object))
            return addOther(m_reader.readValue(marker));
        const quint32 header = m_reader.readU29();
        if (!(header & format::inlineObject))
            return addOther(m_reader.readReferable(marker, header));

        const Reader::Slot slot = m_reader.openSlot();
        const Reader::Class& type = m_reader.readObjectClass(header);
        if (!type.plan || type.plan->kind != &RecordType<R>::instance())
            return addOther(closed(slot, m_reader.readObject(type)));

        m_kept.clear();
        readMembers(m_reader, *type.plan, m_records.emplaceBack(), m_kept);
        if (!m_plan)
            m_plan = type.plan;
        if (type.plan == m_plan && !m_items) {
            if (!m_kept.empty()) {
                if (!m_keptRecords)
                    m_keptRecords = std::make_shared<KeptRecords>();
                m_keptRecords->emplace_back(m_records.size() - 1, std::move(m_kept));
            }
            return m_reader.closeSlot(slot, *this, m_records.size() - 1);
        }
        keepItems(m_records.size() - 1);
        m_items->push_back(closed(slot, typedValue(type.plan, m_records.back(), std::move(m_kept))));
    }

    void addOther(Value item)
    {
        keepItems(m_records.size());
        if (auto record = toRecord<R>(item))
            m_records.append(std::move(*record));
        m_items->push_back(std::move(item));
    }

    /// From the first item that is not a plain record on, the list keeps the value of every item.
    void keepItems(qsizetype recordsBefore)
    {
        if (m_items)
            return;
        m_items.emplace();
        for (qsizetype record = 0; record < recordsBefore; ++record)
            m_items->push_back(valueOf(record));
    }

    Reader& m_reader;
    QList<R> m_records;
    std::shared_ptr<const Plan> m_plan; // of the first record
    KeptMembers m_kept;
    std::shared_ptr<KeptRecords> m_keptRecords; // of the records of the first record's plan
    std::optional<List> m_items;
};

template <Record R>
bool readMember(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept)
{
    auto list = std::make_unique<RecordList<R>>(reader);
    RecordList<R>& reading = *list;
    reader.keep(std::move(list));
    return reading.read(marker, field, kept);
}

} // namespace amf
