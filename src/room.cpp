#include "platform/device/AppDescriptor.h"
#include "platform/device/SystemDevice.h"
#include "providers/Game.h"
#include "util/LogUtil.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>

namespace {

class room : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    /// An error that nobody caught costs one touch or one reply, and not the attendant's shift.
    bool notify(QObject* receiver, QEvent* event) override
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception&) {
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    room application(argc, argv);
    room::setApplicationName("Tavlo");
    room::setApplicationVersion(AppDescriptor::current().versionNumber);
    room::setWindowIcon(QIcon(":/icon/rounded.png"));

    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    options.addOption({"data", "Keep settings and logs in this folder.", "folder"});
    options.process(application);

    SystemClock clock;
    SystemDevice device(options.value("data"));
    LogUtil::start(device.storageFolder());
    Game game(device);
    return game.window() ? room::exec() : EXIT_FAILURE;
}
