#include "RoomTexts.h"

#include "util/DateUtils.h"
#include "util/StringUtils.h"

namespace {

bool isGiven(const amf::Value& value)
{
    return util::StringUtils::isNotEmpty(value.toText());
}

/// The server writes "0" for a company, a group or a flag that a guest does not have.
bool isSet(const amf::Value& value)
{
    return isGiven(value) && value.toString() != "0";
}

/// An amount may come as a text such as "288.50", or masked.
QString amount(const amf::Value& value)
{
    if (const double number = value.toNumber(); !std::isnan(number))
        return numbers::toText(number);
    return value.kind() == amf::Value::Kind::Text ? value.toString() : QString();
}

QString typeAndSex(const Row& guest)
{
    const QString type = "类型:" + guest["type"].toString();
    if (!isGiven(guest["sex"]))
        return type;
    return type + "\t\t性别:" + (guest["sex"].toString() == "1" ? "男性" : "女性");
}

QString guestText(const Row& guest)
{
    QStringList lines{"姓名:" + guest["name"].toString()};
    if (isGiven(guest["idNo"]))
        lines << "证件号码:" + guest["idNo"].toString();
    lines << typeAndSex(guest);
    lines << "到达日期:" + DateUtils::format(guest["arr"]);
    lines << "离店日期:" + DateUtils::format(guest["dep"]);

    if (isSet(guest["companyId"]))
        lines << "公司:" + guest["companyId"].toString();
    else if (isSet(guest["agentId"]))
        lines << "旅行社:" + guest["agentId"].toString();
    else if (isSet(guest["sourceId"]))
        lines << "订房中心:" + guest["sourceId"].toString();
    if (isSet(guest["grpName"]))
        lines << "团队:" + guest["grpName"].toString();

    lines << "VIP:" + guest["vip"].toString() + "  保密:" + (isSet(guest["secret"]) ? "是" : "否");
    lines << "房价:" + amount(guest["realRate"]) + "  信用:" + amount(guest["creitAccount"]);
    lines << "余额:" + amount(guest["blance"]);
    lines << "联房:" + guest["linkRoom"].toString();
    lines << "备注:" + guest["remark"].toString();
    return lines.join('\n') + '\n';
}

QString periodText(const Row& period)
{
    return QString("%1\n开始时间:%2\n结束时间:%3\n原因:%4\n备注:%5")
        .arg(period["sta"].toString(), DateUtils::formatDate(period["arr"]),
             DateUtils::formatDate(period["dep"]), period["reason"].toString(), period["remark"].toString());
}

} // namespace

QString roomTexts::getGuestInfoStaInI(const RoomToopTip& tip)
{
    QString text;
    for (const Row& guest : tip.lrif) {
        if (guest["sta"] == "I")
            text += guestText(guest);
    }
    if (text.isEmpty())
        text = "该房间目前无人在住";

    QStringList periods;
    for (const Row& period : tip.lrid)
        periods << '\n' + periodText(period);
    return text + periods.join('\n');
}

QString roomTexts::getRoomCheckInfo(const RoomCheckInfo& row)
{
    if (row.isNull())
        return {};
    const QString request = row["remarkAsk"].toString();
    const QString created = DateUtils::format(row["createDatetime"], "YYYY-MM-DD JJ:NN");
    if (row["checkType"] == "MB")
        return QString("消息内容:\n\n%1\n\n发送人:%2\n发送时间:%3")
            .arg(request, row["createUser"].toString(), created);

    const QString heading = MessageItem::heading(row["checkType"].toText());
    return (heading.isEmpty() ? heading : heading + '\n')
           + QString("  账号:%1\n  房号:%2\n  姓名:%3\n  备注:%4\n  创建时间:%5")
                 .arg(row["accnt"].toString(), row["rmno"].toString(), row["allName"].toString(), request,
                      created);
}
