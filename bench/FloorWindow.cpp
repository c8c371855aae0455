// The yardstick for start-up time and memory: a window that loads what the application cannot do without, the
// controls' templates and the Chinese font of its texts, and shows one text.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "import QtQuick.Templates as T\n"
                    "Window {\n"
                    "    width: 480; height: 854; visible: true; color: \"#f2f4f8\"\n"
                    "    T.Label { anchors.centerIn: parent; text: \"登录\"; font.pixelSize: 20 }\n"
                    "}\n");
    return engine.rootObjects().isEmpty() ? EXIT_FAILURE : QGuiApplication::exec();
}
