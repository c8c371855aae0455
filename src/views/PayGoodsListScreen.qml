import QtQuick
import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "PayGoodsListScreen"
    mediator: PayGoodsListScreenMediator
    title: "迷你吧录入"

    rightItems: Button {
        objectName: "btnShoppingCar"
        styleName: "QUIET_BUTTON"
        texture: "shoppingCarIconTexture"
        Accessible.name: "结账单"
        onClicked: PayGoodsListScreenMediator.openPayItemsView()

        Badge {
            objectName: "btnShopNum"
            x: parent.width / 2
            y: (parent.height - Theme.iconSize - height) / 2
            count: PayGoodsListScreenMediator.shoppingCarNum
        }
    }

    FilterStrip {
        id: strip
        visible: tabs.labels.length > 0
        tabs: PayGoodsListScreenMediator.tabs
    }

    TileList {
        objectName: "articlesList"
        width: parent.width
        anchors.top: strip.bottom
        // Codes and articles are both white tiles, and must not read as one grid.
        anchors.topMargin: strip.height > strip.rowHeight ? Theme.gap : 0
        anchors.bottom: btnAddPay.top
        anchors.bottomMargin: Theme.margin
        model: PayGoodsListScreenMediator.articles

        delegate: ArticleItemRenderer {
            required property int index
            required descript
            required isSelected

            onFlipped: PayGoodsListScreenMediator.buttonisSelectedchangedHander(index)
        }
    }

    Label {
        anchors.centerIn: parent
        visible: PayGoodsListScreenMediator.isLookupLost
        styleName: "CAPTION_LABEL"
        text: "网络不通，请返回后重试"
    }

    Button {
        id: btnAddPay
        objectName: "btnAddPay"
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * x
        text: "加入结账单"
        onClicked: PayGoodsListScreenMediator.openPayItemsView()
    }
}
