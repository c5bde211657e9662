import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The settings: appearance, interface language (and the content language of a German
// interface), speech output, the learner's courses, the daily goal, licences, legal pages and
// the version. Every choice goes straight to the state holder that owns it; the whole app
// follows at once.
RoutePage {
    id: page
    objectName: "settingsScreen"
    readonly property var theme: App.theme.current
    /** Opened with "gunlukHedef": the goal band is brought into view and takes the focus. */
    readonly property bool hedefOdak: routeEntry !== null && routeEntry.arguments === "gunlukHedef"

    SettingsController { id: ctrl }

    // Shown again (back from an exercise that a homework opened, say): the open homework is
    // counted again, so that the badge says what the homework list says.
    property bool ortuldu: false
    Connections {
        target: App.navigator
        function onStackChanged() {
            if (App.navigator.current !== page.routeEntry) {
                page.ortuldu = true
            } else if (page.ortuldu) {
                page.ortuldu = false
                kurseBolumu.sayiYenile()
            }
        }
    }

    header: ProfilAppBar { title: L10n.t ? L10n.t.settings : "Ayarlar" }

    Flickable {
        id: flick
        objectName: "settingsList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 32, 720)
            x: (flick.width - width) / 2
            y: 16
            spacing: 12

            AyarBolumBasligi {
                Layout.fillWidth: true
                iconName: "palette"
                text: L10n.t ? L10n.t.settingsAppearance : "Görünüm"
            }
            AyarKarti {
                objectName: "themeCard"
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    spacing: 12
                    Label {
                        text: L10n.t ? L10n.t.theme : "Theme"
                        font.pixelSize: 15
                        font.weight: Font.Medium
                        color: page.theme.scheme.onSurface
                    }
                    SegmentedChoice {
                        objectName: "themeChoice"
                        Layout.fillWidth: true
                        model: [
                            { value: 0, label: L10n.t ? L10n.t.themeSystem : "Sistem", icon: "brightness_auto" },
                            { value: 1, label: L10n.t ? L10n.t.themeLight : "Light", icon: "light_mode" },
                            { value: 2, label: L10n.t ? L10n.t.themeDark : "Dark", icon: "dark_mode" }
                        ]
                        currentValue: ctrl.themeMode
                        onActivated: (value) => ctrl.chooseTheme(value)
                    }
                }
            }

            AyarBolumBasligi {
                Layout.fillWidth: true
                Layout.topMargin: 12
                iconName: "language"
                text: L10n.t ? L10n.t.interfaceLanguage : "Interface Language"
            }
            AyarKarti {
                objectName: "languageCard"
                Repeater {
                    model: ctrl.languages
                    ColumnLayout {
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        AyarAyirici { visible: index > 0 }
                        AyarSatiri {
                            objectName: "language_" + modelData.code
                            flag: modelData.flag
                            title: modelData.name
                            trailing: "check"
                            selected: modelData.code === ctrl.selectedLanguage
                            onClicked: ctrl.chooseLanguage(modelData.code)
                        }
                    }
                }
            }

            AyarBolumBasligi {
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: ctrl.contentLanguageShown
                iconName: "translate"
                text: L10n.t ? L10n.t.contentLanguageLabel : "İçerik dili"
            }
            AyarKarti {
                objectName: "contentLanguageCard"
                visible: ctrl.contentLanguageShown
                Repeater {
                    model: ctrl.contentLanguages
                    ColumnLayout {
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        AyarAyirici { visible: index > 0 }
                        AyarSatiri {
                            objectName: "content_" + modelData.code
                            flag: modelData.flag
                            title: modelData.name
                            trailing: "check"
                            selected: modelData.code === ctrl.selectedContentLanguage
                            onClicked: ctrl.chooseContentLanguage(modelData.code)
                        }
                    }
                }
            }

            AyarBolumBasligi {
                Layout.fillWidth: true
                Layout.topMargin: 12
                iconName: "record_voice_over"
                text: L10n.t ? L10n.t.speechSection : "Speech output"
            }
            AyarKarti {
                objectName: "speechCard"
                AyarSatiri {
                    objectName: "speechTry"
                    iconName: "play_arrow"
                    title: ctrl.onlineSpeech ? (L10n.t ? L10n.t.speechEngineOnline : "Online neural voice")
                                             : (L10n.t ? L10n.t.speechEngineOffline : "Offline voice (eSpeak NG)")
                    subtitle: L10n.t ? L10n.t.speechTry : "Listen to a sample"
                    onClicked: ctrl.speakSample()
                }
            }

            AyarBolumBasligi {
                Layout.fillWidth: true
                Layout.topMargin: 12
                iconName: "school"
                text: L10n.t ? L10n.t.meineKurseCardTitle : "Kurslarım"
            }
            KurseBolumu {
                id: kurseBolumu
                Layout.fillWidth: true
            }

            AyarBolumBasligi {
                Layout.fillWidth: true
                Layout.topMargin: 12
                iconName: "flag"
                text: L10n.t ? L10n.t.gunlukHedefBaslik : "Günlük Hedef"
            }
            GunlukHedefBandi {
                id: hedefBandi
                Layout.fillWidth: true
                bugunSoru: ctrl.bugunSoru
                zayifNoktalar: ctrl.zayifNoktalar
            }

            AyarBolumBasligi {
                Layout.fillWidth: true
                Layout.topMargin: 12
                iconName: "description"
                text: L10n.t ? L10n.t.licensesTitle : "Lisanslar ve Kaynaklar"
            }
            AyarKarti {
                AyarSatiri {
                    objectName: "licensesRow"
                    iconName: "menu_book"
                    title: L10n.t ? L10n.t.licensesWiktionaryTitle : "Wiktionary (CC BY-SA 4.0)"
                    subtitle: L10n.t ? L10n.t.licensesAiTitle : "Yapay zekâ üretimi içerik"
                    trailing: "chevron"
                    onClicked: ctrl.openLicenses()
                }
            }

            AyarBolumBasligi {
                Layout.fillWidth: true
                Layout.topMargin: 12
                iconName: "gavel"
                text: L10n.t ? L10n.t.legalSection : "Yasal"
            }
            AyarKarti {
                objectName: "legalCard"
                Repeater {
                    model: [
                        { icon: "privacy_tip", text: L10n.t ? L10n.t.legalPrivacy : "Gizlilik Politikası", slug: "datenschutz" },
                        { icon: "description", text: L10n.t ? L10n.t.legalTerms : "Kullanım Koşulları", slug: "agb" },
                        { icon: "badge", text: L10n.t ? L10n.t.legalImpressum : "Künye (Impressum)", slug: "impressum" },
                        { icon: "cookie", text: L10n.t ? L10n.t.legalCookies : "Çerez Politikası", slug: "cookie-policy" }
                    ]
                    ColumnLayout {
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        AyarAyirici { visible: index > 0 }
                        AyarSatiri {
                            objectName: "legal_" + modelData.slug
                            iconName: modelData.icon
                            title: modelData.text
                            trailing: "external"
                            onClicked: LegalLinks.open(modelData.slug)
                        }
                    }
                }
            }

            AyarKarti {
                Layout.topMargin: 12
                AyarSatiri {
                    objectName: "versionRow"
                    iconName: "info"
                    title: L10n.t ? L10n.t.settingsVersion : "Sürüm"
                    subtitle: ctrl.versionText
                    focusPolicy: Qt.NoFocus
                }
            }
        }
    }

    // Opened from the today card's question: bring the goal band into view and focus it. The
    // sections above it take their height over the first frames (the page's first layout, the
    // goal and the courses as they load), so the band is followed until it has settled, the
    // learner moves the list or the focus leaves the band.
    property bool hedefiIzle: hedefOdak
    property bool hedefOdakVerildi: false
    function hedefiGoster() {
        if (!page.hedefiIzle || !hedefBandi.visible || flick.height <= 0)
            return
        const y = hedefBandi.mapToItem(column, 0, 0).y + column.y - 24
        flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height))
        if (!hedefBandi.activeFocus) {
            hedefBandi.forceActiveFocus()
            page.hedefOdakVerildi = hedefBandi.activeFocus
        }
    }
    Connections {
        target: page.hedefiIzle ? flick : null
        function onContentHeightChanged() { Qt.callLater(page.hedefiGoster) }
        function onHeightChanged() { Qt.callLater(page.hedefiGoster) }
        function onMovementStarted() { page.hedefiIzle = false }
    }
    Connections {
        target: page.hedefiIzle ? hedefBandi : null
        function onYChanged() { Qt.callLater(page.hedefiGoster) }
        function onVisibleChanged() { Qt.callLater(page.hedefiGoster) }
        function onActiveFocusChanged() {
            if (!hedefBandi.activeFocus && page.hedefOdakVerildi)
                page.hedefiIzle = false
        }
    }
    Timer {
        interval: 0
        running: page.hedefOdak
        onTriggered: page.hedefiGoster()
    }
    Timer {
        interval: 3000
        running: page.hedefOdak
        onTriggered: page.hedefiIzle = false
    }
}
