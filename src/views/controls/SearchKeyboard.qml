pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import Tavlo.Mediators

// A telephone keypad under the list of what it has found.
Item {
    id: keyboard

    required property SearchInput input
    readonly property real keyWidth: (width - 4 * Theme.margin) / 3
    // In a window that is low for its width, the results keep a third of the room.
    readonly property real keyHeight: Math.min(keyWidth / 1.75, (height * 2 / 3 - 5 * Theme.margin) / 4)

    objectName: "keyboard"

    Backdrop {
        color: Theme.page
    }

    RowList {
        objectName: "results"
        width: parent.width
        height: keys.y
        model: keyboard.input.dataProvider

        delegate: ListRow {
            required property int index
            required property string name

            text: name
            styleName: "KEYBORAD_LIST"
            onClicked: keyboard.input.pick(index)
        }
    }

    Rectangle {
        id: keys
        anchors.bottom: parent.bottom
        width: parent.width
        height: 4 * keyboard.keyHeight + 5 * Theme.margin
        color: Theme.containerStyles["BLACK_CONTAINER"]

        Grid {
            x: Theme.margin
            y: Theme.margin
            columns: 3
            spacing: Theme.margin

            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "call", "0", ""]

                Button {
                    required property string modelData
                    readonly property bool isCall: modelData === "call"

                    objectName: "key_" + (modelData || "backspace")
                    width: keyboard.keyWidth
                    height: keyboard.keyHeight
                    styleName: isCall ? "BLACK_BUTTON" : "KEYPAD_BUTTON"
                    text: isCall ? "" : modelData
                    texture: isCall ? "call_Texture" : text ? "" : "backspace_Texture"
                    font.pixelSize: Theme.fontLarge
                    Accessible.name: isCall ? "呼叫" : text || "删除"
                    onClicked: keyboard.input.press(modelData)
                }
            }
        }
    }
}
