import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

DialogPanel {
    id: tip

    required property UpdateTip popUp

    objectName: "UpdateTip"
    title: "软件更新"
    labels: popUp.available ? ["更新", "取消"] : ["取消"]
    panelWidth: 350
    contentHeight: Math.min(250, roomForContent)
    onTriggered: index => labels[index] === "更新" ? popUp.updateHandler() : popUp.cancelHandler()

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            Layout.fillWidth: true
            styleName: "CAPTION_LABEL"
            text: "当前版本: " + tip.popUp.curVersionLable
        }
        Label {
            Layout.fillWidth: true
            font.bold: tip.popUp.available
            text: "最新版本: " + tip.popUp.latestVersionLabel
        }
        Hairline {
            Layout.fillWidth: true
        }
        Scroller {
            objectName: "description"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: notes.height

            Paragraph {
                id: notes
                text: tip.popUp.description
            }
        }
    }
}
