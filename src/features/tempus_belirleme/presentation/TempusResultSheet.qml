import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The result of one tense answer, in the theme of the chosen question look: the shared result panel
// at the learner's font scale, the explanation of the tense when there is one, and Continue; from
// 1.7 s on a countdown, after which the sheet closes itself (unless auto-advance is off).
ResultCountdownSheet {
    id: sheet
    objectName: "tempusResultSheet"
    adOneki: "tempus"

    /** The learner's font scale, given to the result panel. */
    property real yaziOlcegi: 1
    /** The explanation of the tense; empty hides its box. */
    property string aciklama: ""
    /** The look of the question ("klasik", "quizGame", "immersion"), whose theme the sheet wears. */
    property string look: "klasik"

    ThemeScope.look: sheet.look
    olcek: yaziOlcegi

    ekler: [
        Rectangle {
            objectName: "tempusAciklama"
            visible: sheet.aciklama !== ""
            Layout.fillWidth: true
            implicitHeight: infoRow.implicitHeight + 24
            radius: 12
            color: sheet.theme.scheme.surfaceContainerHighest
            RowLayout {
                id: infoRow
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
                IconGlyph { Layout.alignment: Qt.AlignTop; name: "info"; size: 20; color: sheet.theme.accent }
                Label {
                    objectName: "tempusAciklamaMetni"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: sheet.aciklama
                    font.pixelSize: sheet.theme.textTheme.bodyMedium.size
                    color: sheet.theme.scheme.onSurface
                }
            }
        }
    ]
}
