#include "Operation.h"

#include <algorithm>

namespace sim {

namespace {

const Operations& allOperations()
{
    static const Operations all = [] {
        Operations joined;
        for (const Operations& group : {boardOperations(), folioOperations(), listOperations(),
                                        loginOperations(), messageOperations(), roomStateOperations()})
            joined.insert(joined.end(), group.begin(), group.end());
        return joined;
    }();
    return all;
}

} // namespace

const Operation& findOperation(const Call& call, bool newGeneration)
{
    const bool wantsTwin = call.operation != call.name;
    QString complaint = "Method '%1' not found.";
    for (const Operation& operation : allOperations()) {
        if (call.name != operation.name || call.destination != operation.destination)
            continue;
        if (wantsTwin && !(newGeneration && operation.twin == Twin::Yes))
            continue;

        std::vector<Parameter> parameters = operation.parameters;
        if (wantsTwin)
            parameters.insert(parameters.begin(), {takes::group, takes::hotel});
        if (std::ranges::equal(parameters, call.arguments, &Parameter::accepts)) {
            for (std::size_t i = 0; i < parameters.size(); ++i)
                parameters[i].checkContent(call.arguments[i]);
            return operation;
        }
        complaint = "The number or the kinds of the arguments do not fit method '%1'.";
    }
    throw Fault::unavailable(complaint.arg(call.operation));
}

QStringList roomsOfRecords(Books& books, const amf::List& records)
{
    QStringList rooms;
    for (const amf::Value& record : records) {
        rooms.append(record["rmno"].toString());
        if (!record["accnt"].isNull())
            rooms.append(first(books.run("SELECT rmno FROM folio WHERE id = ?", {record["accnt"]}))["rmno"]
                             .toString());
    }
    rooms.removeDuplicates();
    return rooms;
}

} // namespace sim
