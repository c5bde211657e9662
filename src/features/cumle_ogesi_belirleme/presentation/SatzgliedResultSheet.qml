import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The result of one sentence-element answer: the shared result panel, the sentence with the asked
// role highlighted, the explanation hints, the translation and Continue; from 1.7 s on a countdown,
// after which the sheet closes itself.
ResultCountdownSheet {
    id: sheet
    objectName: "satzgliedResultSheet"
    adOneki: "satzglied"

    /** The question, a map as SatzgliedGorunum gives it. */
    property var soru: ({})
    /** The hints' value names (roleSb, trennbar, ...). */
    property var aciklamaTipleri: []
    property string ceviri: ""
    /** The look of the question ("klasik", "quizGame", "immersion"), whose theme the sheet wears. */
    property string look: "klasik"

    ThemeScope.look: sheet.look

    function _aciklamaEtiketi(tip) {
        if (!L10n.t)
            return ""
        switch (tip) {
        case "roleSb": return L10n.t.satzgliedHintRoleSb
        case "roleFi": return L10n.t.satzgliedHintRoleFi
        case "roleAx": return L10n.t.satzgliedHintRoleAx
        case "roleOa": return L10n.t.satzgliedHintRoleOa
        case "roleDa": return L10n.t.satzgliedHintRoleDa
        case "roleMo": return L10n.t.satzgliedHintRoleMo
        case "trennbar": return L10n.t.satzgliedHintTrennbar
        case "passiv": return L10n.t.satzgliedHintPassiv
        case "nebensatz": return L10n.t.satzgliedHintNebensatz
        case "relativsatz": return L10n.t.satzgliedHintRelativsatz
        }
        return ""
    }

    ekler: [
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: cumle.implicitHeight + 24
            radius: 12
            color: sheet.theme.scheme.surfaceContainerHighest
            SatzgliedVurguluCumle {
                id: cumle
                x: 12
                y: 12
                width: parent.width - 24
                soru: sheet.soru
            }
        },
        Rectangle {
            objectName: "satzgliedIpuclari"
            visible: sheet.aciklamaTipleri.length > 0
            Layout.fillWidth: true
            implicitHeight: hintRow.implicitHeight + 20
            radius: 10
            color: Qt.rgba(sheet.theme.scheme.primary.r, sheet.theme.scheme.primary.g, sheet.theme.scheme.primary.b, 0.08)
            border.width: 1
            border.color: Qt.rgba(sheet.theme.scheme.primary.r, sheet.theme.scheme.primary.g, sheet.theme.scheme.primary.b, 0.3)
            RowLayout {
                id: hintRow
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 8
                IconGlyph { Layout.alignment: Qt.AlignTop; name: "lightbulb"; size: 20; color: sheet.theme.accent }
                Label {
                    objectName: "satzgliedIpucuMetni"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: sheet.aciklamaTipleri.map(sheet._aciklamaEtiketi).join(" · ")
                    font.pixelSize: sheet.theme.textTheme.bodyMedium.size
                    color: sheet.theme.scheme.onSurface
                }
            }
        },
        Rectangle {
            objectName: "satzgliedSonucCeviri"
            visible: sheet.ceviri !== ""
            Layout.fillWidth: true
            implicitHeight: translationRow.implicitHeight + 20
            radius: 10
            color: sheet.theme.scheme.surfaceContainerHighest
            RowLayout {
                id: translationRow
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 8
                IconGlyph { Layout.alignment: Qt.AlignTop; name: "translate"; size: 20; color: sheet.theme.accent }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: sheet.ceviri
                    font.italic: true
                    font.pixelSize: sheet.theme.textTheme.bodyMedium.size
                    color: sheet.theme.scheme.onSurfaceVariant
                }
            }
        }
    ]
}
