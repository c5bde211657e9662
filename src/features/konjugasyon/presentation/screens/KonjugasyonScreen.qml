import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The conjugation drill: the choice of level and tenses, then the questions (typed or chosen),
// then the result. The drill's state holder lives with the route.
RoutePage {
    id: page
    objectName: "konjugasyonScreen"
    readonly property var theme: ThemeScope.theme
    readonly property var p: page.routeEntry ? page.routeEntry.holder : null
    readonly property color yesil: theme.semantic.success
    readonly property color kirmizi: theme.scheme.error

    Timer {
        interval: 0
        running: true
        onTriggered: if (page.p) page.p.acilis(page.routeEntry.arguments)
    }

    // The keyboard follows the question: a new one gives it to its answer field (typed) or its
    // first option (chosen), the answer to the button that goes on, so that Enter goes on.
    readonly property bool soruAcik: !!p && p.durumAdi === "hazir" && !p.yukleniyor && p.soruVar && !p.cevaplandi
    readonly property bool cevapGosteriliyor: !!p && p.durumAdi === "hazir" && p.soruVar && p.cevaplandi
    onSoruAcikChanged: if (soruAcik) Qt.callLater(page.soruyaOdaklan)
    onCevapGosteriliyorChanged: if (cevapGosteriliyor) Qt.callLater(page.devamaOdaklan)
    function soruyaOdaklan() {
        if (!page.soruAcik)
            return
        if (alan.visible)
            FocusHelper.give(alan)
        else if (sikRepeater.count > 0)
            FocusHelper.give(sikRepeater.itemAt(0))
    }
    function devamaOdaklan() {
        if (page.cevapGosteriliyor)
            FocusHelper.give(devamButonu)
    }

    header: ColumnLayout {
        spacing: 0
        ExerciseAppBar {
            Layout.fillWidth: true
            title: L10n.t ? L10n.t.calismaTitle : "Konjugationstrainer"
            trailingText: page.p && page.p.durumAdi !== "secim" ? page.p.soruldu + "/" + page.p.hedef : ""
        }
        ProgressBar {
            objectName: "konjIlerleme"
            Layout.fillWidth: true
            visible: page.p && page.p.durumAdi !== "secim"
            from: 0; to: 1
            value: page.p && page.p.hedef > 0 ? Math.min(1, page.p.soruldu / page.p.hedef) : 0
            background: Rectangle { readonly property bool progressTrack: true; implicitHeight: 4; color: page.theme.scheme.outline }
            contentItem: Item {
                Rectangle { width: parent.width * parent.parent.visualPosition; height: 4; color: page.theme.scheme.primary }
            }
        }
    }

    component Cip: AbstractButton {
        id: cip
        property bool secili: false
        property string etiket
        objectName: "konjCip_" + etiket
        padding: 10
        leftPadding: 16
        rightPadding: 16
        Accessible.role: Accessible.CheckBox
        Accessible.checked: secili
        Accessible.name: etiket
        background: Rectangle {
            radius: 16
            color: cip.secili ? page.theme.scheme.secondaryContainer : "transparent"
            border.width: 1
            border.color: cip.secili ? page.theme.scheme.secondaryContainer : page.theme.scheme.outline
        }
        contentItem: Label {
            text: (cip.secili ? "✓ " : "") + cip.etiket
            color: cip.secili ? page.theme.scheme.onSecondaryContainer : page.theme.scheme.onSurface
        }
    }

    // The choice of level and tenses.
    Flickable {
        anchors.fill: parent
        visible: page.p && page.p.durumAdi === "secim"
        contentHeight: secim.implicitHeight + 32
        ColumnLayout {
            id: secim
            x: Math.max(16, (parent.width - width) / 2)
            y: 16
            width: Math.min(page.width - 32, 560)
            spacing: 12
            ElevatedCard {
                Layout.fillWidth: true
                implicitHeight: kartSatiri.implicitHeight + 32
                RowLayout {
                    id: kartSatiri
                    anchors.fill: parent
                    anchors.margins: 16
                    IconGlyph { name: "spellcheck"; size: 28; color: page.theme.accent }
                    Label { Layout.fillWidth: true; text: L10n.t ? L10n.t.calismaTitle : "Konjugationstrainer"; font.bold: true; font.pixelSize: 18; color: page.theme.scheme.onSurface }
                }
            }
            Label { text: L10n.t ? L10n.t.level : "Seviye"; font.bold: true; color: page.theme.scheme.onSurface }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: ["A1", "A2", "B1"]
                    Cip {
                        required property string modelData
                        etiket: modelData
                        secili: page.p && page.p.seviye === modelData
                        onClicked: page.p.seviyeSec(modelData)
                    }
                }
            }
            Label { text: "Tempus"; font.bold: true; color: page.theme.scheme.onSurface }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: [
                        { kod: 0, ad: L10n.t ? L10n.t.calismaPraesens : "Präsens" },
                        { kod: 1, ad: L10n.t ? L10n.t.calismaPraeteritum : "Präteritum" },
                        { kod: 2, ad: L10n.t ? L10n.t.calismaPartizip : "Partizip II" }
                    ]
                    Cip {
                        required property var modelData
                        objectName: "konjTempus_" + modelData.kod
                        etiket: modelData.ad
                        secili: page.p && page.p.tempuslar.indexOf(modelData.kod) >= 0
                        onClicked: page.p.tempusToggle(modelData.kod)
                    }
                }
            }
            FilledIconButton {
                objectName: "konjBasla"
                Layout.fillWidth: true
                iconName: "play_arrow"
                text: L10n.t ? L10n.t.calismaStart : "Başla"
                onClicked: page.p.baslaDokun()
            }
        }
    }

    LoadingSpinner {
        anchors.centerIn: parent
        visible: page.p && (page.p.durumAdi === "hazirlaniyor" || (page.p.durumAdi === "hazir" && (page.p.yukleniyor || !page.p.soruVar)))
    }

    // A question.
    Flickable {
        anchors.fill: parent
        visible: page.p && page.p.durumAdi === "hazir" && !page.p.yukleniyor && page.p.soruVar
        contentHeight: soru.implicitHeight + 32
        ColumnLayout {
            id: soru
            x: Math.max(16, (parent.width - width) / 2)
            y: 16
            width: Math.min(page.width - 32, 560)
            spacing: 12
            ElevatedCard {
                Layout.fillWidth: true
                implicitHeight: soruIci.implicitHeight + 32
                ColumnLayout {
                    id: soruIci
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 12
                    Rectangle {
                        radius: 10
                        color: page.theme.scheme.secondaryContainer
                        implicitWidth: etiketMetni.implicitWidth + 16
                        implicitHeight: etiketMetni.implicitHeight + 8
                        Label { id: etiketMetni; objectName: "konjEtiket"; anchors.centerIn: parent; text: page.p ? page.p.etiket : ""; font.pixelSize: 12; color: page.theme.scheme.onSecondaryContainer }
                    }
                    Label {
                        objectName: "konjSoru"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.bold: true
                        font.pixelSize: 24
                        color: page.theme.scheme.onSurface
                        text: page.p ? (page.p.ipucu !== "" ? page.p.ipucu + " ______ (" : "______ (") + page.p.kelime + ")" : ""
                    }
                }
            }
            OptionKeys { options: sikRepeater }
            Repeater {
                id: sikRepeater
                model: page.p ? page.p.secenekler : []
                Button {
                    id: sik
                    required property string modelData
                    required property int index
                    readonly property bool dogru: page.p.cevaplandi && modelData === page.p.cevap
                    readonly property bool yanlisSecim: page.p.cevaplandi && modelData === page.p.secilen && !dogru
                    objectName: "konjSik_" + index
                    Layout.fillWidth: true
                    enabled: !page.p.cevaplandi
                    onClicked: page.p.sikDokun(modelData)
                    background: Rectangle {
                        radius: 12
                        color: sik.dogru ? Qt.rgba(page.yesil.r, page.yesil.g, page.yesil.b, 0.1)
                             : sik.yanlisSecim ? Qt.rgba(page.kirmizi.r, page.kirmizi.g, page.kirmizi.b, 0.1) : "transparent"
                        border.width: sik.dogru || sik.yanlisSecim ? 2 : 1
                        border.color: sik.dogru ? page.yesil : sik.yanlisSecim ? page.kirmizi : page.theme.scheme.outlineVariant
                        FocusRing { control: sik; controlRadius: 12 }
                    }
                    contentItem: RowLayout {
                        Label {
                            Layout.fillWidth: true
                            text: sik.modelData
                            font.weight: Font.DemiBold
                            color: sik.dogru ? page.yesil : sik.yanlisSecim ? page.kirmizi : page.theme.scheme.onSurface
                        }
                        IconGlyph { visible: sik.dogru || sik.yanlisSecim; name: sik.dogru ? "check" : "close"; size: 20; color: sik.dogru ? page.yesil : page.kirmizi }
                    }
                }
            }
            TextField {
                id: alan
                objectName: "konjYazi"
                Layout.fillWidth: true
                visible: page.p && page.p.secenekler.length === 0
                enabled: page.p && !page.p.cevaplandi
                placeholderText: L10n.t ? L10n.t.prufungWrittenHint : "Cevabını yaz…"
                color: page.theme.scheme.onSurface
                placeholderTextColor: page.theme.scheme.onSurfaceVariant
                rightPadding: 44
                onAccepted: page.p.yaziliDokun(text)
                background: Rectangle {
                    radius: 12
                    color: page.theme.scheme.surfaceContainerHighest
                    border.width: alan.activeFocus ? 2 : 1
                    border.color: alan.activeFocus ? page.theme.accent : page.theme.scheme.outline
                }
                ToolButton {
                    objectName: "konjGonder"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: alan.enabled
                    Accessible.name: L10n.t ? L10n.t.send : ""
                    onClicked: page.p.yaziliDokun(alan.text)
                    contentItem: IconGlyph { name: "send"; size: 22; color: page.theme.accent }
                }
            }
            Label {
                objectName: "konjDogruCevap"
                Layout.fillWidth: true
                visible: page.p && page.p.cevaplandi
                wrapMode: Text.Wrap
                font.bold: true
                text: page.p ? (L10n.t ? L10n.t.prufungCorrectIs(page.p.cevap) : "Doğru cevap: " + page.p.cevap) : ""
                color: !page.p ? page.yesil : page.p.puan >= 10 ? page.yesil : page.p.puan >= 7 ? "#FB8C00" : page.kirmizi
            }
            FilledIconButton {
                id: devamButonu
                objectName: "konjDevam"
                Layout.fillWidth: true
                visible: page.p && page.p.cevaplandi
                iconName: "arrow_forward"
                text: L10n.t ? L10n.t.continueLabel : "Devam"
                onClicked: { KeyHold.moved(); alan.text = ""; page.p.devamDokun() }
            }
        }
    }

    // An error.
    Label {
        objectName: "konjHata"
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 480)
        visible: page.p && page.p.durumAdi === "hata"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: page.theme.scheme.onSurface
        text: !page.p ? "" : page.p.hataKodu === "exerciseNotFound" ? (L10n.t ? L10n.t.lpExerciseNotFound : page.p.hataMetni)
              : page.p.kelimeYok ? (L10n.t ? L10n.t.calismaNoWords : page.p.hataMetni) : page.p.hataMetni
    }

    // The result.
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 420)
        visible: page.p && page.p.durumAdi === "bitti"
        spacing: 12
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: page.p && page.p.skorYuzde >= 70 ? "emoji_events" : "fitness_center"
            size: 64
            color: page.p && page.p.skorYuzde >= 70 ? "#FFB300" : page.theme.accent
        }
        Label { objectName: "konjYuzde"; Layout.alignment: Qt.AlignHCenter; text: L10n.t ? L10n.t.percentValue(page.p ? page.p.skorYuzde : 0) : "%" + (page.p ? page.p.skorYuzde : 0); font.pixelSize: 40; font.bold: true; color: page.theme.scheme.onSurface }
        Label {
            objectName: "konjSonuc"
            Layout.alignment: Qt.AlignHCenter
            text: !page.p ? "" : L10n.t ? L10n.t.calismaResult(page.p.dogruSayisi, page.p.soruldu)
                                        : page.p.dogruSayisi + "/" + page.p.soruldu + " doğru"
            color: page.theme.scheme.onSurface
        }
        Label { Layout.alignment: Qt.AlignHCenter; text: L10n.t ? L10n.t.calismaDone : "Çalışma tamamlandı!"; color: page.theme.scheme.onSurfaceVariant }
        FilledIconButton {
            objectName: "konjYeniden"
            Layout.fillWidth: true
            iconName: "refresh"
            text: L10n.t ? L10n.t.prufungRetry : "Yeniden dene"
            onClicked: page.p.yenidenDokun()
        }
        Button {
            objectName: "konjAyarDon"
            Layout.fillWidth: true
            text: page.p && page.p.adimModu ? (L10n.t ? L10n.t.prufungBack : "Öğrenme yoluna dön")
                                            : (L10n.t ? L10n.t.calismaSettings : "Ayarları değiştir")
            onClicked: page.p.adimModu ? App.navigator.pop() : page.p.ayarDon()
        }
    }
}
