import Tavlo

// A screen's one action, at the right of its header.
Button {
    height: Theme.fieldHeight
    horizontalPadding: 16
    styleName: "RAISED_BUTTON"
    texture: "operation_Texture"
}
