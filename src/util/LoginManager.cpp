/*
 * Reads a remembered option line into the fields of a login, writes them back as such a line, and
 * keeps the password apart in the secret store. The store answers through callbacks, so
 * loadInfos() and keepPassword() take a new number from m_secretRequests, and an answer that
 * carries an older number changes nothing. A flag kept in the settings tells whether the store may
 * still hold a password, and without it no removal is asked for.
 */
#include "LoginManager.h"

#include "platform/amf/Numbers.h"

void LoginManager::setUsername(const Text& username)
{
    m_username = username.isEmpty() ? username : username.str().toUpper();
}

void LoginManager::setUrl(const Text& url)
{
    m_url = url.isEmpty() || url.str().endsWith('/') ? url : url.str() + '/';
}

void LoginManager::setSecretStore(SecretStore* store, KeptPasswordMark* settings)
{
    m_secretStore = store;
    m_settings = settings;
    // Read once here; from then on setMayHoldSecret() keeps the member and the settings in step.
    // Without settings it starts as false.
    m_mayHoldSecret = settings && settings->mayHoldPassword();
}

void LoginManager::loadInfos(const std::optional<QStringList>& args, bool invoked)
{
    isInvoked = invoked;
    isAuto = false;
    if (!args)
        return;

    // Cleared before the options are applied, since "-p=" may fill it again.
    m_storedPassword = {};
    // "-s=2" is split into the key "-s=" and the value "2".
    for (const QString& option : *args)
        applyOption(QStringView(option).left(3), option.mid(3).trimmed());
    // Taken after the loop, because "-u=" may have changed the name that storedPassword() compares
    // with.
    m_storedFor = m_username;
    if (!m_secretStore)
        return;
    if (keepSave != KEEP_USER_AND_PWD)
        return forgetSecret(++m_secretRequests); // one that an earlier run could not remove
    setMayHoldSecret(true);
    if (!m_storedPassword.isNone())
        return;

    m_secretStore->read([this, request = ++m_secretRequests](const Text& secret) {
        if (request != m_secretRequests)
            return;
        m_storedPassword = secret;
        // A password entered while the store was still answering is kept.
        if (password.isNone())
            password = secret;
        emit storedPasswordArrived();
    });
}

void LoginManager::applyOption(QStringView key, const QString& value)
{
    if (key == u"-h=")
        setUrl(value);
    else if (key == u"-i=")
        hotelCode = value;
    else if (key == u"-u=")
        setUsername(value);
    else if (key == u"-p=")
        password = m_storedPassword = value;
    else if (key == u"-c=")
        cashierCode = numbers::toInt(numbers::fromText(value));
    else if (key == u"-s=")
        keepSave = numbers::toInt(numbers::fromText(value));
    else if (key == u"-t=")
        isTrain = QStringList{"1", "T", "Y"}.contains(value.toUpper());
    isAuto = isAuto || key == u"-h=" || key == u"-i=" || key == u"-t=";
}

QString LoginManager::toString() const
{
    QStringList options;
    if (!m_url.isEmpty())
        options.append("-h=" + m_url.str());
    if (!hotelCode.isEmpty())
        options.append("-i=" + hotelCode.str());
    if (!m_username.isEmpty())
        options.append("-u=" + m_username.str());
    if (cashierCode != -1)
        options.append("-c=" + QString::number(cashierCode));
    options.append("-s=" + QString::number(keepSave));
    return options.join(' ');
}

void LoginManager::keepPassword()
{
    const int request = ++m_secretRequests;
    m_storedPassword = {};
    m_storedFor = m_username;
    if (!m_secretStore)
        return;
    if (keepSave != KEEP_USER_AND_PWD)
        return forgetSecret(request);

    setMayHoldSecret(true); // before the keyring has it, or a run that ends at once would not know
    // The password is copied into the callback, as the field may have changed by the time the
    // store answers.
    m_secretStore->write(password.str(), [this, request, secret = password](bool stored) {
        if (request != m_secretRequests)
            return;
        if (!stored)
            return forgetSecret(request); // or an earlier user's password would be offered for this account
        m_storedPassword = secret;
        emit storedPasswordArrived();
    });
}

void LoginManager::forgetSecret(int request)
{
    if (!m_mayHoldSecret)
        return;
    // A removal that failed is tried again at the next login, or at the next start.
    m_secretStore->remove([this, request](bool removed) {
        // After a later request the store may hold a new password, so an old removal must not
        // clear the mark.
        if (removed && request == m_secretRequests)
            setMayHoldSecret(false);
    });
}

void LoginManager::setMayHoldSecret(bool mayHold)
{
    // The exchange yields the old value, so the settings are written only on a change.
    if (std::exchange(m_mayHoldSecret, mayHold) != mayHold && m_settings)
        m_settings->setMayHoldPassword(mayHold);
}
