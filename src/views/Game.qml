import QtQuick
import Tavlo
import Tavlo.Container

Window {
    id: window

    readonly property real factor: Math.max(1, Theme.isPhone ? width : Math.min(width, height)) / Theme.designWidth

    width: Theme.designWidth
    height: 854
    minimumWidth: 240
    minimumHeight: 320
    visible: true
    title: "Tavlo"
    color: Theme.page

    Binding {
        target: Theme
        property: "scale"
        value: window.factor
    }

    // Everything in here is measured in design pixels.
    Item {
        id: stage
        width: window.width / window.factor
        height: window.height / window.factor
        scale: window.factor
        transformOrigin: Item.TopLeft

        Loader {
            objectName: "rootView"
            anchors.fill: parent
            source: ViewManager.rootView && ViewManager.rootView + ".qml"
        }

        Repeater {
            model: ViewManager.overlayViews

            Loader {
                required property string modelData

                objectName: "overlayView"
                anchors.fill: parent
                source: modelData + ".qml"
                // Takes the keys too, and puts the on-screen keyboard away.
                onLoaded: forceActiveFocus()
            }
        }

        Item {
            objectName: "popUpLayer"
            anchors.fill: parent

            Repeater {
                model: ViewManager.popUps

                Loader {
                    required property PopUp popUp

                    objectName: "popUp"
                    anchors.fill: parent
                    Component.onCompleted: setSource("sub/" + popUp.view + ".qml", { popUp: popUp })
                    onLoaded: forceActiveFocus()
                }
            }
        }

        TapShield {
            id: shield

            Connections {
                target: ViewManager.popUps

                function onRowsInserted() { shield.raise(); }
                function onRowsRemoved() { shield.raise(); }
            }
        }
    }
}
