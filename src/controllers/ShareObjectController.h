#pragma once

#include "platform/device/LocalStore.h"
#include "util/LoginManager.h"
#include "vo/RegisterHotel.h"
#include "vo/SearchData.h"

struct TheModel;
class ViewManager;

/// The settings of this device. Every write goes through to its storage at once.
class ShareObjectController : public KeptPasswordMark {
public:
    ShareObjectController(const QString& storageFolder, const TheModel& theModel);

    /// Restores the remembered login and shows the login view.
    void postConstruct(ViewManager& viewManager) const;

    QString loginInfo() const;
    void setLoginInfo(const QString& line);

    /// Newest first.
    QList<RegisterHotel> getHotels() const;
    std::optional<RegisterHotel> findHotel(const Text& code) const;
    /// Adds the hotel of a registration code's five fields, and gives the list. None when it could not be
    /// stored.
    std::optional<QList<RegisterHotel>> registerHotel(const QStringList& array);
    QString getHotelFastUrl(const Text& hotel) const { return so.value(hotel.str() + "_fastUrl").toString(); }
    void setHotelFastUrl(const Text& hotel, const QString& url)
    {
        so.setValue(hotel.str() + "_fastUrl", url);
    }

    // The options of the loaded hotel.
    double cycleAsyncDate() const { return positive("_cycleAsyncDate", 10); }
    void setCycleAsyncDate(double value) { so.setValue(key("_cycleAsyncDate"), value); }
    double lastAsyncTime() const { return positive("_lastAsyncTime", 0); }
    void setLastAsyncTime(double value) { so.setValue(key("_lastAsyncTime"), value); }
    int dispalySearchHistoryCount() const;
    void setDispalySearchHistoryCount(int count) { so.setValue(key("_displaySearchHistoryCount"), count); }

    bool callTip() { return flag(CallTip); }
    void setCallTip(bool on) { setFlag(CallTip, on); }
    bool notificationRepeat() { return flag(NotificationRepeat); }
    void setNotificationRepeat(bool on) { setFlag(NotificationRepeat, on); }
    bool searchFromContacts() { return flag(SearchFromContacts); }
    void setSearchFromContacts(bool on) { setFlag(SearchFromContacts, on); }
    bool searchFromPhone() { return flag(SearchFromPhone); }
    void setSearchFromPhone(bool on) { setFlag(SearchFromPhone, on); }
    bool rmchkCo() { return flag(RmchkCo); }
    void setRmchkCo(bool on) { setFlag(RmchkCo, on); }
    bool rmchkCi() { return flag(RmchkCi); }
    void setRmchkCi(bool on) { setFlag(RmchkCi, on); }

    /// Newest first.
    QList<SearchData> getSearchHistory() const;
    void setSearchHistory(const SearchData& data);

    /// Of the whole device, for whichever account kept its password.
    bool mayHoldPassword() const override { return isOn("keptPassword", "keptPassword"); }
    void setMayHoldPassword(bool mayHold) override { setOn("keptPassword", "keptPassword", mayHold); }

    LocalStore so;

private:
    /// Stored as its word followed by "1" or "0".
    struct Flag {
        const char* key;
        const char* word;
        bool byDefault;
    };
    static constexpr Flag CallTip{"_tipBeforeCall", "tip", true};
    static constexpr Flag NotificationRepeat{"_notificationRepeat", "notificationRepeat", false};
    static constexpr Flag SearchFromContacts{"_searchFromContacts", "searchFromContacts", false};
    static constexpr Flag SearchFromPhone{"_searchFromPhone", "searchFromPhone", false};
    static constexpr Flag RmchkCo{"_rmchkCo", "rmchkCo", true};
    static constexpr Flag RmchkCi{"_rmchkCi", "rmchkCi", true};

    QString key(const char* option) const;
    double positive(const char* option, double byDefault) const;
    bool flag(const Flag& flag);
    void setFlag(const Flag& flag, bool on) { setOn(key(flag.key), flag.word, on); }
    bool isOn(const QString& storedKey, const char* word) const;
    void setOn(const QString& storedKey, const char* word, bool on);

    const TheModel& theModel;
};
