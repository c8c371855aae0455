import QtQuick
import Tavlo

// Sends what was typed, the word that is still being composed included.
Button {
    // While the field still has the focus.
    signal aboutToSubmit
    signal submitted

    text: "提交"
    // Taking the focus at the press would put the keyboard away, and the button would slip from under the finger.
    focusPolicy: Qt.TabFocus
    onClicked: {
        InputMethod.commit();
        aboutToSubmit();
        forceActiveFocus();
        submitted();
    }
}
