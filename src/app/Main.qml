import QtQuick
import QtQuick.Controls.Basic

ApplicationWindow {
    id: window
    width: 1100
    height: 760
    visible: true
    title: "Quillavar"
}
