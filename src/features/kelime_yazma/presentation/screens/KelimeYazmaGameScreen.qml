import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A word-writing run: the top bar with question, time, lives and score, pause and stop; the game
// area with the question, the feedback or the pause view; the result when it is over. The run's
// state holder comes with the page.
RoutePage {
    id: page
    objectName: "kelimeYazmaGameScreen"
    readonly property var theme: ThemeScope.theme
    readonly property var provider: ctl.provider
    readonly property color amber: "#FFB300"
    readonly property color green: "#43A047"
    readonly property color orange: "#FB8C00"
    readonly property color red: "#E53935"
    readonly property color purple: "#8E24AA"

    // The bar has no way back: during a run, Back asks whether to end it, like the stop button.
    interceptsBack: ctl.gorunum === "playing"
    onBackRequested: ctl._oyunuBitirOnayi()

    KelimeYazmaGameController {
        id: ctl
        provider: page.routeEntry ? page.routeEntry.arguments : null
    }

    // The run starts after the first frame.
    Timer { interval: 0; running: true; onTriggered: ctl.baslat() }

    header: ExerciseAppBar { title: L10n.t ? L10n.t.modKelimeYazma : "Kelime Yazma"; showBack: false }

    function renk(ad) { return ad === "green" ? page.green : ad === "orange" ? page.orange : page.red }
    function gonder() {
        if (ctl.gonder(cevapAlani.text))
            cevapAlani.text = ""
    }
    function sonucRengi() { return ctl.sonuc === "correct" ? page.green : ctl.sonuc === "partial" ? page.orange : page.red }
    // The answer's mark as text and icons: success and error in their text tones, a nearly right
    // answer's orange in the tone that reads on the page.
    function sonucYaziRengi() {
        return ctl.sonuc === "correct" ? page.theme.successText : ctl.sonuc === "partial" ? page.theme.textTone(page.orange)
                                                                                          : page.theme.errorText
    }
    function artikelRengi(a) {
        const k = a.toLowerCase()
        return k === "der" ? "#1E88E5" : k === "die" ? page.red : k === "das" ? page.green : "grey"
    }

    // One item of the top bar: a tinted circle with an icon, the value in bold and a label.
    component UstOge: ColumnLayout {
        id: oge
        property string iconName
        property string value
        property string label
        property color accent
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: Qt.rgba(oge.accent.r, oge.accent.g, oge.accent.b, 0.15)
            IconGlyph { anchors.centerIn: parent; name: oge.iconName; size: 18; color: page.theme.textTone(oge.accent) }
        }
        Label {
            objectName: oge.objectName + "Deger"
            Layout.alignment: Qt.AlignHCenter
            text: oge.value
            font.bold: true
            color: page.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: oge.label
            elide: Text.ElideRight
            font.pixelSize: 11
            color: page.theme.scheme.onSurfaceVariant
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
        Label { objectName: satir.objectName + "Deger"; text: satir.value; font.bold: true; color: page.theme.scheme.onSurface }
    }

    component YuvarlakDugme: ToolButton {
        id: tb
        property string iconName
        property color iconColor: page.theme.scheme.onSurfaceVariant
        property string tip
        ToolTip.visible: hovered && tip.length > 0
        ToolTip.text: tip
        Accessible.name: tip
        background: Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: tb.down ? Qt.rgba(0, 0, 0, 0.12) : tb.hovered || tb.visualFocus ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
            FocusRing { control: tb; controlRadius: 20; ringColor: page.theme.scheme.onSurface }
        }
        contentItem: IconGlyph { name: tb.iconName; size: 24; color: tb.iconColor }
    }

    LoadingSpinner {
        objectName: "kyYukleniyor"
        anchors.centerIn: parent
        size: 32
        visible: ctl.gorunum === "loading"
    }

    // The error: why there is no run, and the way back to the set-up.
    ColumnLayout {
        objectName: "kyHata"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: ctl.gorunum === "error"
        spacing: 16
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "error_outline"; size: 64; color: page.theme.errorText }
        Label {
            objectName: "kyHataMetni"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: ctl.hataMesaji
            font.pixelSize: 16
            color: page.theme.scheme.onSurface
        }
        Button {
            id: hataGeri
            objectName: "kyHataGeri"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.goBack : "Geri Dön"
            onClicked: App.navigator.pop()
            contentItem: RowLayout {
                spacing: 6
                IconGlyph { name: "arrow_back"; flipInRtl: true; size: 18; color: page.theme.accent }
                Label { text: hataGeri.text; font.bold: true; color: page.theme.accent }
            }
            background: Rectangle {
                implicitHeight: 42
                radius: 12
                color: hataGeri.down ? Qt.rgba(0, 0, 0, 0.08) : "transparent"
                border.width: hataGeri.visualFocus ? 2 : 1.5
                border.color: page.theme.scheme.primary
            }
        }
    }

    // The run: top bar and game area.
    ColumnLayout {
        objectName: "kyOyun"
        anchors.fill: parent
        anchors.margins: 12
        visible: ctl.gorunum === "playing"
        spacing: 10

        Rectangle {
            objectName: "kyUstCubuk"
            Layout.fillWidth: true
            Layout.maximumWidth: 720
            Layout.alignment: Qt.AlignHCenter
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
                    spacing: 4
                    UstOge {
                        objectName: "kySoruOgesi"
                        iconName: "quiz"; accent: page.purple
                        value: ctl.soruDegeri
                        label: ctl.soruEtiketi
                    }
                    UstOge {
                        objectName: "kyZamanOgesi"
                        iconName: "timer"; accent: page.renk(ctl.zamanRengi)
                        value: ctl.zamanMetni
                        label: L10n.t ? L10n.t.timeRemaining : "Süre"
                    }
                    UstOge {
                        objectName: "kyCanOgesi"
                        iconName: "favorite"; accent: page.red
                        value: page.provider ? String(page.provider.livesLeft) : ""
                        label: L10n.t ? L10n.t.lives : "Can"
                    }
                    UstOge {
                        objectName: "kySkorOgesi"
                        iconName: "star"; accent: page.amber
                        value: page.provider ? String(page.provider.score) : ""
                        label: L10n.t ? L10n.t.score : "Skor"
                    }
                    YuvarlakDugme {
                        objectName: "kyDurdur"
                        readonly property bool duraklatildi: !!page.provider && page.provider.paused
                        iconName: duraklatildi ? "play_arrow" : "pause"
                        iconColor: duraklatildi ? page.theme.successText : page.theme.scheme.onSurfaceVariant
                        tip: L10n.t ? (duraklatildi ? L10n.t.resume : L10n.t.pause) : ""
                        onClicked: duraklatildi ? page.devamEt() : ctl.durdur()
                    }
                    YuvarlakDugme {
                        objectName: "kyBitir"
                        iconName: "stop"
                        iconColor: page.theme.errorText
                        tip: L10n.t ? L10n.t.endGame : "Oyunu Bitir"
                        onClicked: ctl._oyunuBitirOnayi()
                    }
                }
                Rectangle {
                    objectName: "kyZamanCubugu"
                    readonly property bool progressTrack: true
                    Layout.fillWidth: true
                    visible: ctl.zamanCubuguVar
                    implicitHeight: 8
                    radius: 4
                    color: page.theme.scheme.outline
                    Rectangle {
                        width: parent.width * ctl.zamanOrani
                        height: parent.height
                        radius: 4
                        color: page.renk(ctl.zamanCubuguRengi)
                    }
                }
            }
        }

        // The game area: one view at a time; each new question or feedback slides in.
        Item {
            id: alan
            objectName: "kyAlan"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            readonly property string anahtar: ctl.alan === "question" ? "q:" + (ctl.soru.id || "")
                                              : ctl.alan === "feedback" ? "f:" + (ctl.soru.dogruCevap || "")
                                              : ctl.alan
            onAnahtarChanged: giris.restart()

            Item {
                id: sahne
                width: alan.width
                height: alan.height
                transform: Translate { id: kayma }

                ParallelAnimation {
                    id: giris
                    NumberAnimation { target: sahne; property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
                    NumberAnimation { target: kayma; property: "y"; from: alan.height * 0.05; to: 0; duration: 300; easing.type: Easing.OutCubic }
                }

                // Paused.
                ColumnLayout {
                    objectName: "kyPausePaneli"
                    anchors.centerIn: parent
                    visible: ctl.alan === "paused"
                    spacing: 12
                    IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "pause_circle"; size: 72; color: page.theme.scheme.onSurfaceVariant }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: L10n.t ? L10n.t.pauseTitle : "Duraklatıldı"
                        font.pixelSize: 20
                        font.bold: true
                        color: page.theme.scheme.onSurface
                    }
                    Button {
                        id: devam
                        objectName: "kyDevam"
                        Layout.alignment: Qt.AlignHCenter
                        text: L10n.t ? L10n.t.resume : "Devam Et"
                        onClicked: page.devamEt()
                        contentItem: RowLayout {
                            spacing: 6
                            IconGlyph { name: "play_arrow"; size: 20; color: App.theme.readableOn(page.green) }
                            Label { text: devam.text; font.bold: true; color: App.theme.readableOn(page.green) }
                        }
                        background: Rectangle {
                            implicitHeight: 44
                            radius: 12
                            color: devam.down ? Qt.darker(page.green, 1.15) : page.green
                            border.width: devam.visualFocus ? 2 : 0
                            border.color: page.theme.scheme.onSurface
                        }
                    }
                    FlatTextButton {
                        objectName: "kyPauseBitir"
                        Layout.alignment: Qt.AlignHCenter
                        text: L10n.t ? L10n.t.endGame : "Oyunu Bitir"
                        labelColor: page.theme.errorText
                        onClicked: ctl._oyunuBitirOnayi()
                    }
                }

                LoadingSpinner {
                    anchors.centerIn: parent
                    size: 32
                    visible: ctl.alan === "waiting"
                }

                // The question.
                Flickable {
                    id: soruGorunumu
                    objectName: "kySoru"
                    anchors.fill: parent
                    visible: ctl.alan === "question"
                    contentHeight: soruKolonu.implicitHeight + 32
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    onVisibleChanged: if (visible) cevapAlani.forceActiveFocus()

                    ColumnLayout {
                        id: soruKolonu
                        width: Math.min(soruGorunumu.width - 16, 560)
                        x: (soruGorunumu.width - width) / 2
                        y: 8
                        spacing: 12

                        PulsatingTtsButton {
                            id: konusmaDugmesi
                            objectName: "kyKonusmaDugmesi"
                            Layout.alignment: Qt.AlignHCenter
                            size: 110
                            color: page.theme.scheme.primary
                            accessibleName: L10n.t ? L10n.t.listenAgain : "Tekrar dinle"
                            tapAction: function() { ctl.konus(ctl.soru.dogruCevap || "") }
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 4
                            Label {
                                text: L10n.t ? L10n.t.listenAndType : "Dinle ve yaz"
                                font.bold: true
                                wrapMode: Text.Wrap
                                color: page.theme.accent
                            }
                            YuvarlakDugme {
                                objectName: "kyIpucu"
                                iconName: ctl.ipucuGoster ? "lightbulb" : "lightbulb_outline"
                                iconColor: page.theme.textTone(page.amber)
                                tip: L10n.t ? L10n.t.kelimeYazmaSubtitle : "İpucu"
                                onClicked: ctl.ipucuDegistir()
                            }
                        }
                        Rectangle {
                            objectName: "kyIpucuKarti"
                            Layout.fillWidth: true
                            radius: 16
                            color: page.theme.card.color
                            border.width: 1
                            border.color: page.theme.scheme.outlineVariant
                            implicitHeight: kart.implicitHeight + 28
                            ColumnLayout {
                                id: kart
                                anchors.centerIn: parent
                                width: parent.width - 28
                                spacing: 6
                                Rectangle {
                                    objectName: "kyArtikelRozeti"
                                    Layout.alignment: Qt.AlignHCenter
                                    visible: !!ctl.soru.artikelRozeti
                                    readonly property color renk: page.artikelRengi(ctl.soru.artikel || "")
                                    radius: 12
                                    color: Qt.rgba(renk.r, renk.g, renk.b, 0.14)
                                    // The article's colour in the tone that reads on this tint of the card.
                                    readonly property color yazi: App.theme.readableTone(renk, Qt.tint(page.theme.card.color, color))
                                    implicitWidth: rozet.implicitWidth + 20
                                    implicitHeight: rozet.implicitHeight + 8
                                    RowLayout {
                                        id: rozet
                                        anchors.centerIn: parent
                                        spacing: 4
                                        IconGlyph { name: "sell"; size: 16; color: parent.parent.yazi }
                                        Label { text: ctl.soru.artikel || ""; font.bold: true; color: parent.parent.yazi }
                                    }
                                }
                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    visible: ctl.ipucuGoster
                                    text: L10n.t ? L10n.t.typeYourAnswer : "Cevabın"
                                    font.pixelSize: 12
                                    color: page.theme.scheme.onSurfaceVariant
                                }
                                Label {
                                    objectName: "kyCeviri"
                                    Layout.fillWidth: true
                                    visible: ctl.ipucuGoster
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    text: ctl.soru.ceviri || ""
                                    font.pixelSize: 26
                                    font.bold: true
                                    color: page.theme.scheme.onSurface
                                }
                                Label {
                                    objectName: "kySoruIsareti"
                                    Layout.alignment: Qt.AlignHCenter
                                    visible: !ctl.ipucuGoster && !ctl.soru.artikelRozeti
                                    text: "?"
                                    font.pixelSize: 40
                                    font.bold: true
                                    color: page.theme.scheme.onSurfaceVariant
                                }
                            }
                        }
                        AnimatedInputField {
                            id: cevapAlani
                            objectName: "kyCevapAlani"
                            Layout.fillWidth: true
                            hintText: L10n.t ? L10n.t.typeHint : "Buraya yaz..."
                            accent: page.green
                            submitAction: function(text) { page.gonder() }
                            onTextChanged: ctl.metinDegisti(text)
                        }
                        Button {
                            id: benzerlikDugmesi
                            objectName: "kyBenzerlikDugmesi"
                            Layout.alignment: Qt.AlignRight
                            flat: true
                            text: L10n.t ? L10n.t.similarity(0) : "Benzerlik"
                            onClicked: ctl.benzerlikDegistir()
                            contentItem: RowLayout {
                                spacing: 4
                                IconGlyph {
                                    name: ctl.benzerlikGoster ? "visibility" : "visibility_off"
                                    size: 16
                                    color: page.theme.scheme.onSurfaceVariant
                                }
                                Label { text: benzerlikDugmesi.text; font.pixelSize: 12; color: page.theme.scheme.onSurfaceVariant }
                            }
                            background: Rectangle {
                                implicitHeight: 32
                                radius: 16
                                color: page.theme.scheme.onSurfaceVariant
                                opacity: benzerlikDugmesi.down ? 0.12 : (benzerlikDugmesi.hovered || benzerlikDugmesi.visualFocus) ? 0.08 : 0
                            }
                        }
                        ColumnLayout {
                            objectName: "kyBenzerlik"
                            Layout.fillWidth: true
                            visible: ctl.benzerlikGoster && ctl.gosterilenBenzerlik > 0.01
                            spacing: 4
                            Rectangle {
                                Layout.fillWidth: true
                                readonly property bool progressTrack: true
                                implicitHeight: 8
                                radius: 4
                                color: page.theme.scheme.outline
                                Rectangle {
                                    width: parent.width * Math.min(1, ctl.gosterilenBenzerlik)
                                    height: parent.height
                                    radius: 4
                                    color: Qt.rgba(page.red.r + (page.green.r - page.red.r) * ctl.gosterilenBenzerlik,
                                                   page.red.g + (page.green.g - page.red.g) * ctl.gosterilenBenzerlik,
                                                   page.red.b + (page.green.b - page.red.b) * ctl.gosterilenBenzerlik, 1)
                                }
                            }
                            Label {
                                objectName: "kyBenzerlikMetni"
                                text: ctl.benzerlikMetni
                                font.pixelSize: 12
                                color: page.theme.scheme.onSurfaceVariant
                            }
                        }
                        Button {
                            id: gonderDugmesi
                            objectName: "kyGonder"
                            Layout.fillWidth: true
                            text: L10n.t ? L10n.t.submitAnswer : "Gönder"
                            onClicked: page.gonder()
                            contentItem: RowLayout {
                                spacing: 8
                                Item { Layout.fillWidth: true }
                                IconGlyph { name: "send"; flipInRtl: true; size: 18; color: page.theme.scheme.onPrimary }
                                Label { text: gonderDugmesi.text; font.bold: true; color: page.theme.scheme.onPrimary }
                                Item { Layout.fillWidth: true }
                            }
                            background: Rectangle {
                                implicitHeight: 50
                                radius: 14
                                color: page.theme.scheme.primary
                                opacity: gonderDugmesi.down ? 0.85 : 1
                                border.width: gonderDugmesi.visualFocus ? 2 : 0
                                border.color: page.theme.scheme.onSurface
                            }
                        }
                    }
                }

                // The feedback on the last answer.
                ColumnLayout {
                    objectName: "kyGeriBildirim"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 32, 520)
                    visible: ctl.alan === "feedback"
                    spacing: 12
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 96
                        implicitHeight: 96
                        radius: 48
                        readonly property color renk: page.sonucRengi()
                        color: Qt.rgba(renk.r, renk.g, renk.b, 0.15)
                        IconGlyph {
                            anchors.centerIn: parent
                            name: ctl.sonuc === "correct" ? "check_circle" : ctl.sonuc === "partial" ? "info" : "cancel"
                            size: 60
                            color: App.theme.readableTone(parent.renk, Qt.tint(page.theme.scaffoldBackground, parent.color))
                        }
                    }
                    Label {
                        objectName: "kySonucBasligi"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: ctl.sonucBasligi
                        font.pixelSize: 24
                        font.bold: true
                        color: page.sonucYaziRengi()
                    }
                    Rectangle {
                        objectName: "kyComboRozeti"
                        Layout.alignment: Qt.AlignHCenter
                        visible: ctl.comboMetni.length > 0
                        radius: 14
                        color: page.amber
                        implicitWidth: combo.implicitWidth + 24
                        implicitHeight: combo.implicitHeight + 10
                        RowLayout {
                            id: combo
                            anchors.centerIn: parent
                            spacing: 4
                            IconGlyph { name: "bolt"; size: 18; color: App.theme.readableOn(page.amber) }
                            Label { text: ctl.comboMetni; font.bold: true; color: App.theme.readableOn(page.amber) }
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        radius: 16
                        color: page.theme.card.color
                        border.width: 1
                        border.color: page.theme.scheme.outlineVariant
                        implicitHeight: dogru.implicitHeight + 24
                        ColumnLayout {
                            id: dogru
                            anchors.centerIn: parent
                            width: parent.width - 24
                            spacing: 4
                            Label {
                                Layout.alignment: Qt.AlignHCenter
                                text: L10n.t ? L10n.t.correctAnswerLabel : "Doğru cevap: "
                                color: page.theme.scheme.onSurfaceVariant
                            }
                            Label {
                                objectName: "kyDogruCevap"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: ctl.soru.dogruCevap || ""
                                font.pixelSize: 26
                                font.bold: true
                                color: page.sonucYaziRengi()
                            }
                        }
                    }
                    YuvarlakDugme {
                        objectName: "kyTekrarDinle"
                        Layout.alignment: Qt.AlignHCenter
                        iconName: "volume_up"
                        iconColor: page.theme.accent
                        tip: L10n.t ? L10n.t.listenAgain : "Tekrar dinle"
                        onClicked: ctl.konus(ctl.soru.dogruCevap || "")
                    }
                }
            }
        }
    }

    function devamEt() {
        ctl.devamEt()
        cevapAlani.forceActiveFocus()
    }

    // The result.
    Flickable {
        id: sonucView
        objectName: "kySonuc"
        anchors.fill: parent
        visible: ctl.gorunum === "finished"
        contentHeight: sonuc.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // Lives left; a run the learner ended only when it solved every word it held.
        readonly property bool canVar: !!page.provider && (page.provider.endedEarly ? page.provider.won : page.provider.livesLeft > 0)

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
                readonly property color tone: sonucView.canVar ? page.theme.textTone(page.amber) : page.theme.scheme.onSurfaceVariant
                color: Qt.rgba(tone.r, tone.g, tone.b, 0.14)
                IconGlyph {
                    anchors.centerIn: parent
                    name: sonucView.canVar ? "emoji_events" : "sentiment_dissatisfied"
                    size: 56
                    color: parent.tone
                }
            }
            Label {
                objectName: "kySonucBaslik"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: sonucView.canVar ? (L10n.t ? L10n.t.gameCompleted : "Oyun Tamamlandı!") : (L10n.t ? L10n.t.gameOver : "Oyun Bitti")
                font.pixelSize: 26
                font.bold: true
                color: page.theme.scheme.onSurface
            }
            Row {
                objectName: "kyYildizlar"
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
                objectName: "kyYeniRekor"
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
                    IconGlyph { name: "emoji_events"; size: 20; color: App.theme.readableOnGradient("#FFB300", "#FB8C00") }
                    Label { text: L10n.t ? L10n.t.newRecord : "Yeni Rekor!"; font.bold: true; color: App.theme.readableOnGradient("#FFB300", "#FB8C00") }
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
                    SonucSatiri {
                        objectName: "kySkorSatiri"
                        iconName: "star"; label: L10n.t ? L10n.t.score : "Skor"
                        value: page.provider ? String(page.provider.score) : "0"
                    }
                    SonucSatiri {
                        objectName: "kyEnIyiSatiri"
                        visible: !!page.provider && page.provider.bestScore > 0
                        iconName: "emoji_events"; label: L10n.t ? L10n.t.bestScore : "En İyi Skor"
                        value: page.provider ? String(page.provider.bestScore) : "0"
                    }
                    SonucSatiri {
                        objectName: "kyCozulenSatiri"
                        iconName: "check_circle"; label: L10n.t ? L10n.t.questionCount : "Çözülen Soru"
                        value: page.provider ? String(page.provider.solvedCount) : "0"
                    }
                    SonucSatiri {
                        iconName: "bolt"; label: L10n.t ? L10n.t.longestCombo : "En Uzun Combo"
                        value: page.provider ? "x" + page.provider.longestCombo : "x0"
                    }
                    SonucSatiri {
                        iconName: "favorite"; label: L10n.t ? L10n.t.lives : "Kalan Can"
                        value: page.provider ? page.provider.livesLeft + "/" + page.provider.startingLives : ""
                    }
                }
            }
            // The missed words, folded; or the praise when there are none.
            Rectangle {
                id: kacirilan
                objectName: "kyKacirilanlar"
                Layout.fillWidth: true
                visible: ctl.kacirilanlar.length > 0
                property bool acik: false
                radius: 16
                color: page.theme.card.color
                border.width: 1
                border.color: page.theme.scheme.outlineVariant
                implicitHeight: kacirilanKolon.implicitHeight + 20
                ColumnLayout {
                    id: kacirilanKolon
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 6
                    AbstractButton {
                        objectName: "kyKacirilanBaslik"
                        Layout.fillWidth: true
                        onClicked: kacirilan.acik = !kacirilan.acik
                        Accessible.name: L10n.t ? L10n.t.reviewMissedWords : ""
                        contentItem: RowLayout {
                            spacing: 10
                            IconGlyph { name: "school"; size: 22; color: page.theme.accent }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    text: L10n.t ? L10n.t.reviewMissedWords : "Kaçırılanları Tekrar Et"
                                    font.bold: true
                                    color: page.theme.scheme.onSurface
                                }
                                Label {
                                    text: L10n.t ? L10n.t.settingsSummaryWords(ctl.kacirilanlar.length) : ""
                                    font.pixelSize: 12
                                    color: page.theme.scheme.onSurfaceVariant
                                }
                            }
                            IconGlyph { name: kacirilan.acik ? "expand_less" : "expand_more"; size: 22; color: page.theme.scheme.onSurfaceVariant }
                        }
                        background: Item {}
                    }
                    Repeater {
                        model: kacirilan.acik ? ctl.kacirilanlar : []
                        RowLayout {
                            required property var modelData
                            required property int index
                            objectName: "kyKacirilan_" + index
                            Layout.fillWidth: true
                            spacing: 8
                            YuvarlakDugme {
                                iconName: "volume_up"
                                iconColor: page.theme.accent
                                tip: L10n.t ? L10n.t.listenAgain : "Tekrar dinle"
                                onClicked: ctl.konus(modelData.dogruCevap)
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label { text: modelData.dogruCevap; font.bold: true; color: page.theme.scheme.onSurface }
                                Label { text: modelData.ceviri; font.pixelSize: 12; color: page.theme.scheme.onSurfaceVariant }
                            }
                            Label {
                                Layout.maximumWidth: kacirilanKolon.width * 0.4
                                elide: Text.ElideRight
                                text: L10n.t ? L10n.t.youTyped(modelData.yazilan) : "Senin cevabın: " + modelData.yazilan
                                font.pixelSize: 12
                                color: page.theme.errorText
                            }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "kyKacirilanYok"
                Layout.fillWidth: true
                // No praise for words a run ended by the learner never asked.
                visible: ctl.kacirilanYokOvgusu
                radius: 12
                color: Qt.rgba(page.theme.successText.r, page.theme.successText.g, page.theme.successText.b, 0.12)
                implicitHeight: yok.implicitHeight + 20
                RowLayout {
                    id: yok
                    anchors.fill: parent
                    anchors.margins: 10
                    IconGlyph { name: "check_circle"; size: 20; color: page.theme.successText }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: L10n.t ? L10n.t.noMissedWords : "Kaçırılan kelime yok!"
                        color: page.theme.scheme.onSurface
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Button {
                    id: sonucGeri
                    objectName: "kySonucGeri"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: L10n.t ? L10n.t.goBack : "Geri Dön"
                    onClicked: App.navigator.pop()
                    contentItem: Label {
                        text: sonucGeri.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.bold: true
                        color: page.theme.accent
                    }
                    background: Rectangle {
                        implicitHeight: 44
                        radius: 12
                        color: sonucGeri.down ? Qt.rgba(0, 0, 0, 0.08) : "transparent"
                        border.width: sonucGeri.visualFocus ? 2 : 1.5
                        border.color: page.theme.scheme.primary
                    }
                }
                Button {
                    id: yeniden
                    objectName: "kyYeniden"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: L10n.t ? L10n.t.restart : "Tekrar Oyna"
                    onClicked: {
                        cevapAlani.text = ""
                        ctl.yenidenBaslat()
                    }
                    contentItem: Label {
                        text: yeniden.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.bold: true
                        color: page.theme.scheme.onPrimary
                    }
                    background: Rectangle {
                        implicitHeight: 44
                        radius: 12
                        color: yeniden.down ? Qt.darker(page.theme.scheme.primary, 1.15) : page.theme.scheme.primary
                        border.width: yeniden.visualFocus ? 2 : 0
                        border.color: page.theme.scheme.onSurface
                    }
                }
            }
        }
    }
}
