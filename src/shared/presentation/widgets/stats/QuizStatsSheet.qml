import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The statistics sheet of the quiz exercises: this session, the progress on the selected
// pool (with the grammar drills' cells), and how the system picks questions.
SheetSurface {
    id: sheet
    objectName: "quizStatsSheet"

    /** The exercise's QuizStatsData. */
    property var statsData
    readonly property var vm: QuizStatsView.build(statsData, theme)
    readonly property color muted: theme.scheme.onSurfaceVariant

    component SectionTitle: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.pixelSize: sheet.theme.textTheme.titleMedium.size
        font.weight: Font.Bold
        color: sheet.theme.scheme.onSurface
    }

    SheetGrabber {}
    Label {
        text: L10n.t ? L10n.t.cardStatistics : "Statistics"
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.weight: Font.Bold
        color: sheet.theme.scheme.onSurface
    }

    // This session.
    SectionTitle { text: L10n.t ? L10n.t.thisSession : "This Session" }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        SessionStatCard {
            objectName: "statTotal"
            icon: "format_list_numbered"
            label: L10n.t ? L10n.t.totalQuestions : "Total Questions"
            value: String(sheet.vm.sessionTotal)
            accent: sheet.theme.semantic.info
        }
        SessionStatCard {
            objectName: "statCorrect"
            icon: "check_circle"
            label: L10n.t ? L10n.t.correct : "Correct!"
            value: String(sheet.vm.sessionCorrect)
            accent: sheet.theme.semantic.success
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        SessionStatCard {
            objectName: "statPartial"
            visible: sheet.vm.showPartial
            icon: "check_circle_outline"
            label: L10n.t ? L10n.t.partiallyCorrect : "Partially Correct"
            value: String(sheet.vm.sessionPartial)
            accent: sheet.theme.semantic.warning
        }
        SessionStatCard {
            objectName: "statWrong"
            icon: "cancel"
            label: L10n.t ? L10n.t.wrong : "Wrong"
            value: String(sheet.vm.sessionWrong)
            accent: sheet.theme.semantic.error
        }
        SessionStatCard {
            objectName: "statAccuracy"
            icon: "trending_up"
            label: L10n.t ? L10n.t.accuracy : "Accuracy"
            value: sheet.vm.sessionAccuracyText
            accent: sheet.theme.semantic.purple
        }
    }
    SessionAccuracyBar {
        objectName: "sessionBar"
        correctWeight: sheet.vm.barCorrect
        partialWeight: sheet.vm.barPartial
        wrongWeight: sheet.vm.barWrong
    }
    MenuSeparator { Layout.fillWidth: true }

    // Overall progress.
    SectionTitle { text: L10n.t ? L10n.t.overallProgress : "Overall Progress" }
    Rectangle {
        objectName: "statsFilterBox"
        visible: sheet.vm.showFilter
        Layout.fillWidth: true
        implicitHeight: filterColumn.implicitHeight + 20
        radius: 10
        color: Qt.rgba(sheet.theme.scheme.surfaceContainerHighest.r, sheet.theme.scheme.surfaceContainerHighest.g,
                       sheet.theme.scheme.surfaceContainerHighest.b, 0.5)
        ColumnLayout {
            id: filterColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6
            Label {
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: L10n.t ? L10n.t.statsForFilter : "These statistics are for the filter:"
                font.pixelSize: sheet.theme.textTheme.labelSmall.size
                font.weight: Font.DemiBold
                color: sheet.muted
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: sheet.vm.filterChips
                    Rectangle {
                        required property string modelData
                        implicitWidth: chipText.implicitWidth + 16
                        implicitHeight: chipText.implicitHeight + 6
                        radius: height / 2
                        color: sheet.theme.scheme.surface
                        border.width: 1
                        border.color: Qt.rgba(sheet.theme.scheme.outlineVariant.r, sheet.theme.scheme.outlineVariant.g,
                                              sheet.theme.scheme.outlineVariant.b, 0.6)
                        Label {
                            id: chipText
                            anchors.centerIn: parent
                            text: parent.modelData
                            font.pixelSize: sheet.theme.textTheme.labelSmall.size
                            color: sheet.muted
                        }
                    }
                }
            }
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 480
        Layout.fillWidth: true
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AccuracyRingCard {
                objectName: "coverageRing"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                accuracy: sheet.vm.coverageValue
                valueText: sheet.vm.coverageText
                title: sheet.vm.coverageTitle !== undefined ? sheet.vm.coverageTitle
                                                            : (L10n.t ? L10n.t.discoveredWords : "Discovered Words")
                subtitle: sheet.vm.coverageCaption !== undefined
                          ? sheet.vm.coverageCaption
                          : (L10n.t ? L10n.t.wordProgress(sheet.vm.answeredCount, sheet.vm.poolSize)
                                    : sheet.vm.answeredCount + " / " + sheet.vm.poolSize)
                color: sheet.vm.coverageColor
            }
            AccuracyRingCard {
                objectName: "answeredRing"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                accuracy: sheet.vm.overallAccuracy
                valueText: sheet.vm.overallAccuracyText
                title: L10n.t ? L10n.t.answeredAccuracy : "Answered Accuracy"
                subtitle: L10n.t ? L10n.t.avgScoreOf10(sheet.vm.averageScoreText)
                                 : "average " + sheet.vm.averageScoreText + " / 10"
            }
        }
        AccuracyRingCard {
            objectName: "criteriaRing"
            visible: sheet.vm.showCriteria
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 240
            Layout.fillWidth: true
            accuracy: sheet.vm.criteriaAccuracy
            valueText: sheet.vm.criteriaAccuracyText
            title: L10n.t ? L10n.t.selectedCriteriaAccuracy : "Selected Criteria Accuracy"
            subtitle: L10n.t ? L10n.t.overallAccuracyDetail : "general across selected pool"
        }
    }

    // The grammar drills' cells.
    ColumnLayout {
        objectName: "statsCells"
        visible: sheet.vm.showCells
        Layout.fillWidth: true
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            SectionTitle {
                text: L10n.t ? L10n.t.statsHucreIlerlemesi : "Hücre İlerlemesi"
            }
            Label {
                objectName: "statsCellSummary"
                text: L10n.t ? L10n.t.statsHucreOzet(sheet.vm.cellsDone || 0, sheet.vm.cellsNeeded || 0, sheet.vm.cellsLeft || 0)
                             : sheet.vm.cellsDone + "/" + sheet.vm.cellsNeeded + " · " + sheet.vm.cellsLeft + " kaldı"
                font.pixelSize: sheet.theme.textTheme.labelMedium.size
                color: sheet.muted
            }
        }
        Repeater {
            model: sheet.vm.cellGroups
            ColumnLayout {
                id: group
                required property var modelData
                Layout.fillWidth: true
                spacing: 6
                Label {
                    objectName: "cellGroupHeading"
                    visible: group.modelData.heading !== undefined
                    text: visible ? group.modelData.heading : ""
                    font.pixelSize: sheet.theme.textTheme.labelMedium.size
                    font.weight: Font.Bold
                    color: sheet.theme.scheme.onSurface
                }
                Repeater {
                    model: group.modelData.rows
                    RowLayout {
                        id: cellRow
                        required property var modelData
                        objectName: "cellRow_" + modelData.etiket
                        Layout.fillWidth: true
                        spacing: 8
                        Label {
                            Layout.preferredWidth: 64
                            text: cellRow.modelData.etiket
                            elide: Text.ElideRight
                            font.pixelSize: sheet.theme.textTheme.labelMedium.size
                            font.weight: Font.DemiBold
                            color: sheet.theme.scheme.onSurface
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            readonly property bool progressTrack: true
                            implicitHeight: 8
                            radius: 4
                            color: sheet.theme.scheme.outline
                            Rectangle {
                                width: parent.width * cellRow.modelData.progress
                                height: parent.height
                                radius: 4
                                color: cellRow.modelData.barColor
                            }
                        }
                        Label {
                            Layout.preferredWidth: 48
                            horizontalAlignment: Text.AlignRight
                            text: cellRow.modelData.count
                            font.pixelSize: sheet.theme.textTheme.labelSmall.size
                            color: sheet.theme.scheme.onSurface
                        }
                        RowLayout {
                            Layout.preferredWidth: 68
                            spacing: 2
                            Item { Layout.fillWidth: true }
                            IconGlyph {
                                visible: cellRow.modelData.tamam
                                name: "check_circle"
                                size: 16
                                color: sheet.theme.semantic.success
                            }
                            Label {
                                objectName: "cellStatus"
                                text: cellRow.modelData.tamam
                                      ? (L10n.t ? L10n.t.statsHucreTamam : "tamam")
                                      : cellRow.modelData.accuracyPrefix
                                        + (L10n.t ? L10n.t.statsHucreKalan(cellRow.modelData.kalan) : cellRow.modelData.kalan + " kaldı")
                                font.pixelSize: sheet.theme.textTheme.labelSmall.size
                                color: cellRow.modelData.tamam ? sheet.theme.scheme.onSurface : cellRow.modelData.statusColor
                            }
                        }
                    }
                }
            }
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.statsHucreHedef(sheet.vm.cellGoal || 0)
                         : "hedef: her hücrede " + sheet.vm.cellGoal + " doğru + %80 doğruluk"
            font.pixelSize: sheet.theme.textTheme.labelSmall.size
            color: sheet.muted
        }
    }
    MenuSeparator { Layout.fillWidth: true }

    // How the system picks questions.
    Rectangle {
        objectName: "systemSection"
        Layout.fillWidth: true
        implicitHeight: systemColumn.implicitHeight + 24
        radius: 12
        border.width: 1
        border.color: Qt.rgba(sheet.theme.semantic.info.r, sheet.theme.semantic.info.g, sheet.theme.semantic.info.b, 0.2)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.tint(sheet.theme.scheme.surfaceContainerLow, Qt.rgba(sheet.theme.semantic.info.r, sheet.theme.semantic.info.g, sheet.theme.semantic.info.b, 0.08)) }
            GradientStop { position: 1; color: Qt.tint(sheet.theme.scheme.surfaceContainerLow, Qt.rgba(sheet.theme.semantic.purple.r, sheet.theme.semantic.purple.g, sheet.theme.semantic.purple.b, 0.08)) }
        }
        ColumnLayout {
            id: systemColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    implicitWidth: 28
                    implicitHeight: 28
                    radius: 14
                    color: sheet.theme.semantic.info
                    Text {
                        anchors.centerIn: parent
                        text: "💡"
                        font.pixelSize: 14
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: L10n.t ? L10n.t.systemHowItWorks : "How the System Works"
                        font.pixelSize: sheet.theme.textTheme.titleSmall.size
                        font.weight: Font.Bold
                        color: sheet.theme.scheme.onSurface
                    }
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: L10n.t ? L10n.t.systemHowItWorksSubtitle : "Every question is chosen for you"
                        font.pixelSize: sheet.theme.textTheme.labelSmall.size
                        color: sheet.muted
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: introText.implicitHeight + 20
                radius: 10
                color: sheet.theme.scheme.surface
                Label {
                    horizontalAlignment: Text.AlignLeft
                    id: introText
                    x: 10
                    y: 10
                    width: parent.width - 20
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.systemIntro : "The system picks every question just for you."
                    font.pixelSize: sheet.theme.textTheme.bodySmall.size
                    lineHeight: 1.55
                    color: sheet.theme.scheme.onSurface
                }
            }
            AkilliSecimPanel {
                Layout.fillWidth: true
                currentReason: sheet.vm.currentReason
            }
        }
    }
}
