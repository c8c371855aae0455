#include "BaseEntity.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1).chopped(1));
}

Text scalarText(const amf::Value& value)
{
    constexpr int hotelUtcOffset = 8 * 3600;
    if (value.kind() == amf::Value::Kind::Date)
        return value.toDateTime().toOffsetFromUtc(hotelUtcOffset).toString(u"yyyy-MM-dd HH:mm:ss");
    return value.toText();
}

} // namespace

QString BaseEntity::toJson(const amf::Value& object)
{
    QStringList members;
    for (const QString& name : object.traits().names) {
        const amf::Value& value = object[name];
        if (value.isObject())
            members.append(quoted(name) + ':' + toJson(value));
        else if (const Text text = scalarText(value); !text.isNone())
            members.append(quoted(name) + ':' + quoted(text.str()));
    }
    return '{' + members.join(',') + '}';
}
