import QtQuick

// Keeps every touch from what lies beneath.
Rectangle {
    id: backdrop

    signal tapped

    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onClicked: backdrop.tapped()
        onWheel: wheel => wheel.accepted = true
    }
    // A mouse area hears one finger only.
    MultiPointTouchArea {
        z: -1
        anchors.fill: parent
        mouseEnabled: false
    }
}
