import QtQuick
import Tavlo

// Whole pages side by side, of which a swipe turns one.
ListView {
    clip: true
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: Theme.pageThrowDuration
    highlightResizeDuration: 0
    cacheBuffer: 0
}
