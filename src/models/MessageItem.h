#pragma once

#include "platform/amf/Value.h"

/// One row of the server's message list.
using RoomCheckInfo = Row;

/// One entry of the messages tab.
struct MessageItem {
    /// Whether the text of a free message loses its surrounding blanks before it is cut.
    enum class Remark { AsSent, Trimmed };

    /// The name of a theme texture; empty for a kind of message that we do not know.
    QString icon;
    Text rmno;
    Text code;
    QString descript;
    RoomCheckInfo roomCheckInfoDto;

    static QList<MessageItem> fromRows(const Rows& rows, Remark remark);
    static QString splice(const RoomCheckInfo& row, Remark remark);

    /// "报房:", "查房:" or "Q-room:"; empty for any other kind.
    static QString heading(const Text& checkType);
};
