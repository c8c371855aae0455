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
    struct Reading;
    static Reading read(QByteArrayView bytes, Reader::Records records);
    QByteArray encode() const;
};

/// A decode, sound or not, with what it allocated and weighed, and why it refused the bytes if it did.
struct Packet::Reading {
    std::optional<Packet> packet;
    Reader::Tally tally;
    std::string refusal;
};

} // namespace amf
