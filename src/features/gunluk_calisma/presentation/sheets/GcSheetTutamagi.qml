import QtQuick
import Quillavar

// The drag handle drawn at the top of the daily study sheets.
Rectangle {
    width: 40
    height: 4
    radius: 2
    color: App.theme.current.scheme.outlineVariant
}
