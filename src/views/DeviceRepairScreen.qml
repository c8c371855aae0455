import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

FormScreen {
    objectName: "DeviceRepairScreen"
    form: DeviceRepairScreenMediator
    title: "设备报修"

    rows: [
        LineScrollContainer {
            objectName: "partScrollContainer"
            captionName: "lblPart"
            captionWidth: 0
            caption: "部门："

            PickerField {
                objectName: "pickPart"
                choice: DeviceRepairScreenMediator.department
            }
            UrgentCheckBox {
                form: DeviceRepairScreenMediator
            }
            FormCheckBox {
                objectName: "sms"
                text: "短信通知"
                checked: DeviceRepairScreenMediator.sms
                onToggled: DeviceRepairScreenMediator.sms = checked
            }
        },
        PeriodRows {
            period: DeviceRepairScreenMediator.period
        },
        ReasonRows {
            form: DeviceRepairScreenMediator
        },
        LineScrollContainer {
            objectName: "reportScrollContainer"
            captionName: "lblReporter"
            caption: "报告人："

            TextField {
                objectName: "txtReporter"
                Layout.fillWidth: true
                maximumLength: 20
                Accessible.name: "报告人"
                onTextChanged: DeviceRepairScreenMediator.reporter = text
                onAccepted: txtPhone.forceActiveFocus()
            }
        },
        LineScrollContainer {
            objectName: "phoneScrollContainer"
            captionName: "lblPhone"
            caption: "电话："

            TextField {
                id: txtPhone
                objectName: "txtPhone"
                Layout.fillWidth: true
                maximumLength: 20
                inputMethodHints: Qt.ImhDialableCharactersOnly
                validator: RegularExpressionValidator {
                    regularExpression: /[0-9-]*/
                }
                Accessible.name: "电话"
                onTextChanged: DeviceRepairScreenMediator.phone = text
                onAccepted: focus = false
            }
        }
    ]
}
