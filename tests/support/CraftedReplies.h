#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

/// Replies as a broken server or a tampered line could bring them: each made to any count of what it repeats,
/// up to the largest reply that the client takes in. Only Qt Core and the wire format go into them, so that
/// the reply fuzzer can start from them as well as the tests and the bench.
namespace crafted {

/// One kind of reply.
struct Shape {
    const char* name;
    /// The AMF3 bytes of one value, its reference tables starting empty.
    QByteArray (*value)(qsizetype count);
    /// The count at which the reply reaches the largest that the client accepts. The first call finds it from
    /// a few replies of about that size, which takes a while for the shapes that go through the writer.
    qsizetype largest() const;
};

const std::vector<Shape>& shapes();
/// The shape of that name; throws for none.
const Shape& shape(const char* name);

/// A whole reply whose one body is the value, as a hostile server would answer a call.
QByteArray packetOf(const QByteArray& value);

/// The largest count whose reply is at most `bytes` long.
qsizetype countUpTo(QByteArray (*value)(qsizetype), qsizetype bytes);

/// The largest reply that the client takes in.
qsizetype largestReply();

/// Writes each shape as a whole reply at a few counts, none of more than 4 MB, into the folder, which it
/// makes if need be: for a fuzzer to start from. False unless every file was written.
bool writeSeeds(const QString& folder);

} // namespace crafted
