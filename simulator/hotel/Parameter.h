#pragma once

#include "platform/amf/Value.h"

namespace sim {

/// What an operation accepts in one place of its arguments.
struct Parameter {
    amf::Value::Kind kind;
    /// The class of a record, or of a collection's items. A collection without one holds texts.
    const char* className = nullptr;
    /// For the id of the hotel or its group: the only value that this server knows.
    int id = 0;

    /// Only a text or a date may be null.
    bool accepts(const amf::Value& argument) const;
    /// Faults when an accepted argument names another hotel, or holds a record that does not fit its class.
    void checkContent(const amf::Value& argument) const;
};

/// Faults when a record or message has a member that its class lacks, or one of the wrong kind.
void checkMembers(const amf::Value& record);

namespace takes {

inline constexpr Parameter text{amf::Value::Kind::Text};
inline constexpr Parameter number{amf::Value::Kind::Number};
inline constexpr Parameter integer{amf::Value::Kind::Integer};
inline constexpr Parameter flag{amf::Value::Kind::Flag};
inline constexpr Parameter date{amf::Value::Kind::Date};
inline constexpr Parameter array{amf::Value::Kind::Array};
inline constexpr Parameter texts{amf::Value::Kind::Collection};
extern const Parameter group;
extern const Parameter hotel;

constexpr Parameter record(const char* className)
{
    return {amf::Value::Kind::Object, className};
}

constexpr Parameter records(const char* className)
{
    return {amf::Value::Kind::Collection, className};
}

} // namespace takes

} // namespace sim
