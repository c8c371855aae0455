/*
 * Recognises addresses and cuts texts to a display width.
 */
#include "StringUtils.h"

#include <QRegularExpression>

namespace util {

bool StringUtils::isURL(const Text& text)
{
    static const QRegularExpression address(
        R"(^(?:(?:ht|f)tps?://)?(?:[\w-]+\.)+\w{1,5}(?::\d{1,5})?(?:[/?]|$))");
    return address.match(text.str()).hasMatch();
}

QString StringUtils::getLimitString(const QString& text, int limit)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        width += text[i].unicode() > 0xFF ? 2 : 1;
        // With the limit 3, two Chinese characters are cut to one. A cut inside a surrogate pair
        // moves before it, so no half character remains.
        if (width > limit)
            return text.first(i > 0 && text[i].isLowSurrogate() ? i - 1 : i);
    }
    return text;
}

} // namespace util
