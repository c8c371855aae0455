#include "Figures.h"
#include "PlainReader.h"

#include "business/RpcClassAliasManager.h"
#include "platform/amf/Packet.h"

#include <QFile>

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

} // namespace

void measureDecode()
{
    RpcClassAliasManager::init();
    QFile capture(TEST_DATA "/captures/rooms-2000.reply.amf");
    const QByteArray reply = capture.open(QIODevice::ReadOnly) ? capture.readAll() : QByteArray();

    report("decode_2000_first_ms", timed(clientRooms, reply));
    expectSameRooms(clientRooms(reply), floorRooms(reply));

    // In turns, so that both see the same moods of the machine.
    Samples client;
    Samples floor;
    for (int run = 0; run < 301; ++run) {
        client.push_back(timed(clientRooms, reply));
        floor.push_back(timed(floorRooms, reply));
    }
    report("decode_2000_ms", median(client));
    report("decode_2000_vs_floor", median(client) / median(floor));
}
