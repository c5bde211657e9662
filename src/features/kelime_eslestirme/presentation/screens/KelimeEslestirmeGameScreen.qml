import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A word-matching game: the top bar with stage, score, lives, pause and end; the two columns of
// cards; the bottom strip; the result when it is over. The game's state holder comes with the page.
RoutePage {
    id: page
    objectName: "kelimeEslestirmeGameScreen"
    readonly property var theme: ThemeScope.theme
    readonly property var provider: ctl.provider
    readonly property color amber: "#FFB300"
    readonly property color indigo: "#3F51B5"

    // The bar has no way back: during a game, Back asks whether to end it, like the end button.
    interceptsBack: ctl.gorunum === "playing"
    onBackRequested: ctl._oyunuBitirOnayi()

    KelimeEslestirmeGameController {
        id: ctl
        provider: page.routeEntry ? page.routeEntry.arguments : null
    }

    // The game starts after the first frame.
    Timer { interval: 0; running: true; onTriggered: ctl.baslat() }

    header: ExerciseAppBar { title: L10n.t ? L10n.t.modKelimeEslestirme : "Kelime Eşleştirme"; showBack: false }

    function renk(ad) { return ad === "green" ? "#43A047" : ad === "orange" ? "#FB8C00" : "#E53935" }

    component Hap: Rectangle {
        id: hap
        property string iconName
        property string text
        property color accent
        /** What the pill stands on: its writing reads on its tint over this. */
        property color ground: page.theme.card.color
        readonly property color ink: App.theme.readableTone(accent, Qt.tint(ground, color))
        radius: 12
        color: Qt.rgba(accent.r, accent.g, accent.b, 0.14)
        implicitWidth: hapRow.implicitWidth + 16
        implicitHeight: hapRow.implicitHeight + 8
        RowLayout {
            id: hapRow
            anchors.centerIn: parent
            spacing: 4
            IconGlyph { name: hap.iconName; size: 16; color: hap.ink }
            Label { text: hap.text; font.bold: true; color: hap.ink }
        }
    }

    component SonucSatiri: RowLayout {
        id: satir
        property string iconName
        property string label
        property string value
        Layout.fillWidth: true
        spacing: 10
        IconGlyph { name: satir.iconName; size: 20; color: page.theme.accent }
        Label { Layout.fillWidth: true; text: satir.label; color: page.theme.scheme.onSurface }
        Label { text: satir.value; font.bold: true; color: page.theme.scheme.onSurface }
    }

    LoadingSpinner {
        objectName: "keYukleniyor"
        anchors.centerIn: parent
        size: 32
        visible: ctl.gorunum === "loading"
    }

    // The error: why there is no game, and the way back to the wizard.
    ColumnLayout {
        objectName: "keHata"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: ctl.gorunum === "error"
        spacing: 16
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "error_outline"; size: 64; color: page.theme.errorText }
        Label {
            objectName: "keHataMetni"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: ctl.hataMesaji
            font.pixelSize: 16
            color: page.theme.scheme.onSurface
        }
        Button {
            objectName: "keHataGeri"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.goBack : "Geri dön"
            onClicked: App.navigator.pop()
        }
    }

    // The game: top bar, board, bottom strip.
    ColumnLayout {
        objectName: "keOyun"
        anchors.fill: parent
        anchors.margins: 12
        visible: ctl.gorunum === "playing"
        spacing: 10

        Rectangle {
            objectName: "keUstCubuk"
            Layout.fillWidth: true
            radius: 16
            color: page.theme.card.color
            border.width: 1
            border.color: page.theme.scheme.outlineVariant
            implicitHeight: ust.implicitHeight + 20
            ColumnLayout {
                id: ust
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Hap { objectName: "keAsamaHapi"; iconName: "layers"; accent: "#8E24AA"; text: ctl.asamaMetni }
                    Hap { objectName: "keSkorHapi"; iconName: "star"; accent: page.amber; text: page.provider ? String(page.provider.score) : "0" }
                    Item { Layout.fillWidth: true }
                    // The lives: a heart each where the bar has room for them all, else one
                    // heart with the number left (a narrow window keeps the end button in view).
                    Hap {
                        objectName: "keCanHapi"
                        visible: !keCanlar.visible
                        iconName: "favorite"
                        accent: page.theme.errorText
                        text: page.provider ? String(page.provider.livesLeft) : ""
                    }
                    Row {
                        id: keCanlar
                        objectName: "keCanlar"
                        visible: page.width >= 560
                        spacing: 2
                        Repeater {
                            model: page.provider ? page.provider.startingLives : 0
                            IconGlyph {
                                required property int index
                                name: page.provider && index < page.provider.livesLeft ? "favorite" : "favorite_border"
                                size: 20
                                color: page.provider && index < page.provider.livesLeft ? page.theme.errorText : page.theme.scheme.outline
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    ToolButton {
                        id: keDurdurDugmesi
                        objectName: "keDurdur"
                        background: Rectangle {
                            implicitWidth: 40
                            implicitHeight: 40
                            radius: 20
                            color: parent.down ? Qt.rgba(0, 0, 0, 0.12) : parent.hovered || parent.visualFocus ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
                            FocusRing { control: keDurdurDugmesi; controlRadius: 20; ringColor: page.theme.scheme.onSurface }
                        }
                        ToolTip.visible: hovered
                        ToolTip.text: page.provider && page.provider.paused ? L10n.t.resume : L10n.t.pause
                        Accessible.name: ToolTip.text
                        contentItem: IconGlyph {
                            name: page.provider && page.provider.paused ? "play_arrow" : "pause"
                            size: 24
                            color: page.provider && page.provider.paused ? page.theme.successText : page.theme.scheme.onSurfaceVariant
                        }
                        onClicked: page.provider && page.provider.paused ? ctl.devamEt() : ctl.durdur()
                    }
                    ToolButton {
                        id: keBitirDugmesi
                        objectName: "keBitir"
                        background: Rectangle {
                            implicitWidth: 40
                            implicitHeight: 40
                            radius: 20
                            color: parent.down ? Qt.rgba(0, 0, 0, 0.12) : parent.hovered || parent.visualFocus ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
                            FocusRing { control: keBitirDugmesi; controlRadius: 20; ringColor: page.theme.scheme.onSurface }
                        }
                        ToolTip.visible: hovered
                        ToolTip.text: L10n.t ? L10n.t.endGame : "Oyunu Bitir"
                        Accessible.name: ToolTip.text
                        contentItem: IconGlyph { name: "stop"; size: 24; color: page.theme.errorText }
                        onClicked: ctl._oyunuBitirOnayi()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Rectangle {
                        objectName: "keZamanCubugu"
                        Layout.fillWidth: true
                        implicitHeight: 8
                        radius: 4
                        color: page.theme.scheme.surfaceContainerHighest
                        Rectangle {
                            objectName: "keZamanDolgusu"
                            // Anchored at the start, so the time left shrinks towards it in either direction.
                            anchors.left: parent.left
                            width: parent.width * ctl.zamanOrani
                            height: parent.height
                            radius: 4
                            color: page.renk(ctl.zamanCubuguRengi)
                            Behavior on width { NumberAnimation { duration: 300 } }
                        }
                    }
                    Hap {
                        objectName: "keZamanHapi"
                        visible: ctl.zamanMetni.length > 0
                        iconName: "timer"
                        accent: page.renk(ctl.zamanHapRengi)
                        text: ctl.zamanMetni
                    }
                }
            }
        }

        // The board: the two columns, or the pause panel in their place.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "kePausePaneli"
                anchors.centerIn: parent
                visible: !!page.provider && page.provider.paused
                spacing: 12
                IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "pause_circle"; size: 72; color: page.theme.scheme.onSurfaceVariant }
                Label { Layout.alignment: Qt.AlignHCenter; text: L10n.t ? L10n.t.pauseTitle : "Duraklatıldı"; font.pixelSize: 20; font.bold: true; color: page.theme.scheme.onSurface }
                Button {
                    objectName: "keDevam"
                    Layout.alignment: Qt.AlignHCenter
                    text: L10n.t ? L10n.t.resume : "Devam et"
                    palette.button: "#43A047"
                    palette.buttonText: App.theme.readableOn("#43A047")
                    onClicked: ctl.devamEt()
                }
                FlatTextButton {
                    Layout.alignment: Qt.AlignHCenter
                    text: L10n.t ? L10n.t.endGame : "Oyunu Bitir"
                    labelColor: page.theme.errorText
                    onClicked: ctl._oyunuBitirOnayi()
                }
            }

            Flickable {
                anchors.fill: parent
                visible: !!page.provider && !page.provider.paused
                contentHeight: columns.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                RowLayout {
                    id: columns
                    width: parent.width
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        spacing: 4
                        Repeater {
                            model: ctl.almancaKartlari
                            AnimatedMatchCard {
                                required property var modelData
                                required property int index
                                objectName: "keAlmanca_" + index
                                Layout.fillWidth: true
                                label: modelData.text
                                selected: modelData.selected
                                matched: modelData.matched
                                wrong: modelData.wrong
                                justMatched: modelData.justMatched
                                cardColor: "#1E88E5"
                                tapAction: function() { ctl.almancaSec(modelData.text) }
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        spacing: 4
                        Repeater {
                            model: ctl.ceviriKartlari
                            AnimatedMatchCard {
                                required property var modelData
                                required property int index
                                objectName: "keCeviri_" + index
                                Layout.fillWidth: true
                                label: modelData.text
                                selected: modelData.selected
                                matched: modelData.matched
                                wrong: modelData.wrong
                                justMatched: modelData.justMatched
                                cardColor: "#00897B"
                                tapAction: function() { ctl.ceviriSec(modelData.text) }
                            }
                        }
                    }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: page.theme.scheme.outlineVariant }
        RowLayout {
            objectName: "keAltCubuk"
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: page.provider && L10n.t ? L10n.t.stageSolvedCount(page.provider.currentStage, page.provider.stageCount, page.provider.solvedCount) : ""
                color: page.theme.scheme.onSurfaceVariant
            }
            Hap {
                objectName: "keComboRozeti"
                visible: !!page.provider && page.provider.combo > 1
                iconName: "bolt"
                accent: page.amber
                ground: page.theme.scaffoldBackground
                text: page.provider && L10n.t ? L10n.t.comboBadge(page.provider.combo) : ""
            }
        }
    }

    // The result.
    Flickable {
        id: sonucView
        objectName: "keSonuc"
        anchors.fill: parent
        visible: ctl.gorunum === "finished"
        contentHeight: sonuc.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        readonly property bool won: !!page.provider && page.provider.won

        ColumnLayout {
            id: sonuc
            width: Math.min(parent.width - 32, 560)
            x: (parent.width - width) / 2
            y: 24
            spacing: 14

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 96
                implicitHeight: 96
                radius: 48
                readonly property color tone: sonucView.won ? page.theme.textTone(page.amber) : page.theme.scheme.onSurfaceVariant
                color: Qt.rgba(tone.r, tone.g, tone.b, 0.14)
                IconGlyph {
                    anchors.centerIn: parent
                    name: sonucView.won ? "emoji_events" : "sentiment_dissatisfied"
                    size: 56
                    color: parent.tone
                }
            }
            Label {
                objectName: "keSonucBaslik"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: sonucView.won ? L10n.t.gameCompleted : L10n.t.gameOver
                font.pixelSize: 26
                font.bold: true
                color: page.theme.scheme.onSurface
            }
            Label {
                objectName: "kePerfectClear"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: sonucView.won && !!page.provider && !page.provider.endless
                text: L10n.t.perfectClear
                color: page.theme.scheme.onSurfaceVariant
            }
            Row {
                objectName: "keYildizlar"
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                Repeater {
                    model: 3
                    IconGlyph {
                        required property int index
                        name: page.provider && index < page.provider.stars ? "star" : "star_border"
                        size: 48
                        color: page.provider && index < page.provider.stars ? page.theme.textTone(page.amber) : page.theme.scheme.outline
                    }
                }
            }
            Rectangle {
                objectName: "keYeniRekor"
                Layout.alignment: Qt.AlignHCenter
                visible: !!page.provider && page.provider.newRecord
                radius: 16
                implicitWidth: rekor.implicitWidth + 24
                implicitHeight: rekor.implicitHeight + 12
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#FFB300" }
                    GradientStop { position: 1; color: "#FB8C00" }
                }
                RowLayout {
                    id: rekor
                    anchors.centerIn: parent
                    readonly property color ink: App.theme.readableOnGradient("#FFB300", "#FB8C00")
                    IconGlyph { name: "celebration"; size: 20; color: rekor.ink }
                    Label { text: L10n.t.newRecord; font.bold: true; color: rekor.ink }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                radius: 16
                color: page.theme.card.color
                border.width: 1
                border.color: page.theme.scheme.outlineVariant
                implicitHeight: satirlar.implicitHeight + 24
                ColumnLayout {
                    id: satirlar
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 10
                    SonucSatiri { iconName: "star"; label: L10n.t.score; value: page.provider ? String(page.provider.score) : "0" }
                    SonucSatiri {
                        objectName: "keEnIyiSatiri"
                        visible: !!page.provider && page.provider.bestScore > 0
                        iconName: "emoji_events"; label: L10n.t.bestScore; value: page.provider ? String(page.provider.bestScore) : "0"
                    }
                    SonucSatiri { iconName: "check_circle"; label: L10n.t.matchedPairsLabel; value: page.provider ? String(page.provider.solvedCount) : "0" }
                    SonucSatiri { iconName: "bolt"; label: L10n.t.longestCombo; value: page.provider ? String(page.provider.longestCombo) : "0" }
                    SonucSatiri { iconName: "timer"; label: L10n.t.timeRemaining; value: ctl.kalanSureSonucu }
                }
            }
            // The missed words, folded; or the praise when there are none.
            ColumnLayout {
                id: kacirilan
                objectName: "keKacirilanlar"
                Layout.fillWidth: true
                visible: ctl.kacirilanlar.length > 0
                property bool acik: false
                spacing: 6
                AbstractButton {
                    objectName: "keKacirilanBaslik"
                    Layout.fillWidth: true
                    onClicked: kacirilan.acik = !kacirilan.acik
                    contentItem: RowLayout {
                        IconGlyph { name: "flag"; size: 20; color: page.theme.errorText }
                        Label {
                            Layout.fillWidth: true
                            text: L10n.t.reviewMissedWords + " (" + ctl.kacirilanlar.length + ")"
                            font.bold: true
                            color: page.theme.scheme.onSurface
                        }
                        IconGlyph { name: kacirilan.acik ? "expand_less" : "expand_more"; size: 22; color: page.theme.scheme.onSurfaceVariant }
                    }
                    background: Item {}
                }
                Repeater {
                    model: kacirilan.acik ? ctl.kacirilanlar : []
                    RowLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 8
                        IconGlyph { name: "close"; size: 18; color: page.theme.errorText }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label { text: modelData.almanca; font.weight: Font.DemiBold; color: page.theme.scheme.onSurface }
                            Label { text: modelData.ceviri; font.pixelSize: 12; color: page.theme.scheme.onSurfaceVariant }
                        }
                        ToolButton {
                            ToolTip.visible: hovered
                            ToolTip.text: "🔊"
                            Accessible.name: modelData.almanca
                            background: Rectangle {
                                implicitWidth: 40
                                implicitHeight: 40
                                radius: 20
                                color: parent.down || parent.hovered ? Qt.rgba(page.theme.accent.r, page.theme.accent.g, page.theme.accent.b, 0.12) : "transparent"
                                border.width: parent.visualFocus ? 2 : 0
                                border.color: page.theme.accent
                            }
                            contentItem: IconGlyph { name: "volume_up"; size: 20; color: page.theme.accent }
                            onClicked: ctl.konus(modelData.almanca)
                        }
                    }
                }
            }
            Rectangle {
                objectName: "keKacirilanYok"
                Layout.fillWidth: true
                // No praise for words a game ended by the learner never asked.
                visible: ctl.kacirilanYokOvgusu
                radius: 12
                color: Qt.rgba(page.theme.successText.r, page.theme.successText.g, page.theme.successText.b, 0.14)
                implicitHeight: yok.implicitHeight + 20
                RowLayout {
                    id: yok
                    anchors.fill: parent
                    anchors.margins: 10
                    IconGlyph { name: "check_circle"; size: 20; color: page.theme.successText }
                    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; text: L10n.t.noMissedWords; color: page.theme.successText }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Button {
                    objectName: "keSonucGeri"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: L10n.t.goBack
                    onClicked: App.navigator.pop()
                    contentItem: Label {
                        text: parent.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.bold: true
                        color: page.theme.textTone(page.indigo)
                    }
                    background: Rectangle {
                        implicitHeight: 44
                        radius: 12
                        color: parent.down ? Qt.rgba(page.indigo.r, page.indigo.g, page.indigo.b, 0.1) : "transparent"
                        border.width: parent.visualFocus ? 2 : 1.5
                        border.color: page.theme.textTone(page.indigo)
                    }
                }
                Button {
                    objectName: "keYeniden"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: L10n.t.restart
                    onClicked: ctl.yenidenBaslat()
                    contentItem: Label {
                        text: parent.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.bold: true
                        color: "white"
                    }
                    background: Rectangle {
                        implicitHeight: 44
                        radius: 12
                        color: parent.down ? Qt.darker(page.indigo, 1.15) : page.indigo
                        border.width: parent.visualFocus ? 2 : 0
                        border.color: page.theme.scheme.primary
                    }
                }
            }
        }
    }
}
