#include "LogUtil.h"

#include "DateUtils.h"
#include "log/FileTarget.h"

#include <QLoggingCategory>

namespace {

std::optional<FileTarget> logTarget;
QtMessageHandler otherCategories = nullptr;

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "DEBUG";
    case QtInfoMsg:
        return "INFO";
    case QtWarningMsg:
        return "WARN";
    case QtCriticalMsg:
        return "ERROR";
    default:
        return "FATAL";
    }
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!QByteArrayView(context.category).startsWith("com.velmora."))
        return otherCategories(type, context, message);
    logTarget->internalLog(
        QString("%1 [%2] %3 %4")
            .arg(DateUtils::format(DateUtils::localTime()), levelName(type), context.category, message));
}

} // namespace

void LogUtil::start(const QString& storageFolder)
{
    logTarget.emplace(storageFolder);
    QLoggingCategory::setFilterRules("com.velmora.*=true");
    if (!otherCategories)
        otherCategories = qInstallMessageHandler(handleMessage);
}

void LogUtil::clean()
{
    if (logTarget)
        logTarget->cleanLogTheDayBefore(DateUtils::addDays(DateUtils::localTime(), -30));
}
