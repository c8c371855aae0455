import QtQuick
import QtQuick.Templates as T
import Tavlo

// A tab draws only its label: its strip lays the tint of the shown tab and of the pressed tab beneath it, so
// that a hotel of many floors keeps no fills of its own for each of them.
T.AbstractButton {
    id: tab

    property bool isSelected

    implicitWidth: Math.min(200, Math.max(72, Math.ceil(label.implicitWidth) + 2 * label.x))
    Accessible.role: Accessible.PageTab
    Accessible.selected: isSelected

    Lines {
        id: label
        x: 16
        y: 4
        width: parent.width - 2 * x
        height: parent.height - 2 * y
        text: tab.text
        color: tab.isSelected ? Theme.accent : Theme.buttonStyles["PAY_TAB_BUTTON"].ink
        pixelSize: Theme.fontBody - 1
    }
}
