#pragma once

#include "entity/RealTimeRoomSta.h"

/// The text of a state, a kind or a flag, which is nearly always one letter.
class Letter {
public:
    Letter() = default;
    explicit Letter(const Text& text)
        : m_letter(letterOf(text.str()))
    {}

    /// True for none and for the empty text.
    bool isEmpty() const { return m_letter == none; }
    /// Neither empty nor "F".
    bool isSet() const { return !isEmpty() && m_letter != u'F'; }
    bool operator==(char letter) const { return m_letter == char16_t(letter); }

private:
    static constexpr char16_t none = 0;
    static constexpr char16_t longer = 0xFFFF; // a noncharacter, which no state is written with

    static char16_t letterOf(const QString& text)
    {
        if (text.isEmpty())
            return none;
        const char16_t first = text.front().unicode();
        return text.size() == 1 && first != none ? first : longer;
    }

    char16_t m_letter = none;
};

/// A room as the board and the home search keep it from one load to the next: the texts that its tile shows
/// and its floor, and the letters that its tabs, colour and icons are read from. The board holds a tower's
/// rooms by the thousand, each for as long as the hotel is loaded, and a whole record weighs seven times as
/// much.
struct BoardRoom {
    BoardRoom() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a record is kept as this wherever the board takes it
    BoardRoom(const RealTimeRoomSta& room)
        : rmno(room.rmno)
        , rmtype(room.rmtype)
        , floor(room.floor)
        , roomSta(room.roomSta)
        , occSta(room.occSta)
        , reserType(room.reserType)
        , feature(room.feature)
        , isVip(room.isVip)
        , isMember(room.isMember)
        , isSecret(room.isSecret)
        , isMessage(room.isMessage)
        , isTmp(room.isTmp)
        , isFree(room.isFree)
        , isUnion(room.isUnion)
        , isForeign(room.isForeign)
        , isArr(room.isArr)
        , isDep(room.isDep)
        , isLive(room.isLive)
        , isExceedLimit(room.isExceedLimit)
    {}

    /// The rooms of a load, in the server's order.
    static QList<BoardRoom> listOf(const QList<RealTimeRoomSta>& records)
    {
        return {records.begin(), records.end()};
    }

    static bool isSet(Letter flag) { return flag.isSet(); }
    bool isOccupied() const { return occSta == 'O'; }
    bool isVacant() const { return occSta == 'V'; }

    Text rmno;
    Text rmtype;
    Text floor;
    Letter roomSta;   // 'R' clean, 'D' dirty, 'I' inspected, 'O' out of order, 'S' locked
    Letter occSta;    // 'O' occupied, 'V' vacant
    Letter reserType; // 'G' group, 'D' and 'P' hourly stays
    Letter feature;   // '1' house use, '2' long stay
    Letter isVip;
    Letter isMember;
    Letter isSecret;
    Letter isMessage;
    Letter isTmp;
    Letter isFree;
    Letter isUnion;
    Letter isForeign;
    Letter isArr;
    Letter isDep;
    Letter isLive;
    Letter isExceedLimit;
};

Q_DECLARE_TYPEINFO(BoardRoom, Q_RELOCATABLE_TYPE);
