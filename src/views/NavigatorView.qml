pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import Tavlo.Mediators

// Two pages side by side, the tabs and the sub screen, between which only the program moves.
View {
    id: navigator

    property real position: NavigatorViewMediator.showsSubScreen ? 1 : 0

    mediator: NavigatorViewMediator

    Behavior on position {
        NumberAnimation {
            duration: Theme.pageThrowDuration
            easing.type: Easing.OutCubic
        }
    }

    Item {
        objectName: "mainContainer"
        x: -navigator.position * width
        width: navigator.width
        height: navigator.height
        visible: navigator.position < 1
        // A second finger, or a tap during the slide, would change the room behind the screen that has opened.
        enabled: !NavigatorViewMediator.showsSubScreen
        Rectangle {
            id: tabBar
            objectName: "tabBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.tabBarHeight
            color: Theme.surface

            Hairline {}
            Row {
                Repeater {
                    id: tabs
                    model: NavigatorViewMediator.tabs

                    NavigatorTab {
                        required property int index
                        required property string screenId

                        objectName: screenId
                        width: tabBar.width / Math.max(1, tabs.count)
                        height: tabBar.height
                        selected: index === NavigatorViewMediator.selectedIndex
                        onClicked: NavigatorViewMediator.selectedIndex = index
                    }
                }
            }
            Badge {
                objectName: "btnMsgNum"
                x: 1.5 * tabBar.width / Math.max(1, tabs.count) + Theme.iconSize / 2
                y: 3
                count: NavigatorViewMediator.messageCount
            }
        }
    }

    SubMainView {
        objectName: "subMainView"
        x: (1 - navigator.position) * width
        width: navigator.width
        height: navigator.height
    }
}
