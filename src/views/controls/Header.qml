import QtQuick
import Tavlo

Rectangle {
    property alias title: label.text

    width: parent ? parent.width : 0
    height: Theme.headerHeight
    color: Theme.accent

    Label {
        id: label
        anchors.fill: parent
        anchors.margins: Theme.margin
        styleName: "HEADER_LABEL"
    }
}
