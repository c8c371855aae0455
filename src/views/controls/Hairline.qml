import QtQuick
import Tavlo

Rectangle {
    width: parent ? parent.width - x : 0
    height: Theme.hairline
    color: Theme.line
}
