#pragma once

#include "Device.h"
#include "KeychainSecretStore.h"

class SystemDevice : public QObject, public Device {
    Q_OBJECT

public:
    /// A storage folder other than the system's usual one also gets a secret of its own.
    explicit SystemDevice(const QString& storageFolder = {});

    QString storageFolder() const override { return m_storageFolder; }
    QString userFolder() const override;
    QString operatingSystem() const override;
    SecretStore& secretStore() override { return m_secretStore; }

    void playSound(const QString& asset) override;
    void openUrl(const QUrl& url) override;
    void exit() override;

signals:
    void soundEnded(bool playedToItsEnd);

private:
    QString m_storageFolder;
    KeychainSecretStore m_secretStore;
};
