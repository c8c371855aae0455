import QtQuick
import Tavlo

// Running text, as wide as its parent and as high as it needs.
Label {
    width: parent ? parent.width : 0
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    lineHeight: 1.25
}
