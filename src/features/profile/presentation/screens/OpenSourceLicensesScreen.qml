import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The open-source components the application is built with and ships, each with its licence;
// a component's row shows the licence text as installed on this system.
RoutePage {
    id: page
    objectName: "openSourceLicensesScreen"
    readonly property var theme: App.theme.current

    OpenSourceLicensesController { id: ctrl }

    header: ProfilAppBar { title: L10n.t ? L10n.t.licensesPackagesNote : "Açık kaynak paket lisansları" }

    Flickable {
        id: flick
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

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: L10n.t ? L10n.t.licensesPackagesIntro : ""
                wrapMode: Text.Wrap
                color: page.theme.scheme.onSurfaceVariant
            }
            AyarKarti {
                objectName: "componentList"
                Repeater {
                    model: ctrl.components
                    ColumnLayout {
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        AyarAyirici { visible: index > 0 }
                        AyarSatiri {
                            objectName: "component_" + index
                            iconName: modelData.ownWork ? "palette" : "code"
                            title: modelData.name + " — " + modelData.license
                            subtitle: modelData.ownWork ? modelData.use + " · " + (L10n.t ? L10n.t.licensesOwnWork : "")
                                                        : modelData.use + "\n" + modelData.url
                            trailing: modelData.ownWork ? "" : "chevron"
                            focusPolicy: modelData.ownWork ? Qt.NoFocus : Qt.StrongFocus
                            onClicked: ctrl.openLicense(index)
                        }
                    }
                }
            }
        }
    }
}
