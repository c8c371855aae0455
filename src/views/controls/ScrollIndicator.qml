import QtQuick
import QtQuick.Templates as T
import Tavlo

T.ScrollIndicator {
    id: control

    implicitWidth: 8
    padding: 2

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.outline
        visible: control.active && control.size < 1
    }
}
