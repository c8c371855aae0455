#include "Printers.h"

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << qUtf8Printable(text) << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << "bytes " << bytes.toPercentEncoding(" ").constData();
}

void PrintTo(const QDateTime& date, std::ostream* out)
{
    *out << (date.isValid() ? date.toLocalTime().toString(Qt::ISODateWithMs).toStdString() : "no date");
}

void PrintTo(const Text& text, std::ostream* out)
{
    *out << (text.isNone() ? "none" : testing::PrintToString(text.str()));
}

void amf::PrintTo(const Value& value, std::ostream* out)
{
    using Kind = Value::Kind;
    using testing::PrintToString;
    if (value.isList()) {
        *out << (value.kind() == Kind::Array ? "array" : "collection") << PrintToString(value.items());
    } else if (value.isObject()) {
        *out << value.traits().className.toStdString() << '{';
        for (const QString& name : value.traits().names)
            *out << ' ' << name.toStdString() << ':' << PrintToString(value[name]);
        *out << " }";
    } else if (value.kind() == Kind::Date) {
        *out << PrintToString(value.toDateTime());
    } else if (value.kind() == Kind::Bytes) {
        *out << PrintToString(value.toBytes());
    } else if (value.kind() == Kind::Text || value.isNull()) {
        *out << PrintToString(value.toText());
    } else {
        *out << value.toString().toStdString() << (value.kind() == Kind::Number ? "d" : "");
    }
}
