#include "ShareObjectController.h"

#include "models/TheModel.h"
#include "platform/container/ViewManager.h"
#include "util/EncodeAndDecode.h"
#include "util/LoginManager.h"
#include "util/RegistrationCode.h"
#include "util/ServerUrlUtil.h"
#include "utils/StringUtils.h"

#include <QJsonArray>

namespace {

QJsonValue toJson(const Text& text)
{
    return text.isNone() ? QJsonValue() : text.str();
}

Text toText(const QJsonValue& json)
{
    return json.isString() ? json.toString() : Text();
}

QJsonObject toJson(const RegisterHotel& hotel)
{
    return {{"code", toJson(hotel.code)},         {"descript", toJson(hotel.descript)},
            {"province", toJson(hotel.province)}, {"city", toJson(hotel.city)},
            {"url", toJson(hotel.url)},           {"kespContext", toJson(hotel.kespContext)}};
}

RegisterHotel toHotel(const QJsonValue& json)
{
    return {toText(json["code"]), toText(json["descript"]), toText(json["province"]),
            toText(json["city"]), toText(json["url"]),      toText(json["kespContext"])};
}

QJsonObject toJson(const SearchData& entry)
{
    return {{"isPhoneContacts", entry.isPhoneContacts},
            {"isServerContacts", entry.isServerContacts},
            {"contactsName", toJson(entry.contactsName)},
            {"contactsPhone", toJson(entry.contactsPhone)},
            {"isRoom", entry.isRoom},
            {"roomNo", toJson(entry.roomNo)},
            {"roomType", toJson(entry.roomType)}};
}

SearchData toSearchData(const QJsonValue& json)
{
    return {.isPhoneContacts = json["isPhoneContacts"].toBool(),
            .isServerContacts = json["isServerContacts"].toBool(),
            .isRoom = json["isRoom"].toBool(),
            .contactsName = toText(json["contactsName"]),
            .contactsPhone = toText(json["contactsPhone"]),
            .roomNo = toText(json["roomNo"]),
            .roomType = toText(json["roomType"])};
}

template <typename T>
QJsonArray toJson(const QList<T>& items)
{
    QJsonArray array;
    for (const T& item : items)
        array.append(toJson(item));
    return array;
}

template <typename T>
QList<T> toList(const QJsonValue& array, T (*convert)(const QJsonValue&))
{
    QList<T> items;
    for (const QJsonValueRef item : array.toArray())
        items.append(convert(item));
    return items;
}

} // namespace

ShareObjectController::ShareObjectController(const QString& storageFolder, const TheModel& theModel)
    : so(storageFolder, "mury_m_room")
    , theModel(theModel)
{}

void ShareObjectController::postConstruct(ViewManager& viewManager) const
{
    if (const QString line = loginInfo(); utils::StringUtils::isNotEmpty(line))
        LoginManager::getInstance().loadInfos(line.split(' '), false);
    viewManager.setRootView("LoginView");
}

QString ShareObjectController::loginInfo() const
{
    return EncodeAndDecode::decode(so.value("loginInfo").toString());
}

void ShareObjectController::setLoginInfo(const QString& line)
{
    so.setValue("loginInfo", EncodeAndDecode::encode(line));
}

QList<RegisterHotel> ShareObjectController::getHotels() const
{
    return toList(so.value("hotellist"), toHotel);
}

std::optional<RegisterHotel> ShareObjectController::findHotel(const Text& code) const
{
    for (const RegisterHotel& hotel : getHotels()) {
        if (!code.isEmpty() && hotel.code == code)
            return hotel;
    }
    return std::nullopt;
}

std::optional<QList<RegisterHotel>> ShareObjectController::registerHotel(const QStringList& array)
{
    const QList<RegisterHotel> before = getHotels();
    if (array.size() != RegistrationCode::fieldCount)
        return before;

    RegisterHotel hotel{array[0], array[1], array[2], array[3], array[4]};
    const bool hasOwnContext = array[4].contains(ServerUrlUtil::RAZADUVU);
    if (hasOwnContext) {
        hotel.kespContext = ServerUrlUtil::RAZADUVU;
        hotel.url = utils::StringUtils::beforeFirst(array[4], ServerUrlUtil::RAZADUVU);
    }
    QList<RegisterHotel> hotels = before;
    hotels.removeIf([&hotel](const RegisterHotel& old) { return old.code == hotel.code; });
    hotels.prepend(hotel);
    if (!so.setValue("hotellist", toJson(hotels))) {
        so.setValue("hotellist", toJson(before));
        return std::nullopt;
    }
    if (hasOwnContext)
        ServerUrlUtil::kespContext = ServerUrlUtil::RAZADUVU;
    // A hotel that gave up a line would otherwise log in over it until somebody tapped the hotel.
    if (const QString fastest = getHotelFastUrl(hotel.code);
        !fastest.isEmpty() && !ServerUrlUtil::lines(hotel.url.str()).contains(fastest))
        setHotelFastUrl(hotel.code, "");
    return hotels;
}

int ShareObjectController::dispalySearchHistoryCount() const
{
    return numbers::toInt(positive("_displaySearchHistoryCount", 10));
}

QList<SearchData> ShareObjectController::getSearchHistory() const
{
    return toList(so.value(key("searchHistory")), toSearchData).mid(0, dispalySearchHistoryCount());
}

void ShareObjectController::setSearchHistory(const SearchData& data)
{
    QList<SearchData> history = toList(so.value(key("searchHistory")), toSearchData);
    history.removeAll(data);
    history.prepend(data);
    so.setValue(key("searchHistory"), toJson(history));
}

QString ShareObjectController::key(const char* option) const
{
    return theModel.hotelCode.str() + option;
}

double ShareObjectController::positive(const char* option, double byDefault) const
{
    const double stored = so.value(key(option)).toDouble();
    return stored > 0 ? stored : byDefault;
}

bool ShareObjectController::flag(const Flag& flag)
{
    if (so.value(key(flag.key)).isUndefined())
        setFlag(flag, flag.byDefault);
    return isOn(key(flag.key), flag.word);
}

bool ShareObjectController::isOn(const QString& storedKey, const char* word) const
{
    return so.value(storedKey).toString() == QString(word) + '1';
}

void ShareObjectController::setOn(const QString& storedKey, const char* word, bool on)
{
    so.setValue(storedKey, QString(word) + (on ? '1' : '0'));
}
