#include "Parameter.h"

#include "DemoHotel.h"
#include "Fault.h"

#include <QHash>

#include <algorithm>

namespace sim {

using Kind = amf::Value::Kind;

constinit const Parameter takes::group{.kind = Kind::Number, .id = hotelGroupId};
constinit const Parameter takes::hotel{.kind = Kind::Number, .id = hotelId};

namespace {

/// The members of a class by kind, each list separated by blanks.
struct Shape {
    QString texts;
    QString dates;
    QString numbers;
    QString integers;
    QString unchecked;

    bool allows(const QString& member, Kind kind) const
    {
        const auto among = [&](const QString& names) {
            return (' ' + names + ' ').contains(' ' + member + ' ');
        };
        const auto fits = [&](const QString& names, Kind wanted) {
            return (kind == wanted || kind == Kind::Null) && among(names);
        };
        return fits(texts, Kind::Text) || fits(dates, Kind::Date) || fits(numbers, Kind::Number)
               || fits(integers, Kind::Integer) || among(unchecked);
    }
};

Shape entity(const QString& texts, const QString& dates, const QString& integers = {})
{
    return {"createUser modifyUser " + texts, "createDatetime modifyDatetime " + dates,
            "id hotelGroupId hotelId", integers};
}

Shape message(const QString& texts)
{
    return {.texts = "clientId destination messageId " + texts,
            .unchecked = "body headers operation timestamp timeToLive"};
}

const QHash<QString, Shape>& shapes()
{
    static const QHash<QString, Shape> byClass{
        {"flex.messaging.messages.CommandMessage", message("correlationId")},
        {"flex.messaging.messages.RemotingMessage", message("source")},
        {"com.velmora.dto.LoginAppDto",
         {"token mac computerName ip appType loginType loginTypeCode clientType",
          "loginTimeClient runTimeClient"}},
        {"com.velmora.dto.RoomStaQueryDto",
         {"filterDefine building floor rmtype feature startRoomNo rmnoStr orderBySql orderByColumn"}},
        {"com.velmora.dto.RoomCheckQueryDto", {"building floor rmtype rmnoStr checkType"}},
        {"com.velmora.entity.WorkStation",
         entity("code descript descriptEn principal phone appCodes appCodesMustRun loginUsers notifyUsers "
                "mac computerInfo feecode isHalt codeType groupCode isGroup",
                {}, "listOrder")},
        {"com.velmora.entity.Account",
         entity("accnt subaccnt number inumber moduCode taCode articleCode arrangeCode quantity charge "
                "chargeBase chargeDsc chargeSrv chargeTax chargeOth packageUse packageLimit packageRate pay "
                "balance cashier actFlag acceptBank market reason transFlag transAccnt transSubaccnt "
                "taDescript taDescriptEn taNo taRemark rmno grpAccnt rmpostMode closeFlag closeId splitFlag "
                "splitUser splitCashier mode1 pkgNumber cardId cardNo",
                "bizDate genDate splitDatetime")},
        {"com.velmora.entity.AccountArticle",
         entity("articleCode articleDescript quantity price charge remark taNo accnt rmno cashier moduCode "
                "chargeDsc chargeSrv",
                "bizDate genDate")},
        {"com.velmora.entity.RepairBase",
         entity("sta dept deptDescript rmno reason reasonDescript code remark reporter reUser repairer "
                "rremark material ruser inspector iremark iuser isUrgent clxCode cremark isRmstaChange "
                "isRoom phone",
                "reDatetime rdatetime idatetime sdatetime edatetime")},
        {"com.velmora.entity.RoomCheck",
         entity("checkType stationId rmno accnt sta remarkAsk remarkAnswer answerUser doneUser",
                "answerDatetime doneDatetime createDatetime2")},
    };
    return byClass;
}

} // namespace

void checkMembers(const amf::Value& record)
{
    const auto& [className, members] = record.traits();
    const Shape shape = shapes().value(className);
    for (const QString& member : members) {
        if (!shape.allows(member, record[member].kind()))
            throw Fault::encoding(QString("%1 has no member '%2' of that kind.").arg(className, member));
    }
}

bool Parameter::accepts(const amf::Value& argument) const
{
    if (argument.isNull())
        return kind == Kind::Text || kind == Kind::Date;
    if (argument.kind() != kind)
        return false;
    if (kind == Kind::Collection) {
        const Parameter item = className ? takes::record(className) : takes::text;
        return std::ranges::all_of(argument.items(), [&](const auto& value) { return item.accepts(value); });
    }
    return kind != Kind::Object || argument.traits().className == className;
}

void Parameter::checkContent(const amf::Value& argument) const
{
    if (id != 0 && argument.toNumber() != id)
        throw Fault{"酒店或集团不存在：" + argument.toString()};
    checkMembers(argument);
    std::ranges::for_each(argument.items(), checkMembers);
}

} // namespace sim
