import QtQuick
import Tavlo
import Tavlo.Mediators

View {
    mediator: SubMainViewMediator

    Loader {
        anchors.fill: parent
        source: SubMainViewMediator.screen && SubMainViewMediator.screen + ".qml"
        onLoaded: shield.raise()
    }
    TapShield {
        id: shield
    }
}
