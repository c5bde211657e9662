import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A test page that shows the shared exercise views with representative data, one section
// at a time: results, stats, tiles, bars, modes, question, small, immersion, quizgame.
RoutePage {
    id: gallery
    objectName: "sharedViewsGallery"
    property string section: "results"
    /** The app bar action that ran last. */
    property string lastAction: ""
    readonly property var theme: ThemeScope.theme

    component Caption: Label {
        Layout.fillWidth: true
        font.pixelSize: 11
        font.bold: true
        color: gallery.theme.scheme.outline
    }

    Loader {
        id: sectionLoader
        objectName: "gallerySection"
        anchors.fill: parent
        sourceComponent: gallery.section === "results" ? results
                       : gallery.section === "stats" ? stats
                       : gallery.section === "tiles" ? tiles
                       : gallery.section === "bars" ? bars
                       : gallery.section === "modes" ? modes
                       : gallery.section === "question" ? question
                       : gallery.section === "small" ? small
                       : gallery.section === "immersion" ? immersion
                       : gallery.section === "quizgame" ? quizgame
                       : gallery.section === "sliders" ? sliders : null
    }

    Component {
        id: results
        Item {
            RowLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                Repeater {
                    model: [
                        { score: 10, bonus: 1, user: "der Hund", correct: "der Hund", arts: [], prev: 4, avg: 6.0, avgScore: 11 },
                        { score: 8, bonus: 0, user: "Hunde", correct: "Hund", arts: ["der", "das"], prev: 3, avg: 8.0, avgScore: 8 },
                        { score: 3, bonus: 0, user: "die Katz", correct: "die Katze", arts: [], prev: 0, avg: 0, avgScore: 3 }
                    ]
                    ResultViewHero {
                        required property var modelData
                        required property int index
                        objectName: "galleryHero_" + index
                        Layout.preferredWidth: 320
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 40
                        score: modelData.score
                        bonus: modelData.bonus
                        userAnswer: modelData.user
                        correctAnswer: modelData.correct
                        artikeller: modelData.arts
                        previousCount: modelData.prev
                        previousAverage: modelData.avg
                        averagedScore: modelData.avgScore
                    }
                }
            }
        }
    }

    Component {
        id: stats
        Flickable {
            contentHeight: statsColumn.implicitHeight + 48
            ColumnLayout {
                id: statsColumn
                x: 24
                y: 24
                width: Math.min(parent.width - 48, 720)
                spacing: 14
                Caption { text: "SessionStatCard · SessionAccuracyBar" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    SessionStatCard { icon: "format_list_numbered"; label: L10n.t.totalQuestions; value: "48"; accent: gallery.theme.semantic.info }
                    SessionStatCard { icon: "check_circle"; label: L10n.t.correct; value: "32"; accent: gallery.theme.semantic.success }
                    SessionStatCard { icon: "check_circle_outline"; label: L10n.t.partiallyCorrect; value: "7"; accent: gallery.theme.semantic.warning }
                    SessionStatCard { icon: "cancel"; label: L10n.t.wrong; value: "9"; accent: gallery.theme.semantic.error }
                    SessionStatCard { icon: "trending_up"; label: L10n.t.accuracy; value: "%67"; accent: gallery.theme.semantic.purple }
                }
                SessionAccuracyBar { correctWeight: 667; partialWeight: 146; wrongWeight: 188 }
                SessionAccuracyBar { correctWeight: 1 }
                Caption { text: "AccuracyRingCard" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    AccuracyRingCard { objectName: "ringHigh"; Layout.fillWidth: true; accuracy: 0.82; valueText: "%82"; title: L10n.t.answeredAccuracy; subtitle: L10n.t.avgScoreOf10("8.2") }
                    AccuracyRingCard { objectName: "ringMid"; Layout.fillWidth: true; accuracy: 0.55; valueText: "%55"; valueCaption: "55 / 100"; title: L10n.t.selectedCriteriaAccuracy; subtitle: L10n.t.overallAccuracyDetail }
                    AccuracyRingCard { objectName: "ringLow"; Layout.fillWidth: true; accuracy: 0.2; valueText: "%20"; title: L10n.t.discoveredWords; subtitle: L10n.t.wordProgress(20, 100); color: gallery.theme.semantic.purple }
                }
                Caption { text: "AkilliSecimPanel" }
                AkilliSecimPanel { Layout.fillWidth: true; currentReason: "odaklan" }
                AkilliSecimPanel { Layout.fillWidth: true; currentReason: "gelisim" }
            }
        }
    }

    Component {
        id: tiles
        ColumnLayout {
            spacing: 18
            Caption { text: "QuizAnswerTiles: loading · picked · revealed wrong · revealed right with forms"; Layout.margins: 24 }
            QuizAnswerTiles {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                isLoading: true
            }
            RowLayout {
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 24
                QuizAnswerTiles {
                    objectName: "tilesPicked"
                    Layout.preferredWidth: 320
                    options: [{ AlmancaKelime: "Hund" }, { AlmancaKelime: "Katze" }, { AlmancaKelime: "Maus" }, { AlmancaKelime: "bilmiyorum" }]
                    dontKnowText: "bilmiyorum"
                    selectedAnswer: "Katze"
                }
                QuizAnswerTiles {
                    objectName: "tilesWrong"
                    Layout.preferredWidth: 320
                    options: [{ AlmancaKelime: "Hund" }, { AlmancaKelime: "Katze" }, { AlmancaKelime: "Maus" }, { AlmancaKelime: "bilmiyorum" }]
                    dontKnowText: "bilmiyorum"
                    selectedAnswer: "Maus"
                    revealedAnswer: "Katze"
                    showSpeakButton: true
                    speakOption: function(text) {}
                }
                QuizAnswerTiles {
                    objectName: "tilesForms"
                    Layout.preferredWidth: 320
                    options: [{ AlmancaKelime: "Hund", yuzeyForm: "Hunde" }, { AlmancaKelime: "Katze", yuzeyForm: "katze" },
                              { AlmancaKelime: "Haus", yuzeyForm: "Häusern" }, { AlmancaKelime: "bilmiyorum" }]
                    dontKnowText: "bilmiyorum"
                    selectedAnswer: "Hund"
                    revealedAnswer: "Hund"
                    showSpeakButton: true
                    speakOption: function(text) {}
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    // A slider, a third of the way, on each surface the app puts sliders on.
    Component {
        id: sliders
        ColumnLayout {
            spacing: 0
            Repeater {
                model: ["scaffoldBackground", "surface", "surfaceContainerLow", "surfaceContainer",
                        "surfaceContainerHigh", "surfaceContainerHighest"]
                Rectangle {
                    required property string modelData
                    objectName: "gallerySliderSurface_" + modelData
                    Layout.fillWidth: true
                    implicitHeight: 56
                    color: modelData === "scaffoldBackground" ? gallery.theme.scaffoldBackground : gallery.theme.scheme[modelData]
                    DbSlider {
                        objectName: "gallerySlider_" + parent.modelData
                        anchors.centerIn: parent
                        width: 300
                        value: 0.3
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    Component {
        id: bars
        ColumnLayout {
            spacing: 8
            ExerciseAppBar {
                objectName: "galleryAppBar"
                Layout.fillWidth: true
                title: "Kelime Öğrenme"
                newSelectionAction: function() { gallery.lastAction = "newSelection" }
                settingsAction: function() { gallery.lastAction = "settings" }
                historyAction: function() { gallery.lastAction = "history" }
                statsAction: function() { gallery.lastAction = "stats" }
                tutorialAction: function() { gallery.lastAction = "tutorial" }
                adminAction: function() { gallery.lastAction = "admin" }
                sessionStarted: true
            }
            ExerciseAppBar {
                Layout.fillWidth: true
                title: "Mini Gramer"
            }
            Caption { text: "SessionStrip"; Layout.leftMargin: 24 }
            Repeater {
                model: [
                    { mode: "serbest", questionNo: 12, correctCount: 10, wrongCount: 2, poolTotal: 240, poolAnswered: 96, poolAccuracy: 0.64 },
                    { mode: "serbest", questionNo: 0, correctCount: 0, wrongCount: 0, label: "3 / 30" },
                    { mode: "serbest", questionNo: 5, correctCount: 2, wrongCount: 3, isLoading: true },
                    { mode: "rehberli", questionNo: 7, correctCount: 6, wrongCount: 1, stageBlock: "B1", stageNo: 3, stageCount: 8, mastery: 79.5 },
                    { mode: "rehberli", questionNo: 9, correctCount: 9, wrongCount: 0, stageBlock: "A2", stageNo: 2, stageCount: 6, shownPercent: 100 },
                    { mode: "rehberli", questionNo: 3, correctCount: 1, wrongCount: 2, numberOnly: true }
                ]
                SessionStrip {
                    required property var modelData
                    required property int index
                    objectName: "galleryStrip_" + index
                    Layout.fillWidth: true
                    stripData: SessionStripModel.fromMap(modelData)
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: darkStrip.implicitHeight + 16
                gradient: Gradient {
                    GradientStop { position: 0; color: "#161232" }
                    GradientStop { position: 1; color: "#2D2A6B" }
                }
                SessionStrip {
                    id: darkStrip
                    objectName: "galleryStripDark"
                    width: parent.width
                    y: 8
                    onDark: true
                    stripData: SessionStripModel.fromMap({ mode: "rehberli", questionNo: 10, correctCount: 8, wrongCount: 2,
                                                      stageBlock: "A1", stageNo: 1, stageCount: 5, mastery: 85, threshold: 80 })
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    property string modeSelected: "rehberli"
    property int modeChanges: 0
    property int continues: 0
    property int speaks: 0
    property int cardTaps: 0
    property var chosenLevels: ["A1"]
    readonly property var sampleTokens: [["Der", 1, "der", "D", 0, "sb"], ["Hund", 1, "Hund", "N", 0, "sb"], ["spielt", 2, "spielen", "V", 0, "fi"],
                                   ["mit", 3, "mit", "P", 0, "op"], ["dem", 3, "der", "D", 0, "da"], ["Ball", 3, "Ball", "N", 0, "da"], [".", 4, ".", "$", 0, "--"]]

    Component {
        id: modes
        RowLayout {
            spacing: 24
            ModSecimScaffold {
                objectName: "galleryModes"
                Layout.preferredWidth: 520
                Layout.fillHeight: true
                selected: gallery.modeSelected
                heroIcon: "school"
                title: L10n.t.workModeTitle
                subtitle: L10n.t.workModeSubtitle
                guidedCard: ModSecimModel.kart("route", L10n.t.workModePath, L10n.t.workModePathDesc, L10n.t.workModeBadgeC)
                freeCard: ModSecimModel.kart("tune", L10n.t.workModeFree, L10n.t.workModeFreeDesc, L10n.t.workModeBadgeA)
                continueLabel: L10n.t.modContinue
                previewDelegate: Rectangle {
                    property string mode
                    property bool selected
                    implicitHeight: 28
                    radius: 6
                    color: gallery.theme.scheme.surfaceContainerHigh
                    Label { anchors.centerIn: parent; text: parent.mode + (parent.selected ? " ✓" : ""); color: gallery.theme.scheme.onSurfaceVariant }
                }
                onModeTapped: function(mode) { gallery.modeSelected = mode; gallery.modeChanges += 1 }
                onContinueClicked: gallery.continues += 1
            }
            ColumnLayout {
                Layout.preferredWidth: 340
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 24
                spacing: 12
                RehberliMasteryKarti { objectName: "masteryBelow"; Layout.fillWidth: true; mastery: 0.795; threshold: 0.8 }
                RehberliMasteryKarti { objectName: "masteryReached"; Layout.fillWidth: true; mastery: 0.8; threshold: 0.8 }
                RehberliMasteryKarti { objectName: "masteryOver"; Layout.fillWidth: true; mastery: 1.3; threshold: 1.2 }
            }
        }
    }

    Component {
        id: question
        ColumnLayout {
            spacing: 14
            Caption { text: "QuestionCard: empty · loading · sentence · speaking without colours"; Layout.leftMargin: 24; Layout.topMargin: 16 }
            QuestionCard { objectName: "cardEmpty"; Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24 }
            QuestionCard { objectName: "cardLoading"; Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24; isLoading: true }
            QuestionCard {
                objectName: "cardSentence"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                tokens: gallery.sampleTokens
                targetIndexes: [1]
                speakAction: function() { gallery.speaks += 1 }
            }
            QuestionCard {
                objectName: "cardSpeaking"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                tokens: gallery.sampleTokens
                targetIndexes: [2]
                isSpeaking: true
                grammarColoring: false
                fontScale: 1.3
                speakAction: function() { gallery.speaks += 1 }
            }
            Item { Layout.fillHeight: true }
        }
    }

    Component {
        id: small
        Flickable {
            contentHeight: smallColumn.implicitHeight + 48
            ColumnLayout {
                id: smallColumn
                x: 24
                y: 24
                width: Math.min(parent.width - 48, 760)
                spacing: 12
                Caption { text: "NavigableCard · MisafirBanner · LoadingSpinner" }
                NavigableCard {
                    objectName: "navActive"
                    Layout.fillWidth: true
                    title: L10n.t.cardStatistics
                    subtitle: L10n.t.overallAccuracyDetail
                    iconName: "bar_chart"
                    tapAction: function() { gallery.cardTaps += 1 }
                }
                NavigableCard { objectName: "navInactive"; Layout.fillWidth: true; title: L10n.t.lastAnswers }
                MisafirBanner { Layout.fillWidth: true }
                RowLayout {
                    spacing: 24
                    LoadingSpinner { objectName: "spinnerLarge"; size: 32; message: L10n.t.answersLoading }
                    LoadingSpinner { objectName: "spinnerSmall"; size: 20 }
                }
                Caption { text: "StepProgressBar 0/4 · 2/4 rounded · 7/4" }
                StepProgressBar { objectName: "stepFirst"; Layout.fillWidth: true; step: 0; total: 4; barHeight: 4 }
                StepProgressBar { Layout.fillWidth: true; step: 2; total: 4; barHeight: 8; cornerRadius: 4 }
                StepProgressBar { objectName: "stepPast"; Layout.fillWidth: true; step: 7; total: 4; barHeight: 4 }
                Caption { text: "WizardLevelChip · WizardWordTypeCard" }
                RowLayout {
                    spacing: 8
                    Repeater {
                        model: [{ label: "A1", group: 0 }, { label: "A2", group: 1 }, { label: "B1", group: 2 }, { label: "B2", group: 5 }, { label: "Goethe", group: undefined }]
                        WizardLevelChip {
                            required property var modelData
                            objectName: "levelChip_" + modelData.label
                            Layout.preferredWidth: 110
                            label: modelData.label
                            levelGroup: modelData.group
                            selected: gallery.chosenLevels.indexOf(modelData.label) >= 0
                            tapAction: function() {
                                const list = gallery.chosenLevels.slice()
                                const at = list.indexOf(modelData.label)
                                if (at >= 0) list.splice(at, 1); else list.push(modelData.label)
                                gallery.chosenLevels = list
                            }
                        }
                    }
                }
                GridLayout {
                    columns: 3
                    columnSpacing: 4
                    rowSpacing: 4
                    Repeater {
                        model: [{ type: "NOUN", label: L10n.t.noun }, { type: "VERB", label: L10n.t.verb }, { type: "ADJ", label: L10n.t.adjective },
                                { type: "ADV", label: L10n.t.adverb }, { type: "ADP", label: L10n.t.preposition }, { type: "CCONJ", label: L10n.t.conjunction }]
                        WizardWordTypeCard {
                            required property var modelData
                            required property int index
                            Layout.preferredWidth: 180
                            type: modelData.type
                            label: modelData.label
                            selected: index < 2
                        }
                    }
                }
                Caption { text: "ResponsiveLayoutBuilder" }
                ResponsiveLayoutBuilder {
                    objectName: "galleryResponsive"
                    Layout.fillWidth: true
                    mobile: Label { text: "mobile" }
                    tablet: Label { text: "tablet" }
                    desktop: Label { text: "desktop" }
                }
            }
        }
    }

    Component {
        id: immersion
        ImmersionShell {
            objectName: "galleryImmersion"
            paperCard: true
            header: SessionStrip {
                stripData: SessionStripModel.fromMap({ mode: "serbest", questionNo: 4, correctCount: 3, wrongCount: 1, poolTotal: 120, poolAnswered: 40, poolAccuracy: 0.7 })
            }
            content: ColumnLayout {
                spacing: 12
                QuestionCard { Layout.fillWidth: true; tokens: gallery.sampleTokens; targetIndexes: [1] }
                QuizAnswerTiles {
                    Layout.fillWidth: true
                    options: [{ AlmancaKelime: "Hund" }, { AlmancaKelime: "Katze" }, { AlmancaKelime: "Maus" }, { AlmancaKelime: "bilmiyorum" }]
                    dontKnowText: "bilmiyorum"
                }
            }
            bottomView: Rectangle { implicitHeight: 48; color: ThemeScope.theme.scheme.surface; Label { anchors.centerIn: parent; text: L10n.t.next; color: ThemeScope.theme.scheme.onSurface } }
        }
    }

    Component {
        id: quizgame
        QuizGameShell {
            objectName: "galleryQuizGame"
            current: 7
            total: 20
            stageCard: true
            content: ColumnLayout {
                spacing: 12
                QuestionCard { Layout.fillWidth: true; tokens: gallery.sampleTokens; targetIndexes: [1] }
                QuizAnswerTiles {
                    Layout.fillWidth: true
                    options: [{ AlmancaKelime: "Hund" }, { AlmancaKelime: "Katze" }, { AlmancaKelime: "Maus" }, { AlmancaKelime: "bilmiyorum" }]
                    dontKnowText: "bilmiyorum"
                    selectedAnswer: "Maus"
                    revealedAnswer: "Hund"
                }
            }
        }
    }
}
