import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The settings of the word-from-meaning exercise as a bottom sheet. Every control calls one
// setter of the state holder at once; closing the sheet keeps what was changed.
SheetSurface {
    id: sheet
    objectName: "anlamdanAyarlarSheet"
    property AnlamdanKelimeProvider provider: null

    readonly property var p: provider
    function tx(key, fallback) { const v = L10n.t ? L10n.t[key] : undefined; return v ? v : fallback }
    maxHeightFraction: 0.85
    spacing: 0

    component IconSwitchRow: RowLayout {
        property string iconName
        property alias title: row.title
        property alias subtitle: row.subtitle
        property alias checked: row.checked
        property alias rowEnabled: row.enabled
        signal switched(bool value)
        Layout.fillWidth: true
        spacing: 12
        IconGlyph {
            visible: parent.iconName !== ""
            name: parent.iconName
            size: 22
            color: sheet.theme.accent
        }
        SwitchListRow {
            id: row
            Layout.fillWidth: true
            onSwitched: (value) => parent.switched(value)
        }
    }

    SheetGrabber {
        barWidth: 32
        color: sheet.theme.scheme.outlineVariant
        opacity: 1
        Layout.bottomMargin: 16
    }
    Label {
        text: sheet.tx("settings", "Settings")
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.bold: true
        color: sheet.theme.scheme.onSurface
        Layout.bottomMargin: 12
    }
    Label {
        text: L10n.t.layoutStyle
        font.pixelSize: sheet.theme.textTheme.titleSmall.size
        font.weight: Font.DemiBold
        color: sheet.theme.scheme.onSurfaceVariant
        Layout.bottomMargin: 8
    }
    SegmentedChoice {
        objectName: "gorunumTuru"
        model: [{ value: "klasik", label: L10n.t.layoutClassic, icon: "view_agenda" },
                { value: "quizGame", label: L10n.t.layoutQuizGame, icon: "sports_esports" },
                { value: "immersion", label: L10n.t.layoutImmersion, icon: "menu_book" }]
        currentValue: sheet.p ? sheet.p.gorunumTuru : "klasik"
        onActivated: (value) => sheet.p.updateGorunumTuruAdi(value)
    }
    MenuSeparator { Layout.fillWidth: true; Layout.topMargin: 8 }
    IconSwitchRow {
        objectName: "coktanSecme"
        title: sheet.tx("multipleChoice", "Çoktan Seçmeli")
        subtitle: L10n.t.multipleChoiceDesc
        checked: sheet.p ? sheet.p.cevaplamaCoktanSecme : true
        // A guest session always chooses among options.
        rowEnabled: sheet.p ? !sheet.p.misafir : true
        onSwitched: (value) => sheet.p.updateCevaplamaCoktanSecme(value)
    }
    IconSwitchRow {
        objectName: "cevapSesli"
        iconName: "record_voice_over"
        title: L10n.t.readAnswerAloud
        subtitle: L10n.t.readAnswerAloudDesc
        checked: sheet.p ? sheet.p.cevapSonrasiSeslendirme : true
        onSwitched: (value) => sheet.p.updateCevapSonrasiSeslendirme(value)
    }
    IconSwitchRow {
        objectName: "sikTelaffuz"
        iconName: "volume_up"
        title: L10n.t.optionPronunciation
        subtitle: L10n.t.optionPronunciationDesc
        checked: sheet.p ? sheet.p.sikSeslendirme : true
        onSwitched: (value) => sheet.p.updateSikSeslendirme(value)
    }
    IconSwitchRow {
        objectName: "sesEfekti"
        iconName: "equalizer"
        title: L10n.t.soundEffects
        subtitle: L10n.t.soundEffectsDesc
        checked: sheet.p ? sheet.p.sesEfekti : true
        onSwitched: (value) => sheet.p.updateSesEfekti(value)
    }
    MenuSeparator { Layout.fillWidth: true }
    IconSwitchRow {
        objectName: "otomatikIlerleme"
        title: sheet.tx("autoProgress", "Auto Progress")
        subtitle: sheet.tx("autoProgressDesc", "A new question appears after answering.")
        checked: sheet.p ? sheet.p.otomatikIlerleme : true
        onSwitched: (value) => sheet.p.updateOtomatikIlerleme(value)
    }
    // The delay's rows stand in the sheet's own column, as the font size's do: a nested layout
    // kept the height its wrapping description had in the first, narrow pass, and its slider fell
    // onto the font size's.
    Item {
        id: waitBlock
        objectName: "beklemeBlogu"
        visible: sheet.p ? sheet.p.otomatikIlerleme : false
        readonly property string badgeText: (sheet.p ? sheet.p.beklemeSuresiSaniye : 2) + " " + L10n.t.secondsSuffix
        Layout.fillWidth: true
        implicitHeight: 4
    }
    RowLayout {
        visible: waitBlock.visible
        Layout.fillWidth: true
        spacing: 8
        IconGlyph { name: "timer"; size: 20; color: sheet.theme.accent }
        Label {
            Layout.fillWidth: true
            text: L10n.t.autoLoadDelay
            font.weight: Font.DemiBold
            color: sheet.theme.scheme.onSurface
        }
        Rectangle {
            implicitWidth: waitBadge.implicitWidth + 16
            implicitHeight: waitBadge.implicitHeight + 6
            radius: height / 2
            color: sheet.theme.scheme.primaryContainer
            Label {
                id: waitBadge
                objectName: "beklemeRozeti"
                anchors.centerIn: parent
                text: waitBlock.badgeText
                font.weight: Font.Bold
                color: sheet.theme.scheme.onPrimaryContainer
            }
        }
    }
    Label {
        visible: waitBlock.visible
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: L10n.t.autoLoadDelayDesc
        wrapMode: Text.Wrap
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
    DbSlider {
        objectName: "beklemeSlider"
        visible: waitBlock.visible
        Layout.fillWidth: true
        Layout.topMargin: 4
        from: 1
        to: 10
        divisions: 9
        value: sheet.p ? sheet.p.beklemeSuresiSaniye : 2
        displayValue: waitBlock.badgeText
        onMoved: sheet.p.updateBeklemeSuresiSaniye(Math.round(value))
    }
    MenuSeparator { Layout.fillWidth: true }
    Label {
        text: L10n.t.fontSize
        font.weight: Font.DemiBold
        color: sheet.theme.scheme.onSurface
    }
    Label {
        Layout.fillWidth: true
        text: L10n.t.fontSizeDesc
        wrapMode: Text.Wrap
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        IconGlyph { name: "text_fields"; size: 16; color: sheet.theme.scheme.onSurfaceVariant }
        DbSlider {
            objectName: "yaziBoyutuSlider"
            Layout.fillWidth: true
            from: 0.8
            to: 1.6
            divisions: 8
            value: sheet.p ? sheet.p.yaziBoyutu : 1
            displayValue: (L10n.t ? L10n.t.percentValue(Math.round((sheet.p ? sheet.p.yaziBoyutu : 1) * 100)) : "%" + Math.round((sheet.p ? sheet.p.yaziBoyutu : 1) * 100))
            onMoved: sheet.p.updateYaziBoyutu(value)
        }
        IconGlyph { name: "text_fields"; size: 26; color: sheet.theme.scheme.onSurfaceVariant }
    }
}
