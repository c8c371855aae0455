import QtQuick
import Tavlo
import Tavlo.Mediators

// The search box. Its keypad drops down beneath it and fills what is left of its parent.
Item {
    id: box

    required property SearchInput input
    property string prompt
    readonly property real barHeight: bar.height

    Header {
        id: bar
        height: button.height + 2 * button.y

        Button {
            id: button
            objectName: "btnSearch"
            x: Theme.margin
            y: 16
            width: parent.width - 2 * x
            horizontalPadding: 16
            styleName: "SEARCH_BUTTON"
            texture: "search_Texture"
            alignLeft: true
            text: box.input.showsPrompt ? box.prompt : box.input.text
            ink: box.input.isOpen && !box.input.showsPrompt ? Theme.ink : look.ink
            font.pixelSize: box.input.showsPrompt ? Theme.fontBody : Theme.fontLarge
            Accessible.name: box.prompt
            onClicked: box.input.isOpen ? box.input.closeList() : box.input.openList()

            Icon {
                x: parent.width - width - 16
                anchors.verticalCenter: parent.verticalCenter
                visible: box.input.isOpen
                texture: "arrow_up_Texture"
            }
        }
    }

    Loader {
        y: bar.height
        width: box.width
        height: box.height - y
        active: box.input.isOpen
        Component.onCompleted: setSource("SearchKeyboard.qml", { input: box.input })
    }
}
