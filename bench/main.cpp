#include "Figures.h"

#include <QGuiApplication>
#include <QMap>
#include <QProcess>

namespace {

QElapsedTimer eventTimer;

class TimingApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (receiver->thread() != thread())
            return QGuiApplication::notify(receiver, event);
        if (m_depth++ == 0)
            eventTimer.start();
        const bool handled = QGuiApplication::notify(receiver, event);
        --m_depth;
        return handled;
    }

private:
    int m_depth = 0;
};

} // namespace

const QElapsedTimer& currentEventTimer()
{
    return eventTimer;
}

int main(int argc, char* argv[])
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    // Without a screen to keep step with, Qt idles for 5 ms before each frame.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    TimingApplication application(argc, argv);

    const QMap<QString, void (*)()> groups{{"decode", measureDecode}, {"fresh-decode", measureFreshDecodes},
                                           {"peak", measurePeak},     {"board", measureBoard},
                                           {"tap", measureTap},       {"start", measureStart},
                                           {"shift", measureShift}};
    QStringList wanted = QCoreApplication::arguments().mid(1);
    // A decode that a group measures in a fresh process, with the words that say which.
    if (wanted.value(0) == "peak-decode") {
        measurePeakDecode(wanted.mid(1));
        return EXIT_SUCCESS;
    }
    if (wanted.size() == 1 && groups.contains(wanted[0])) {
        groups[wanted[0]]();
        return EXIT_SUCCESS;
    }

    // A process for each group, so that none inherits another's heap.
    for (const QString& group :
         wanted.isEmpty() ? QStringList{"decode", "board", "tap", "start", "shift"} : wanted) {
        if (!groups.contains(group)
            || QProcess::execute(QCoreApplication::applicationFilePath(), {group}) != 0)
            throw std::runtime_error("could not measure " + group.toStdString());
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
}
