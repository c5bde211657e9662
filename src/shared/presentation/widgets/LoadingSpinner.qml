import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A centred circular progress indicator with an optional message 16 below it.
Item {
    id: spinner
    objectName: "loadingSpinner"
    property string message
    property real size: 32
    readonly property real strokeWidth: SharedViewRules.spinnerStroke(size)
    readonly property var theme: ThemeScope.theme

    implicitWidth: Math.max(size, messageLabel.visible ? messageLabel.implicitWidth : 0)
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: parent.width
        spacing: 16
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: spinner.size
            implicitHeight: spinner.size
            Canvas {
                id: arc
                anchors.fill: parent
                property real angle: 0
                RotationAnimator on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite; running: spinner.visible }
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = spinner.strokeWidth
                    ctx.lineCap = "round"
                    ctx.strokeStyle = spinner.theme.scheme.primary
                    const r = (width - spinner.strokeWidth) / 2
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, r, 0, Math.PI * 1.5)
                    ctx.stroke()
                }
                Connections {
                    target: spinner
                    function onThemeChanged() { arc.requestPaint() }
                    function onStrokeWidthChanged() { arc.requestPaint() }
                }
            }
        }
        Label {
            id: messageLabel
            Layout.fillWidth: true
            visible: spinner.message.length > 0
            text: spinner.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: spinner.theme.textTheme.bodyMedium.size
            color: spinner.theme.scheme.onSurface
        }
    }
}
