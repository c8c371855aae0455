pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// Each line of a text on a label of its own, which shrinks and then elides it: a long floor name would otherwise
// run over its neighbours and push its count out of sight. The owner carries the accessible name.
Item {
    id: lines

    property string text
    property color color: Theme.ink
    property int pixelSize: Theme.fontBody
    readonly property list<string> parts: text.split("\n")

    implicitWidth: {
        let widest = 0;
        for (let i = 0; i < repeater.count; ++i)
            widest = Math.max(widest, repeater.itemAt(i)?.implicitWidth ?? 0);
        return widest;
    }

    Repeater {
        id: repeater
        model: lines.parts

        Label {
            required property int index
            required property string modelData

            y: index * height
            width: lines.width
            height: lines.height / lines.parts.length
            text: modelData
            color: lines.color
            font.pixelSize: lines.pixelSize
            minimumPixelSize: Theme.fontSmall - 2
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
