#pragma once

#include <QString>

/// What this build says about itself.
struct AppDescriptor {
    QString versionNumber;
    QString versionLabel;
    QString description;

    /// Starts out with the settings of the build.
    static AppDescriptor& current();
};
