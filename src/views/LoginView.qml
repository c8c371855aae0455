import QtQuick
import QtQuick.Templates as T
import Tavlo
import Tavlo.Mediators

T.StackView {
    id: navigator

    // 1 on the way to the hotel list, -1 on the way back.
    property int direction: 1

    function show(screen: string, towards: int) {
        direction = towards;
        replace(null, Qt.resolvedUrl(screen + ".qml"), T.StackView.ReplaceTransition);
    }

    initialItem: "LoginScreen.qml"

    replaceEnter: Transition {
        NumberAnimation {
            property: "x"
            from: navigator.direction * navigator.width
            to: 0
            duration: Theme.screenTransitionDuration
            easing.type: Easing.OutCubic
        }
    }
    replaceExit: Transition {
        NumberAnimation {
            property: "x"
            to: -navigator.direction * navigator.width
            duration: Theme.screenTransitionDuration
            easing.type: Easing.OutCubic
        }
    }

    Connections {
        target: LoginScreenMediator

        function onShowHotelList() { navigator.show("HotelListScreen", 1); }
    }
    Connections {
        target: HotelListScreenMediator

        function onComplete() { navigator.show("LoginScreen", -1); }
    }
}
