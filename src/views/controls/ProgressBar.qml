import QtQuick
import QtQuick.Templates as T
import Tavlo

T.ProgressBar {
    id: control

    implicitHeight: 10

    background: Rectangle {
        radius: height / 2
        color: Theme.accentInkSoft
    }

    contentItem: Item {
        Rectangle {
            width: control.position * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.accent
        }
    }
}
