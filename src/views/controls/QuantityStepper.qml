import QtQuick
import Tavlo

// A quantity between two buttons; its owner keeps the value. A button steps as the finger lifts and never while it is
// held, since a resting finger may be about to scroll the list.
Row {
    id: stepper

    property int value
    property int minimum
    property int maximum

    signal valueRequested(int wanted)

    Button {
        objectName: "btnMinus"
        horizontalPadding: 0
        styleName: "WHITE_BUTTON"
        texture: "minus_Texture"
        enabled: stepper.value > stepper.minimum
        Accessible.name: "减少"
        onClicked: stepper.valueRequested(stepper.value - 1)
    }
    Label {
        objectName: "num"
        width: 56
        height: Theme.controlHeight
        styleName: "TITLE_LABEL"
        text: stepper.value
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: "btnPlus"
        horizontalPadding: 0
        styleName: "WHITE_BUTTON"
        texture: "plus_Texture"
        enabled: stepper.value < stepper.maximum
        Accessible.name: "增加"
        onClicked: stepper.valueRequested(stepper.value + 1)
    }
}
