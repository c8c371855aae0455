import QtQuick
import Tavlo
import Tavlo.Mediators

// Where a tab of a strip lies, whether or not the tab is made: the strip makes only the tabs near sight, since a
// tall hotel has dozens of floors and each tab holds texts of its own.
Loader {
    required property int index
    property FilterTabs tabs
    readonly property bool down: (item as FilterTab)?.down ?? false

    sourceComponent: FilterTab {
        // Its parent, the place that made it.
        readonly property FilterTabPlace place: parent as FilterTabPlace

        objectName: place?.tabs.names[place.index] ?? ""
        text: place?.tabs.labels[place.index] ?? ""
        isSelected: place !== null && place.index === place.tabs.currentIndex
        onClicked: place.tabs.tabBar_triggeredHander(place.index)
    }
}
