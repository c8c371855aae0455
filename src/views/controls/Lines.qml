import QtQuick
import Tavlo

// A label and, on a line of its own, what follows its first line feed. Each shrinks and then elides on its own: a
// long floor name would otherwise run over its neighbours and push its count out of sight. The owner carries the
// accessible name.
Item {
    id: lines

    property string text
    property color color: Theme.ink
    property int pixelSize: Theme.fontBody
    readonly property int feed: text.indexOf("\n")

    implicitWidth: Math.max(first.implicitWidth, second.implicitWidth)

    Text {
        id: first
        width: lines.width
        height: second.visible ? lines.height / 2 : lines.height
        text: lines.feed < 0 ? lines.text : lines.text.slice(0, lines.feed)
        textFormat: Text.PlainText
        color: lines.color
        font.pixelSize: lines.pixelSize
        minimumPixelSize: Theme.fontSmall - 2
        fontSizeMode: Text.Fit
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    Text {
        id: second
        y: first.height
        width: lines.width
        height: first.height
        visible: lines.feed >= 0
        // Kept while hidden too, so that a label out of sight measures as it would in sight.
        text: lines.feed >= 0 ? lines.text.slice(lines.feed + 1) : ""
        textFormat: Text.PlainText
        color: lines.color
        font: first.font
        minimumPixelSize: first.minimumPixelSize
        fontSizeMode: Text.Fit
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
