import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "HotelListScreen"
    mediator: HotelListScreenMediator
    title: "酒店列表"

    LineScrollContainer {
        id: codeRow
        height: 88
        captionName: "_lblRegistNo"
        caption: "注册码"
        captionWidth: 72

        TextField {
            objectName: "txtKey"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin
            text: HotelListScreenMediator.key
            Accessible.name: codeRow.caption
            onTextEdited: HotelListScreenMediator.key = text
            onAccepted: HotelListScreenMediator.btnRegist_triggeredHandler()
        }
        Button {
            objectName: "btnRegist"
            Layout.preferredHeight: 52
            text: "注册"
            onClicked: HotelListScreenMediator.btnRegist_triggeredHandler()
        }
    }

    RowList {
        objectName: "list"
        anchors.fill: parent
        anchors.topMargin: codeRow.height + Theme.gap
        emptyText: "请输入注册码添加酒店"
        model: HotelListScreenMediator.hotels

        delegate: ListRow {
            required property int index
            required property string descript

            text: descript
            iconTexture: "hotel_Texture"
            onClicked: HotelListScreenMediator.list_changeHandler(index)
        }
    }
}
