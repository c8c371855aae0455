import QtQuick
import Tavlo
import Tavlo.Mediators

View {
    id: view

    readonly property bool isDownload: ProgressViewMediator.isDownload
    property real sweep
    property bool wasResized: false

    function updateDisplayList() { wasResized = true; }

    mediator: ProgressViewMediator

    NumberAnimation on sweep {
        running: !view.isDownload
        from: 0
        to: 1
        duration: 5000
        loops: Animation.Infinite
    }

    Connections {
        target: view.Window.window

        function onWidthChanged() { view.updateDisplayList(); }
        function onHeightChanged() { if (!Theme.isPhone) view.updateDisplayList(); }
    }

    Backdrop {
        objectName: "quad"
        color: view.wasResized ? Theme.resizedBusyBackdrop : Theme.busyBackdrop
        opacity: view.wasResized ? 0.05 : 0.2
    }

    ProgressBar {
        id: progress
        objectName: "progress"
        x: 30
        y: 270
        width: view.width - 2 * x
        to: view.isDownload ? 100 : 1
        value: view.isDownload ? ProgressViewMediator.value : view.sweep
        Accessible.name: "请稍候"

        // So that the bar stands out on whatever the screen shows there.
        Rectangle {
            z: -2
            anchors.fill: parent
            anchors.margins: -6
            radius: height / 2
            color: Theme.surface
            border.color: Theme.line
        }
    }
}
