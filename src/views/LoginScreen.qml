import QtQuick
import Tavlo
import Tavlo.Mediators

View {
    id: screen

    readonly property int inset: 30

    objectName: "LoginScreen"
    mediator: LoginScreenMediator

    Scroller {
        id: scroller
        anchors.fill: parent
        contentHeight: Math.max(height, 660)

        Rectangle {
            width: parent.width
            height: band.y
            color: Theme.accent

            Icon {
                objectName: "_image"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: form.top
                anchors.bottomMargin: Theme.gap
                height: Math.max(1, Math.min(200, form.y - 2 * Theme.margin))
                width: height * 480 / 220
                visible: height > 60
                texture: "backgroud_Texture"
                color: Theme.accentInkSoft
            }

            Column {
                id: form
                x: screen.inset
                y: parent.height - height - Theme.margin
                width: parent.width - 2 * x
                spacing: screen.inset

                Label {
                    objectName: "lbltitle"
                    width: parent.width
                    styleName: "HOTELNAME_LABEL"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    text: LoginScreenMediator.title
                }
                LoginField {
                    captionName: "_btnUsername"
                    caption: "帐号"
                    field.objectName: "txtUsername"
                    field.text: LoginScreenMediator.username
                    field.onTextEdited: LoginScreenMediator.username = field.text
                    field.onAccepted: password.field.forceActiveFocus()
                }
                LoginField {
                    id: password
                    captionName: "_btnPassword"
                    caption: "密码"
                    field.objectName: "txtPassword"
                    field.echoMode: TextInput.Password
                    field.text: LoginScreenMediator.password
                    field.onTextEdited: LoginScreenMediator.password = field.text
                    field.onAccepted: LoginScreenMediator.btnLogin_triggeredHandler()
                }
                Row {
                    spacing: Theme.margin

                    Button {
                        objectName: "btnTrain"
                        width: (form.width - Theme.margin) / 2
                        styleName: "RAISED_BUTTON"
                        text: "培训"
                        onClicked: LoginScreenMediator.btnTrain_triggeredHandler()
                    }
                    Button {
                        objectName: "btnLogin"
                        width: (form.width - Theme.margin) / 2
                        styleName: "WHITE_BUTTON"
                        font.bold: true
                        text: "登录"
                        onClicked: LoginScreenMediator.btnLogin_triggeredHandler()
                    }
                }
                CheckBox {
                    objectName: "chkSavePwd"
                    height: 48
                    inverted: true
                    text: "记住账号密码"
                    checked: LoginScreenMediator.savePassword
                    onToggled: LoginScreenMediator.chkSavePwd_changeHander(checked)
                }
            }
        }

        Rectangle {
            id: band
            y: scroller.contentHeight - height
            width: parent.width
            height: Math.round(scroller.contentHeight * 200 / 960)
            color: Theme.page

            Row {
                x: screen.inset
                y: Math.max(Theme.margin, band.height / 3 - height / 2)
                spacing: Theme.margin

                Button {
                    objectName: "btnSwitchHotel"
                    width: (form.width - Theme.margin) / 2
                    styleName: "WHITE_BUTTON"
                    texture: "switch_hotel_Texture"
                    text: "切换酒店"
                    onClicked: LoginScreenMediator.btnSwitchHotel_triggeredHandler()
                }
                Button {
                    objectName: "btnRegisterHotel"
                    width: (form.width - Theme.margin) / 2
                    styleName: "WHITE_BUTTON"
                    texture: "register_hotel_Texture"
                    text: "注册酒店"
                    onClicked: LoginScreenMediator.btnRegisterHotel_triggeredHandler()
                }
            }
            Label {
                objectName: "lblCopyright"
                anchors.horizontalCenter: parent.horizontalCenter
                y: band.height * 3 / 4 - height / 2
                styleName: "COPYRIGHT_LABEL"
                text: Theme.notice
            }
        }
    }
}
