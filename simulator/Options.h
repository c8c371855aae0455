#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace sim {

/// The hotel that a server pretends to be.
struct Options {
    int rooms = 120;
    /// The old generation knows none of the operations that end in 2.
    bool newGeneration = true;
    QString clientType = "DAVREN";
    QString clientVersion;
    /// "kesp" or "razaduvu". The training context "kesp1" is always served too, from books of its own.
    QString context = "kesp";
    /// "building", "floor" or "roomNo"; empty lets the workstation see every room.
    QString scopeType;
    /// Comma-separated.
    QString scopeValue;
    QString hotelCode = "H001";
    QString hotelName = "湖畔酒店";
    /// 0 takes any free port.
    quint16 port = 0;
    /// The server's clock. The business date is its local day when the server starts.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    /// Off for a server that runs for days.
    bool keepJournal = true;
};

} // namespace sim
