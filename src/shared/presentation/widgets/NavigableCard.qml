import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A flat, tappable list card: a leading icon circle, a title with a subtitle (or a body of the
// caller's) and a trailing chevron. Without `tapAction` it looks inactive and ignores taps.
AbstractButton {
    id: card
    objectName: "navigableCard"
    property string title
    property string subtitle
    property Component body: null
    property string iconName: ""
    property color iconColor: "transparent"
    property Component leading: null
    property Component trailing: null
    property var tapAction: null
    property real contentPadding: 16
    property real margin: 0
    /** The outline; transparent width 0 takes the theme's divider colour, 1 wide. */
    property color borderColor: "transparent"
    property real borderWidth: 0

    readonly property var theme: ThemeScope.theme
    readonly property color resolvedIconColor: iconColor.a > 0 ? iconColor : theme.accent
    readonly property bool active: typeof tapAction === "function"

    padding: margin + contentPadding
    hoverEnabled: active
    focusPolicy: active ? Qt.StrongFocus : Qt.NoFocus
    Accessible.name: title
    Accessible.description: subtitle
    onClicked: if (active) tapAction()

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: card.margin
            radius: 12
            color: card.down && card.active ? Qt.rgba(card.theme.scheme.onSurface.r, card.theme.scheme.onSurface.g,
                                                      card.theme.scheme.onSurface.b, 0.08)
                 : card.hovered ? Qt.rgba(card.theme.scheme.onSurface.r, card.theme.scheme.onSurface.g,
                                          card.theme.scheme.onSurface.b, 0.04)
                 : "transparent"
            border.width: card.borderWidth > 0 ? card.borderWidth : 1
            border.color: card.visualFocus ? card.theme.accent
                        : card.borderWidth > 0 ? card.borderColor : card.theme.divider.color
        }
    }

    contentItem: RowLayout {
        spacing: 0
        Loader {
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: card.leading !== null ? card.leading : defaultLeading
        }
        Loader {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 8
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: card.body !== null ? card.body : defaultBody
        }
        Loader {
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: card.trailing !== null ? card.trailing : defaultTrailing
        }
    }

    Component {
        id: defaultLeading
        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: Qt.rgba(card.resolvedIconColor.r, card.resolvedIconColor.g, card.resolvedIconColor.b, 0.12)
            IconGlyph {
                anchors.centerIn: parent
                name: card.iconName.length > 0 ? card.iconName : "label_rounded"
                size: 22
                color: card.resolvedIconColor
            }
        }
    }
    Component {
        id: defaultBody
        ColumnLayout {
            spacing: 0
            Label {
                objectName: "navigableCardTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: SharedViewRules.mixedLine(card.title, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: card.theme.textTheme.titleSmall.size
                font.weight: Font.DemiBold
                color: card.active ? card.theme.scheme.onSurface : card.theme.scheme.onSurfaceVariant
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: card.subtitle.length > 0
                horizontalAlignment: Text.AlignLeft
                text: SharedViewRules.mixedLine(card.subtitle, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: card.theme.textTheme.bodySmall.size
                color: card.theme.scheme.onSurfaceVariant
            }
        }
    }
    Component {
        id: defaultTrailing
        IconGlyph {
            name: "chevron_right"
            flipInRtl: true
            size: 20
            color: card.theme.scheme.onSurfaceVariant
        }
    }
}
