pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo
import Tavlo.Mediators

View {
    id: guide

    objectName: "FirstGuideView"
    mediator: FirstGuideMediator

    Rectangle {
        anchors.fill: parent
        color: Theme.accent
    }

    T.SwipeView {
        id: container
        objectName: "container"
        width: parent.width
        height: pageIndicator.y

        contentItem: Pager {
            model: container.contentModel
            currentIndex: container.currentIndex
        }

        Scroller {
            contentHeight: words.height

            Column {
                id: words
                x: 40
                width: parent.width - 2 * x
                topPadding: 80
                bottomPadding: Theme.margin
                spacing: 28

                Paragraph {
                    styleName: "HOTELNAME_LABEL"
                    text: "Velmora软件"
                }
                Repeater {
                    model: [
                        "整层楼的房态，一眼就能看清。打扫完一间房，随手改好房态，前台马上知道。",
                        "前台发来查房消息时，手机会响铃提醒。迷你吧消费、物品归还和客房报修，在房间里就能办完。",
                        "第一次使用，请向酒店管理员索取注册码，注册酒店后用自己的帐号登录。"
                    ]

                    Paragraph {
                        required property string modelData

                        color: Theme.accentInk
                        lineHeight: 1.5
                        text: modelData
                    }
                }
            }
        }

        Item {
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 80 + (okButton.y - 160 - height) / 2
                height: Math.max(1, Math.min(200, okButton.y - 100))
                width: height * 480 / 220
                texture: "backgroud_Texture"
                color: Theme.accentInkSoft
            }
            Button {
                id: okButton
                objectName: "okButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 80
                width: 280
                styleName: "WHITE_BUTTON"
                font.bold: true
                text: "进入"
                onClicked: FirstGuideMediator.okButton_triggeredHandler()
            }
        }
    }

    Row {
        id: pageIndicator
        objectName: "pageIndicator"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        padding: 6
        spacing: 3

        Repeater {
            model: container.count

            T.AbstractButton {
                id: dot

                required property int index

                objectName: "page" + (index + 1)
                width: 48
                height: Theme.controlHeight
                checked: index === container.currentIndex
                Accessible.name: "第" + (index + 1) + "页"
                onClicked: container.setCurrentIndex(index)

                Rectangle {
                    anchors.centerIn: parent
                    width: dot.checked ? 28 : 12
                    height: 12
                    radius: height / 2
                    color: Theme.accentInk
                    opacity: dot.checked || dot.down ? 1 : 0.5
                }
            }
        }
    }
}
