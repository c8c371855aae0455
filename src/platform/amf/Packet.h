#pragma once

#include "Reader.h"

namespace amf {

/// The content of one remoting POST or of its reply.
struct Packet {
    struct Header {
        QString name;
        bool required = false;
        Value value;
    };
    struct Body {
        QString target;
        QString response;
        /// A request holds an array of one message, a reply the message itself.
        Value value;
    };

    std::vector<Header> headers;
    std::vector<Body> bodies;

    /// None when the bytes are not a sound packet.
    static std::optional<Packet> decode(QByteArrayView bytes,
                                        Reader::Records records = Reader::Records::Typed);
    /// The same, telling what the reading weighed, in bytes, sound or not.
    static std::optional<Packet> decode(QByteArrayView bytes, Reader::Records records, qint64& bytesWeighed);
    QByteArray encode() const;
};

} // namespace amf
