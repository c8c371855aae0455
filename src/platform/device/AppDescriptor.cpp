#include "AppDescriptor.h"

#include "BuildSettings.h"

AppDescriptor& AppDescriptor::current()
{
    static AppDescriptor descriptor{build::versionNumber, build::versionLabel, build::description};
    return descriptor;
}
