#pragma once

#include <QString>

#include <optional>

/// A text that may be none. The hotel server tells none from the empty text, so the type does too.
class Text {
public:
    Text() = default;
    Text(std::nullopt_t) {}
    Text(const QString& text)
        : m_text(text.isNull() ? QStringLiteral("") : text)
    {}
    Text(QString&& text)
        : m_text(text.isNull() ? QStringLiteral("") : std::move(text))
    {}
    Text(const char* utf8)
        : Text(QString::fromUtf8(utf8))
    {}

    /// Takes a text that cannot be none, such as one read from the wire, in place: a board assigns thousands.
    void assignText(const QString& text)
    {
        Q_ASSERT(!text.isNull());
        QString copy(text); // the copy and the swap are in line, where an assignment is a call into Qt
        m_text.swap(copy);
    }

    bool isNone() const { return m_text.isNull(); }
    /// True for none and for the empty text.
    bool isEmpty() const { return m_text.isEmpty(); }
    /// None reads as the empty text.
    const QString& str() const { return m_text; }

    bool operator==(const Text& other) const { return isNone() == other.isNone() && m_text == other.m_text; }
    bool operator==(const QString& other) const { return !isNone() && m_text == other; }
    bool operator==(const char* utf8) const
    {
        if (utf8[0] != '\0' && utf8[1] == '\0') // states and flags, thousands of times for one board
            return m_text.size() == 1 && m_text.front() == QLatin1Char(utf8[0]);
        return !isNone() && QAnyStringView::equal(m_text, utf8);
    }

private:
    QString m_text; // null only for none
};

Q_DECLARE_TYPEINFO(Text, Q_RELOCATABLE_TYPE);
