import QtQuick
import Tavlo.Mediators

// Tells its mediator when it appears and when it goes.
Item {
    id: view

    required property Mediator mediator

    Component.onCompleted: mediator.attach(view)
    Component.onDestruction: mediator.detach(view)
}
