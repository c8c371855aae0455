import QtQuick

// A cell of a tile list. A touch that begins on it flips it wherever the finger lifts, unless the list has taken
// the touch to scroll. Its owner keeps the selection.
MouseArea {
    property bool isSelected

    signal flipped

    width: GridView.view ? GridView.view.cellWidth : 0
    height: GridView.view ? GridView.view.cellHeight : 0
    Accessible.role: Accessible.CheckBox
    Accessible.checked: isSelected
    Accessible.onPressAction: flipped()
    onReleased: flipped()
}
