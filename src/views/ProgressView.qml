import QtQuick
import Tavlo
import Tavlo.Mediators

View {
    id: view

    // For a download, the owner sets the bar's value from 0 to 100.
    property bool isDownload: false
    property alias value: progress.value
    property bool wasResized: false

    mediator: ProgressViewMediator

    Connections {
        target: view.Window.window

        function onWidthChanged() { view.wasResized = true; }
        function onHeightChanged() { view.wasResized = true; }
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

        NumberAnimation on value {
            running: !view.isDownload
            from: 0
            to: 1
            duration: 5000
            loops: Animation.Infinite
        }
    }
}
