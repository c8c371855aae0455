#pragma once

#include "Record.h"

namespace amf {

/// Reads a list of records straight into its field. A board brings thousands of rooms in one list, each
/// written out in full under one class; such a list keeps its records, and beside them only what a record
/// holds beside its fields, and makes the values of its items only for a later reference to them. Any other
/// item makes the list keep the values of all.
template <Record R>
class RecordList final : public Reader::Items, public Recall {
public:
    /// The member after its marker.
    Came read(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept)
    {
        Value value = reader.readValue(marker, *this);
        if (!m_form) {
            assign(field, value);
            kept.value = std::move(value);
            return Came::Kept;
        }
        field = m_records;
        if (m_items) {
            kept.value = std::move(value);
        } else {
            kept.list = m_form;
            kept.items = m_plan;
            kept.ofItems = m_keptRecords;
        }
        return Came::Kept;
    }

    Value recallRecord(qsizetype record) const override
    {
        return typedValue(m_plan, m_records[record], remainsOf(m_keptRecords.get(), record));
    }

    Value recallList(ListForm form) const override
    {
        List items;
        items.reserve(m_records.size());
        for (qsizetype record = 0; record < m_records.size(); ++record)
            items.push_back(recallRecord(record));
        return listIn(form, std::move(items));
    }

private:
    void read(Reader& reader, quint32 count) override
    {
        for (m_itemsLeft = count; m_itemsLeft > 0; --m_itemsLeft) {
            if (std::optional<Value> other = reader.readItem(*this))
                addOther(reader, std::move(*other));
        }
    }

    /// An item may be a byte, and a record is hundreds: the list makes room as records come. At the first it
    /// makes room for the rooms of a large hotel; once those have come, for as many as the items left could
    /// be, never more than the bytes left could bring as objects of the class or the weight left could pay
    /// for. A hotel's board thus takes one move of its first rooms, and a reply of a few records among many
    /// small items never more room than that. The room that no record filled is given back when the list
    /// closes.
    void makeRoom(const Reader& reader, const Plan& plan)
    {
        if (m_records.size() < m_records.capacity())
            return;
        constexpr qint64 firstRoom = 4096;
        const qsizetype leastBytes = 2 + qsizetype(plan.members.size()); // a marker, a header, and one each
        const qint64 most = std::min(
            {qint64(m_itemsLeft), reader.remaining() / leastBytes + 1, reader.affordable(sizeof(R))});
        if (m_records.isEmpty())
            return m_records.reserve(std::min(most, firstRoom));
        // Not reserve, which would copy every record.
        QList<R> larger;
        larger.reserve(m_records.size() + most);
        for (R& record : m_records)
            larger.append(std::move(record));
        m_records.swap(larger);
    }

    bool readRecord(Reader::Slot& slot, const std::shared_ptr<const Plan>& plan) override
    {
        if (plan->kind != &RecordType<R>::instance())
            return false;
        m_remains = {};
        makeRoom(slot.reader(), *plan);
        readMembers(slot.reader(), *plan, m_records.emplaceBack(), m_remains);
        slot.weighAtLeast(sizeof(R));
        const qsizetype record = m_records.size() - 1;
        if (!m_plan)
            m_plan = plan;
        if (plan != m_plan || m_items) {
            keepItems(slot.reader(), record);
            slot.reader().weigh(typedBytes);
            m_items->push_back(slot.close(typedValue(plan, m_records.back(), std::move(m_remains))));
            return true;
        }
        if (!m_remains.isEmpty()) {
            if (!m_keptRecords)
                m_keptRecords = std::make_shared<KeptRecords>();
            m_keptRecords->emplace_back(record, std::move(m_remains));
        }
        slot.close(*this, record);
        return true;
    }

    /// None when the list keeps its records alone, and recalls their values for a later reference.
    Value close(Reader::Slot& array, Reader::Slot* collection) override
    {
        m_form = collection ? ListForm::Collection : ListForm::Array;
        m_records.squeeze();
        if (!m_items) {
            array.close(*this, ListForm::Array);
            if (collection)
                collection->close(*this, ListForm::Collection);
            return {};
        }
        const Value items = array.close(Value::array(std::exchange(*m_items, {})));
        return collection ? collection->close(Value::collectionOf(items)) : items;
    }

    /// An item that was read as a value, which becomes a record if it is one, and weighs as one.
    void addOther(Reader& reader, Value item)
    {
        keepItems(reader, m_records.size());
        if (auto record = toRecord<R>(item)) {
            reader.weigh(sizeof(R));
            m_records.append(std::move(*record));
        }
        m_items->push_back(std::move(item));
    }

    /// From the first item that is not a plain record on, the list keeps the value of every item, which for
    /// a record is a copy of it. The reader has weighed a value for each item.
    void keepItems(Reader& reader, qsizetype recordsBefore)
    {
        if (m_items)
            return;
        reader.weigh(recordsBefore * typedBytes);
        m_items.emplace();
        m_items->reserve(std::size_t(recordsBefore) + m_itemsLeft);
        for (qsizetype record = 0; record < recordsBefore; ++record)
            m_items->push_back(recallRecord(record));
    }

    /// What the value of a record costs beside the record: its copy, and what shares it.
    static constexpr qsizetype typedBytes = sizeof(TypedRecord<R>) + 2 * sizeof(void*);

    QList<R> m_records;
    std::shared_ptr<const Plan> m_plan; // of the first record
    Remains m_remains;
    std::shared_ptr<KeptRecords> m_keptRecords; // of the records of the first record's plan
    std::optional<List> m_items;
    std::optional<ListForm> m_form; // once the list was read into records
    quint32 m_itemsLeft = 0;
};

template <Record R>
Came readMember(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept)
{
    return reader.keep<RecordList<R>>().read(reader, marker, field, kept);
}

} // namespace amf
