import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The block exam: an app bar with the running section and the answered/planned counts over a
// thin progress bar; below it, by the exam's state, a spinner, the running section's view, the
// error (with a retry when the exam could not be read) or the result.
RoutePage {
    id: page
    objectName: "prufungScreen"

    readonly property var theme: ThemeScope.theme
    readonly property var exam: page.routeEntry ? page.routeEntry.holder : null
    readonly property string durum: exam ? exam.durumAdi : "yukleniyor"

    PrufungEkran { id: ekran }

    // The start, after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: if (page.exam) page.exam.argsIsle(page.routeEntry.arguments, App.locale.contentLanguage)
    }

    header: ColumnLayout {
        spacing: 0
        ExerciseAppBar {
            Layout.fillWidth: true
            title: L10n.t ? L10n.t.prufungTitle : "Abschlusstest"
            trailingText: page.exam ? page.exam.ilerlemeMetni : ""
        }
        ProgressBar {
            objectName: "prufungIlerleme"
            Layout.fillWidth: true
            implicitHeight: 3
            from: 0
            to: 1
            value: page.exam && page.exam.toplamPlanlanan > 0
                   ? Math.min(1, page.exam.toplamCevaplanan / page.exam.toplamPlanlanan) : 0
            background: Rectangle { readonly property bool progressTrack: true; color: page.theme.scheme.outline }
            contentItem: Item {
                Rectangle {
                    width: parent.width * (page.exam && page.exam.toplamPlanlanan > 0
                                           ? Math.min(1, page.exam.toplamCevaplanan / page.exam.toplamPlanlanan) : 0)
                    height: parent.height
                    color: page.theme.scheme.primary
                }
            }
        }
    }

    Loader {
        id: body
        anchors.fill: parent
        sourceComponent: page.durum === "hazir" ? bolumComp
                       : page.durum === "hata" ? hataComp
                       : page.durum === "bitti" ? sonucComp : yukleniyorComp
    }

    // The spinner only while the exam starts: opened without a step, nothing loads and nothing
    // turns.
    Component {
        id: yukleniyorComp
        Item {
            LoadingSpinner {
                objectName: "prufungYukleniyor"
                anchors.centerIn: parent
                visible: page.exam !== null && page.exam.baslatildi
            }
        }
    }

    Component {
        id: hataComp
        Item {
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                spacing: 16
                Label {
                    objectName: "prufungHata"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: page.theme.scheme.onSurface
                    text: !page.exam ? ""
                        : page.exam.hataKodu === "examNotFound" ? (L10n.t ? L10n.t.lpExamNotFound : page.exam.hataMesaji)
                        : page.exam.hataKodu === "loadFailed" ? (L10n.t ? L10n.t.prufungLoadError : page.exam.hataMesaji)
                        : page.exam.hataMesaji
                }
                FilledIconButton {
                    objectName: "prufungHataTekrar"
                    visible: page.exam !== null && page.exam.hataKodu === "loadFailed"
                    Layout.alignment: Qt.AlignHCenter
                    iconName: "refresh"
                    text: L10n.t ? L10n.t.prufungRetry : "Erneut versuchen"
                    onClicked: page.exam.yenidenDeneTap()
                }
            }
        }
    }

    Component {
        id: sonucComp
        PrufungSonucView { exam: page.exam }
    }

    Component {
        id: bolumComp
        Flickable {
            id: akis
            contentHeight: bolum.implicitHeight + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Loader {
                id: bolum
                width: Math.min(akis.width - 48, 640)
                x: (akis.width - width) / 2
                y: 24
                readonly property string motor: page.exam ? page.exam.aktifMotor : ""
                sourceComponent: motor === "kelime" ? kelimeComp
                               : motor === "artikel" ? artikelComp
                               : motor === "cumle" ? cumleComp
                               : motor === "satzglied" ? satzgliedComp
                               : motor === "tempus" ? tempusComp : uretimComp
            }
        }
    }

    // Shown once the question is answered: it takes the keyboard then, so that Enter goes on (a
    // number key's answer leaves the focus nowhere), and a second Enter of the learner who goes on
    // belongs to the answered question (KeyHold).
    component DevamButonu: FilledIconButton {
        id: devamButonu
        objectName: "prufungDevam"
        Layout.fillWidth: true
        Layout.topMargin: 8
        iconName: "arrow_forward"
        iconFlipInRtl: true
        text: L10n.t ? L10n.t.prufungContinue : "Devam"
        onVisibleChanged: if (visible) Qt.callLater(devamButonu.odaklan)
        onClicked: KeyHold.moved()
        function odaklan() {
            if (devamButonu.visible)
                FocusHelper.give(devamButonu)
        }
    }

    component Yukleniyor: Item {
        Layout.fillWidth: true
        implicitHeight: 200
        LoadingSpinner { anchors.centerIn: parent }
    }

    // A sentence section whose engine found no question: try again, or go on to the next section.
    component SoruYok: ColumnLayout {
        objectName: "prufungSoruYok"
        Layout.fillWidth: true
        spacing: 16
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.prufungSectionNoQuestion : "No question could be loaded for this section."
            color: page.theme.scheme.onSurface
        }
        FilledIconButton {
            objectName: "prufungSoruYokTekrar"
            Layout.alignment: Qt.AlignHCenter
            iconName: "refresh"
            text: L10n.t ? L10n.t.prufungRetry : "Erneut versuchen"
            onClicked: page.exam.yanMotorYenidenDeneTap()
        }
        Button {
            id: atla
            objectName: "prufungBolumuAtla"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.prufungSkipSection : "Skip this section"
            onClicked: page.exam.bolumuAtlaTap()
            contentItem: Label {
                text: atla.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: page.theme.accent
            }
            background: Rectangle {
                implicitHeight: 40
                implicitWidth: 160
                radius: 20
                color: "transparent"
                border.width: atla.visualFocus ? 2 : 1
                border.color: atla.visualFocus ? page.theme.accent : page.theme.scheme.outline
            }
        }
    }

    // Word section: follows the exam's own word engine.
    Component {
        id: kelimeComp
        ColumnLayout {
            id: kelime
            readonly property OdevProvider motor: page.exam ? page.exam.kelimeP : null
            readonly property bool hataVar: motor !== null && (motor.durumAdi === "hata" || motor.hata !== "")
            spacing: 12
            ColumnLayout {
                visible: kelime.hataVar
                Layout.fillWidth: true
                spacing: 16
                Label {
                    objectName: "prufungKelimeHata"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: kelime.motor ? kelime.motor.hata : ""
                    color: page.theme.scheme.onSurface
                }
                FilledIconButton {
                    objectName: "prufungKelimeTekrar"
                    Layout.alignment: Qt.AlignHCenter
                    iconName: "refresh"
                    text: L10n.t ? L10n.t.prufungRetry : "Erneut versuchen"
                    onClicked: page.exam.soruYenidenDeneTap()
                }
            }
            Yukleniyor { visible: !kelime.hataVar && (!kelime.motor || !kelime.motor.soruVar || kelime.motor.soruYukleniyor) }
            ColumnLayout {
                visible: !kelime.hataVar && kelime.motor !== null && kelime.motor.soruVar && !kelime.motor.soruYukleniyor
                Layout.fillWidth: true
                spacing: 12
                ElevatedCard {
                    Layout.fillWidth: true
                    radius: 16
                    implicitHeight: cumle.implicitHeight + 40
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 20
                        Label {
                            id: cumle
                            objectName: "prufungKelimeCumle"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: kelime.motor ? kelime.motor.soruCumlesi : ""
                            font.pixelSize: 20
                            color: page.theme.scheme.onSurface
                        }
                        ToolButton {
                            objectName: "prufungDinle"
                            ToolTip.visible: hovered
                            ToolTip.text: L10n.t ? L10n.t.prufungListen : "Seslendir"
                            Accessible.name: ToolTip.text
                            contentItem: IconGlyph { name: "volume_up"; color: page.theme.accent }
                            onClicked: ekran.seslendir(kelime.motor.soruCumlesi)
                        }
                    }
                }
                Label {
                    visible: text !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    font.italic: true
                    color: page.theme.scheme.onSurfaceVariant
                    text: kelime.motor ? kelime.motor.ceviri : ""
                }
                OptionKeys { options: sikRepeater }
                Repeater {
                    id: sikRepeater
                    model: kelime.motor && kelime.motor.secenekli ? kelime.motor.secenekler : []
                    delegate: CevapSikButonu {
                        required property var modelData
                        required property int index
                        objectName: "prufungSik_" + index
                        text: modelData.metin
                        dogru: modelData.dogru
                        secildi: modelData.secildi
                        cevaplandi: kelime.motor ? kelime.motor.cevaplandi : false
                        onClicked: if (kelime.motor && !kelime.motor.cevaplandi && !kelime.motor.soruYukleniyor)
                                       kelime.sec(modelData)
                    }
                }
                PrufungYaziAlani {
                    id: yazi
                    visible: kelime.motor !== null && !kelime.motor.secenekli
                    acik: kelime.motor !== null && !kelime.motor.cevaplandi
                    onGonder: (metin) => page.exam.kelimeYazTap(metin)
                }
                PrufungDogruSatiri {
                    visible: kelime.motor !== null && kelime.motor.cevaplandi
                    cevap: kelime.motor ? kelime.motor.dogruCevap : ""
                    renk: kelime.motor && kelime.motor.puan === 10 ? "yesil" : "kirmizi"
                }
                DevamButonu {
                    visible: kelime.motor !== null && kelime.motor.cevaplandi
                    onClicked: { yazi.alan.clear(); page.exam.devamTap() }
                }
            }
            function sec(secenek) {
                const formlar = motor.altSecenekler(secenek.almanca)
                if (!motor.yuzeyModu && formlar.length > 1) {
                    const istek = App.popups.open("PrufungFormSheet.qml", { formlar: formlar })
                    istek.finished.connect(function(sonuc) {
                        if (sonuc && sonuc.metin !== undefined)
                            page.exam.kelimeSecTap(sonuc.metin, sonuc.puan)
                    })
                    return
                }
                if (formlar.length > 0)
                    page.exam.kelimeSecTap(formlar[0].metin, formlar[0].puan)
                else
                    page.exam.kelimeSecTap(secenek.almanca, 0)
            }
        }
    }

    // Article section.
    Component {
        id: artikelComp
        ColumnLayout {
            id: artikel
            readonly property bool cevaplandi: page.exam !== null && page.exam.artikelSecim !== ""
            spacing: 12
            Yukleniyor { visible: !page.exam || page.exam.artikelKelime === "" }
            ElevatedCard {
                visible: page.exam !== null && page.exam.artikelKelime !== ""
                Layout.fillWidth: true
                radius: 16
                implicitHeight: 110
                Label {
                    objectName: "prufungArtikelKelime"
                    anchors.centerIn: parent
                    text: page.exam ? page.exam.artikelKelime : ""
                    font.pixelSize: 30
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSurface
                }
            }
            Repeater {
                model: page.exam && page.exam.artikelKelime !== "" ? ["Der", "Die", "Das"] : []
                delegate: CevapSikButonu {
                    required property string modelData
                    objectName: "prufungArtikel_" + modelData
                    text: modelData
                    dogru: page.exam ? page.exam.artikelDogrular.indexOf(modelData) >= 0 : false
                    secildi: page.exam ? page.exam.artikelSecim === modelData : false
                    cevaplandi: artikel.cevaplandi
                    onClicked: if (!artikel.cevaplandi) page.exam.artikelTap(modelData)
                }
            }
            DevamButonu {
                visible: artikel.cevaplandi
                onClicked: page.exam.devamTap()
            }
        }
    }

    // Production section.
    Component {
        id: uretimComp
        ColumnLayout {
            id: uretim
            readonly property var gorev: page.exam ? page.exam.uretimSoru : ({})
            readonly property bool var_: gorev && gorev.cevap !== undefined
            readonly property bool cevaplandi: page.exam !== null && page.exam.uretimPuan >= 0
            spacing: 12
            Yukleniyor { visible: !uretim.var_ }
            ElevatedCard {
                visible: uretim.var_
                Layout.fillWidth: true
                radius: 16
                implicitHeight: kart.implicitHeight + 40
                ColumnLayout {
                    id: kart
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 10
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        radius: 10
                        color: page.theme.scheme.secondaryContainer
                        implicitWidth: etiket.implicitWidth + 20
                        implicitHeight: etiket.implicitHeight + 8
                        Label {
                            id: etiket
                            anchors.centerIn: parent
                            text: uretim.var_ ? uretim.gorev.etiket : ""
                            font.pixelSize: 13
                            color: page.theme.scheme.onSecondaryContainer
                        }
                    }
                    Label {
                        objectName: "prufungUretimIstem"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 24
                        font.weight: Font.Bold
                        color: page.theme.scheme.onSurface
                        text: !uretim.var_ ? "" : uretim.gorev.ipucu !== ""
                              ? uretim.gorev.ipucu + " ______ (" + uretim.gorev.kelime + ")" : uretim.gorev.kelime
                    }
                }
            }
            PrufungYaziAlani {
                id: yazi
                visible: uretim.var_
                acik: !uretim.cevaplandi
                onGonder: (metin) => page.exam.uretimTap(metin)
            }
            PrufungDogruSatiri {
                visible: uretim.cevaplandi
                cevap: uretim.var_ ? uretim.gorev.cevap : ""
                renk: page.exam ? ekran.puanRengi(page.exam.uretimPuan, 7) : "kirmizi"
            }
            DevamButonu {
                visible: uretim.cevaplandi
                onClicked: { yazi.alan.clear(); page.exam.devamTap() }
            }
        }
    }

    // Tense section: the tense exercise's question layout on the app-wide engine.
    Component {
        id: tempusComp
        ColumnLayout {
            id: tempus
            spacing: 12
            TempusGorunum { id: tg; provider: page.exam ? page.exam.tempus : null }
            readonly property bool soruYok: page.exam !== null && page.exam.yanMotorSoruYok
            SoruYok { visible: tempus.soruYok }
            Yukleniyor { visible: !tempus.soruYok && (!tg.soru || tg.soru.almancaCumle === undefined) }
            TempusQuestionLayout {
                visible: !tempus.soruYok && tg.soru && tg.soru.almancaCumle !== undefined
                Layout.fillWidth: true
                soru: tg.soru
                seciliIndex: tg.seciliIndex
                cevaplandi: tg.cevaplandi
                onSikSec: (index) => page.exam.tempusTap(index)
                onSeslendir: ekran.seslendir(tg.soru.almancaCumle)
            }
            DevamButonu {
                visible: !tempus.soruYok && tg.cevaplandi
                onClicked: page.exam.devamTap()
            }
        }
    }

    // Sentence-element section.
    Component {
        id: satzgliedComp
        ColumnLayout {
            id: satzglied
            spacing: 12
            SatzgliedGorunum { id: sg; provider: page.exam ? page.exam.satzglied : null }
            readonly property bool soruYok: page.exam !== null && page.exam.yanMotorSoruYok
            SoruYok { visible: satzglied.soruYok }
            Yukleniyor { visible: !satzglied.soruYok && (!sg.soru || sg.soru.almancaCumle === undefined) }
            SatzgliedQuestionLayout {
                visible: !satzglied.soruYok && sg.soru && sg.soru.almancaCumle !== undefined
                Layout.fillWidth: true
                soru: sg.soru
                seciliGruplar: sg.seciliGruplar
                cevaplandi: sg.cevaplandi
                ceviri: ""
                onSeslendir: ekran.seslendir(sg.soru.almancaCumle)
                onGrupDegistir: (grup) => sg.grupDegistir(grup)
                onTemizle: sg.temizle()
                onKontrol: page.exam.satzgliedTap()
            }
            DevamButonu {
                visible: !satzglied.soruYok && sg.cevaplandi
                onClicked: page.exam.devamTap()
            }
        }
    }

    // Sentence-building section.
    Component {
        id: cumleComp
        ColumnLayout {
            id: cumleBolum
            spacing: 12
            CumleGorunum { id: cg; provider: page.exam ? page.exam.cumle : null }
            readonly property bool soruYok: page.exam !== null && page.exam.yanMotorSoruYok
            readonly property bool soruVar: !soruYok && cg.soru && cg.soru.almancaCumle !== undefined
            readonly property bool cevaplandi: page.exam !== null && page.exam.cumle !== null && page.exam.cumle.cevaplandi
            SoruYok { visible: cumleBolum.soruYok }
            Yukleniyor { visible: !cumleBolum.soruYok && !cumleBolum.soruVar }
            Label {
                visible: cumleBolum.soruVar && text !== ""
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.italic: true
                color: page.theme.scheme.onSurfaceVariant
                text: cumleBolum.soruVar && cg.soru.ceviriler && cg.soru.ceviriler.length > 0 ? cg.soru.ceviriler[0] : ""
            }
            Rectangle {
                visible: cumleBolum.soruVar
                Layout.fillWidth: true
                implicitHeight: Math.max(64, alan.implicitHeight + 24)
                radius: 12
                color: "transparent"
                border.color: page.theme.scheme.outlineVariant
                Flow {
                    id: alan
                    objectName: "prufungCevapAlani"
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8
                    // A German sentence: its words run left to right in every interface language.
                    LayoutMirroring.enabled: false
                    LayoutMirroring.childrenInherit: true
                    Repeater {
                        model: cg.cumleAlani
                        delegate: PrufungChip {
                            required property string modelData
                            required property int index
                            objectName: "prufungYerlesik_" + index
                            text: modelData
                            etkin: !cumleBolum.cevaplandi
                            onTiklandi: cg.kelimeCikar(index)
                        }
                    }
                }
            }
            Flow {
                objectName: "prufungHavuz"
                visible: cumleBolum.soruVar
                Layout.fillWidth: true
                spacing: 8
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Repeater {
                    model: cg.kelimeBankasi
                    delegate: PrufungChip {
                        required property string modelData
                        required property int index
                        objectName: "prufungHavuz_" + index
                        text: modelData
                        etkin: !cumleBolum.cevaplandi
                        onTiklandi: cg.kelimeEkle(index)
                    }
                }
            }
            FilledIconButton {
                objectName: "prufungKontrol"
                visible: cumleBolum.soruVar && !cumleBolum.cevaplandi
                Layout.fillWidth: true
                enabled: cg.kelimeBankasi.length === 0
                iconName: "check"
                text: L10n.t ? L10n.t.checkButton : "Kontrol et"
                onClicked: page.exam.cumleTap()
            }
            PrufungDogruSatiri {
                visible: cumleBolum.soruVar && cumleBolum.cevaplandi
                cevap: cumleBolum.soruVar ? cg.soru.dogruCumle : ""
                renk: page.exam && page.exam.cumle ? ekran.puanRengi(page.exam.cumle.sonPuan, 5) : "kirmizi"
            }
            DevamButonu {
                visible: cumleBolum.soruVar && cumleBolum.cevaplandi
                onClicked: page.exam.devamTap()
            }
        }
    }
}
