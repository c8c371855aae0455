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
        // A second tap during the slide, or a second finger that is down already, would open a second screen.
        enabled: !NavigatorViewMediator.showsSubScreen

        Pager {
            id: pages
            objectName: "scrollContainer"
            width: parent.width
            height: tabBar.y
            // Every page is built at once and stays, wherever the user has swiped to.
            displayMarginBeginning: 4 * Math.max(width, Theme.designWidth)
            displayMarginEnd: displayMarginBeginning
            model: NavigatorViewMediator.tabs
            currentIndex: NavigatorViewMediator.selectedIndex
            onCurrentIndexChanged: if (moving && currentIndex >= 0) NavigatorViewMediator.selectedIndex = currentIndex

            delegate: Loader {
                required property string view

                width: pages.width
                height: pages.height
                source: view + ".qml"
            }
        }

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
