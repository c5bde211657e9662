import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The step bar driven by a slider, and the thin default bar.
ColumnLayout {
    id: demo
    objectName: "stepProgressBarDemo"
    property var galeri
    property real konum: 1
    DemoSection {
        label: L10n.t ? L10n.t.galleryStepLive : "Canlı (slider ile)"
        ColumnLayout {
            width: parent.width
            spacing: 12
            StepProgressBar { objectName: "demoStepBar"; Layout.fillWidth: true; step: Math.round(demo.konum); total: 5; barHeight: 6; cornerRadius: 999 }
            Label { objectName: "demoStepText"; text: demo.galeri ? demo.galeri.adimMetni(demo.konum) : ""; color: ThemeScope.theme.scheme.onSurface }
            DbSlider {
                objectName: "demoStepSlider"
                Layout.fillWidth: true
                from: 0
                to: 4
                divisions: 4
                value: demo.konum
                displayValue: String(Math.round(demo.konum) + 1)
                onMoved: demo.konum = value
            }
        }
    }
    DemoSection {
        label: L10n.t ? L10n.t.galleryStepThin : "İnce (varsayılan 4px)"
        StepProgressBar { width: parent.width; step: 2; total: 4; barHeight: 4 }
    }
}
