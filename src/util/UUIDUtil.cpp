#include "UUIDUtil.h"

#include "platform/device/LocalStore.h"
#include "platform/remoting/Messages.h"

QString UUIDUtil::getUUID(const QString& storageFolder)
{
    const QString key = "comvelmorauuid";
    LocalStore store(storageFolder, "com.velmora.uuid");
    if (store.value(key).toString().isEmpty()) {
        // One id for the run, so that a device that cannot store it is still one workstation until it exits.
        static const QString newId = "IOS-" + messages::newUniqueId();
        store.setValue(key, newId);
    }
    return store.value(key).toString();
}
