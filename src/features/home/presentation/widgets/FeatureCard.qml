import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A feature card of a section grid: an icon in a tinted circle, a title of up to three lines
// and a subtitle of up to two, the whole card tappable. Without `available` it is dimmed and
// carries the coming-soon badge; a tap or Enter still reaches its grid, which answers with a
// short message.
AbstractButton {
    id: card
    property string iconName
    property string title
    property string subtitle
    property color accent: "#06B6D4"
    property bool available: true
    readonly property var theme: App.theme.current

    opacity: available ? 1 : 0.55
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: ElevatedCard {
        radius: 16
        elevation: 2
        borderWidth: card.visualFocus ? 2 : 0
        borderColor: card.accent
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: card.accent
            opacity: card.down ? 0.12 : card.hovered ? 0.05 : 0
        }
        ComingSoonBadge {
            objectName: "featureCardYakinda"
            visible: !card.available
            accent: card.accent
        }
    }

    contentItem: Item {
        clip: true
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 0
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 42
                implicitHeight: 42
                radius: 21
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.28) }
                    GradientStop { position: 1; color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.10) }
                }
                rotation: 45
                // The accent's own hue, in a tone that reads on its tinted disc.
                IconGlyph {
                    anchors.centerIn: parent
                    rotation: -45
                    name: card.iconName
                    size: 22
                    color: App.theme.readableTone(card.accent, Qt.tint(card.theme.card.color,
                                                                       Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.28)))
                }
            }
            Label {
                objectName: "featureCardTitle"
                Layout.fillWidth: true
                Layout.topMargin: 8
                horizontalAlignment: Text.AlignHCenter
                text: SharedViewRules.mixedLine(card.title, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.Bold
                color: card.theme.scheme.onSurface
            }
            Label {
                objectName: "featureCardSubtitle"
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                text: SharedViewRules.mixedLine(card.subtitle, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: card.theme.textTheme.bodySmall.size
                color: card.theme.scheme.onSurfaceVariant
            }
        }
    }
}
