#pragma once

#include "platform/container/Singleton.h"
#include "platform/device/SecretStore.h"

#include <QObject>

/// Where each run leaves to the next whether the keyring may still hold a password, so that one that a run
/// could not remove is removed at the next start.
class KeptPasswordMark {
public:
    virtual bool mayHoldPassword() const = 0;
    virtual void setMayHoldPassword(bool mayHold) = 0;

protected:
    ~KeptPasswordMark() = default;
};

/// The login that is being made or was remembered, and its one-line form for the settings store.
/// The password is never part of that line: it is remembered in the system's secret store or not at all.
class LoginManager : public QObject, public Singleton<LoginManager> {
    Q_OBJECT

public:
    static constexpr int KEEP_NOTHING = 0;
    static constexpr int KEEP_USER_ONLY = 1;
    static constexpr int KEEP_USER_AND_PWD = 2;

    /// The keyring, and the settings that carry its mark from one run to the next.
    void setSecretStore(SecretStore* store, KeptPasswordMark* settings);

    /// Reads options such as "-u=HK1", then asks the secret store for the password if one is to be kept, or
    /// removes one that may still be there if none is.
    void loadInfos(const std::optional<QStringList>& args, bool isInvoked);
    QString toString() const;
    /// Stores the password when the user asked for that, and removes the stored one otherwise.
    void keepPassword();
    /// The only password that may be filled in: never one that was merely typed, nor another account's.
    Text storedPassword() const { return m_username == m_storedFor ? m_storedPassword : Text(); }

    const Text& username() const { return m_username; }
    /// Accounts are upper case.
    void setUsername(const Text& username);
    const Text& url() const { return m_url; }
    /// Server lines end in "/".
    void setUrl(const Text& url);

    bool isAuto = false;
    bool isInvoked = false;
    bool isTrain = false;
    int keepSave = KEEP_NOTHING;
    Text password;
    int cashierCode = -1;
    Text hotelCode;

signals:
    void storedPasswordArrived();

private:
    void applyOption(QStringView key, const QString& value);
    void forgetSecret(int request);
    void setMayHoldSecret(bool mayHold);

    SecretStore* m_secretStore = nullptr;
    KeptPasswordMark* m_settings = nullptr;
    Text m_username;
    Text m_url;
    Text m_storedPassword;
    Text m_storedFor;
    int m_secretRequests = 0; // only the answer to the latest counts
    // Most people keep no password, and their logins and starts need not wake the keyring to remove none. The
    // settings carry it from one run to the next.
    bool m_mayHoldSecret = false;
};
