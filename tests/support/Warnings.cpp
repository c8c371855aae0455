#include "Warnings.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Whether a machine has a login session or a sound card is none of the application's doing.
    const bool isAboutTheMachine = message.contains("XDG_RUNTIME_DIR") || message.contains("PulseAudio");
    if (type == QtDebugMsg || type == QtInfoMsg || isAboutTheMachine)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    else
        ADD_FAILURE_AT(context.file ? context.file : "Qt", context.line) << qPrintable(message);
}

} // namespace

void failTestsOnWarnings()
{
    qInstallMessageHandler(handleMessage);
}
