#pragma once

#include "platform/amf/Record.h"

struct BaseEntity {
    /// The record as the server reads it from a request header: numbers and flags in quotes, date-times as
    /// the wall-clock time of UTC+8, and no member for a byte array or for none.
    template <amf::Record R>
    static QString toJson(const R& record)
    {
        return toJson(amf::toValue(record));
    }

private:
    static QString toJson(const amf::Value& object);
};
