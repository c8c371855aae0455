#include "support/Warnings.h"

#include <QGuiApplication>
#include <QProcess>

#include <gmock/gmock.h>

namespace {

/// What the application would swallow fails a test.
class TestApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "uncaught: " << error.what();
        return false;
    }
};

/// The application is full of singletons, so each test needs a process of its own. CTest sees to that; this
/// does the same when the executable is run by hand.
class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override
    {
        if (all.test_to_run_count() < 2)
            return;
        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (suite.GetTestInfo(t)->should_run())
                    failed += !passes(QString("%1.%2").arg(suite.name(), suite.GetTestInfo(t)->name()));
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        std::fflush(stdout);
        std::_Exit(failed > 0);
    }

    static bool passes(const QString& test)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
        const bool ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
                        && process.exitCode() == 0;
        if (!ok)
            std::printf("%sFAILED %s\n\n", process.readAll().constData(), qPrintable(test));
        return ok;
    }
};

} // namespace

/// What the leak checker is to overlook: the sound library keeps its context after a failed connection, Qt
/// Quick keeps the textures of the drawn icons when the process ends, and a text area forgets the press that
/// it held back for a long press when a list takes the finger over. The checker looks this list up by name,
/// so it must be visible; and it sees the frames inside Qt only with the full unwinder, which the asan preset
/// sets.
extern "C" __attribute__((visibility("default"))) const char*
__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libpulse.so\nleak:QSGTexture::QSGTexture\nleak:QQuickTextArea::mousePressEvent\n";
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("TZ", "CST-8");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleMock(&argc, argv);
    TestApplication application(argc, argv);
    failTestsOnWarnings();
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    return RUN_ALL_TESTS();
}
