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

    function outgrows(item: Item): bool {
        return item instanceof TextEdit && item.height + 2 * Theme.gap > height;
    }

    function revealFocusedField() {
        if (!holds(focusedItem) || !(focusedItem instanceof TextInput || focusedItem instanceof TextEdit))
            return;
        // Of a long text, the line that is being written.
        const part = outgrows(focusedItem) ? (focusedItem as TextEdit).cursorRectangle
                                           : Qt.rect(0, 0, 0, focusedItem.height);
        const top = focusedItem.mapToItem(contentItem, 0, part.y).y - Theme.gap;
        const bottom = top + part.height + 2 * Theme.gap;
        contentY = Math.max(0, Math.min(Math.max(contentY, bottom - height), top, contentHeight - height));
    }

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollIndicator {}

    // A long text must not move under the finger that is about to place the cursor in it.
    onFocusedItemChanged: if (!outgrows(focusedItem)) revealFocusedField()
    onHeightChanged: revealFocusedField()
    onContentHeightChanged: revealFocusedField()

    Connections {
        target: scroller.focusedItem as TextEdit

        function onCursorPositionChanged() {
            scroller.revealFocusedField();
        }
    }
}
