import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The accuracy ring driven by a slider.
ColumnLayout {
    id: demo
    objectName: "accuracyRingDemo"
    property real deger: 0.73
    property var galeri
    readonly property string yuzde: galeri ? galeri.yuzdeMetni(deger) : ""
    DemoSection {
        ColumnLayout {
            width: parent.width
            spacing: 12
            AccuracyRingCard {
                Layout.fillWidth: true
                accuracy: demo.deger
                valueText: demo.yuzde
                valueCaption: L10n.t ? L10n.t.galleryAccuracySub : "doğruluk"
                title: L10n.t ? L10n.t.galleryAccuracyLabel : "Bu oturum"
                subtitle: L10n.t ? L10n.t.galleryAccuracyDetail : "Slider ile değiştir"
            }
            Label {
                objectName: "demoAccuracyText"
                text: (L10n.t ? L10n.t.galleryAccuracyValue : "Değer") + ": " + demo.yuzde
                color: ThemeScope.theme.scheme.onSurface
            }
            DbSlider {
                objectName: "demoAccuracySlider"
                Layout.fillWidth: true
                from: 0
                to: 1
                divisions: 100
                value: demo.deger
                displayValue: demo.yuzde
                onMoved: demo.deger = value
            }
        }
    }
}
