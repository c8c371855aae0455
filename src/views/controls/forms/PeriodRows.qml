import QtQuick
import Tavlo
import Tavlo.Mediators

Column {
    id: rows

    required property RepairPeriod period

    width: parent ? parent.width : 0

    LineScrollContainer {
        objectName: "startScrollContainer"
        captionName: "lblStartDate0"
        caption: "开始："

        FieldButton {
            objectName: "begDateButton"
            text: rows.period.begText
            Accessible.name: "开始 " + text
            onClicked: rows.period.begDate_triggererHandler()
        }
    }
    LineScrollContainer {
        objectName: "endScrollContainer"
        captionName: "lblStartDate1"
        caption: "结束："

        FieldButton {
            objectName: "endDateButton"
            text: rows.period.endText
            Accessible.name: "结束 " + text
            onClicked: rows.period.endDate_triggererHandler()
        }
    }
}
