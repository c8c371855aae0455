import Tavlo

CheckBox {
    implicitHeight: Theme.fieldHeight
}
