pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import Tavlo.Mediators

// A row of tabs. When they are wider than the page, a button folds out a grid that shows them all.
Item {
    id: strip

    required property FilterTabs tabs
    readonly property int rowHeight: 60
    property real naturalWidth: 0
    readonly property bool overflows: naturalWidth > width
    property Item pressedTab: null
    property Item shownTab: null

    function measure() {
        let sum = 0;
        for (let i = 0; i < repeater.count; ++i)
            sum += repeater.itemAt(i) ? repeater.itemAt(i).implicitWidth : 0;
        naturalWidth = sum;
    }

    function tabBarMoveToIndex(index: int) {
        tabBar.forceLayout();
        const tab = repeater.itemAt(index);
        if (!tab)
            return;
        slide.to = Math.max(0, Math.min(tab.x - (width - tab.width) / 2, tabBar.width - tabScrollContainer.width));
        slide.restart();
    }

    width: parent ? parent.width : 0
    height: rowHeight + (moreList.visible ? moreList.height : 0)

    Connections {
        target: strip.tabs

        function onTabShown(index: int) { strip.tabBarMoveToIndex(index); }
        function onCurrentIndexChanged() { strip.shownTab = repeater.itemAt(strip.tabs.currentIndex); }
    }

    Rectangle {
        width: parent.width
        height: strip.rowHeight
        color: Theme.surface

        Hairline {
            anchors.bottom: parent.bottom
        }
    }

    Flickable {
        id: tabScrollContainer
        objectName: "tabScrollContainer"
        width: strip.width - (strip.overflows ? btnMore.width : 0)
        height: strip.rowHeight
        contentWidth: tabBar.width
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        NumberAnimation on contentX {
            id: slide
            running: false
            duration: Theme.pageThrowDuration
            easing.type: Easing.OutCubic
        }

        // The tints of the pressed tab and of the shown one, beneath the labels; the shown tab keeps its mark
        // while pressed.
        Rectangle {
            x: strip.pressedTab ? strip.pressedTab.x : 0
            width: strip.pressedTab ? strip.pressedTab.width : 0
            height: strip.rowHeight
            visible: strip.pressedTab !== null
            color: Theme.buttonStyles["PAY_TAB_BUTTON"].pressedFill
        }
        Rectangle {
            readonly property Item tab: strip.shownTab

            x: tab ? tab.x : 0
            width: tab ? tab.width : 0
            height: strip.rowHeight
            visible: tab !== null
            color: tab === strip.pressedTab ? Theme.buttonStyles["PAY_TAB_BUTTON"].pressedFill : Theme.accentTint

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 3
                color: Theme.accent
            }
        }

        Row {
            id: tabBar
            objectName: "tabBar"

            Repeater {
                id: repeater
                // By number, so that new counts change the labels and not the tabs.
                model: strip.tabs.labels.length
                onCountChanged: strip.measure()
                onItemAdded: strip.shownTab = itemAt(strip.tabs.currentIndex)

                FilterTab {
                    id: filterTab

                    required property int index

                    objectName: strip.tabs.names[index] ?? ""
                    width: implicitWidth + Math.max(0, strip.width - strip.naturalWidth) / Math.max(1, repeater.count)
                    height: strip.rowHeight
                    text: strip.tabs.labels[index] ?? ""
                    isSelected: index === strip.tabs.currentIndex
                    onImplicitWidthChanged: strip.measure()
                    onDownChanged: strip.pressedTab = down ? filterTab : null
                    onClicked: strip.tabs.tabBar_triggeredHander(index)
                }
            }
        }
    }

    FoldButton {
        id: btnMore
        objectName: "btnMore"
        anchors.right: parent.right
        width: 56
        height: strip.rowHeight
        visible: strip.overflows
        isSelected: strip.tabs.isMore
        onToggled: strip.tabs.moreButton_triggeredHander(isSelected)

        Rectangle {
            width: Theme.hairline
            height: parent.height
            color: Theme.line
        }
    }

    TileList {
        id: moreList
        objectName: "moreList"
        y: strip.rowHeight
        width: parent.width
        // A tall hotel has many floors, and its rooms must keep half of the page.
        height: Math.min(Math.ceil(strip.tabs.labels.length / columns) * cellHeight, strip.parent ? strip.parent.height / 2 : 0)
        visible: strip.overflows && strip.tabs.isMore
        tileSize: Theme.codeTileSize
        boundsBehavior: Flickable.StopAtBounds
        model: visible ? strip.tabs.labels.length : 0

        delegate: MoreItemRenderer {
            required property int index

            descript: strip.tabs.labels[index] ?? ""
            isSelected: index === strip.tabs.currentIndex
            onFlipped: strip.tabs.tabBar_triggeredHander(index)
        }
    }
}
