import QtQuick
import Tavlo

// One line of the cart, under its charge code's name when it is the first of its group.
Column {
    id: line

    required property string header
    required property string label
    required property int num
    property int maximum

    signal numRequested(int wanted)
    signal deleteRequested

    // The two answers to a question whether the line should go.
    function remove() { deleteRequested(); }
    function keepOne() { numRequested(1); }

    Label {
        x: Theme.margin
        width: parent.width - 2 * x
        height: 44
        visible: text !== ""
        styleName: "CAPTION_LABEL"
        text: line.header
    }
    Rectangle {
        width: parent.width
        height: Math.max(stepper.height, Math.ceil(description.implicitHeight)) + 2 * Theme.gap
        color: Theme.surface

        Label {
            id: description
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: stepper.x - x - 8
            text: line.label
            font.pixelSize: Theme.fontBody - 2
            lineHeight: 1.15
            wrapMode: Text.Wrap
        }
        QuantityStepper {
            id: stepper
            objectName: "accessory"
            x: parent.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            value: line.num
            minimum: -line.maximum
            maximum: line.maximum
            onValueRequested: wanted => line.numRequested(wanted)
        }
        Hairline {
            anchors.bottom: parent.bottom
        }
    }
}
