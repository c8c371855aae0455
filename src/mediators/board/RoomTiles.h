#pragma once

#include "entity/RoomStaClass.h"
#include "models/BoardRoom.h"
#include "util/MyCollectionDataDescriptor.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The rooms of the board's current tab, and which of them are selected.
class RoomTiles : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the board")

public:
    using Rooms = MyCollectionDataDescriptor<BoardRoom>;

    /// Shows other rooms, none of them selected.
    void setRooms(Rooms rooms, const std::optional<RoomStaClass>& scheme);

    Q_INVOKABLE void toggle(int row);
    void clearSelection();
    /// In the order in which they were selected.
    QStringList selectedRoomNumbers() const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rowCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    /// The list is to start again at its top.
    void restarted();

private:
    enum Role { Rmno = Qt::UserRole, Rmtype, ColorField, TileColor, CaptionColor, Icons, Selected };

    QString getColor(const BoardRoom& room) const;

    Rooms m_rooms;
    int m_rowCount = 0; // lags behind the rooms only while the views are being told
    std::optional<RoomStaClass> m_scheme;
    QList<int> m_selected;
};
