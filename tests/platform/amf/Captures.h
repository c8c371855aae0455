#pragma once

#include "platform/amf/Packet.h"

#include <QFile>

/// The bytes of a file that was captured between a client and an independent broker.
inline QByteArray captured(const QString& fileName)
{
    QFile file(TEST_DATA "/captures/" + fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no capture " + fileName.toStdString());
    return file.readAll();
}

inline amf::Value capturedRequest(const QString& name)
{
    return amf::Packet::decode(captured(name + ".request.amf")).value().bodies.at(0).value.items().at(0);
}

inline amf::Value capturedResult(const QString& name)
{
    return amf::Packet::decode(captured(name + ".reply.amf")).value().bodies.at(0).value["body"];
}
