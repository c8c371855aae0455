import QtQuick
import Tavlo

// Always a toggle: each tap flips it.
Button {
    id: button

    property alias isSelected: button.checked

    checkable: true
    horizontalPadding: 0
    styleName: "LABEL_BUTTON"
    texture: isSelected ? "arrow_up_Texture" : "arrow_down_Texture"
    Accessible.name: isSelected ? "收起" : "展开"
}
