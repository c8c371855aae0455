#pragma once

#include "Books.h"
#include "Fault.h"
#include "Parameter.h"
#include "Session.h"
#include "simulator/Call.h"

namespace sim {

/// What an operation works with.
struct Request {
    Books& books;
    Session& session;
    /// Without the two ids that the new generation puts in front.
    const amf::List& arguments;
    /// In whose name changes are booked.
    QString user;
    QDateTime now;

    const amf::Value& operator[](std::size_t index) const { return arguments.at(index); }
    /// The record, marked as made by this user just now.
    amf::Value stamped(const amf::Value& record) const
    {
        return record.with("createUser", user).with("createDatetime", now);
    }
};

/// Whether the new generation also offers an operation under its name and a 2, with the two ids in front.
enum class Twin { No, Yes };

/// The rooms that a call of an operation changes the books about, each once, as its arguments name them and
/// as the books stand before it is booked.
using RoomsChanged = QStringList (*)(Books& books, const amf::List& arguments);

/// Changes nothing.
inline constexpr RoomsChanged readOnly = nullptr;

/// For a change about no room, such as a device's repair or a workstation.
inline QStringList noRoom(Books& /*books*/, const amf::List& /*arguments*/)
{
    return {};
}

struct Operation {
    const char* name;
    Twin twin;
    std::vector<Parameter> parameters;
    amf::Value (*run)(const Request&);
    /// The broker refuses a call of a read-only operation that changes the books all the same.
    RoomsChanged changes = readOnly;
    const char* destination = "ziruVerFacadeService";
    bool needsLogin = true;
};

using Operations = std::vector<Operation>;

Operations boardOperations();
Operations folioOperations();
Operations listOperations();
Operations loginOperations();
Operations messageOperations();
Operations roomStateOperations();

/// The operation that a call means. Faults unless its name and all its arguments fit one.
const Operation& findOperation(const Call& call, bool newGeneration);

/// The room that each record names, and the room of the folio that it names by its "accnt", if any.
QStringList roomsOfRecords(Books& books, const amf::List& records);

} // namespace sim
