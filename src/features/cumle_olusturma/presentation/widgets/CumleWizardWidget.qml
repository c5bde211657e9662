import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-building set-up wizard: levels, then difficulty, with the sentence-count badge.
// Its texts all come from the catalogue.
Item {
    id: root
    objectName: "cumleWizardWidget"
    property alias provider: wz.provider
    /** The learner confirmed the last step: the session starts. */
    signal baslat()

    CumleWizardWidgetState {
        id: wz
        onBaslat: root.baslat()
    }
    Component.onCompleted: Qt.callLater(wz.sayilariYukle)
    readonly property var theme: ThemeScope.theme

    WizardFrame {
        anchors.fill: parent
        wizard: wz
        icon: "drag_indicator_rounded"
        title: L10n.t ? L10n.t.cumleOlusturmaTitle : ""
        subtitle: L10n.t ? L10n.t.wizardWelcomeSubtitle(2) : ""
        appTitle: L10n.t ? L10n.t.appTitle : ""
        sidebarSteps: [
            { title: L10n.t ? L10n.t.stepLevel : "", subtitle: "A1 – C2" },
            { title: L10n.t ? L10n.t.difficulty : "", subtitle: L10n.t ? L10n.t.difficulty : "" }
        ]
        progressLabels: [L10n.t ? L10n.t.stepLevel : "", L10n.t ? L10n.t.difficulty : ""]
        nextLabel: L10n.t ? L10n.t.next : ""
        startLabel: L10n.t ? L10n.t.startButton : ""
        previousLabel: L10n.t ? L10n.t.previous : ""
        gradientNavigation: true
        blockedHint: L10n.t ? L10n.t.selectAtLeastOneLevel : ""
        badge: Rectangle {
            objectName: "cumleSentenceCountBadge"
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: root.theme.scheme.outlineVariant
            implicitHeight: badgeRow.implicitHeight + 16
            opacity: wz.rozetAcik ? 1 : 0.6
            Behavior on opacity { NumberAnimation { duration: 250 } }
            RowLayout {
                id: badgeRow
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 24)
                spacing: 8
                IconGlyph { name: "auto_stories_rounded"; size: 18; color: root.theme.accent }
                BusyIndicator { visible: wz.rozetYukleniyor; running: visible; implicitWidth: 12; implicitHeight: 12 }
                Label {
                    objectName: "cumleSentenceCountText"
                    visible: !wz.rozetYukleniyor
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: wz.rozetMetni
                    color: root.theme.scheme.onSurface
                    font.weight: Font.DemiBold
                }
            }
        }
        steps: [
            Component {
                SentenceLevelStep {
                    title: L10n.t ? L10n.t.cefrLevelSelect : ""
                    description: L10n.t ? L10n.t.selectLevelDesc : ""
                    selectedLevels: wz.provider ? wz.provider.seciliSeviyeler : []
                    onLevelTapped: (level) => { if (wz.provider) wz.provider.seciliSeviyeDegistir(level) }
                }
            },
            Component { CumleWizardZorlukStep { provider: wz.provider } }
        ]
    }
}
