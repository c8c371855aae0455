import QtQuick
import Tavlo
import Tavlo.Mediators

// Rows that scroll, above a submit button that stays where the thumb is.
PanelScreen {
    id: screen

    required property FormMediator form
    property alias rows: rows.data

    mediator: form

    Scroller {
        objectName: "mainScrollContainer"
        width: parent.width
        height: btnOK.y - Theme.margin
        contentHeight: rows.height

        Column {
            id: rows
            width: parent.width
        }
    }

    SubmitButton {
        id: btnOK
        objectName: "btnOK"
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * x
        enabled: !screen.form.writing
        onSubmitted: screen.form.btnOK_triggeredHandler()
    }
}
