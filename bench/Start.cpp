#include "Figures.h"
#include "Stage.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

/// A program from its start to its first frame, which Qt's render loop reports when asked to.
class Launch {
public:
    explicit Launch(const QString& program, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);

        QElapsedTimer timer;
        timer.start();
        m_process.start(sibling(program), arguments);
        for (QByteArray output; !output.contains("Frame rendered"); output += m_process.readAll()) {
            if (!m_process.waitForReadyRead())
                throw std::runtime_error("no frame was drawn: " + output.toStdString());
        }
        time = milliseconds(timer);
        resident = residentKilobytes(m_process.processId());
    }

    ~Launch()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    double time = 0;
    double resident = 0;

private:
    QProcess m_process;
};

} // namespace

double residentKilobytes(qint64 processId)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("the process is gone");
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble();
}

double bareResidentKilobytes()
{
    return Launch("bare-window").resident;
}

void measureStart()
{
    const Simulator simulator(120);
    const QTemporaryDir data;
    simulator.registerIn(data.path());

    Samples bare;
    Samples room;
    for (int run = 0; run < 21; ++run) {
        bare.push_back(Launch("bare-window").time);
        room.push_back(Launch("room", {"--data", data.path()}).time);
    }
    report("start_vs_bare", median(room) / median(bare));
}
