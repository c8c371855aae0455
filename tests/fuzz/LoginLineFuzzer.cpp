#include "Fuzzer.h"
#include "util/EncodeAndDecode.h"
#include "util/LoginManager.h"

namespace {

/// The line that a fresh start would write after reading this one.
QString restored(const QString& line)
{
    LoginManager& login = LoginManager::getInstance();
    login.loadInfos(QStringList{"-h=", "-i=", "-u=", "-c=-1", "-s=0"}, false);
    login.loadInfos(line.split(' '), false);
    return login.toString();
}

void read(const QString& line)
{
    const QString written = restored(line);
    require(!(' ' + written).contains(" -p="), "no password is written");
    require(EncodeAndDecode::decode(EncodeAndDecode::encode(written)) == written, "a stored line reads back");
    require(restored(written) == written, "a restart changes nothing");
}

} // namespace

void fuzz(const QByteArray& input)
{
    read(EncodeAndDecode::decode(QString::fromUtf8(input)));
    read(QString::fromUtf8(input)); // or hardly any input would get past the scrambling
}
