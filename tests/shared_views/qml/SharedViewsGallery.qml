import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A test page that shows the shared exercise views with representative data, one section
// at a time: results, stats, tiles, bars.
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
                       : gallery.section === "bars" ? bars : null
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
}
