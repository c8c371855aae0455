import QtQuick
import Tavlo
import Tavlo.Mediators

DialogPanel {
    id: panel

    required property UpdateProgress popUp

    objectName: "UpdateProgress"
    title: "下载更新"
    panelWidth: 350
    contentHeight: 58

    ProgressBar {
        objectName: "progress"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        to: 100
        value: panel.popUp.value
        Accessible.name: panel.title
    }
}
