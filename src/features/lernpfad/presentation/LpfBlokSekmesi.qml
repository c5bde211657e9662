import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One block tab: the line switch, the continue and weak-point cards, and the rows of the
// selected line with their topic and type headers. The tab keeps its line and its one scroll
// to the active step while the learner visits other tabs.
Flickable {
    id: sekme
    property string blok
    required property LernpfadGovdeKontrol ctrl
    /** The reinforcement line is shown (false: the main line). */
    property bool vertiefung: false
    property bool kaydirildi: false
    readonly property var theme: App.theme.current
    readonly property var ogeler: { ctrl.revizyon; return ctrl.satirlar(blok, vertiefung) }

    objectName: "lpfBlokSekmesi_" + blok
    clip: true
    contentWidth: width
    contentHeight: Math.max(height + 1, sutun.implicitHeight + 32)
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: ScrollBar {}
    onDragEnded: if (contentY < -72) ctrl.yenile()

    NumberAnimation {
        id: kaydirma
        target: sekme
        property: "contentY"
        duration: 400
        easing.type: Easing.OutCubic
    }

    // Once per tab: bring the active step's row into view, at 0.3 of the visible height, when it
    // is not in full view from the top (a scroll then would only push the line switch half under
    // the block tabs, as the continue and weak-point cards above a first step did). Only once
    // the tab has its height: a page made with its path already held (a second visit) is built
    // before the window gives it a size, and a row's place measured against no height lies past
    // the "today" card.
    function aktifeKaydir() {
        if (kaydirildi || vertiefung || ctrl.aktifBlok !== blok || ctrl.aktifBlok === "" || sekme.height <= 0)
            return
        Qt.callLater(sekme.kaydir)
    }
    function kaydir() {
        if (kaydirildi || sekme.height <= 0)
            return
        for (var i = 0; i < tekrar.count; ++i) {
            var oge = tekrar.itemAt(i)
            if (oge && oge.aktifSatir) {
                kaydirildi = true
                if (oge.y + sutun.y + oge.height <= sekme.height)
                    return
                var hedef = oge.y + sutun.y - sekme.height * 0.3
                // A row the top edge would cut (the line switch, a card) stays whole: the scroll
                // stops above it.
                for (var j = 0; j < sutun.children.length; ++j) {
                    var ust = sutun.children[j].y + sutun.y
                    if (sutun.children[j].visible && ust < hedef && ust + sutun.children[j].height > hedef) {
                        hedef = Math.max(0, ust - sutun.spacing)
                        break
                    }
                }
                kaydirma.to = Math.max(0, Math.min(hedef, sekme.contentHeight - sekme.height))
                kaydirma.start()
                return
            }
        }
    }
    onHeightChanged: aktifeKaydir()
    Component.onCompleted: aktifeKaydir()

    component Dokunulur: AbstractButton {
        id: dokunulur
        property string adimId
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: if (adimId !== "") sekme.ctrl.adimAc(adimId)
        background: null
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: sekme.theme.scheme.onSurface
            opacity: dokunulur.down ? 0.1 : (dokunulur.hovered || dokunulur.visualFocus) ? 0.05 : 0
        }
    }

    component SimdiCipi: Label {
        objectName: "lpSimdiCipi"
        text: L10n.t ? L10n.t.lpStepNow : "Jetzt"
        font.pixelSize: 12
        font.weight: Font.Bold
        color: sekme.theme.scheme.onPrimaryContainer
        leftPadding: 8
        rightPadding: 8
        topPadding: 3
        bottomPadding: 3
        background: Rectangle { radius: 10; color: sekme.theme.scheme.primaryContainer }
    }

    component TamamIkonu: IconGlyph {
        name: "check_circle"
        color: sekme.theme.semantic.success
    }

    ColumnLayout {
        id: sutun
        // A readable column on wide windows, centred.
        width: Math.min(sekme.width - 32, 720)
        x: (sekme.width - width) / 2
        y: 12
        spacing: 8

        LernpfadYenilemeGostergesi { Layout.alignment: Qt.AlignHCenter; ctrl: sekme.ctrl }

        Repeater {
            id: tekrar
            model: sekme.ogeler
            Loader {
                id: oge
                required property var modelData
                readonly property bool aktifSatir: modelData.aktif === true
                    && ["tek", "obek", "guclendirme", "ekstra"].indexOf(modelData.tur) >= 0
                Layout.fillWidth: true
                Layout.topMargin: modelData.tur === "konuBasligi" || modelData.tur === "tipBasligi" ? 12 : 0
                sourceComponent: {
                    switch (modelData.tur) {
                    case "hatCipi": return hatCipi
                    case "bosVertiefung": return bosVertiefung
                    case "bitti": return bitti
                    case "devam": return devam
                    case "zayif": return zayif
                    case "konuBasligi": return konuBasligi
                    case "tipBasligi": return tipBasligi
                    case "obek": return obek
                    case "guclendirme":
                    case "ekstra": return kutuphane
                    default: return tek
                    }
                }
                onLoaded: { item.veri = Qt.binding(function () { return oge.modelData }) }
                onAktifSatirChanged: sekme.aktifeKaydir()
            }
        }
    }

    Component {
        id: hatCipi
        SegmentedChoice {
            property var veri
            objectName: "lpHatCipi"
            showCheck: true
            currentValue: sekme.vertiefung
            model: [{ value: false, label: L10n.t ? L10n.t.lpHatLernen : "Lernen" },
                    { value: true, label: L10n.t ? L10n.t.lpHatVertiefung : "Vertiefung" }]
            onActivated: function (value) { sekme.vertiefung = value }
        }
    }

    Component {
        id: bosVertiefung
        RowLayout {
            property var veri
            spacing: 12
            IconGlyph { name: "spa"; size: 28; color: sekme.theme.scheme.tertiary }
            Label {
                objectName: "lpBosVertiefung"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: L10n.t ? L10n.t.lpVertiefungEmpty : "Noch keine Vertiefungsaufgaben."
                color: sekme.theme.scheme.onSurfaceVariant
            }
        }
    }

    Component {
        id: bitti
        RowLayout {
            property var veri
            spacing: 12
            IconGlyph { name: "emoji_events"; size: 32; color: sekme.theme.semantic.success }
            Label {
                objectName: "lpBitti"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: L10n.t ? L10n.t.lpFinished : "Learning path completed — great job!"
                font.weight: Font.Bold
                color: sekme.theme.scheme.onSurface
            }
        }
    }

    Component {
        id: devam
        Dokunulur {
            id: kart
            property var veri: ({})
            objectName: "lpDevamKarti"
            adimId: veri.adimId || ""
            implicitHeight: devamSatiri.implicitHeight + 32
            ElevatedCard {
                anchors.fill: parent
                radius: 16
                elevation: 1
                surfaceColor: sekme.theme.scheme.primaryContainer
                z: -1
            }
            RowLayout {
                id: devamSatiri
                x: 16
                y: 16
                width: kart.width - 32
                spacing: 12
                Rectangle {
                    implicitWidth: 44
                    implicitHeight: 44
                    radius: 22
                    color: sekme.theme.scheme.primary
                    IconGlyph { anchors.centerIn: parent; name: kart.veri.ikon || ""; size: 22; color: sekme.theme.scheme.onPrimary }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: kart.veri.satir || ""
                        // German titles start at the icon's side in either direction.
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: 12
                        color: sekme.theme.scheme.onPrimaryContainer
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "lpDevamBaslik"
                        Layout.fillWidth: true
                        text: kart.veri.baslik || ""
                        // German titles start at the icon's side in either direction.
                        horizontalAlignment: Text.AlignLeft
                        font.weight: Font.Bold
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        color: sekme.theme.scheme.onPrimaryContainer
                    }
                }
                Button {
                    id: devamButonu
                    objectName: "lpDevamButonu"
                    text: L10n.t ? L10n.t.lpContinue : "Continue"
                    onClicked: kart.clicked()
                    contentItem: RowLayout {
                        spacing: 4
                        IconGlyph { name: "play_arrow"; size: 18; color: sekme.theme.scheme.onPrimary }
                        Label { text: devamButonu.text; color: sekme.theme.scheme.onPrimary; font.weight: Font.Medium }
                    }
                    background: Rectangle {
                        implicitHeight: 40
                        radius: 20
                        color: sekme.theme.scheme.primary
                        border.width: devamButonu.visualFocus ? 2 : 0
                        border.color: sekme.theme.scheme.onSurface
                    }
                }
            }
        }
    }

    Component {
        id: zayif
        Rectangle {
            id: zayifKart
            property var veri: ({})
            objectName: "lpZayifKarti"
            implicitHeight: zayifSatir.implicitHeight + 24
            radius: 14
            color: Qt.rgba(sekme.theme.scheme.errorContainer.r, sekme.theme.scheme.errorContainer.g,
                           sekme.theme.scheme.errorContainer.b, 0.55)
            RowLayout {
                id: zayifSatir
                x: 12
                y: 12
                // The card is made before the column gives it its width: never a negative width.
                width: Math.max(0, zayifKart.width - 24)
                spacing: 12
                IconGlyph { name: "warning_amber"; size: 24; color: sekme.theme.errorText }
                ColumnLayout {
                    // The texts take the room the icon and the button leave. Their natural width is
                    // not asked for: a wrapped line's width changes with the room it gets, and reading
                    // it back made the row lay itself out again without end.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        wrapMode: Text.WordWrap
                        text: L10n.t ? L10n.t.lpWeakTitle : "Schwäche erkannt"
                        font.weight: Font.Bold
                        color: sekme.theme.scheme.onSurface
                    }
                    Label {
                        objectName: "lpZayifSatir"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        text: SharedViewRules.mixedLine(zayifKart.veri.satir || "", App.locale.rightToLeft)
                        wrapMode: Text.WordWrap
                        color: sekme.theme.scheme.onSurfaceVariant
                    }
                }
                Button {
                    id: zayifButonu
                    objectName: "lpZayifUygula"
                    text: L10n.t ? L10n.t.lpWeakPractice : "Üben"
                    onClicked: sekme.ctrl.zayifNoktaAc(zayifKart.veri.rota || "")
                    contentItem: Label {
                        verticalAlignment: Text.AlignVCenter
                        text: zayifButonu.text
                        color: sekme.theme.scheme.onSecondaryContainer
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                    }
                    background: Rectangle {
                        implicitHeight: 36
                        radius: 18
                        color: sekme.theme.scheme.secondaryContainer
                        border.width: zayifButonu.visualFocus ? 2 : 0
                        border.color: sekme.theme.scheme.onSurface
                    }
                }
            }
        }
    }

    Component {
        id: konuBasligi
        ColumnLayout {
            id: baslik
            property var veri: ({})
            objectName: "lpKonuBasligi"
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    visible: (baslik.veri.sira || "") !== ""
                    implicitWidth: Math.max(22, siraEtiketi.implicitWidth + 10)
                    implicitHeight: 22
                    radius: 11
                    color: sekme.theme.scheme.secondaryContainer
                    Label {
                        id: siraEtiketi
                        anchors.centerIn: parent
                        text: baslik.veri.sira || ""
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        color: sekme.theme.scheme.onSecondaryContainer
                    }
                }
                Label {
                    objectName: "lpKonuAdi"
                    Layout.fillWidth: true
                    text: baslik.veri.ad || ""
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: sekme.theme.scheme.onSurface
                }
                Label {
                    objectName: "lpKonuSayim"
                    text: SharedViewRules.leftToRight(baslik.veri.sayim || "")
                    font.pixelSize: 12
                    color: sekme.theme.scheme.onSurfaceVariant
                }
                Rectangle {
                    readonly property bool progressTrack: true
                    implicitWidth: 64
                    implicitHeight: 4
                    radius: 2
                    color: sekme.theme.scheme.outline
                    Rectangle {
                        width: parent.width * (baslik.veri.oran || 0)
                        height: parent.height
                        radius: 2
                        color: sekme.theme.scheme.primary
                    }
                }
            }
            RowLayout {
                visible: (baslik.veri.hedef || "") !== ""
                Layout.fillWidth: true
                spacing: 6
                IconGlyph { name: "check_circle_outline"; size: 16; color: sekme.theme.scheme.onSurfaceVariant }
                Label {
                    Layout.fillWidth: true
                    text: baslik.veri.hedef || ""
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    color: sekme.theme.scheme.onSurfaceVariant
                }
            }
        }
    }

    Component {
        id: tipBasligi
        RowLayout {
            property var veri: ({})
            spacing: 6
            IconGlyph { name: "turn_right"; size: 18; color: sekme.theme.scheme.tertiary }
            Label {
                objectName: "lpTipBasligi"
                Layout.fillWidth: true
                text: parent.veri.metin || ""
                font.weight: Font.Bold
                font.letterSpacing: SharedViewRules.letterSpacing(text, 0.6)
                color: sekme.theme.scheme.tertiary
            }
        }
    }

    Component {
        id: tek
        Dokunulur {
            id: satir
            property var veri: ({})
            objectName: veri.aktif ? "lpAktifSatir" : "lpSatir"
            adimId: veri.adimId || ""
            implicitHeight: Math.max(56, satirIcerik.implicitHeight + 16)
            opacity: veri.kilitli ? 0.55 : 1
            RowLayout {
                id: satirIcerik
                x: 8
                y: 8
                width: satir.width - 16
                spacing: 14
                IconGlyph {
                    name: satir.veri.tamam ? "check_circle" : (satir.veri.ikon || "")
                    size: 26
                    color: satir.veri.tamam ? sekme.theme.semantic.success
                                            : (sekme.theme, sekme.ctrl.tipRengi(satir.veri.tip || "", satir.veri.kelimeDersi === true))
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3
                    Label {
                        objectName: "lpSatirBaslik"
                        Layout.fillWidth: true
                        text: satir.veri.baslik || ""
                        // German titles start at the icon's side in either direction.
                        horizontalAlignment: Text.AlignLeft
                        font.weight: satir.veri.aktif ? Font.Bold : Font.Normal
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        color: sekme.theme.scheme.onSurface
                    }
                    Label {
                        objectName: "lpAltBilgi"
                        visible: text !== ""
                        Layout.fillWidth: true
                        text: satir.veri.altBilgi || ""
                        // German titles start at the icon's side in either direction.
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: 12
                        color: sekme.theme.scheme.onSurfaceVariant
                    }
                    LpfEsikliBar {
                        visible: satir.veri.bar === true
                        Layout.fillWidth: true
                        Layout.topMargin: 2
                        deger: satir.veri.oran || 0
                    }
                }
                SimdiCipi { visible: satir.veri.aktif === true }
                IconGlyph { visible: satir.veri.kilitli === true; name: "lock"; size: 16; color: sekme.theme.scheme.onSurfaceVariant }
            }
        }
    }

    Component {
        id: kutuphane
        Dokunulur {
            id: kutu
            property var veri: ({})
            objectName: veri.aktif ? "lpAktifSatir" : (veri.tur === "ekstra" ? "lpEkstraKarti" : "lpGuclendirmeKarti")
            adimId: veri.adimId || ""
            implicitHeight: kutuIcerik.implicitHeight + 28
            opacity: veri.kilitli ? 0.55 : 1
            Rectangle {
                anchors.fill: parent
                radius: 14
                z: -1
                color: sekme.theme.scheme.tertiaryContainer
            }
            RowLayout {
                id: kutuIcerik
                x: 14
                y: 14
                width: kutu.width - 28
                spacing: 14
                IconGlyph {
                    name: kutu.veri.tamam ? "check_circle" : (kutu.veri.ikon || "")
                    size: 28
                    color: kutu.veri.tamam ? sekme.theme.semantic.success : sekme.theme.scheme.tertiary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Label {
                            Layout.fillWidth: true
                            text: kutu.veri.baslik || ""
                            // German titles start at the icon's side in either direction.
                            horizontalAlignment: Text.AlignLeft
                            font.weight: kutu.veri.aktif ? Font.Bold : Font.DemiBold
                            elide: Text.ElideRight
                            color: sekme.theme.scheme.onTertiaryContainer
                        }
                        Label {
                            visible: kutu.veri.tur === "guclendirme"
                            text: kutu.veri.rozet || ""
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            color: sekme.theme.scheme.onTertiary
                            leftPadding: 8
                            rightPadding: 8
                            topPadding: 2
                            bottomPadding: 2
                            background: Rectangle { radius: 8; color: sekme.theme.scheme.tertiary }
                        }
                        IconGlyph {
                            visible: kutu.veri.tur === "ekstra"
                            name: "lock_open"
                            size: 18
                            color: sekme.theme.scheme.tertiary
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: kutu.veri.ipucu || ""
                        wrapMode: Text.WordWrap
                        font.pixelSize: 12
                        color: sekme.theme.scheme.onTertiaryContainer
                    }
                }
                SimdiCipi { visible: kutu.veri.aktif === true }
                IconGlyph { visible: kutu.veri.kilitli === true; name: "lock"; size: 16; color: sekme.theme.scheme.onTertiaryContainer }
            }
        }
    }

    Component {
        id: obek
        Dokunulur {
            id: kart
            property var veri: ({})
            objectName: veri.aktif ? "lpAktifSatir" : "lpObekKarti"
            adimId: veri.adimId || ""
            implicitHeight: obekSutun.implicitHeight + 24
            opacity: veri.kilitli ? 0.55 : 1
            ElevatedCard {
                anchors.fill: parent
                radius: 14
                elevation: 1
                borderColor: kart.veri.aktif ? sekme.theme.scheme.primary : "transparent"
                borderWidth: kart.veri.aktif ? 1.2 : 0
                z: -1
            }
            ColumnLayout {
                id: obekSutun
                x: 12
                y: 12
                width: kart.width - 24
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 4
                    spacing: 12
                    IconGlyph {
                        name: kart.veri.tamam ? "check_circle" : (kart.veri.ikon || "")
                        size: 26
                        color: kart.veri.tamam ? sekme.theme.semantic.success
                                               : (sekme.theme, sekme.ctrl.tipRengi(kart.veri.tip || "", kart.veri.kelimeDersi === true))
                    }
                    Label {
                        objectName: "lpObekBaslik"
                        Layout.fillWidth: true
                        text: kart.veri.baslik || ""
                        // German titles start at the icon's side in either direction.
                        horizontalAlignment: Text.AlignLeft
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: sekme.theme.scheme.onSurface
                    }
                    SimdiCipi { visible: kart.veri.aktif === true }
                }
                Repeater {
                    model: kart.veri.mini || []
                    Dokunulur {
                        id: mini
                        required property var modelData
                        objectName: "lpMiniSatir"
                        adimId: modelData.adimId
                        Layout.fillWidth: true
                        implicitHeight: 44
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 12
                            IconGlyph {
                                name: mini.modelData.tamam ? "check_circle" : mini.modelData.ikon
                                size: 20
                                color: mini.modelData.tamam ? sekme.theme.semantic.success
                                                            : (sekme.theme, sekme.ctrl.tipRengi(mini.modelData.tip, mini.modelData.kelimeDersi === true))
                            }
                            Label {
                                objectName: "lpMiniEtiket"
                                Layout.fillWidth: true
                                text: mini.modelData.etiket
                                elide: Text.ElideRight
                                font.weight: mini.modelData.aktif ? Font.Bold : Font.Normal
                                color: mini.modelData.aktif ? sekme.theme.accent : sekme.theme.scheme.onSurface
                                opacity: mini.modelData.kilitli ? 0.55 : 1
                            }
                            LpfEsikliBar {
                                visible: mini.modelData.bar === true
                                implicitWidth: 72
                                deger: mini.modelData.oran
                            }
                            IconGlyph {
                                visible: mini.modelData.bar !== true && mini.modelData.kilitli === true
                                name: "lock"
                                size: 14
                                color: sekme.theme.scheme.onSurfaceVariant
                            }
                        }
                    }
                }
            }
        }
    }
}
