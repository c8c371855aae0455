import QtQuick
import QtQuick.Templates as T
import Tavlo
import Tavlo.Mediators

T.StackView {
    id: navigator

    readonly property var screens: ({ "loginMain": "LoginScreen.qml", "hotelList": "HotelListScreen.qml" })
    // 1 on the way to the hotel list, -1 on the way back.
    property int direction: 1

    function show(screenId: string) {
        direction = screenId === "hotelList" ? 1 : -1;
        replace(null, Qt.resolvedUrl(screens[screenId]), T.StackView.ReplaceTransition);
    }

    initialItem: screens["loginMain"]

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

        function onShowHotelList() { navigator.show("hotelList"); }
    }
    Connections {
        target: HotelListScreenMediator

        function onComplete() { navigator.show("loginMain"); }
    }
}
