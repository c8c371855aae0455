/*
 * Plays the device and its keyring in one object, recording calls and letting a test set how the
 * keyring behaves. A keyring request takes effect at once, but its answer comes from the event
 * loop, so a test must handle events to receive it.
 */
#pragma once

#include "platform/device/Device.h"

#include <QTemporaryDir>
#include <QTimer>

/// A phone that remembers what it was asked to do.
class TestDevice : public Device, private SecretStore {
public:
    QString storageFolder() const override { return m_folder.filePath("storage"); }
    QString userFolder() const override { return m_folder.path(); }
    QString operatingSystem() const override { return system; }
    SecretStore& secretStore() override { return *this; }

    void playSound(const QString& asset) override { sounds.append(asset); }
    void openUrl(const QUrl& url) override { urls.append(url.toString(QUrl::FullyEncoded)); }
    void exit() override { hasExited = true; }

    QString system = "Android";
    bool hasKeyring = true;
    bool canRemove = true;
    Text secret;
    int removals = 0;
    QStringList sounds;
    QStringList urls;
    bool hasExited = false;

private:
    void read(std::function<void(const Text&)> answer) override
    {
        // The secret is captured now, so a later write or removal does not change this answer.
        // With m_lifetime as context, an answer still pending when the device is destroyed is
        // dropped.
        QTimer::singleShot(0, &m_lifetime, [answer, stored = secret] { answer(stored); });
    }
    void write(const QString& newSecret, std::function<void(bool)> answer) override
    {
        // Without a keyring the earlier secret stays and the answer is false.
        if (hasKeyring)
            secret = newSecret;
        QTimer::singleShot(0, &m_lifetime, [answer, stored = hasKeyring] { answer(stored); });
    }
    void remove(std::function<void(bool)> answer) override
    {
        // Attempts that fail count too.
        ++removals;
        if (canRemove)
            secret = {};
        QTimer::singleShot(0, &m_lifetime, [answer, removed = canRemove] { answer(removed); });
    }

    QTemporaryDir m_folder;
    QObject m_lifetime;
};
