#include "AppMonitor.h"

#include "UUIDUtil.h"

void AppMonitor::start(const QString& storageFolder)
{
    ipAddress = "192.168.0.1";
    macAddress = UUIDUtil::getUUID(storageFolder);
}
