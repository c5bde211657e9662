import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The options of a multiple-choice question as rounded tiles, two per row; once the answer
// is settled the correct tile and a wrong pick are marked and taps stop. A new question puts
// the keyboard focus on its first tile; the arrow keys move between the tiles.
Item {
    id: grid
    objectName: "quizAnswerTiles"

    /** Option maps in display order (AlmancaKelime, optional yuzeyForm). */
    property var options: []
    /** AlmancaKelime of the picked option, or null. */
    property var selectedAnswer: null
    /** AlmancaKelime of the I-don't-know option. */
    property string dontKnowText: ""
    property bool isLoading: false
    property real fontScale: 1.0
    property bool showSpeakButton: false
    /** A function speaking a German text; null: no speaker buttons. */
    property var speakOption: null
    /** AlmancaKelime of the correct option once the answer is settled, else null. */
    property var revealedAnswer: null
    /** Whether a new set of options takes the keyboard focus to its first tile. */
    property bool focusFirstOnNewOptions: true
    /** A tile was tapped, with its option map. */
    signal optionSelected(var option)

    /** Gives the first tile the keyboard focus when the options stand open to an answer. */
    function focusFirstTile() {
        if (!grid.visible || grid.isLoading || grid.selectedAnswer != null || tileRepeater.count === 0)
            return false
        return FocusHelper.give(tileRepeater.itemAt(0))
    }
    onOptionsChanged: if (focusFirstOnNewOptions) Qt.callLater(grid.focusFirstTile)
    onIsLoadingChanged: if (focusFirstOnNewOptions && !isLoading) Qt.callLater(grid.focusFirstTile)

    readonly property var theme: ThemeScope.theme
    readonly property var tiles: QuizTiles.tiles(options, selectedAnswer, dontKnowText, revealedAnswer, theme)
    readonly property real aspect: QuizTiles.aspectRatio(options)
    readonly property real gridWidth: QuizTiles.gridWidth(width)
    readonly property real tileWidth: (gridWidth - 10) / 2

    implicitWidth: 360
    implicitHeight: isLoading ? loadingText.implicitHeight + 32 : layout.implicitHeight

    Label {
        id: loadingText
        objectName: "answersLoading"
        visible: grid.isLoading
        anchors.centerIn: parent
        text: L10n.t ? L10n.t.answersLoading : "Loading answers..."
        color: grid.theme.scheme.onSurfaceVariant
    }

    GridLayout {
        id: layout
        visible: !grid.isLoading
        width: grid.gridWidth
        x: (grid.width - width) / 2
        columns: 2
        rowSpacing: 10
        columnSpacing: 10
        OptionKeys { options: tileRepeater }
        Repeater {
            id: tileRepeater
            model: grid.tiles
            AbstractButton {
                id: tile
                required property var modelData
                required property int index
                readonly property var m: modelData
                objectName: "quizTile_" + index
                Layout.preferredWidth: grid.tileWidth
                Layout.preferredHeight: grid.tileWidth / grid.aspect
                enabled: true
                focusPolicy: m.isLocked ? Qt.NoFocus : Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: m.label
                onClicked: if (!m.isLocked) grid.optionSelected(m.option)
                Keys.onPressed: (event) => {
                    event.accepted = FocusHelper.arrowMove(tileRepeater, tile.index, layout.columns, event.key,
                                                           tile.LayoutMirroring.enabled)
                }

                // A short pop when the tile becomes the pick.
                property bool wasSelected: false
                onMChanged: {
                    if (m.isSelected && !wasSelected)
                        pop.restart()
                    wasSelected = m.isSelected
                }
                SequentialAnimation {
                    id: pop
                    NumberAnimation { target: tile; property: "scale"; from: 1; to: 0.95; duration: 60 }
                    NumberAnimation { target: tile; property: "scale"; to: 1; duration: 115; easing.type: Easing.OutBack }
                }

                background: Rectangle {
                    radius: 20
                    color: tile.m.background
                    border.color: tile.m.border
                    border.width: tile.m.borderWidth
                    Behavior on color { ColorAnimation { duration: 200 } }
                    Behavior on border.color { ColorAnimation { duration: 150 } }
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: tile.m.textColor
                        opacity: tile.m.isLocked ? 0 : tile.down ? 0.12 : (tile.hovered || tile.visualFocus) ? 0.06 : 0
                    }
                    // The tile's text colour stands out against the tile and, as the tiles
                    // stand out against the page, against the page around it.
                    FocusRing { objectName: "quizTileFocus"; control: tile; controlRadius: 20; ringColor: tile.m.textColor }
                }
                contentItem: Item {
                    Row {
                        id: tileRow
                        anchors.centerIn: parent
                        spacing: 4
                        ToolButton {
                            id: speakButton
                            objectName: "quizTileSpeak_" + tile.index
                            visible: grid.showSpeakButton && grid.speakOption !== null && !tile.m.isLocked
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28
                            height: 28
                            padding: 0
                            onClicked: grid.speakOption(tile.m.speakText)
                            contentItem: IconGlyph {
                                name: "volume_up_rounded"
                                size: 16 * grid.fontScale
                                color: tile.m.textColor
                            }
                            background: Rectangle {
                                radius: 14
                                color: tile.m.textColor
                                opacity: speakButton.down ? 0.16 : speakButton.hovered ? 0.08 : 0
                            }
                        }
                        IconGlyph {
                            id: mark
                            visible: tile.m.markIcon !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            name: tile.m.markIcon
                            size: 18 * grid.fontScale
                            color: tile.m.textColor
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            readonly property real room: tile.availableWidth - (speakButton.visible ? 32 : 0)
                                                         - (mark.visible ? mark.implicitWidth + 4 : 0) - 8
                            Label {
                                objectName: "quizTileLabel"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(implicitWidth, parent.room)
                                horizontalAlignment: Text.AlignHCenter
                                text: tile.m.label
                                wrapMode: tile.m.lemma === undefined ? Text.Wrap : Text.NoWrap
                                maximumLineCount: tile.m.lemma === undefined ? 2 : 1
                                elide: Text.ElideRight
                                font.pixelSize: (tile.m.lemma === undefined ? 16 : 15) * grid.fontScale
                                font.weight: Font.ExtraBold
                                color: tile.m.textColor
                            }
                            Label {
                                objectName: "quizTileLemma"
                                visible: tile.m.lemma !== undefined
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(implicitWidth, parent.room)
                                horizontalAlignment: Text.AlignHCenter
                                text: visible ? tile.m.lemma : ""
                                maximumLineCount: 1
                                elide: Text.ElideRight
                                font.pixelSize: 11 * grid.fontScale
                                color: Qt.rgba(tile.m.textColor.r, tile.m.textColor.g, tile.m.textColor.b, 0.7)
                            }
                        }
                    }
                }
            }
        }
    }
}
