import QtQuick
import Tavlo

// One of the pages under the tab bar.
View {
    readonly property bool isCurrent: parent ? parent.ListView.isCurrentItem : false

    onIsCurrentChanged: if (!isCurrent) mediator.pageLeft()
}
