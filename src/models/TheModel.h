#pragma once

#include "BoardRoom.h"
#include "MessageItem.h"
#include "constant/LoginConstant.h"
#include "dto/RoomCheckQueryDto.h"
#include "dto/RoomStaQueryDto.h"
#include "entity/CodeArticle.h"
#include "entity/RealTimeRoomSta.h"
#include "entity/RoomStaClass.h"
#include "vo/ScreenVO.h"
#include "vo/SearchData.h"

#include <QMap>

/// One tab of the room board.
struct RoomFilter {
    QString code;
    /// The label, to which the board adds the count.
    QString descript;
    /// A floor's own name.
    QString descript2;
};

struct ContactCategory {
    QString label;
    QString event;
};

using ArticlesByCode = QMap<QString, QList<CodeArticle>>;

/// All that belongs to the loaded hotel, and must be gone before another is loaded.
struct HotelData {
    /// None until the hotel's rooms have arrived. Also the prefix of its keys in the settings store.
    Text hotelCode;
    /// Training has the same hotel code, but rooms and prices of its own.
    QString hotelContext;
    /// Code lists that were asked for and never answered.
    int unansweredLists = 0;

    std::optional<RoomStaClass> roomStaClass;
    QList<BoardRoom> rooms;
    QList<RoomFilter> roomFilter;
    QList<SearchData> searchVector;
    /// "building", "floor" or "roomNo"; empty when the workstation sees the whole hotel.
    Text workStationControlType;
    Text workStationControlStr;
    Text workStationDescript;

    Rows codeTransaction;
    QList<CodeArticle> articles;
    /// The charge codes that have articles: the tabs of the minibar.
    Rows articlesTaCodes;
    ArticlesByCode articlesList;
    std::optional<Rows> maintReasons;
    std::optional<Rows> deptMaintReasons;
    std::optional<Rows> lockReasons;
    std::optional<Rows> departments;
    std::optional<Rows> tmpReasons;
    Rows user_contacts;
    Rows room_contacts;
    Rows other_contacts;
    /// "T" when a repair order is proposed by default.
    Text isRepair = "F";

    QList<MessageItem> messageList;
    /// How many messages the last poll found. The chime plays when the next finds more.
    int messageCount = 0;
    /// Numbers the queries of the message list, the poll's and the messages tab's alike, in the order sent.
    quint64 messagesAsked = 0;
    quint64 messagesShown = 0;
    QString receiptMsgType = "1,1,1";
    double lastAsyncTime = 0;

    // What one screen leaves for the next.
    std::optional<RealTimeRoomSta> curRealTimeRoomSta;
    /// The folio of the current room; empty for none.
    Text mainMasterId;
    bool isRoomCheck = false;
    /// The message from which the room was opened; null for none.
    RoomCheckInfo curRoomCheckInfoDto;
    ContactCategory curContancts;
    QString room_info;
    /// The rooms picked on the board, each followed by a comma.
    QString roomStr;
    /// The minibar cart, and the folio that it was filled for.
    ArticlesByCode articlesListToPay;
    Text oldMaterId;
};

/// What the screens, commands and controllers share.
struct TheModel : HotelData {
    /// In kilobytes per second: a slower line is not worth another attempt to log in.
    static constexpr double defaultMinSpeed = 5;
    static constexpr auto requestTimeOutError = LoginConstant::LOGIN_CENTER_UNREACHABLE;

    Text hotelClientType;
    Text hotelClientVersion;
    ScreenVO curScreen;
    /// The back stack of screen ids.
    QStringList screenVector;

    void clearHotelData() { static_cast<HotelData&>(*this) = {}; }

    bool isNoMessageEdition() const;
    bool isMury() const { return hotelClientType == LoginConstant::CLIENT_TYPE_MURY; }
    QString currentRoomNo() const { return curRealTimeRoomSta ? curRealTimeRoomSta->rmno.str() : QString(); }
    /// The row of a charge code (of several, the last); null when there is none.
    Row getCodeTransaction(const Text& taCode) const;

    /// The filters for what this workstation may see.
    RoomStaQueryDto roomQuery() const;
    RoomCheckQueryDto messageQuery() const;
    /// Replaces the message list with the answer to the query of that number, unless one sent later has been
    /// taken already: slow answers overlap, and an older one would take a new message away.
    bool takeMessages(quint64 asked, const Rows& rows, MessageItem::Remark remark);
};
