import QtQuick
import QtQuick.Templates as T
import Tavlo

// Scrolls vertically, and keeps the field that has the focus in view when the keyboard takes its room.
Flickable {
    id: scroller

    readonly property Item focusedItem: Window.activeFocusItem

    function holds(item: Item): bool {
        return item !== null && (item === contentItem || holds(item.parent));
    }

    function revealFocusedField() {
        if (!holds(focusedItem) || !(focusedItem instanceof TextInput || focusedItem instanceof TextEdit))
            return;
        const top = focusedItem.mapToItem(contentItem, 0, 0).y - Theme.gap;
        const bottom = top + focusedItem.height + 2 * Theme.gap;
        contentY = Math.max(0, Math.min(Math.max(contentY, bottom - height), top, contentHeight - height));
    }

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollIndicator {}

    onFocusedItemChanged: revealFocusedField()
    onHeightChanged: revealFocusedField()
}
