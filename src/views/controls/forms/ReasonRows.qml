import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

// The reason from the hotel's list, and the remark in the user's own words.
Column {
    id: rows

    required property FormMediator form

    width: parent ? parent.width : 0

    LineScrollContainer {
        objectName: "reasonScrollContainer"
        captionName: "lblReason"
        caption: "原因："

        PickerField {
            objectName: "pickReason"
            choice: rows.form.reason
        }
    }
    LineScrollContainer {
        objectName: "remarkScrollContainer"
        captionName: "lblRemark"
        caption: "备注："

        TextArea {
            objectName: "txtRemark"
            Layout.fillWidth: true
            Accessible.name: "备注"
            onTextChanged: rows.form.remark = text
        }
    }
}
