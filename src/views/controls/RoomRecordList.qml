pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import Tavlo.Mediators

// A room's postings or rentals, of which a tap selects one.
RowList {
    id: list

    required property RoomRecordsMediator records
    property string noRecordsText

    objectName: "list"
    anchors.fill: parent
    emptyText: records.isLoaded ? noRecordsText : ""
    model: records.rows

    delegate: ListRow {
        required property int index
        required property string descript

        minimumHeight: 60
        text: descript
        highlighted: index === list.records.selectedIndex
        onClicked: list.records.renderer_triggeredHandler(index)
    }
}
