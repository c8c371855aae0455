import QtQuick
import Tavlo

// Slides out in place of the sub screen that has just been left.
Item {
    objectName: "BlankScreen"

    Header {}
}
