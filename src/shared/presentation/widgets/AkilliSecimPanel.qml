import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Why the last question came: three reason cards (the current one stands out) and a badge
// with the current reason's name and explanation.
ColumnLayout {
    id: panel
    objectName: "akilliSecimPanel"
    /** The current reason by name: "yeni", "odaklan", "guclendirme" or "gelisim". */
    property string currentReason: "yeni"
    readonly property var theme: ThemeScope.theme
    readonly property var current: AkilliSecim.info(L10n.t, currentReason, theme)
    spacing: 0

    Label {
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: L10n.t ? L10n.t.smartSelectionTitle : "Akıllı Seçim — son soru neden geldi?"
        font.pixelSize: panel.theme.textTheme.labelLarge.size
        font.weight: Font.Bold
        color: panel.theme.scheme.onSurface
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 6
        Repeater {
            model: AkilliSecim.cardReasons()
            Item {
                id: reasonCard
                required property string modelData
                readonly property var info: AkilliSecim.info(L10n.t, modelData, panel.theme)
                readonly property bool highlighted: modelData === panel.currentReason
                readonly property color c: info.color
                objectName: "reasonCard_" + modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: cardColumn.implicitHeight + 20
                scale: highlighted ? 1.04 : 1
                Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                Rectangle {
                    // The shadow of the highlighted card.
                    anchors.fill: parent
                    anchors.topMargin: 2
                    anchors.bottomMargin: -2
                    radius: 10
                    color: Qt.rgba(reasonCard.c.r, reasonCard.c.g, reasonCard.c.b, 0.25)
                    opacity: reasonCard.highlighted ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: Qt.tint(panel.theme.scheme.surface,
                                   Qt.rgba(reasonCard.c.r, reasonCard.c.g, reasonCard.c.b, reasonCard.highlighted ? 0.12 : 0.05))
                    border.width: reasonCard.highlighted ? 2 : 1
                    border.color: Qt.rgba(reasonCard.c.r, reasonCard.c.g, reasonCard.c.b, reasonCard.highlighted ? 1 : 0.4)
                    Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutQuad } }
                }
                ColumnLayout {
                    id: cardColumn
                    anchors.centerIn: parent
                    width: parent.width - 8
                    spacing: 0
                    opacity: reasonCard.highlighted ? 1 : 0.55
                    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: reasonCard.info.emoji
                        font.pixelSize: 20
                    }
                    Label {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        horizontalAlignment: Text.AlignHCenter
                        text: reasonCard.info.label
                        elide: Text.ElideRight
                        font.pixelSize: panel.theme.textTheme.labelSmall.size
                        font.weight: Font.Bold
                        font.letterSpacing: SharedViewRules.letterSpacing(text, 0.3)
                        color: reasonCard.c
                    }
                    Label {
                        Layout.fillWidth: true
                        Layout.topMargin: 3
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: reasonCard.info.description
                        font.pixelSize: 10
                        lineHeight: 1.3
                        color: panel.theme.scheme.onSurfaceVariant
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "currentQuestionBadge"
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: badgeRow.implicitHeight + 20
        radius: 10
        color: panel.theme.scheme.surface
        border.width: 1
        border.color: Qt.rgba(panel.theme.scheme.outlineVariant.r, panel.theme.scheme.outlineVariant.g,
                              panel.theme.scheme.outlineVariant.b, 0.5)
        RowLayout {
            id: badgeRow
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            spacing: 8
            Label {
                text: L10n.t ? L10n.t.currentQuestionLabel : "Şu anki soru:"
                font.pixelSize: 11
                color: panel.theme.scheme.onSurfaceVariant
            }
            Rectangle {
                implicitWidth: badgeLabel.implicitWidth + 16
                implicitHeight: badgeLabel.implicitHeight + 4
                radius: height / 2
                color: panel.current.color
                Label {
                    id: badgeLabel
                    objectName: "currentReasonLabel"
                    anchors.centerIn: parent
                    text: panel.current.emoji + " " + panel.current.label
                    font.pixelSize: 10
                    font.weight: Font.Bold
                    color: "#FFFFFF"
                }
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                objectName: "currentReasonSentence"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: panel.current.sentence
                font.pixelSize: panel.theme.textTheme.bodySmall.size
                lineHeight: 1.4
                color: panel.theme.scheme.onSurface
            }
        }
    }
}
