#pragma once

#include "platform/amf/Text.h"

/// One entry of the home search: a room or a contact.
struct SearchData {
    // The flags together, so that the index of a large hotel wastes no padding on each of its rooms.
    bool isPhoneContacts = false;
    bool isServerContacts = false;
    bool isRoom = false;
    Text contactsName;
    Text contactsPhone;
    Text roomNo;
    Text roomType;

    bool isContact() const { return isPhoneContacts || isServerContacts; }

    Text searchKey() const
    {
        if (isContact())
            return contactsPhone;
        return isRoom ? roomNo : Text();
    }

    Text name() const
    {
        if (isContact())
            return contactsPhone.str() + ' ' + contactsName.str();
        return isRoom ? roomNo.str() + ' ' + roomType.str() : Text();
    }

    bool operator==(const SearchData&) const = default;
};
