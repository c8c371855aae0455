/*
 * Pairs a contact's name with a phone number, both as Text.
 */
#pragma once

#include "platform/amf/Text.h"

struct ContactsVO {
    Text name;
    Text phone;
};
