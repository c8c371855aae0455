/*
 * Turns the bytes of a remoting packet into headers and bodies, and back again. One Reader goes
 * through the whole packet from front to back, so its tally covers the packet as a whole, and a
 * DecodeError on the way ends as a refusal in the Reading instead of reaching the caller. Writing
 * keeps the same order: version, counted headers, counted bodies.
 */
#include "Packet.h"

#include "Format.h"
#include "Reader.h"
#include "Writer.h"

namespace amf {

using format::Amf0Marker;

namespace {

constexpr quint16 version = 3;

Value readEntryValue(Reader& reader)
{
    // Read only to get past it: the value's own markers and counts tell where it ends.
    reader.readBigEndian<qint32>(); // the length, which brokers get wrong
    return reader.readEnvelopeValue();
}

void writeAmf0Value(Writer& writer, const Value& value)
{
    if (value.kind() == Value::Kind::Text) {
        writer.writeBigEndian(quint8(Amf0Marker::String));
        writer.writeShortText(value.toString());
    } else {
        writer.writeBigEndian(quint8(Amf0Marker::SwitchToAmf3));
        writer.writeValue(value);
    }
}

void writeEntryValue(Writer& packet, const Value& value)
{
    // The length stands before the value, so the value is written apart first. For the text "ab"
    // the entry is a marker, a two-byte size and two letters, which makes the length 5.
    Writer entry;
    if (value.kind() == Value::Kind::Array) {
        entry.writeBigEndian(quint8(Amf0Marker::StrictArray));
        entry.writeBigEndian(quint32(value.items().size()));
        for (const Value& item : value.items())
            writeAmf0Value(entry, item);
    } else {
        writeAmf0Value(entry, value);
    }
    packet.writeBigEndian(qint32(entry.bytes().size()));
    packet.writeRaw(entry.bytes());
}

} // namespace

std::optional<Packet> Packet::decode(QByteArrayView bytes, Reader::Records records)
{
    return read(bytes, records).packet;
}

Packet::Reading Packet::read(QByteArrayView bytes, Reader::Records records)
{
    Reader reader(bytes, records);
    Reading reading;
    try {
        if (reader.readBigEndian<quint16>() > version)
            throw DecodeError("unknown version");
        // Filled entry by entry, so a failure midway leaves half a packet, which the catch drops.
        Packet& packet = reading.packet.emplace();
        for (auto count = reader.readBigEndian<quint16>(); count > 0; --count) {
            reader.append(packet.headers, Header{reader.readShortText(), reader.readBigEndian<quint8>() != 0,
                                                 readEntryValue(reader)});
        }
        for (auto count = reader.readBigEndian<quint16>(); count > 0; --count)
            reader.append(packet.bodies,
                          Body{reader.readShortText(), reader.readShortText(), readEntryValue(reader)});
    } catch (const DecodeError& error) {
        reading.packet.reset();
        reading.refusal = error.what();
    }
    // Taken after the catch, so that a refused packet reports its cost too.
    reading.tally = reader.tally();
    return reading;
}

QByteArray Packet::encode() const
{
    Writer writer;
    writer.writeBigEndian(version);
    writer.writeBigEndian(quint16(headers.size()));
    for (const Header& header : headers) {
        writer.writeShortText(header.name);
        writer.writeBigEndian(quint8(header.required));
        writeEntryValue(writer, header.value);
    }
    writer.writeBigEndian(quint16(bodies.size()));
    for (const Body& body : bodies) {
        writer.writeShortText(body.target);
        writer.writeShortText(body.response);
        writeEntryValue(writer, body.value);
    }
    return writer.bytes();
}

} // namespace amf
