import QtQuick
import Tavlo
import Tavlo.Mediators

FieldButton {
    required property CodeChoice choice

    text: choice.text
    Accessible.name: choice.prompt + " " + text
    onClicked: choice.open()
}
