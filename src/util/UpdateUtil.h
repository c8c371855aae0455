#pragma once

#include "platform/amf/Text.h"
#include "platform/container/Dispatcher.h"
#include "platform/remoting/HttpClient.h"

class Device;

/// Asks a web server whether there is a newer version, and fetches its package. It reports through
/// `UpdateEvent`s; whatever is under way ends without a word when it is destroyed.
class UpdateUtil : public Dispatcher {
public:
    explicit UpdateUtil(const Device& device, QString url = {});

    /// A check that fails changes nothing that an earlier one has found.
    void checkVersion();
    /// False when no check has found a package to fetch. The saved package is only ever replaced by a whole
    /// one.
    bool download();

    /// Of the update descriptor.
    QString updateURL;
    /// Chooses the descriptor's second package address.
    bool airRuntimeInstalled = false;
    const QString apkFile;

    // What the last check found.
    QString curVersionNumber;
    QString curVersionLable;
    QString latestVersionNumber;
    QString latestVersionLabel;
    QString description;
    /// The page that an iPhone opens instead of downloading. Empty unless it is an http or https address.
    QUrl navigateURL;
    Text apkURL;
    bool available = false;

private:
    void readDescriptor(const HttpReply& reply);
    Text packageAddress(const QString& url) const;
    void reportProgress(qint64 received, qint64 total);
    void finishDownload(const HttpReply& reply);

    HttpClient m_http;
    HttpCall* m_download = nullptr;
    Timer m_silence;
};
