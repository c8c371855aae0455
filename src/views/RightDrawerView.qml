import QtQuick
import Tavlo
import Tavlo.Mediators

// Fills whatever holds it.
View {
    id: drawer

    component Entry: Button {
        width: parent.width
        height: Theme.rowHeight
        spacing: 16
        styleName: "WHITE_BUTTON"
        alignLeft: true
    }

    objectName: "RightDrawerView"
    mediator: RightDrawerViewMediator

    Backdrop {
        color: Theme.page
    }

    Scroller {
        anchors.fill: parent
        contentHeight: entries.height + 2 * Theme.margin

        Column {
            id: entries
            x: Theme.margin
            y: Theme.margin
            width: drawer.width - 2 * x
            spacing: Theme.gap

            Entry {
                objectName: "btnUsername"
                texture: "username_button_Texture"
                font.bold: true
                text: RightDrawerViewMediator.userName || "未登录"
                onClicked: RightDrawerViewMediator.btnUsername_triggeredHandler()
            }
            Entry {
                objectName: "btnSetting"
                texture: "setting_button_Texture"
                text: "系统设置"
                onClicked: RightDrawerViewMediator.btnSetting_triggeredHandler()
            }
            // There is nowhere to send a log to.
            Entry {
                objectName: "btnLog"
                texture: "log_button_Texture"
                text: "提交日志"
            }
            Entry {
                objectName: "btnLogout"
                texture: "logout_button_Texture"
                text: "注销"
                onClicked: RightDrawerViewMediator.btnLogout_triggeredHandler()
            }
        }
    }
}
