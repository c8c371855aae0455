pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import Tavlo.Mediators

// A row of tabs. When they are wider than the page, a button folds out a grid that shows them all.
Item {
    id: strip

    required property FilterTabs tabs
    readonly property int rowHeight: 60
    readonly property bool overflows: naturalWidth > width
    property Item pressedTab: null
    property Item shownTab: null

    // A tall hotel has dozens of floors, and each tab holds texts of its own: only the tabs within a page's width
    // of those in sight are made. Every tab keeps its place all the same, at the width the measurer finds for it.
    property list<real> tabWidths
    readonly property real naturalWidth: {
        let sum = 0;
        for (const tabWidth of tabWidths)
            sum += tabWidth;
        return sum;
    }
    // What the page has to spare, shared among the tabs.
    readonly property real spare: Math.max(0, width - naturalWidth) / Math.max(1, tabWidths.length)
    // Where each tab begins, and after them where the last one ends.
    readonly property list<real> tabEdges: {
        let x = 0;
        const edges = [x];
        for (const tabWidth of tabWidths) {
            x += tabWidth + spare;
            edges.push(x);
        }
        return edges;
    }
    readonly property real nearFrom: tabScrollContainer.contentX - width
    readonly property real nearTo: tabScrollContainer.contentX + 2 * width

    function measure() {
        const widths = [];
        for (const label of tabs.labels) {
            measurer.text = label;
            widths.push(measurer.implicitWidth);
        }
        tabWidths = widths;
    }

    function tabBarMoveToIndex(index: int) {
        const tab = repeater.itemAt(index);
        if (!tab)
            return;
        slide.to = Math.max(0, Math.min(tab.x - (width - tab.width) / 2, tabBar.width - tabScrollContainer.width));
        slide.restart();
    }

    width: parent ? parent.width : 0
    height: rowHeight + (moreList.visible ? moreList.height : 0)
    Component.onCompleted: measure()

    Connections {
        target: strip.tabs

        function onLabelsChanged() { strip.measure(); }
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

        Item {
            id: tabBar
            objectName: "tabBar"
            width: strip.tabEdges[strip.tabEdges.length - 1]
            height: strip.rowHeight

            Repeater {
                id: repeater
                // By number, so that new counts change the labels and not the tabs.
                model: strip.tabWidths.length
                onItemAdded: strip.shownTab = itemAt(strip.tabs.currentIndex)

                FilterTabPlace {
                    id: place
                    x: strip.tabEdges[index] ?? 0
                    width: (strip.tabWidths[index] ?? 0) + strip.spare
                    height: strip.rowHeight
                    tabs: strip.tabs
                    active: x + width > strip.nearFrom && x < strip.nearTo
                    onDownChanged: strip.pressedTab = down ? place : null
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

    // Measures every tab, made or not. As wide as a tab may grow, so that its width never follows what it measures.
    FilterTab {
        id: measurer
        width: 200
        visible: false
        Accessible.ignored: true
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
