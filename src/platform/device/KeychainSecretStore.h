#pragma once

#include "SecretStore.h"

#include <QObject>

/// The keychain, keystore or keyring of the system. Where there is none, nothing is stored anywhere.
class KeychainSecretStore : public SecretStore {
public:
    KeychainSecretStore(QString service, QString key);

    void read(std::function<void(const Text&)> answer) override;
    void write(const QString& secret, std::function<void(bool stored)> answer) override;
    void remove(std::function<void(bool removed)> answer) override;

private:
    template <typename Job>
    Job* makeJob();

    QString m_service;
    QString m_key;
    QObject m_lifetime;
};
