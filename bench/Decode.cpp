/*
 * Times how long a captured board reply takes to decode, with the client's own decoder and with
 * the plain reader that serves as its floor. The cold figures come from new processes of this
 * program, whose two printed times freshDecodes reads back in the form measureFreshDecodes prints.
 * The warm ones come from this process, once both readers are shown to agree on each room.
 */
#include "Figures.h"
#include "PlainReader.h"

#include "business/RpcClassAliasManager.h"
#include "platform/amf/Packet.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace {

QList<RealTimeRoomSta> clientRooms(const QByteArray& reply)
{
    const amf::Packet packet = amf::Packet::decode(reply).value();
    return amf::toRecord<RealTimeRoomStaPag>(packet.bodies.at(0).value["body"]).value().rooms();
}

QList<RealTimeRoomSta> floorRooms(const QByteArray& reply)
{
    return readBoardFloor(reply).value().rooms();
}

/// Freeing it all again included.
template <typename Read>
double timed(Read read, const QByteArray& reply)
{
    QElapsedTimer timer;
    timer.start();
    // The list is a temporary that dies at the end of this condition, so its release falls before
    // the timer is read.
    if (read(reply).size() != 2000)
        throw std::runtime_error("rooms were lost");
    return milliseconds(timer);
}

void expectSameRooms(const QList<RealTimeRoomSta>& client, const QList<RealTimeRoomSta>& floor)
{
    if (client.size() != floor.size())
        throw std::runtime_error("the floor reads another number of rooms");
    for (qsizetype room = 0; room < client.size(); ++room) {
        if (!(amf::toValue(client[room]) == amf::toValue(floor[room])))
            throw std::runtime_error("the floor reads another room " + std::to_string(room));
    }
}

QByteArray boardReply()
{
    RpcClassAliasManager::init();
    QFile capture(TEST_DATA "/captures/rooms-2000.reply.amf");
    return capture.open(QIODevice::ReadOnly) ? capture.readAll() : QByteArray();
}

/// The first and the second decode of fresh processes, which an attendant meets at each start.
std::pair<Samples, Samples> freshDecodes()
{
    Samples first, second;
    for (int run = 0; run < 11; ++run) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {"fresh-decode"});
        if (!process.waitForFinished(60'000) || process.exitCode() != 0)
            throw std::runtime_error("a fresh decode failed");
        const QStringList times = QString(process.readAllStandardOutput()).split(' ');
        first.push_back(times.value(0).toDouble());
        second.push_back(times.value(1).toDouble());
    }
    return {first, second};
}

} // namespace

void measureFreshDecodes()
{
    const QByteArray reply = boardReply();
    // Held in a variable because the order in which printf's arguments are evaluated is
    // unspecified, and the first decode must come first.
    const double first = timed(clientRooms, reply);
    std::printf("%.4f %.4f\n", first, timed(clientRooms, reply));
}

void measureDecode()
{
    const auto [first, second] = freshDecodes();
    report("decode_2000_first_ms", first);
    report("decode_2000_second_ms", second);

    const QByteArray reply = boardReply();
    expectSameRooms(clientRooms(reply), floorRooms(reply));
    // In turns, so that both see the same moods of the machine.
    Samples client;
    Samples floor;
    // ratios pairs the two lists by index, so each turn must add one time to both. The median of
    // 301 runs is the one at index 150 once sorted.
    for (int run = 0; run < 301; ++run) {
        client.push_back(timed(clientRooms, reply));
        floor.push_back(timed(floorRooms, reply));
    }
    report("decode_2000_ms", client);
    report("decode_2000_vs_floor", ratios(client, floor));
}
