#pragma once

#include <QtGlobal>

/// The wire written by hand, for replies that the writer would never write.
namespace wire {

/// Appends a count or a header below 2^29: seven bits a byte with the high bit set on all but the last, and
/// eight in the fourth.
template <typename Bytes>
void appendU29(Bytes& bytes, quint32 number)
{
    if (number >= 1 << 21) {
        bytes.push_back(char(number >> 22 | 0x80));
        bytes.push_back(char((number >> 15 & 0x7F) | 0x80));
        bytes.push_back(char((number >> 8 & 0x7F) | 0x80));
        bytes.push_back(char(number & 0xFF));
        return;
    }
    if (number >= 1 << 14)
        bytes.push_back(char(number >> 14 | 0x80));
    if (number >= 1 << 7)
        bytes.push_back(char((number >> 7 & 0x7F) | 0x80));
    bytes.push_back(char(number & 0x7F));
}

} // namespace wire
