import QtQuick
import QtQuick.Templates as T

// A cell of a tile list. A touch that begins on it flips it wherever the finger lifts, unless the list has taken
// the touch to scroll. Its owner keeps the selection.
T.AbstractButton {
    id: tile

    property bool isSelected
    readonly property GridView owner: GridView.view as GridView
    readonly property QtObject anywhere: QtObject {
        function contains(point: point): bool { return true; }
    }

    signal flipped

    width: owner ? owner.cellWidth : 0
    height: owner ? owner.cellHeight : 0
    containmentMask: pressed ? anywhere : null
    Accessible.role: Accessible.CheckBox
    Accessible.checked: isSelected
    onClicked: flipped()
}
