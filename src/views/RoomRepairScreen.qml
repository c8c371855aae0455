import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

FormScreen {
    objectName: "RoomRepairScreen"
    form: RoomRepairScreenMediator
    title: RoomRepairScreenMediator.roomStr || "客房报修"

    rows: [
        PeriodRows {
            period: RoomRepairScreenMediator.period
        },
        LineScrollContainer {
            caption: "状态："

            PickerField {
                objectName: "pickState"
                choice: RoomRepairScreenMediator.state
            }
        },
        ReasonRows {
            form: RoomRepairScreenMediator
        },
        Item {
            objectName: "optionsRow"
            width: parent.width
            height: options.height
            visible: RoomRepairScreenMediator.hasOptionsRow

            LineScrollContainer {
                id: options
                visible: RoomRepairScreenMediator.offersRepairOrder

                FormCheckBox {
                    objectName: "check"
                    rightPadding: Theme.margin
                    text: "报修单"
                    checked: RoomRepairScreenMediator.filesRepairOrder
                    onToggled: RoomRepairScreenMediator.filesRepairOrder = checked
                }
                UrgentCheckBox {
                    rightPadding: Theme.margin
                    form: RoomRepairScreenMediator
                }
                FormCheckBox {
                    objectName: "sms"
                    visible: RoomRepairScreenMediator.filesRepairOrder
                    text: "短信通知"
                    checked: RoomRepairScreenMediator.sms
                    onToggled: RoomRepairScreenMediator.sms = checked
                }
                // Keeps the boxes in place when the third appears.
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    ]
}
