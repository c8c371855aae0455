#pragma once

#include "CommonStringUtils.h"

namespace util {

class StringUtils : public CommonStringUtils {
public:
    /// Whether the text begins with a web or FTP address, with or without its scheme.
    static bool isURL(const Text& text);
    /// The longest beginning of the text that is no wider than the limit, a Chinese character counting two.
    static QString getLimitString(const QString& text, int limit);
};

} // namespace util
