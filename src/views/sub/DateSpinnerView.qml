import QtQuick
import Tavlo
import Tavlo.Mediators

DialogPanel {
    id: spinner

    required property DateSpinner popUp

    objectName: "DateSpinner"
    title: popUp.title
    labels: popUp.labels
    contentHeight: columns.height
    onTriggered: index => popUp.trigger(index)

    Row {
        id: columns
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30

        VMNumericStepperView {
            objectName: "yearStepper"
            stepper: spinner.popUp.yearStepper
            unit: "年"
        }
        VMNumericStepperView {
            objectName: "monthStepper"
            stepper: spinner.popUp.monthStepper
            unit: "月"
        }
        VMNumericStepperView {
            objectName: "dayStepper"
            stepper: spinner.popUp.dayStepper
            unit: "日"
        }
    }
}
