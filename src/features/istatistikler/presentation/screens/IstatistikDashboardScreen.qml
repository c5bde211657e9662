import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The learner's statistics: CEFR position, weak spots, the weekly trend, four activity cards,
// one card per module and the way to the activity calendar. Pull down or the refresh button
// reloads; everything comes from the app-wide statistics.
RoutePage {
    id: page
    objectName: "istatistikDashboard"
    readonly property var theme: App.theme.current
    readonly property color muted: theme.scheme.onSurfaceVariant

    IstatistikDashboardController { id: ctrl }
    // The arrows, Page Up/Down, Home and End that no control took scroll the dashboard.
    Keys.onPressed: (event) => { event.accepted = KeyScroll.scroll(flick, event.key) }
    // The dashboard loads once the first frame is out.
    Timer { interval: 0; running: true; onTriggered: ctrl.ilkKare() }

    header: IstatistikAppBar {
        title: L10n.t ? L10n.t.cardStatistics : "Statistics"
        refreshTip: L10n.t ? L10n.t.refresh : "Refresh"
        refreshAction: function () { ctrl.yenile() }
    }

    LoadingSpinner {
        anchors.centerIn: parent
        visible: ctrl.yukleniyorGoster
    }

    Item {
        anchors.fill: flick
        visible: flick.visible
        FocusRing { objectName: "istatistikKaydirmaOdak"; control: flick; controlRadius: 0; gap: -2; z: 1 }
        z: 1
    }

    Flickable {
        id: flick
        objectName: "istatistikKaydirma"
        anchors.fill: parent
        visible: !ctrl.yukleniyorGoster
        // The dashboard takes the keyboard first: the arrows and Page Up/Down scroll it.
        activeFocusOnTab: true
        contentWidth: width
        contentHeight: Math.max(height + 1, column.implicitHeight + 32)
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (contentY < -72) ctrl.yenile()

        ColumnLayout {
            id: column
            // A readable column on wide windows, centred.
            width: Math.min(flick.width - 32, 720)
            x: (flick.width - width) / 2
            y: 16
            spacing: 0

            MisafirBanner {
                objectName: "istatistikMisafir"
                visible: ctrl.misafir
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                message: L10n.t ? L10n.t.guestStatsNotice : "No statistics are kept in guest mode."
            }

            // CEFR position
            IstatistikBolumBasligi {
                Layout.fillWidth: true
                iconName: "flag"
                iconColor: page.theme.accent
                text: L10n.t ? L10n.t.cefrPosition : "Seviye Konumun"
            }
            ElevatedCard {
                objectName: "cefrKarti"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 24
                implicitHeight: cefrColumn.implicitHeight + 32
                ColumnLayout {
                    id: cefrColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 0
                    Label {
                        visible: ctrl.cefrSatirlari.length === 0
                        text: L10n.t ? L10n.t.noDataYet : "Henüz veri yok"
                        color: page.muted
                    }
                    Repeater {
                        model: ctrl.cefrSatirlari
                        RowLayout {
                            id: cefr
                            required property var modelData
                            objectName: "cefrSatiri_" + modelData.seviye
                            Layout.fillWidth: true
                            Layout.bottomMargin: modelData.bosluk
                            spacing: 10
                            Label {
                                Layout.preferredWidth: 28
                                horizontalAlignment: Text.AlignLeft
                                text: cefr.modelData.seviye
                                font.weight: Font.Bold
                                color: App.theme.readableTone(cefr.modelData.renk, page.theme.card.color)
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 4
                                IstatistikCubuk {
                                    Layout.fillWidth: true
                                    value: cefr.modelData.oran
                                    fill: cefr.modelData.renk
                                }
                                Label {
                                    objectName: "cefrSatirMetni"
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: cefr.modelData.satir
                                    elide: Text.ElideRight
                                    font.pixelSize: page.theme.textTheme.bodySmall.size
                                    color: page.muted
                                }
                            }
                            Label {
                                objectName: "cefrYuzde"
                                Layout.preferredWidth: 44
                                horizontalAlignment: Text.AlignRight
                                text: cefr.modelData.yuzde
                                font.weight: Font.Bold
                                color: App.theme.readableTone(cefr.modelData.renk, page.theme.card.color)
                            }
                        }
                    }
                }
            }

            // Weak spots
            IstatistikBolumBasligi {
                Layout.fillWidth: true
                iconName: "warning_amber"
                iconColor: page.theme.scheme.error
                text: L10n.t ? L10n.t.weakSpots : "Zayıf Noktaların"
            }
            ElevatedCard {
                objectName: "zayifKarti"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 24
                implicitHeight: weakColumn.implicitHeight + 16
                ColumnLayout {
                    id: weakColumn
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 0
                    RowLayout {
                        objectName: "zayifYok"
                        visible: ctrl.zayifSatirlar.length === 0
                        Layout.margins: 8
                        spacing: 8
                        IconGlyph { name: "check_circle"; size: 22; color: page.theme.accent }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            text: L10n.t ? L10n.t.noWeakSpots : "Zayıf nokta tespit edilmedi"
                            color: page.theme.scheme.onSurface
                        }
                    }
                    Repeater {
                        model: ctrl.zayifSatirlar
                        ColumnLayout {
                            id: weak
                            required property var modelData
                            required property int index
                            readonly property color severity: modelData.kritik ? page.theme.scheme.error : "#FB8C00"
                            Layout.fillWidth: true
                            spacing: 0
                            Rectangle {
                                visible: weak.index > 0
                                Layout.fillWidth: true
                                implicitHeight: 1
                                color: page.theme.divider.color
                            }
                            AbstractButton {
                                id: weakRow
                                objectName: "zayifSatiri_" + weak.index
                                Layout.fillWidth: true
                                focusPolicy: Qt.StrongFocus
                                hoverEnabled: true
                                padding: 8
                                Accessible.role: Accessible.Button
                                Accessible.name: weak.modelData.baslik
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                onClicked: ctrl.zayifAc(weak.modelData.rota)
                                background: Rectangle {
                                    radius: 8
                                    color: weakRow.down || weakRow.hovered || weakRow.visualFocus
                                           ? Qt.rgba(weak.severity.r, weak.severity.g, weak.severity.b, 0.08)
                                           : "transparent"
                                    border.width: weakRow.visualFocus ? 1 : 0
                                    border.color: weak.severity
                                }
                                contentItem: RowLayout {
                                    spacing: 12
                                    IconGlyph {
                                        name: weak.modelData.kritik ? "error" : "warning"
                                        size: 24
                                        color: weak.severity
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 2
                                        Label {
                                            Layout.fillWidth: true
                                            horizontalAlignment: Text.AlignLeft
                                            text: weak.modelData.baslik
                                            elide: Text.ElideRight
                                            font.weight: Font.DemiBold
                                            color: page.theme.scheme.onSurface
                                        }
                                        Label {
                                            Layout.fillWidth: true
                                            horizontalAlignment: Text.AlignLeft
                                            text: weak.modelData.detay
                                            elide: Text.ElideRight
                                            font.pixelSize: page.theme.textTheme.bodySmall.size
                                            color: page.muted
                                        }
                                    }
                                    Rectangle {
                                        implicitWidth: badge.implicitWidth + 16
                                        implicitHeight: badge.implicitHeight + 6
                                        radius: 10
                                        color: Qt.rgba(weak.severity.r, weak.severity.g, weak.severity.b, 0.14)
                                        Label {
                                            id: badge
                                            objectName: "zayifRozet"
                                            anchors.centerIn: parent
                                            text: weak.modelData.rozet
                                            font.weight: Font.Bold
                                            color: weak.modelData.kritik ? page.theme.scheme.error : "#F57C00"
                                        }
                                    }
                                    IconGlyph {
                                        name: "chevron_right"
                                        flipInRtl: true
                                        size: 20
                                        color: page.muted
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // Weekly trend
            IstatistikBolumBasligi {
                Layout.fillWidth: true
                iconName: "trending_up"
                iconColor: page.theme.accent
                text: L10n.t ? L10n.t.weeklyTrend : "Haftalık Trend"
            }
            ElevatedCard {
                objectName: "trendKarti"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 24
                implicitHeight: (ctrl.trendCubuklari.length === 0 ? noTrend.implicitHeight : trend.implicitHeight) + 32
                Label {
                    id: noTrend
                    x: 16
                    y: 16
                    visible: ctrl.trendCubuklari.length === 0
                    text: L10n.t ? L10n.t.noDataYet : "Henüz veri yok"
                    color: page.muted
                }
                IstatistikTrendGrafik {
                    id: trend
                    x: 16
                    y: 16
                    width: parent.width - 32
                    visible: ctrl.trendCubuklari.length > 0
                    bars: ctrl.trendCubuklari
                }
            }

            // Activity
            IstatistikBolumBasligi {
                Layout.fillWidth: true
                iconName: "local_fire_department"
                iconColor: "#FF5722"
                text: L10n.t ? L10n.t.activityOverview : "Aktivite"
            }
            GridLayout {
                id: activity
                readonly property int perRow: ctrl.aktiviteSutunu(width)
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 24
                columns: perRow
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: ctrl.aktiviteKartlari
                    IstatistikStatCard {
                        required property var modelData
                        required property int index
                        objectName: "aktiviteKarti_" + index
                        Layout.preferredWidth: (activity.width - (activity.perRow * 12 - 12)) / activity.perRow
                        Layout.fillWidth: true
                        iconName: modelData.tur === "stat" ? modelData.ikon : ""
                        ring: modelData.tur === "dogruluk" ? modelData.oran : -1
                        valueText: modelData.deger
                        label: modelData.etiket
                        accent: modelData.renk
                    }
                }
            }

            // Modules
            IstatistikBolumBasligi {
                Layout.fillWidth: true
                iconName: "grid_view"
                iconColor: page.theme.accent
                text: L10n.t ? L10n.t.moduleStats : "Module Statistics"
            }
            Repeater {
                model: ctrl.modulKartlari
                IstatistikModulKarti {
                    required property var modelData
                    objectName: "modulIstatistik_" + modelData.modul
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    modul: modelData
                    acikSeviyeler: ctrl.acikSeviyeler
                    emptyText: L10n.t ? L10n.t.noDataYet : "No data yet"
                    toggle: function (seviye) { ctrl.seviyeToggle(seviye) }
                }
            }

            Button {
                id: calendarButton
                objectName: "takvimButonu"
                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.bottomMargin: 8
                implicitHeight: 48
                focusPolicy: Qt.StrongFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: ctrl.takvimAc()
                background: Rectangle {
                    radius: 24
                    color: calendarButton.down || calendarButton.hovered
                           ? Qt.rgba(page.theme.scheme.primary.r, page.theme.scheme.primary.g,
                                     page.theme.scheme.primary.b, 0.08)
                           : "transparent"
                    border.width: calendarButton.visualFocus ? 2 : 1
                    border.color: calendarButton.visualFocus ? page.theme.accent : page.theme.scheme.outline
                }
                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    IconGlyph { name: "calendar_month"; size: 20; color: page.theme.accent }
                    Label {
                        text: L10n.t ? L10n.t.detailedCalendar : "Detailed Calendar View"
                        font.weight: Font.Medium
                        color: page.theme.accent
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
    }
}
