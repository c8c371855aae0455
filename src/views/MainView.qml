import Tavlo

NavigatorView {
    objectName: "MainView"
}
