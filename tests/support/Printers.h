/*
 * GoogleTest finds these printers by argument-dependent lookup, so each stands in the namespace of
 * its type, and the matcher looks for a part of a text.
 */
#pragma once

#include "platform/amf/Value.h"

#include <gmock/gmock.h>

// Readable values in the messages of failed tests.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDateTime& date, std::ostream* out);
void PrintTo(const Text& text, std::ostream* out);

namespace amf {
void PrintTo(const Value& value, std::ostream* out);
}

MATCHER_P(Holds, part, "")
{
    return QString(arg).contains(part);
}
