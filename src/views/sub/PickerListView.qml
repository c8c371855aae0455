pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import Tavlo.Container

// At the foot of the screen, where a thumb reaches it.
Item {
    id: picker

    required property PickerList popUp

    Backdrop {
        color: Theme.scrim
        onTapped: picker.popUp.dismiss()
    }

    Rectangle {
        id: heading
        anchors.bottom: list.top
        anchors.bottomMargin: -radius
        width: parent.width
        height: 60 + radius
        radius: 16
        color: Theme.page

        Label {
            objectName: "title"
            x: Theme.margin
            width: parent.width - 2 * x
            height: parent.height - heading.radius
            styleName: "CAPTION_LABEL"
            text: picker.popUp.title
        }
    }

    RowList {
        id: list
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(Math.max(1, count) * 70, picker.height - 140)
        boundsBehavior: Flickable.StopAtBounds
        model: picker.popUp.labels
        Component.onCompleted: positionViewAtIndex(picker.popUp.selectedIndex, ListView.Contain)

        Rectangle {
            parent: list
            z: -1
            anchors.fill: parent
            color: Theme.surface
        }

        delegate: ListRow {
            required property int index
            required property string modelData

            minimumHeight: 70
            text: modelData
            accessory: ""
            highlighted: index === picker.popUp.selectedIndex
            onClicked: picker.popUp.trigger(index)
        }
    }
}
