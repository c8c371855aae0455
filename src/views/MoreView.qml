import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

TabPage {
    id: page

    objectName: "MoreView"
    mediator: MoreViewMediator
    onIsCurrentChanged: workStationTxt.focus = false

    // The description is saved when its field is left, and a tap beside it is one way to leave.
    MouseArea {
        anchors.fill: parent
        onClicked: workStationTxt.focus = false
    }

    Header {
        title: "设置"
    }

    LineScrollContainer {
        id: row
        y: Theme.headerHeight
        height: 80
        caption: "站点描述"

        TextField {
            id: workStationTxt
            objectName: "workStationTxt"
            Layout.fillWidth: true
            maximumLength: 60
            placeholderText: "输入描述，以便识别"
            text: MoreViewMediator.description
            Accessible.name: row.caption
            // A description longer than the field, as the server may hold it, is cut on the screen only: the
            // server keeps it whole until somebody edits it here.
            onTextEdited: if (activeFocus) MoreViewMediator.description = text
            onAccepted: focus = false
            onActiveFocusChanged: if (!activeFocus) MoreViewMediator.workStationTxt_focusOutHander()
        }
    }

    Column {
        x: Theme.margin
        y: Math.max(row.y + row.height + Theme.margin, page.height - height - Theme.margin)
        width: page.width - 2 * x
        spacing: Theme.gap

        Button {
            objectName: "logoffButton"
            width: parent.width
            styleName: "DANGER_BUTTON"
            text: "注销账号"
            onClicked: MoreViewMediator.logoffHandler()
        }
        Button {
            objectName: "logoutButton"
            width: parent.width
            text: "退出登录"
            onClicked: MoreViewMediator.logoutHandler()
        }
    }
}
