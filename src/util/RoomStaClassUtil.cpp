/*
 * Finds a filter code in a fixed table and answers with the scheme's name for it or, failing that,
 * the table's.
 */
#include "RoomStaClassUtil.h"

#include "StringUtils.h"

QString RoomStaClassUtil::getRoomStaIndexDes(const QString& index,
                                             const std::optional<RoomStaClass>& roomStaClass)
{
    static constexpr struct {
        const char* code;
        // Null for "all", which therefore gets its fixed name whatever the scheme holds.
        Text RoomStaClass::*ownName;
        const char* fixedName;
    } filters[]{
        {"all", nullptr, "所有"},
        {"inCleanRm", &RoomStaClass::inCleanName, "住净"},
        {"inDirtyRm", &RoomStaClass::inDirtyName, "住脏"},
        {"cleanRm", &RoomStaClass::cleanName, "空净"},
        {"dirtyRm", &RoomStaClass::dirtyName, "空脏"},
        {"ooRm", &RoomStaClass::maintenanceName, "维修"},
        {"osRm", &RoomStaClass::lockName, "锁定"},
        {"isRm", &RoomStaClass::selectName, "检查"},
    };
    for (const auto& [code, ownName, fixedName] : filters) {
        if (index != code)
            continue;
        // A missing scheme and a scheme with an empty name both end at the fixed name.
        const Text name = roomStaClass && ownName ? *roomStaClass.*ownName : Text();
        return util::StringUtils::isNotEmpty(name) ? name.str() : fixedName;
    }
    return "";
}
