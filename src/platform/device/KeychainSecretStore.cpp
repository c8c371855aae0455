/*
 * Each operation makes a job for the same service and key, hands the caller's callback to its
 * finished signal and starts it. The outcome is read from the job's error code inside that signal.
 */
#include "KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

KeychainSecretStore::KeychainSecretStore(QString service, QString key)
    : m_service(std::move(service))
    , m_key(std::move(key))
{}

template <typename Job>
Job* KeychainSecretStore::makeJob()
{
    auto* job = new Job(m_service); // deletes itself when it has finished
    job->setKey(m_key);
    // Without a usable keychain the job fails, rather than keeping the secret in plain text.
    job->setInsecureFallback(false);
    return job;
}

void KeychainSecretStore::read(std::function<void(const Text&)> answer)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>();
    // With m_lifetime as context, the connection ends with the store, so a job that finishes later
    // calls no answer.
    QObject::connect(job, &QKeychain::Job::finished, &m_lifetime, [job, answer = std::move(answer)] {
        answer(job->error() == QKeychain::NoError ? Text(job->textData()) : Text());
    });
    job->start();
}

void KeychainSecretStore::write(const QString& secret, std::function<void(bool)> answer)
{
    auto* job = makeJob<QKeychain::WritePasswordJob>();
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, &m_lifetime,
                     [job, answer = std::move(answer)] { answer(job->error() == QKeychain::NoError); });
    job->start();
}

void KeychainSecretStore::remove(std::function<void(bool removed)> answer)
{
    auto* job = makeJob<QKeychain::DeletePasswordJob>();
    QObject::connect(job, &QKeychain::Job::finished, &m_lifetime, [job, answer = std::move(answer)] {
        // An entry that was not there counts as removed.
        answer(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
    });
    job->start();
}
