import QtQuick
import QtQuick.Layouts
import Tavlo

// One row of a form: a caption and its fields, side by side.
Rectangle {
    id: line

    default property alias content: row.data
    property string caption
    property alias captionName: label.objectName
    property int captionWidth: 84

    width: parent ? parent.width : 0
    implicitHeight: Math.max(Theme.rowHeight, row.implicitHeight + 2 * row.anchors.topMargin)
    color: Theme.surface

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: Theme.gap

        Label {
            id: label
            // Beside a field of several lines, the caption stays with the first.
            Layout.alignment: line.height > 100 ? Qt.AlignTop : Qt.AlignVCenter
            Layout.minimumWidth: line.captionWidth
            Layout.preferredHeight: 48
            visible: text !== ""
            styleName: "CAPTION_LABEL"
            text: line.caption
        }
    }
    Hairline {
        anchors.bottom: parent.bottom
    }
}
