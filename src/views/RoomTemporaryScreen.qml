import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

FormScreen {
    objectName: "RoomTemporaryScreen"
    form: RoomTemporaryScreenMediator
    title: RoomTemporaryScreenMediator.roomStr || "客房临时状态设置"

    rows: [
        LineScrollContainer {
            caption: "操作："

            RadioButton {
                objectName: "radio1"
                Layout.fillWidth: true
                text: "总台设置"
                checked: RoomTemporaryScreenMediator.kind === RoomTemporaryScreenMediator.G
                onToggled: RoomTemporaryScreenMediator.kind = RoomTemporaryScreenMediator.G
            }
            RadioButton {
                objectName: "radio2"
                text: "客房中心设置"
                checked: RoomTemporaryScreenMediator.kind === RoomTemporaryScreenMediator.H
                onToggled: RoomTemporaryScreenMediator.kind = RoomTemporaryScreenMediator.H
            }
        },
        ReasonRows {
            form: RoomTemporaryScreenMediator
        },
        LineScrollContainer {
            objectName: "optionsRow"
            visible: RoomTemporaryScreenMediator.hasOptionsRow

            FormCheckBox {
                objectName: "check"
                Layout.fillWidth: true
                text: "同时生成工程报修单"
                checked: RoomTemporaryScreenMediator.filesRepairOrder
                onToggled: RoomTemporaryScreenMediator.filesRepairOrder = checked
            }
            UrgentCheckBox {
                form: RoomTemporaryScreenMediator
            }
        }
    ]
}
