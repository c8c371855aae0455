import QtQuick
import Tavlo

Image {
    property string texture
    property color color: Theme.accent
    readonly property real density: Theme.scale * Screen.devicePixelRatio

    width: Theme.iconSize
    height: width
    sourceSize.width: Math.ceil(width * density)
    sourceSize.height: Math.ceil(height * density)
    source: texture ? "image://icon/" + Theme.textures[texture] + "/" + String(color).slice(1) : ""
}
