import QtQuick
import Tavlo

Text {
    property string styleName
    readonly property var look: Theme.labelStyles[styleName]

    // Remarks and names come from anybody; as markup they could fetch images.
    textFormat: Text.PlainText
    color: look.color
    font.pixelSize: look.size
    font.bold: look.bold
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
