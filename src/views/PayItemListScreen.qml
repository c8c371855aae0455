pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "PayItemListScreen"
    mediator: PayItemListScreenMediator
    title: "迷你吧录入"

    RowList {
        id: grpList
        objectName: "grpList"
        width: parent.width
        height: bottomPanel.y
        model: PayItemListScreenMediator.lines

        delegate: GoodsItemRenderer {
            required property int index

            objectName: "line" + index
            width: grpList.width
            maximum: PayItemListScreenMediator.maximum
            onNumRequested: wanted => PayItemListScreenMediator.list_changeHandler(index, wanted)
            onDeleteRequested: PayItemListScreenMediator.delete_Handler(index)
        }
    }

    Rectangle {
        id: bottomPanel
        objectName: "bottomScrollContainer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: form.implicitHeight + Theme.gap + Theme.margin
        color: Theme.containerStyles["WHITE_CONTAINER"]

        Hairline {}
        GridLayout {
            id: form
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Label {
                objectName: "lblTotal"
                styleName: "CAPTION_LABEL"
                text: "总计:"
            }
            Label {
                objectName: "lblTotalValue"
                Layout.fillWidth: true
                styleName: "TOTAL_LABEL"
                text: PayItemListScreenMediator.total
                horizontalAlignment: Text.AlignRight
            }
            Label {
                objectName: "lblTaNo"
                styleName: "CAPTION_LABEL"
                text: "单号:"
            }
            TextField {
                id: txtTaNo
                objectName: "txtTaNo"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                maximumLength: 50
                Accessible.name: "单号"
            }
            SubmitButton {
                objectName: "btnOK"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                // A keyboard may hand over its unfinished word late, or not at all.
                onAboutToSubmit: txtTaNo.text = txtTaNo.displayText
                onSubmitted: PayItemListScreenMediator.btnOk_triggeredHander(txtTaNo.text)
            }
        }
    }
}
