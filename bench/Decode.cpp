#include "Figures.h"

#include "business/RpcClassAliasManager.h"
#include "dto/RealTimeRoomStaPag.h"
#include "platform/amf/Packet.h"

#include <QFile>

namespace {

qsizetype roomsIn(const QByteArray& reply)
{
    const amf::Packet packet = amf::Packet::decode(reply).value();
    return amf::toRecord<RealTimeRoomStaPag>(packet.bodies.at(0).value["body"]).value().rtrs.value().size();
}

} // namespace

void measureDecode()
{
    RpcClassAliasManager::init();
    QFile capture(TEST_DATA "/captures/rooms-2000.reply.amf");
    const QByteArray reply = capture.open(QIODevice::ReadOnly) ? capture.readAll() : QByteArray();

    Samples samples;
    for (int run = 0; run < 301; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (roomsIn(reply) != 2000)
            throw std::runtime_error("rooms were lost");
        samples.push_back(milliseconds(timer)); // freeing it all again included
    }
    report("decode_2000_ms", median(samples));
}
