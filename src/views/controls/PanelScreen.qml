import QtQuick
import Tavlo

// A screen under a header whose title is also its back button.
View {
    id: screen

    default property alias content: body.data
    property alias title: btnBack.text
    property alias rightItems: rightItems.data

    // Qualified, since the default property now leads into the body.
    data: [
        Rectangle {
            id: body
            y: Theme.headerHeight
            width: screen.width
            height: screen.height - y
            color: Theme.page
        },
        Header {
            Button {
                id: btnBack
                objectName: "btnBack"
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, rightItems.x - x)
                leftPadding: 8
                rightPadding: Theme.gap
                spacing: 4
                styleName: "QUIET_BUTTON"
                texture: "back_home_Texture"
                alignLeft: true
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Accessible.name: "返回 " + text
                onClicked: screen.mediator.backButton_triggeredHandler()
            }
            Row {
                id: rightItems
                x: parent.width - width - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    ]
}
