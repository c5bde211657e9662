import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The choice between guided and free work: a hero line, the guided card above the free card,
// and a continue button in the selected mode's colours. The exercise owns the selection and
// rebuilds the page after `changed`.
Flickable {
    id: page
    objectName: "modSecimScaffold"
    /** "serbest" or "rehberli". */
    property string selected: "serbest"
    property string heroIcon: "school"
    property string title
    property string subtitle
    property var freeCard: ModSecimModel.kart("", "", "", "")
    property var guidedCard: ModSecimModel.kart("", "", "", "")
    /** The exercise's preview at the bottom of each card; its item gets `mode` and `selected` when it declares them. */
    property Component previewDelegate: null
    property string continueLabel

    signal modeTapped(string mode)
    signal continueClicked()

    readonly property var theme: ThemeScope.theme
    readonly property var accent: ModSecimModel.accentFor(theme, selected)

    contentHeight: column.implicitHeight + 8 + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        width: Math.min(page.width - 32, 480)
        x: (page.width - width) / 2
        y: 8
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            Item {
                implicitWidth: 44
                implicitHeight: 44
                Rectangle {
                    // Soft shadow in primary at 24 %.
                    anchors.fill: parent
                    anchors.topMargin: 3
                    anchors.bottomMargin: -3
                    radius: 13
                    color: Qt.rgba(page.theme.scheme.primary.r, page.theme.scheme.primary.g, page.theme.scheme.primary.b, 0.24)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 13
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: page.theme.scheme.primary }
                        GradientStop { position: 1; color: page.theme.scheme.tertiary }
                    }
                }
                IconGlyph {
                    anchors.centerIn: parent
                    name: page.heroIcon
                    size: 24
                    color: page.theme.scheme.onPrimary
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "modSecimTitle"
                    Layout.fillWidth: true
                    text: page.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: page.theme.textTheme.titleMedium.size
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: page.subtitle
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: page.theme.textTheme.bodySmall.size
                    color: page.theme.scheme.onSurfaceVariant
                }
            }
        }

        ModSecimKarti {
            objectName: "modCard_rehberli"
            Layout.fillWidth: true
            Layout.topMargin: 16
            mode: "rehberli"
            content: page.guidedCard
            selected: page.selected === "rehberli"
            previewDelegate: page.previewDelegate
            onTapped: page.modeTapped("rehberli")
        }
        ModSecimKarti {
            objectName: "modCard_serbest"
            Layout.fillWidth: true
            Layout.topMargin: 10
            mode: "serbest"
            content: page.freeCard
            selected: page.selected === "serbest"
            previewDelegate: page.previewDelegate
            onTapped: page.modeTapped("serbest")
        }

        AbstractButton {
            id: continueButton
            objectName: "modContinueButton"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.bottomMargin: 24
            topPadding: 13
            bottomPadding: 13
            property color accentColor: page.accent.accent
            // No property name may start with "on" and a capital: QML reads it as a signal handler,
            // and a Behavior on such a property brings the engine down while the page is created.
            property color labelColor: page.accent.onAccent
            Behavior on accentColor { ColorAnimation { duration: 220 } }
            Behavior on labelColor { ColorAnimation { duration: 220 } }
            Accessible.name: page.continueLabel
            onClicked: page.continueClicked()
            background: Item {
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 5
                    anchors.bottomMargin: -5
                    radius: 12
                    color: Qt.rgba(continueButton.accentColor.r, continueButton.accentColor.g, continueButton.accentColor.b, 0.30)
                    opacity: 0.6
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    opacity: continueButton.down ? 0.85 : 1
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: continueButton.accentColor }
                        GradientStop { position: 1; color: Qt.rgba(continueButton.accentColor.r, continueButton.accentColor.g, continueButton.accentColor.b, 0.78) }
                    }
                    border.width: continueButton.visualFocus ? 2 : 0
                    border.color: continueButton.labelColor
                }
            }
            contentItem: Item {
                implicitHeight: continueRow.implicitHeight
                RowLayout {
                    id: continueRow
                    anchors.centerIn: parent
                    spacing: 8
                    Label {
                        text: page.continueLabel
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: continueButton.labelColor
                    }
                    IconGlyph {
                        name: "arrow_forward_rounded"
                        flipInRtl: true
                        size: 18
                        color: continueButton.labelColor
                    }
                }
            }
        }
    }
}
