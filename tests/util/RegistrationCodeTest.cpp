/*
 * Checks that a code splits at "|" into fields, empty ones included.
 */
#include "util/RegistrationCode.h"

#include "support/Printers.h"

TEST(RegistrationCode, IsBase64OfGb2312WhateverBlanksCameWithIt)
{
    const RegistrationCode code(" SDF8uv\r\n7Fz3x8urzW3XxhLGI=\n");
    EXPECT_TRUE(code.isReadable);
    EXPECT_THAT(code.fields, testing::ElementsAre("H1", "湖畔", "", "杭州", "a,b"));
}

TEST(RegistrationCode, IsUnreadableWithHalfACharacter)
{
    // \xba opens a two-byte character in GB2312, so a blank or the end of the text after it leaves
    // half a character.
    for (const QByteArray bytes : {"H1|\xba |||a", "H1||||\xba\xfe\xc5\n", "H1||||\xba"})
        EXPECT_FALSE(RegistrationCode(bytes.toBase64()).isReadable) << bytes.toHex().constData();
}
