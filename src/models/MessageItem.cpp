/*
 * Turns the server's message rows into entries for the messages tab, in the same order, each with
 * an icon, a line of text and the row it came from.
 */
#include "MessageItem.h"

#include "util/StringUtils.h"

#include <QHash>

QList<MessageItem> MessageItem::fromRows(const Rows& rows, Remark remark)
{
    static const QHash<QString, QString> icons{{"CI", "chafan_Texture"},
                                               {"CO", "baofan_Texture"},
                                               {"CO2", "baofan_Texture"},
                                               {"QR", "qroom_Texture"},
                                               {"MB", "rmMsg_Texture"}};
    QList<MessageItem> items;
    for (const RoomCheckInfo& row : rows) {
        const Text code = row["checkType"].toText();
        items.append({icons.value(code.str()), row["rmno"].toText(), code, splice(row, remark), row});
    }
    return items;
}

QString MessageItem::splice(const RoomCheckInfo& row, Remark remark)
{
    const Text checkType = row["checkType"].toText();
    const QString request = row["remarkAsk"].toString();
    // Room 301 with name A and request B under "CI" reads "报房:301-A-B"; both dashes are written
    // whatever the parts hold.
    if (checkType != "MB")
        return heading(checkType) + row["rmno"].toString() + '-' + row["allName"].toString() + '-' + request;

    // The limit applies to the request without its heading, after any trimming: 18 characters with
    // 4 blanks around them stay whole when trimmed, but are cut as 22 when taken as sent.
    constexpr int longest = 20;
    const QString text = remark == Remark::Trimmed ? util::StringUtils::trim(request) : request;
    return "消息:" + (text.size() > longest ? util::StringUtils::truncate(text, longest) : text);
}

QString MessageItem::heading(const Text& checkType)
{
    if (checkType == "CI")
        return "报房:";
    if (checkType == "CO" || checkType == "CO2")
        return "查房:";
    return checkType == "QR" ? "Q-room:" : "";
}
