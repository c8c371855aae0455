/*
 * Serves a list of rooms to QML as tiles, with colours, icons and a selected flag. setRooms swaps
 * in other rooms and a colour scheme and empties the selection; after that toggle flips one row's
 * flag, and data answers the views from the stored rooms. The selection is kept as row numbers, so
 * it has a meaning only for the rooms last set. rowCount reports m_rowCount, which changes between
 * the begin and end calls that tell the views.
 */
#include "RoomTiles.h"

#include "RoomStatusIcon.h"

namespace {

struct SchemeColor {
    const char* name = "";
    Text RoomStaClass::*field = nullptr; // none for a room that is neither occupied nor vacant
};

// Pairs the name of a scheme field with a pointer to it, so that QML and getColor agree on the
// choice. An 'R' room gives inCleanRoomBottom when occupied and cleanBottom when vacant; when it
// is neither, the field stays null and getColor answers #00ff00.
SchemeColor schemeColorOf(const BoardRoom& room)
{
    const auto byOccupancy = [&room](SchemeColor occupied, SchemeColor vacant) {
        if (room.isOccupied())
            return occupied;
        return room.isVacant() ? vacant : SchemeColor();
    };
    if (room.roomSta == 'R')
        return byOccupancy({"inCleanRoomBottom", &RoomStaClass::inCleanRoomBottom},
                           {"cleanBottom", &RoomStaClass::cleanBottom});
    if (room.roomSta == 'D')
        return byOccupancy({"inDirtyBottom", &RoomStaClass::inDirtyBottom},
                           {"dirtyBottom", &RoomStaClass::dirtyBottom});
    // Unlike 'R' and 'D', this state asks about occupancy alone, so a room that is neither
    // occupied nor vacant takes selectBottom.
    if (room.roomSta == 'I' && room.isOccupied())
        return {"inSelectBottom", &RoomStaClass::inSelectBottom};
    if (room.roomSta == 'I')
        return {"selectBottom", &RoomStaClass::selectBottom};
    if (room.roomSta == 'O')
        return {"maintenanceBottom", &RoomStaClass::maintenanceBottom};
    if (room.roomSta == 'S')
        return {"lockBottom", &RoomStaClass::lockBottom};
    return {"selectTop", &RoomStaClass::selectTop};
}

/// A scheme writes a colour as a number; anything else is black.
QString colorName(const Text& number)
{
    constexpr double colors = 0x1000000;
    const double value = std::fmod(numbers::fromText(number.str()), colors);
    // The remainder keeps the number small enough for an int, and the mask brings a negative one
    // back into 24 bits. 255 is padded to #0000ff.
    return QString("#%1").arg(numbers::toInt(value) & 0xFFFFFF, 6, 16, QChar('0'));
}

} // namespace

void RoomTiles::setRooms(Rooms rooms, const std::optional<RoomStaClass>& scheme)
{
    // Not a reset, which would throw away the tiles in view and build them again.
    const int newCount = rooms.getLength();
    // Rows go while the old rooms are still stored, and come only once the new ones are, so a view
    // can't ask for a row without a room. From 10 rooms to 7, rows 7 to 9 are removed and 0 to 6
    // refreshed; from 7 to 10, 0 to 6 are refreshed and 7 to 9 inserted.
    if (newCount < m_rowCount) {
        beginRemoveRows({}, newCount, m_rowCount - 1);
        m_rowCount = newCount;
        endRemoveRows();
    }
    m_rooms = std::move(rooms);
    m_scheme = scheme;
    // Emptied before dataChanged, so that the views read the kept rows as unselected.
    m_selected.clear();
    if (m_rowCount > 0)
        emit dataChanged(index(0), index(m_rowCount - 1));
    if (newCount > m_rowCount) {
        beginInsertRows({}, m_rowCount, newCount - 1);
        m_rowCount = newCount;
        endInsertRows();
    }
    emit restarted();
}

void RoomTiles::toggle(int row)
{
    if (!hasIndex(row, 0))
        return;
    if (!m_selected.removeOne(row))
        m_selected.append(row);
    emit dataChanged(index(row), index(row), {Selected});
}

void RoomTiles::clearSelection()
{
    // Each pass removes the row it names, which ends the loop, and tells the views about that tile
    // alone.
    while (!m_selected.isEmpty())
        toggle(m_selected.last());
}

QStringList RoomTiles::selectedRoomNumbers() const
{
    QStringList numbers;
    for (const int row : m_selected)
        numbers.append(m_rooms.getItemAt(row).rmno.str());
    return numbers;
}

/// Empty without a scheme, when the theme's own colour serves.
QString RoomTiles::getColor(const BoardRoom& room) const
{
    const auto field = schemeColorOf(room).field;
    if (!field)
        return "#00ff00";
    return m_scheme ? colorName(*m_scheme.*field) : QString();
}

QVariant RoomTiles::data(const QModelIndex& index, int role) const
{
    if (!hasIndex(index.row(), 0))
        return {};
    const BoardRoom& room = m_rooms.getItemAt(index.row());
    switch (role) {
    case Rmno:
        return room.rmno.str();
    case Rmtype:
        return room.rmtype.str();
    case ColorField:
        return QString(schemeColorOf(room).name);
    case TileColor:
        return getColor(room);
    case CaptionColor:
        return m_scheme && !m_scheme->lLblColor.isEmpty() ? colorName(m_scheme->lLblColor) : "#ffffff";
    case Icons:
        return RoomStatusIcon::slotsOf(room);
    case Selected:
        return m_selected.contains(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> RoomTiles::roleNames() const
{
    return {{Rmno, "rmno"},
            {Rmtype, "rmtype"},
            {ColorField, "colorField"},
            {TileColor, "tileColor"},
            {CaptionColor, "captionColor"},
            {Icons, "icons"},
            {Selected, "isSelected"}};
}
