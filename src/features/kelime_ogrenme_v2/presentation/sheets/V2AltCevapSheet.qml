import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The choice among the inflected forms of a picked option: a tap closes the sheet with
// {surface, score}; a dismissal leaves the question unanswered.
SheetSurface {
    id: sheet
    objectName: "v2AltCevapSheet"

    property string word: ""
    /** [{surface, score}] in the stored order. */
    property var subOptions: []
    property string look: "klasik"

    ThemeScope.look: look
    maxHeightFraction: 0.85

    SheetGrabber { Layout.alignment: Qt.AlignHCenter }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L10n.t ? L10n.t.selectFormFor(sheet.word) : "Select a form for '" + sheet.word + "':"
        font.pixelSize: sheet.theme.textTheme.titleMedium.size
        font.weight: Font.DemiBold
        color: sheet.theme.scheme.onSurface
    }
    OptionKeys { options: secenekRepeater }
    Repeater {
        id: secenekRepeater
        model: sheet.subOptions
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            objectName: "altCevap" + index
            Layout.fillWidth: true
            focus: index === 0
            onClicked: if (sheet.request) sheet.request.close({ surface: modelData.surface, score: modelData.score })
            Keys.onReturnPressed: clicked()
            background: Rectangle {
                radius: 12
                color: sheet.theme.scheme.surfaceContainerHigh
                border.width: row.visualFocus ? 2 : 0
                border.color: sheet.theme.scheme.primary
            }
            contentItem: Label {
                verticalAlignment: Text.AlignVCenter
                text: row.modelData.surface
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: sheet.theme.textTheme.titleMedium.size
                color: sheet.theme.scheme.onSurface
            }
        }
    }
}
