pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import Tavlo.Mediators

TabPage {
    objectName: "HomeView"
    mediator: HomeViewMediator

    Connections {
        target: HomeViewMediator

        function onRoomWanted() { scroller.contentY = 0; }
    }

    Scroller {
        id: scroller
        anchors.fill: parent
        anchors.topMargin: txtSearch.barHeight
        contentHeight: lblCopyright.y + lblCopyright.height + Theme.margin

        Column {
            id: list
            objectName: "list"
            width: parent.width

            Repeater {
                model: HomeViewMediator.tiles

                ListRow {
                    required property int index
                    required property string label
                    required property string texture

                    minimumHeight: Math.max(Theme.rowHeight, Math.min(112, Math.ceil(scroller.height / 7)))
                    font.pixelSize: Theme.fontTitle
                    text: label
                    iconTexture: texture
                    onClicked: HomeViewMediator.list_changeHandler(index)
                }
            }
        }
        Label {
            id: lblCopyright
            objectName: "lblCopyright"
            anchors.horizontalCenter: parent.horizontalCenter
            y: list.height + 50
            styleName: "COPYRIGHT_LABEL"
            text: Theme.notice
        }
    }

    SearchTextinput {
        id: txtSearch
        objectName: "txtSearch"
        anchors.fill: parent
        prompt: "拨号或搜索房号"
        input: HomeViewMediator.search
    }
}
