import Tavlo

FoldButton {}
