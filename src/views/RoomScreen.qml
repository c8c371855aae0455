pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "RoomScreen"
    mediator: RoomScreenMediator
    title: RoomScreenMediator.title

    Rectangle {
        id: sheet
        objectName: "infoSheet"
        width: parent.width
        height: Math.max(0, (list.visible ? list.y : checkEnd.y) - Theme.gap)
        visible: RoomScreenMediator.showsInfo
        clip: true
        color: Theme.surface

        InfoText {
            id: txtInfo
            objectName: "txtInfo"
            width: parent.width
            info: RoomScreenMediator.info
        }
        // Says that there is more, and which way to swipe for it.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 64
            visible: txtInfo.topPadding + txtInfo.contentHeight > sheet.height + Theme.gap
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.surface, 0) }
                GradientStop { position: 0.65; color: Theme.surface }
            }

            Icon {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                texture: "arrow_up_Texture"
                color: Theme.outline
            }
        }
        Hairline {
            anchors.bottom: parent.bottom
        }
        // A mouse area would take a swipe that follows a touch closely for a double click, and drop it.
        MultiPointTouchArea {
            property real startTouchY

            anchors.fill: parent
            maximumTouchPoints: 1
            touchPoints: TouchPoint { id: finger }
            onPressed: startTouchY = finger.y
            onReleased: RoomScreenMediator.txtInfo_TouchHandler(finger.y - startTouchY)
        }
    }

    RowList {
        id: list
        objectName: "list"
        y: parent.height - height - Theme.margin
        width: parent.width
        height: Math.min(RoomScreenMediator.reservedRows * Theme.controlHeight, Math.round(parent.height * 0.66))
        visible: !RoomScreenMediator.endsCheck
        enabled: !RoomScreenMediator.writing
        opacity: enabled ? 1 : Theme.disabledOpacity
        interactive: contentHeight > height
        model: RoomScreenMediator.listData
        onHeightChanged: unveil.raise()
        onVisibleChanged: unveil.raise()

        delegate: ListRow {
            required property int index
            required property string label
            required property string texture

            minimumHeight: Theme.controlHeight
            text: label
            iconTexture: texture
            onClicked: RoomScreenMediator.list_changeHander(index)
        }
    }

    // Some rows send without asking.
    TapShield {
        id: unveil
        anchors.fill: list
        color: list.visible ? Theme.page : Theme.clear
    }

    ColumnLayout {
        id: checkEnd
        y: parent.height - height - Theme.margin
        width: parent.width
        height: Math.min(implicitHeight, parent.height - Theme.margin)
        spacing: Theme.margin
        visible: RoomScreenMediator.endsCheck
        onVisibleChanged: {
            txtRemark.clear();
            txtRemark.focus = false;
        }

        Scroller {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.min(contentHeight, 300)
            contentHeight: remarkLine.height

            LineScrollContainer {
                id: remarkLine
                objectName: "roomCheckLineContainer"
                captionName: "lblRemark"
                caption: "备注："
                captionWidth: 60

                TextArea {
                    id: txtRemark
                    objectName: "txtRemark"
                    Layout.fillWidth: true
                    minimumHeight: 150
                    Accessible.name: remarkLine.caption
                }
            }
        }
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillHeight: false
            spacing: Theme.margin

            Button {
                objectName: "btnCancel"
                Layout.fillWidth: true
                text: "取消"
                onClicked: RoomScreenMediator.cancelButton_triggeredHander()
            }
            SubmitButton {
                objectName: "btnOK"
                Layout.fillWidth: true
                enabled: !RoomScreenMediator.writing
                onSubmitted: RoomScreenMediator.OKButton_triggeredHander(txtRemark.text)
            }
        }
    }
}
