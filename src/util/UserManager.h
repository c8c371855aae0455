/*
 * Gives static access to one shared login record: setters fill it, and readers decide where an
 * answer comes from. Readers of single fields go mainly through read(), which takes the field in a
 * formal login, the test identity's value before that, and an empty answer when a formal login
 * lacks the record. Setters that affect the rights are defined out of line because they also drop
 * the cached list of codes; the inline ones only store.
 */
#pragma once

#include "UserManagerContainer.h"

/// Who is logged in, where, and with which rights. Until the first token is set it answers from the build's
/// test identity. A reader whose record the login did not bring answers none, NaN or 0.
class UserManager {
public:
    using Bytes = std::optional<QByteArray>;

    // There is nothing to construct, as the state lives in the container behind instance().
    UserManager() = delete;

    // The reference can be written through. Whoever changes the token, login type or rights that
    // way must also reset authArray, as the setters do.
    static UserManagerContainer& instance();
    /// Forgets everything but the server's login time.
    static void clearUserManager();

    // Switches the readers from the test identity to the record, even if the value is none.
    // Records set earlier are kept and become visible to read() with this call.
    static void setToken(const Text& value);
    static void setApp(const std::optional<App>& app) { instance().app = app; }
    static void setWorkStation(const std::optional<WorkStation>& station)
    {
        instance().workStation = station;
    }
    // Replaces the whole record, including a cashier set before, so setCashier() has to come
    // afterwards.
    static void setUser(const std::optional<User>& user) { instance().user = user; }
    static void setHotelGroup(const std::optional<HotelGroup>& group) { instance().hotelGroup = group; }
    static void setHotel(const std::optional<Hotel>& hotel) { instance().hotel = hotel; }
    static void setRunTimeClient(const QDateTime& date) { instance().runTimeClient = date; }
    static void setLoginTimeClient(const QDateTime& date) { instance().loginTimeClient = date; }
    static void setLoginTimeAppServer(const QDateTime& date) { instance().loginTimeAppServer = date; }
    static void setBuildingStr(const Text& text) { instance().buildingStr = text; }
    // Also sets the group flag. Before a token is set that flag alone decides what getLoginType()
    // and getToken() answer.
    static void setLoginType(const Text& type);
    // Without a user there is nowhere to keep the number, and it is dropped silently.
    static void setCashier(int cashier);
    static void setAuthCodeString(const Text& codes);
    static void appendAuthCodeString(const QString& codes);

    static Text getToken();
    static Text getLoginType();
    // Before the first token this is the present time, so two calls may differ.
    static QDateTime getRunTimeClient() { return orNow(instance().runTimeClient); }
    static QDateTime getLoginTimeClient() { return orNow(instance().loginTimeClient); }
    static QDateTime getLoginTimeAppServer() { return orNow(instance().loginTimeAppServer); }
    static Text getBuildingStr() { return instance().isFormal ? instance().buildingStr : "*"; }

    // A formal login without this record gives NaN, which compares unequal even to itself; test it
    // with an isnan check, not with ==.
    static double getAppId() { return read(instance().app, &App::id, "appId"); }
    static Text getAppCode() { return read(instance().app, &App::code, "appCode"); }
    static Text getAppDescript() { return read(instance().app, &App::descript, "appDescript"); }

    static double getWorkStationId()
    {
        return read(instance().workStation, &WorkStation::id, "workStationId");
    }
    static Text getWorkStationCode()
    {
        return read(instance().workStation, &WorkStation::code, "workStationCode");
    }
    static Text getWorkStationDescript()
    {
        return read(instance().workStation, &WorkStation::descript, "workStationDescript");
    }
    static Text getWorkStationDescriptEn()
    {
        return read(instance().workStation, &WorkStation::descriptEn, "workStationDescriptEn");
    }
    static Text getWorkStationMac()
    {
        return read(instance().workStation, &WorkStation::mac, "workStationMac");
    }
    static Text getWorkStationComputerInfo()
    {
        return read(instance().workStation, &WorkStation::computerInfo, "workStationComputerInfo");
    }
    // Taken from the computer info, between "[" and "]"; none if there is no such info.
    static Text getWorkStationIp();
    // Returns the record as it is held, formal login or not, unlike getUser().
    static std::optional<WorkStation> getWorkStation() { return instance().workStation; }

    static double getUserId() { return read(instance().user, &User::id, "userId"); }
    static Text getUserCode() { return read(instance().user, &User::code, "userCode"); }
    static Text getUserName() { return read(instance().user, &User::name, "userName"); }
    static Text getUserNameEn() { return read(instance().user, &User::nameEn, "userNameEn"); }
    // An int has no NaN, so a formal login without a user reads as cashier 0.
    static int getCashier() { return read(instance().user, &User::cashier, "cashier"); }
    // Does not look at the formal flag and has no test value: without a user it is none.
    static Text getUserPassword() { return instance().user ? instance().user->password : Text(); }
    // Hidden until the login is formal, even if setUser() has already been called.
    static std::optional<User> getUser() { return instance().isFormal ? instance().user : std::nullopt; }

    static double getHotelGroupId() { return read(instance().hotelGroup, &HotelGroup::id, "hotelGroupId"); }
    static Text getHotelGroupCode()
    {
        return read(instance().hotelGroup, &HotelGroup::code, "hotelGroupCode");
    }
    static Text getHotelGroupDescript()
    {
        return read(instance().hotelGroup, &HotelGroup::descript, "hotelGroupDescript");
    }
    static Text getHotelGroupDescriptEn()
    {
        return read(instance().hotelGroup, &HotelGroup::descriptEn, "hotelGroupDescriptEn");
    }
    static Text getHotelGroupDescriptShort()
    {
        return read(instance().hotelGroup, &HotelGroup::descriptShort, "hotelGroupDescriptShort");
    }
    static Bytes getHotelGroupLogo()
    {
        return read(instance().hotelGroup, &HotelGroup::logo, "hotelGroupLogo");
    }
    static Text getHotelGroupIsSingle()
    {
        return read(instance().hotelGroup, &HotelGroup::isSingle, "hotelGroupIsSingle");
    }

    static double getHotelId() { return read(instance().hotel, &Hotel::id, "hotelId"); }
    static Text getHotelCode() { return read(instance().hotel, &Hotel::code, "hotelCode"); }
    static Text getHotelDescript() { return read(instance().hotel, &Hotel::descript, "hotelDescript"); }
    static Text getHotelDescriptEn() { return read(instance().hotel, &Hotel::descriptEn, "hotelDescriptEn"); }
    static Text getHotelDescriptShort()
    {
        return read(instance().hotel, &Hotel::descriptShort, "hotelDescriptShort");
    }
    static Text getHotelDistrictCode()
    {
        return read(instance().hotel, &Hotel::districtCode, "hotelDistrictCode");
    }
    static Bytes getHotelLogo() { return read(instance().hotel, &Hotel::logo, "hotelLogo"); }

    static Text getAuthCodeString();
    // Refers to the cached list itself. A setter that resets the cache ends its life, so copy the
    // list to keep it longer.
    static const QStringList& getAuthCodeArray();
    // Upper and lower case count as the same, but the code must match a whole entry: "A1" is not
    // found in "A12".
    static bool hasAuthCodeString(const QString& code);
    /// "1" or "0" for each of the comma-separated codes, or one for all of them together.
    static QString checkAuth(const QString& authString, bool isAllCheck = false);
    // Only answers whether every code is held; with "A1,B2" and A1 alone it is false.
    static bool checkAuthAndAlert(const QString& authString) { return checkAuth(authString, true) == "1"; }

private:
    // Numbers come back as double and texts as text; any other kind, or a missing key, gives none.
    static amf::Value testValue(const char* key);
    // The held time counts only in a formal login; before that it is ignored, even if it was set.
    static QDateTime orNow(const QDateTime& held);

    template <typename R, typename T, typename Owner>
    static T read(const std::optional<R>& record, T Owner::*field, const char* testKey)
    {
        // A formal login without the record falls through to the empty answer and never to the
        // test identity, so test data cannot mix with a real login.
        if (instance().isFormal && record)
            return *record.*field;
        // Starts from the type's zero value, which is then assigned from the test value or from
        // none.
        T value{};
        amf::assign(value, instance().isFormal ? amf::Value() : testValue(testKey));
        // In a formal login this point is reached only when the record is missing. An id of 0
        // could pass for a real one, so doubles answer NaN.
        if constexpr (std::is_same_v<T, double>)
            return instance().isFormal ? numbers::NaN : value;
        return value;
    }
};
