#pragma once

#include "Record.h"

namespace amf {

/// Reads a list of records straight into its field. A board brings thousands of rooms in one list, each
/// written out in full under one class; such a list keeps its records, and beside them only what a record
/// holds beside its fields and the items that are no such record, each in its place. It makes the values of
/// its items only for a later reference to them.
template <Record R>
class RecordList final : public Reader::Items, public Recall {
public:
    explicit RecordList(Reader& reader)
    {
        reader.charge(Reader::sharedAllocation(sizeof(KeptList)));
        m_kept = std::make_shared<KeptList>();
    }

    /// The member after its marker.
    Came read(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept)
    {
        Value value = reader.readValue(marker, *this);
        if (!m_closed) { // a list that was read before, or no list at all
            assign(field, value, reader);
            kept.value = std::move(value);
            return Came::Kept;
        }
        field = m_records;
        kept.list = m_kept;
        return Came::Kept;
    }

    Value recallRecord(Reader& reader, qsizetype record) const override
    {
        return recordOf(reader, m_records, *m_kept, record);
    }

    Value recallList(Reader& reader, ListForm form) const override
    {
        return listOf(reader, m_records, *m_kept, form);
    }

private:
    /// A board of a few thousand rooms is read without moving them.
    static constexpr qsizetype firstRoom = 4096;
    /// A larger board grows once: the rooms it outgrows are freed together at the next reload, and two
    /// steps' worth of them was enough for the heap to give its pages back and fault them in again each
    /// time, so that a room between 5,000 and 10,000 took five times what one took below.
    static constexpr qsizetype growth = 7;

    void read(Reader& reader, quint32 count) override
    {
        for (m_itemsLeft = count; m_itemsLeft > 0; --m_itemsLeft, ++m_item) {
            if (std::optional<Value> other = reader.readItem(*this))
                addOther(reader, std::move(*other));
        }
    }

    /// An item may be a byte, and a record is hundreds: the list makes room as records come, for up to
    /// `growth` times as many again as it holds, never beyond the items left. At the first record it makes
    /// room for the rooms of a large hotel, or for as many records as the bytes left could bring as objects
    /// of `leastBytes`.
    void makeRoom(Reader& reader, qsizetype leastBytes)
    {
        if (m_records.size() < m_records.capacity())
            return;
        const qsizetype itemsLeft = m_itemsLeft;
        const qsizetype room = m_records.isEmpty()
                                   ? std::min({itemsLeft, reader.remaining() / leastBytes + 1, firstRoom})
                                   : m_records.size() + std::min(growth * m_records.size(), itemsLeft);
        // Not reserve, which would copy every record.
        QList<R> larger;
        reader.reserve(larger, room);
        for (R& record : m_records)
            larger.append(std::move(record));
        m_records.swap(larger);
        reader.refund(Reader::roomOf(larger)); // the old room, which goes now
    }

    bool readRecord(Reader::Slot& slot, const std::shared_ptr<const Plan>& plan) override
    {
        if (plan->kind != &RecordType<R>::instance())
            return false;
        Reader& reader = slot.reader();
        makeRoom(reader, 2 + qsizetype(plan->members.size())); // a marker, a header, and a byte a member
        slot.excludeSoFar();
        Remains remains;
        readMembers(reader, *plan, newRecord(m_records.emplaceBack(), reader), remains);
        const qsizetype record = m_records.size() - 1;
        if (!m_kept->items)
            m_kept->items = plan;
        if (plan != m_kept->items) {
            const Value value = slot.close(typedValue(reader, plan, m_records.back(), remains));
            addOtherItem(reader, value, true);
            return true;
        }
        if (!remains.isEmpty())
            reader.append(m_kept->ofItems, std::pair(record, std::move(remains)));
        slot.close(*this, record);
        return true;
    }

    Value close(Reader::Slot& array, Reader::Slot* collection) override
    {
        Reader& reader = array.reader();
        m_kept->form = collection ? ListForm::Collection : ListForm::Array;
        if (m_records.size() < m_records.capacity()) {
            const qsizetype freed = Reader::roomOf(m_records);
            reader.charge(Reader::roomAllocation<QList<R>>(m_records.size()));
            m_records.squeeze();
            reader.refund(freed);
        }
        array.close(*this, ListForm::Array);
        if (collection)
            collection->close(*this, ListForm::Collection);
        m_closed = true;
        return {};
    }

    /// An item that was read as a value, which becomes a record as well if it is one.
    void addOther(Reader& reader, Value item)
    {
        std::optional<R> record = toRecord<R>(item, reader);
        if (record) {
            makeRoom(reader, 2); // a reference to a record
            m_records.append(std::move(*record));
        }
        addOtherItem(reader, std::move(item), record.has_value());
    }

    /// Room for all the items left is made at the first: each takes a byte or more, and a list of a room
    /// and a million nulls keeps a million of them.
    void addOtherItem(Reader& reader, Value item, bool isRecord)
    {
        if (m_kept->others.capacity() == 0)
            reader.reserve(m_kept->others, m_itemsLeft);
        m_kept->others.push_back({quint32(m_item), isRecord, std::move(item)});
    }

    QList<R> m_records;
    std::shared_ptr<KeptList> m_kept;
    quint32 m_itemsLeft = 0;
    quint32 m_item = 0; // the item being read
    bool m_closed = false;
};

template <Record R>
Came readMember(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept)
{
    return reader.keep<RecordList<R>>(reader).read(reader, marker, field, kept);
}

} // namespace amf
