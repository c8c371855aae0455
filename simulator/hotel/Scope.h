#pragma once

#include "platform/amf/Value.h"

namespace sim {

/// The rooms that a workstation asks about: a condition on the table `rooms r`, and its parameters.
struct Scope {
    explicit Scope(const amf::Value& query)
    {
        for (const auto& [member, column] : {std::pair{"building", "building"},
                                             {"floor", "floor"},
                                             {"rmtype", "rmtype"},
                                             {"rmnoStr", "rmno"}}) {
            if (const QString wanted = query[member].toString(); !wanted.isEmpty()) {
                condition += QString(" AND instr(?, ',' || r.%1 || ',')").arg(column);
                parameters.emplace_back(',' + wanted + ',');
            }
        }
    }

    QString condition = "TRUE";
    amf::List parameters;
};

} // namespace sim
