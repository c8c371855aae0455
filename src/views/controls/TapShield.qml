import QtQuick
import Tavlo

// Swallows touches for a moment after something new has come under the finger. The second half of a double tap
// was meant for what stood there before, and "提交" may stand there now.
Backdrop {
    function raise() { moment.restart(); }

    visible: moment.running
    color: Theme.clear

    NumberAnimation on opacity {
        id: moment
        running: false
        from: 0.6
        to: 0
        duration: Theme.doubleTapDuration
    }
}
