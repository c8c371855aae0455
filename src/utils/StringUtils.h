/*
 * Strips whitespace of every kind: simplified() first turns tabs and line breaks into plain
 * spaces.
 */
#pragma once

#include "util/CommonStringUtils.h"

namespace utils {

class StringUtils : public CommonStringUtils {
public:
    static QString removeWhitespace(const QString& text) { return text.simplified().remove(' '); }
};

} // namespace utils
