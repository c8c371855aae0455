/*
 * Trims a field that has grown too long just before its cursor, where the last input landed.
 */
#include "TextLimit.h"

#include <QTextBoundaryFinder>
#include <QVariant>

void TextLimit::keep(QObject* field, int maximumLength) const
{
    const QString text = field->property("text").toString();
    const qsizetype excess = text.size() - maximumLength;
    if (excess <= 0)
        return;
    const int cursor = field->property("cursorPosition").toInt();
    // With 12 characters, a limit of 10 and the cursor at 5, positions 3 to 5 go; a cursor at 1
    // has too little before it, so the end is cut.
    const auto end = int(cursor >= excess ? cursor : text.size());
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(end - excess);
    const auto start =
        int(characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary());
    QMetaObject::invokeMethod(field, "remove", Q_ARG(int, start), Q_ARG(int, end));
}
