#pragma once

#include "SecretStore.h"

#include <QUrl>

/// What the application asks of the phone it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The application's own folder, for stores and logs.
    virtual QString storageFolder() const = 0;
    virtual QString userFolder() const = 0;
    /// Holds "iPhone" on an iPhone.
    virtual QString operatingSystem() const = 0;
    virtual SecretStore& secretStore() = 0;

    /// Plays a packaged sound once from its start, beside whatever is playing already.
    virtual void playSound(const QString& asset) = 0;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void exit() = 0;
};
