import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One category of the listening or reading library by level: the level chips (hidden under the
// learning path's level lock), the items with their lock and done marks; a tap opens the content.
RoutePage {
    id: page
    objectName: "calismaListeScreen"
    readonly property var theme: App.theme.current
    readonly property var args: page.routeEntry ? page.routeEntry.arguments : ({})

    CalismaListeController { id: ctl; tur: page.args.tur || "lesen" }

    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.args.kategoriId)
    }

    header: DersAppBar { title: ctl.baslik }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            objectName: "listeCipleri"
            visible: ctl.ciplerGorunur
            Layout.fillWidth: true
            Layout.margins: 8
            implicitHeight: cipSatiri.implicitHeight
            contentWidth: Math.max(cipSatiri.implicitWidth, width)
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            Row {
                id: cipSatiri
                // A right-to-left row starts at the right edge, as the list's lines do.
                x: effectiveLayoutDirection === Qt.RightToLeft ? parent.width - width : 0
                spacing: 8
                Repeater {
                    model: ctl.cipler
                    delegate: Button {
                        id: cip
                        required property var modelData
                        required property int index
                        objectName: "seviyeCipi_" + index
                        text: modelData.etiket
                        checkable: true
                        checked: modelData.secili
                        onClicked: ctl.seviyeSec(modelData.seviye)
                        contentItem: Label {
                            text: cip.text
                            color: cip.checked ? page.theme.scheme.onSecondaryContainer : page.theme.scheme.onSurface
                            horizontalAlignment: Text.AlignHCenter
                        }
                        background: Rectangle {
                            radius: 8
                            implicitHeight: 32
                            color: cip.checked ? page.theme.scheme.secondaryContainer : "transparent"
                            border.color: page.theme.scheme.outline
                            border.width: cip.checked ? 0 : 1
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            LoadingSpinner { anchors.centerIn: parent; visible: ctl.yukleniyor }
            Label {
                objectName: "listeBos"
                anchors.centerIn: parent
                visible: !ctl.yukleniyor && ctl.ogeler.length === 0
                text: ctl.bosMetni
                color: page.theme.scheme.onSurfaceVariant
            }
            ListView {
                anchors.fill: parent
                anchors.margins: 8
                visible: !ctl.yukleniyor
                clip: true
                spacing: 6
                model: ctl.ogeler
                delegate: ElevatedCard {
                    id: kart
                    required property var modelData
                    required property int index
                    objectName: "listeOgesi_" + index
                    width: ListView.view.width
                    implicitHeight: ogeSatiri.implicitHeight + 20
                    RowLayout {
                        id: ogeSatiri
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 10
                        IconGlyph {
                            visible: page.args.tur === "hoeren"
                            name: kart.modelData.sesli ? "headphones" : "headset_off"
                            color: kart.modelData.sesli ? page.theme.accent : page.theme.scheme.onSurfaceVariant
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 6
                                IconGlyph {
                                    objectName: "listeKilit"
                                    visible: kart.modelData.kilitli
                                    name: "lock"
                                    size: 16
                                    color: page.theme.scheme.onSurfaceVariant
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: kart.modelData.baslik
                                    elide: Text.ElideRight
                                    font.weight: Font.Bold
                                    horizontalAlignment: Text.AlignLeft
                                    color: page.theme.scheme.onSurface
                                }
                                Rectangle {
                                    visible: kart.modelData.cefr !== ""
                                    radius: 8
                                    color: page.theme.scheme.primaryContainer
                                    implicitWidth: cefrEtiketi.implicitWidth + 12
                                    implicitHeight: cefrEtiketi.implicitHeight + 4
                                    Label {
                                        id: cefrEtiketi
                                        anchors.centerIn: parent
                                        text: kart.modelData.cefr
                                        color: page.theme.scheme.onPrimaryContainer
                                    }
                                }
                            }
                            Label {
                                objectName: "listeAlt"
                                Layout.fillWidth: true
                                text: kart.modelData.alt
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                color: page.theme.scheme.onSurfaceVariant
                            }
                        }
                        IconGlyph {
                            objectName: kart.modelData.tamam ? "listeTamam" : "listeChevron"
                            name: kart.modelData.tamam ? "check_circle" : "chevron_right"
                            flipInRtl: !kart.modelData.tamam
                            color: kart.modelData.tamam ? page.theme.accent : page.theme.scheme.onSurfaceVariant
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: ctl.ogeAc(kart.index)
                    }
                }
            }
        }
    }
}
