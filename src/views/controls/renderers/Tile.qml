import QtQuick

// A cell of a tile list. A touch that begins on it flips it wherever the finger lifts, unless the list has taken
// the touch to scroll. Its owner keeps the selection.
MouseArea {
    property bool isSelected
    readonly property GridView owner: GridView.view as GridView

    signal flipped

    width: owner ? owner.cellWidth : 0
    height: owner ? owner.cellHeight : 0
    Accessible.role: Accessible.CheckBox
    Accessible.checked: isSelected
    Accessible.onPressAction: flipped()
    onReleased: flipped()
    // Without a handler, the second of two quick taps would be cancelled.
    onDoubleClicked: mouse => mouse.accepted = true
}
