import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The exam's result: the percentage, passed or not, one row per field with its bar, the weak
// fields' heading and the retry after a failed exam, and the way back to the learning path.
Flickable {
    id: view
    objectName: "prufungSonuc"
    property PrufungProvider exam: null
    readonly property var theme: ThemeScope.theme
    readonly property bool gecti: exam ? exam.gecti : false
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        width: Math.min(view.width - 48, 560)
        x: (view.width - width) / 2
        y: 24
        spacing: 12
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: view.gecti ? "emoji_events" : "refresh"
            size: 72
            color: view.gecti ? "#FFB300" : view.theme.accent
        }
        Label {
            objectName: "prufungYuzde"
            Layout.alignment: Qt.AlignHCenter
            text: (L10n.t ? L10n.t.percentValue((view.exam ? view.exam.sonucYuzde : 0)) : "%" + (view.exam ? view.exam.sonucYuzde : 0))
            font.pixelSize: 48
            font.weight: Font.Bold
            color: view.theme.scheme.onSurface
        }
        Label {
            objectName: "prufungSonucBaslik"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: view.theme.scheme.onSurface
            text: !view.exam ? "" : view.gecti ? (L10n.t ? L10n.t.prufungPassed(view.exam.blok) : "Stufe abgeschlossen!")
                                               : (L10n.t ? L10n.t.prufungFailed(view.exam.esik) : "Nicht bestanden")
        }
        Repeater {
            model: view.exam ? view.exam.alanlar : []
            delegate: ColumnLayout {
                id: alan
                required property var modelData
                visible: modelData.adet > 0
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: alan.modelData.etiket
                        font.weight: Font.Bold
                        color: view.theme.scheme.onSurface
                    }
                    Label {
                        text: alan.modelData.dogru + "/" + alan.modelData.adet + " · " + (L10n.t ? L10n.t.percentValue(alan.modelData.yuzde) : "%" + alan.modelData.yuzde)
                        color: view.theme.scheme.onSurfaceVariant
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 6
                    radius: 3
                    color: view.theme.scheme.surfaceContainerHighest
                    Rectangle {
                        width: parent.width * Math.max(0, Math.min(1, alan.modelData.yuzde / 100))
                        height: parent.height
                        radius: 3
                        color: alan.modelData.zayif ? view.theme.semantic.error : view.theme.semantic.success
                    }
                }
            }
        }
        Label {
            objectName: "prufungZayifBaslik"
            visible: !view.gecti && view.exam !== null && view.exam.zayifAlanVar
            Layout.topMargin: 8
            text: L10n.t ? L10n.t.prufungWeakAreas : "Zayıf alanlar"
            font.weight: Font.Bold
            color: view.theme.scheme.onSurface
        }
        FilledIconButton {
            objectName: "prufungTekrar"
            visible: !view.gecti
            Layout.fillWidth: true
            Layout.topMargin: 12
            iconName: "refresh"
            text: L10n.t ? L10n.t.prufungRetry : "Erneut versuchen"
            onClicked: view.exam.yenidenDeneTap()
        }
        Button {
            id: geri
            objectName: "prufungGeri"
            Layout.fillWidth: true
            implicitHeight: 48
            text: L10n.t ? L10n.t.prufungBack : "Zurück zum Lernpfad"
            contentItem: Label {
                text: geri.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.weight: Font.DemiBold
                color: view.theme.accent
            }
            background: Rectangle {
                radius: 24
                color: "transparent"
                border.width: geri.visualFocus ? 2 : 1
                border.color: geri.visualFocus ? view.theme.accent : view.theme.scheme.outline
            }
            onClicked: App.navigator.pop()
        }
    }
}
