#pragma once

#include <QStringList>

/// Several rooms as the server and the user are told of them.
struct RoomList {
    QStringList numbers;

    static RoomList fromText(const QString& roomStr) { return {roomStr.split(',', Qt::SkipEmptyParts)}; }

    /// For the server: each number followed by a comma.
    QString text() const { return numbers.isEmpty() ? QString() : numbers.join(',') + ','; }

    /// Asks whether to make them all of a kind, such as "脏房", and names the first five.
    QString question(const QString& kind) const
    {
        constexpr int named = 5;
        return QString("是否将所选%1间房间设置为%2?\n房号：%3")
            .arg(QString::number(numbers.size()), kind,
                 numbers.mid(0, named).join(',') + (numbers.size() > named ? "..." : ""));
    }
};
