#pragma once

#include <QVariant>

struct Event {
    explicit Event(QString type, QVariant data = {})
        : type(std::move(type))
        , data(std::move(data))
    {}
    virtual ~Event() = default;

    QString type;
    QVariant data;
};
