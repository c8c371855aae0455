import QtQuick
import QtQuick.Templates as T
import Tavlo

// Tiles in rows, made as they come into view and reused. A long pull past either edge is reported once the list
// has come to rest.
GridView {
    id: list

    property size tileSize: Theme.tileSize
    readonly property int columns: Math.max(1, Math.floor((width + 0.5) / tileSize.width))
    readonly property int longPull: 400
    property bool pageUp: false
    property bool pageDown: false

    signal dragUp
    signal dragDown

    function restart() {
        // Lets go of a finger that rests on a tile, which may be another room's now.
        enabled = false;
        enabled = true;
        cancelFlick();
        positionViewAtBeginning();
    }

    cellWidth: Math.floor(100 * width / columns) / 100 || tileSize.width
    cellHeight: tileSize.height
    clip: true
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    flickableDirection: Flickable.VerticalFlick
    T.ScrollIndicator.vertical: ScrollIndicator {}

    onDragEnded: {
        pageUp = finger.travel > longPull && verticalOvershoot < 0;
        pageDown = finger.travel > longPull && verticalOvershoot > 0;
    }
    onMovementEnded: {
        const up = pageUp, down = pageDown;
        pageUp = pageDown = false;
        if (up)
            dragUp();
        else if (down)
            dragDown();
    }

    // In front of the tiles, where it sees every touch and takes none.
    Item {
        parent: list
        anchors.fill: parent

        PointHandler {
            id: finger

            property real travel

            onPointChanged: if (active) travel = Math.abs(point.position.y - point.pressPosition.y)
        }
    }
}
