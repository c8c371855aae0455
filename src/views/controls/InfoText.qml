import QtQuick
import Tavlo

// A room's guests or a message about it, to read and not to edit.
TextEdit {
    id: control

    property string info

    padding: Theme.margin
    topPadding: 16
    // Touches go to whatever scrolls or swipes it.
    enabled: false
    readOnly: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font.pixelSize: Theme.fontBody
    color: Theme.ink
    Accessible.role: Accessible.StaticText
    Accessible.name: info

    onInfoChanged: typesetter.set(textDocument, info)
    Component.onCompleted: typesetter.set(textDocument, info)

    Typesetter {
        id: typesetter
        captionColor: Theme.inkSoft
        headingColor: Theme.accent
    }
}
