#pragma once

#include "platform/amf/Text.h"

#include <QStringList>

/// What `util::StringUtils` and `utils::StringUtils` share. Lengths count 16-bit units, and a word character
/// is an ASCII letter, an ASCII digit or "_". None reads as the empty text unless an operation says
/// otherwise.
class CommonStringUtils {
public:
    /// Blanks and the text "null" are neither empty nor not empty.
    static bool isEmpty(const Text& text);
    static bool isNotEmpty(const Text& text);
    static bool hasText(const Text& text);

    static QString trim(const Text& text);
    static QString trimLeft(const Text& text);
    static QString trimRight(const Text& text);
    static QString removeExtraWhitespace(const Text& text);

    /// These three are false for none, even when nothing is looked for.
    static bool contains(const Text& text, const QString& part);
    static bool beginsWith(const Text& text, const QString& begin);
    static bool endsWith(const Text& text, const QString& end);
    static int countOf(const Text& text, const QString& part, bool caseSensitive = true);
    static int wordCount(const Text& text);

    /// These five give the empty text when what they look for is missing.
    static QString afterFirst(const Text& text, const QString& part);
    static QString afterLast(const Text& text, const QString& part);
    static QString beforeFirst(const Text& text, const QString& part);
    static QString beforeLast(const Text& text, const QString& part);
    static QString between(const Text& text, const QString& start, const QString& end);

    /// At most `length` units with the suffix, without a cut inside an ASCII word.
    static QString truncate(const Text& text, int length, const QString& suffix = "...");
    /// Pieces of at most `length` units, each ending at the delimiter where one lies within reach.
    static QStringList block(const Text& text, int length, const QString& delimiter = ".");
    static QString padLeft(const QString& text, const QString& pad, int length);
    static QString padRight(const QString& text, const QString& pad, int length);

    static Text replaceTemplateAllByLinkBreak(const Text& source, const QString& find = "#n",
                                              const QString& replacement = "\n");
    static Text replaceTemplateAllByTabSign(const Text& source, const QString& find = "#t",
                                            const QString& replacement = "\t");
    static QString remove(const Text& text, const QString& part, bool caseSensitive = true);
    static QString stripTags(const Text& text);
    static QString quote(const QString& text);
    static QString reverse(const Text& text);
    static QString reverseWords(const Text& text);

    static QString capitalize(const Text& text, bool everyWord = false);
    static QString properCase(const Text& text);
    static QString swapCase(const Text& text);

    static unsigned editDistance(const Text& source, const Text& target);
    /// From 0 to 100.
    static double similarity(const QString& source, const QString& target);

    static bool isNumeric(const Text& text);
    static bool isEmailAddress(const Text& text);
    static bool isMobileNO(const Text& text);
    /// A resident identity card number; a masked one, ending in "*", always passes.
    static bool isIDCardNO(const Text& text);
    static bool isSQLIllegalWrod(const Text& text);
};
