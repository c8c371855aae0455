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
    /// The member after its marker.
    Came read(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept)
    {
        Value value = reader.readValue(marker, *this);
        if (!m_closed) { // a list that was read before, or no list at all
            assign(field, value);
            kept.value = std::move(value);
            return Came::Kept;
        }
        field = m_records;
        kept.list = m_kept;
        return Came::Kept;
    }

    Value recallRecord(qsizetype record) const override { return recordOf(m_records, *m_kept, record); }

    Value recallList(ListForm form) const override { return listOf(m_records, *m_kept, form); }

private:
    void read(Reader& reader, quint32 count) override
    {
        for (m_itemsLeft = count; m_itemsLeft > 0; --m_itemsLeft, ++m_item) {
            if (std::optional<Value> other = reader.readItem(*this))
                addOther(std::move(*other));
        }
    }

    /// An item may be a byte, and a record is hundreds: the list makes room as records come, never beyond
    /// what the items left could be, or the bytes left could bring as objects of the class. At the first
    /// record it makes room for the rooms of a large hotel, once in a reading, within the reader's own room.
    /// From then on it makes as much room as its records have paid for: each weighs twice what it takes and
    /// the heap may hold twice the weight, and the reader's room while the list holds it, for the old room
    /// and the new one together. A board of 20,000 rooms thus moves its first 4,096 rooms once.
    void makeRoom(Reader& reader, const Plan& plan)
    {
        if (m_records.size() < m_records.capacity())
            return;
        const qsizetype leastBytes = 2 + qsizetype(plan.members.size()); // a marker, a header, and one each
        const qsizetype most = std::min(qsizetype(m_itemsLeft), reader.remaining() / leastBytes + 1);
        constexpr qsizetype firstRoom = 4096;
        if (m_records.isEmpty() && most > 1 && reader.takeFirstRoom()) {
            m_holdsFirstRoom = true;
            return m_records.reserve(
                std::min({most, firstRoom, Reader::firstRoomBytes / qsizetype(sizeof(R))}));
        }
        const qsizetype allowed = Reader::peakFactor * m_records.size() * plan.recordBytes
                                  + (m_holdsFirstRoom ? Reader::firstRoomBytes : 0);
        const qsizetype more = std::clamp(
            allowed / qsizetype(sizeof(R)) - m_records.capacity() - m_records.size(), qsizetype(1), most);
        // Not reserve, which would copy every record.
        QList<R> larger;
        larger.reserve(m_records.size() + more);
        for (R& record : m_records)
            larger.append(std::move(record));
        m_records.swap(larger);
        if (std::exchange(m_holdsFirstRoom, false))
            reader.releaseFirstRoom();
    }

    bool readRecord(Reader::Slot& slot, const std::shared_ptr<const Plan>& plan) override
    {
        if (plan->kind != &RecordType<R>::instance())
            return false;
        makeRoom(slot.reader(), *plan);
        Remains remains;
        readMembers(slot.reader(), *plan, m_records.emplaceBack(), remains);
        slot.weighAtLeast(plan->recordBytes);
        const qsizetype record = m_records.size() - 1;
        if (!m_kept->items)
            m_kept->items = plan;
        if (plan != m_kept->items) {
            const Value value = slot.close(typedValue(plan, m_records.back(), std::move(remains)));
            addOtherItem(value, true);
            return true;
        }
        if (!remains.isEmpty())
            m_kept->ofItems.emplace_back(record, std::move(remains));
        slot.close(*this, record);
        return true;
    }

    Value close(Reader::Slot& array, Reader::Slot* collection) override
    {
        m_kept->form = collection ? ListForm::Collection : ListForm::Array;
        m_records.squeeze();
        if (std::exchange(m_holdsFirstRoom, false))
            array.reader().releaseFirstRoom();
        array.close(*this, ListForm::Array);
        if (collection)
            collection->close(*this, ListForm::Collection);
        m_closed = true;
        return {};
    }

    /// An item that was read as a value, which becomes a record as well if it is one.
    void addOther(Value item)
    {
        std::optional<R> record = toRecord<R>(item);
        if (record)
            m_records.append(std::move(*record));
        addOtherItem(std::move(item), record.has_value());
    }

    /// Room for all the items left is made at the first, which the values of the items have paid for: an
    /// item kept here takes little more than a value, and a list of a room and a million nulls keeps a
    /// million of them. The room is kept as it is, since giving back what the records took would hold
    /// the old room beside a new one.
    void addOtherItem(Value item, bool isRecord)
    {
        if (m_kept->others.capacity() == 0)
            m_kept->others.reserve(m_itemsLeft);
        m_kept->others.push_back({quint32(m_item), isRecord, std::move(item)});
    }

    QList<R> m_records;
    std::shared_ptr<KeptList> m_kept = std::make_shared<KeptList>();
    quint32 m_itemsLeft = 0;
    quint32 m_item = 0; // the item being read
    bool m_closed = false;
    bool m_holdsFirstRoom = false;
};

template <Record R>
Came readMember(Reader& reader, quint8 marker, std::optional<QList<R>>& field, Kept& kept)
{
    return reader.keep<RecordList<R>>().read(reader, marker, field, kept);
}

} // namespace amf
