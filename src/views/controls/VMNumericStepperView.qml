import QtQuick
import Tavlo
import Tavlo.Mediators

Column {
    id: column

    required property VMNumericStepper stepper
    // What the column counts, for a screen reader.
    required property string unit

    component Arrow: Button {
        required property VMNumericStepper stepper
        required property int direction

        width: parent.width
        styleName: "LABEL_BUTTON"
        onPressed: stepper.press(direction)
        // A finger that slides off the arrow still holds it, and cancels when it lifts.
        onReleased: stepper.release(direction)
        onCanceled: stepper.release(direction)
        Accessible.onPressAction: {
            stepper.press(direction);
            stepper.release(direction);
        }
    }
    component Figure: Label {
        width: parent.width
        height: 44
        styleName: "CAPTION_LABEL"
        horizontalAlignment: Text.AlignHCenter
    }

    width: 100

    Arrow {
        objectName: "preButton"
        stepper: column.stepper
        direction: VMNumericStepper.Decrement
        texture: "arrow_up_Texture"
        Accessible.name: "上一" + column.unit
    }
    Figure {
        objectName: "preLabel"
        text: column.stepper.preText
    }
    Hairline {
        color: Theme.outline
    }
    Figure {
        objectName: "curLabel"
        height: Theme.controlHeight
        styleName: "DATESPINNER_LABEL"
        text: column.stepper.curText
        Accessible.name: text + column.unit
    }
    Hairline {
        color: Theme.outline
    }
    Figure {
        objectName: "nexLabel"
        text: column.stepper.nexText
    }
    Arrow {
        objectName: "nexButton"
        stepper: column.stepper
        direction: VMNumericStepper.Increment
        texture: "arrow_down_Texture"
        Accessible.name: "下一" + column.unit
    }
}
