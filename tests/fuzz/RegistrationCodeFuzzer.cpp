#include "Fuzzer.h"
#include "util/RegistrationCode.h"

namespace {

void read(const QString& typed)
{
    const RegistrationCode code(typed);
    if (!code.isReadable)
        return;
    const QString text = code.fields.join('|');
    require(text.isValidUtf16() && !text.contains(QChar::ReplacementCharacter),
            "a readable code has no garbled character");
}

} // namespace

void fuzz(const QByteArray& input)
{
    read(QString::fromUtf8(input));
    read(QString::fromLatin1(input.toBase64())); // or hardly any input would get past the Base64
}
