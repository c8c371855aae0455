#pragma once

#include <QStringView>

/// What the reader and the writer have to agree on.
namespace amf::format {

enum class Marker : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
};

/// The older encoding, of which a packet's envelope uses a few kinds.
enum class Amf0Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Null = 0x05,
    Undefined = 0x06,
    StrictArray = 0x0A,
    SwitchToAmf3 = 0x11,
};

// The low bits of an object's header.
inline constexpr quint32 inlineObject = 0b0001;
inline constexpr quint32 inlineTraits = 0b0010;
inline constexpr quint32 externalizable = 0b0100;
inline constexpr quint32 dynamic = 0b1000;

inline constexpr int smallestInteger = -(1 << 28);
inline constexpr int largestInteger = (1 << 28) - 1;

inline constexpr QStringView arrayCollection = u"flex.messaging.io.ArrayCollection";
inline constexpr QStringView objectProxy = u"flex.messaging.io.ObjectProxy";

} // namespace amf::format
