#include "vo/SearchData.h"
#include "support/Printers.h"

TEST(SearchData, IsFoundAndShownByTheNumberOfWhatItIs)
{
    SearchData entry{.contactsName = "王芳", .contactsPhone = "8001", .roomNo = "305", .roomType = "DK"};
    EXPECT_TRUE(entry.searchKey().isNone());
    EXPECT_TRUE(entry.name().isNone());

    entry.isRoom = true;
    EXPECT_EQ(entry.searchKey(), "305");
    EXPECT_EQ(entry.name(), "305 DK");

    // A contact that also names a room is called, not opened.
    for (bool SearchData::*kind : {&SearchData::isServerContacts, &SearchData::isPhoneContacts}) {
        SearchData contact = entry;
        contact.*kind = true;
        EXPECT_EQ(contact.searchKey(), "8001");
        EXPECT_EQ(contact.name(), "8001 王芳");
    }
}
