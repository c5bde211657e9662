import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import Quillavar

// The animated panel at the top of a result sheet: status, score out of 10, stars, bonus,
// the item's new average in a ring, the answers and the comparison with the old average.
// One 1600 ms master timeline drives every piece; a correct answer adds confetti and a
// glowing score, a wrong one shakes the panel.
Item {
    id: hero
    objectName: "resultViewHero"

    property int score: 0
    property int bonus: 0
    property string userAnswer: ""
    property string correctAnswer: ""
    property var artikeller: []
    property bool alwaysShowCorrectAnswer: false
    property real fontScale: 1.0
    property int previousCount: 0
    property real previousAverage: 0
    property int averagedScore: 0

    /** The master timeline, 0..1 over 1600 ms. */
    property real master: 0
    /** The score's glow, 0..1 and back every 2200 ms once the timeline has ended (correct only). */
    property real glow: 0
    readonly property bool masterDone: master >= 1

    readonly property var theme: ThemeScope.theme
    readonly property bool isCorrect: derived.status === 0
    readonly property color statusColor: derived.status === 0 ? theme.semantic.success
                                        : derived.status === 1 ? theme.semantic.warning : theme.semantic.error
    readonly property color trendColor: derived.trend > 0 ? theme.semantic.success
                                       : derived.trend < 0 ? theme.semantic.error : theme.scheme.outline
    readonly property color muted: theme.scheme.onSurfaceVariant
    /** The status colour as writing: its tone that reads on the sheet (the colour itself stays for the ring and the glow). */
    readonly property color statusInk: theme.textTone(statusColor)
    /** A filled star: amber, in the light theme a deeper amber that stands out from the sheet. */
    readonly property color starColor: theme.textTone("#FFC107")

    implicitWidth: 360
    implicitHeight: body.implicitHeight

    ResultViewHeroState {
        id: derived
        score: hero.score
        previousCount: hero.previousCount
        previousAverage: hero.previousAverage
        averagedScore: hero.averagedScore
    }

    NumberAnimation {
        id: masterRun
        target: hero
        property: "master"
        from: 0
        to: 1
        duration: 1600
        onFinished: if (hero.isCorrect) glowRun.start()
    }
    SequentialAnimation {
        id: glowRun
        loops: Animation.Infinite
        NumberAnimation { target: hero; property: "glow"; from: 0; to: 1; duration: 2200 }
        NumberAnimation { target: hero; property: "glow"; from: 1; to: 0; duration: 2200 }
    }
    Timer {
        interval: 550
        running: hero.isCorrect
        onTriggered: confetti.burst()
    }
    // The timeline starts after the first frame.
    Component.onCompleted: Qt.callLater(() => masterRun.start())

    component Reveal: Item {
        id: reveal
        property real begin
        property real end
        default property alias contentData: holder.data
        readonly property real v: ResultTimeline.easeOut(ResultTimeline.interval(hero.master, begin, end))
        // Reveals stretch across the panel; only their height comes from the content.
        implicitWidth: 0
        implicitHeight: holder.childrenRect.height
        opacity: v
        Item {
            id: holder
            y: (1 - reveal.v) * 8
            width: reveal.width
        }
    }

    component Star: Item {
        id: star
        property int index
        property bool filled
        readonly property real begin: 0.3 + 0.08 * index
        readonly property real v: filled ? ResultTimeline.interval(hero.master, begin, begin + 0.1)
                                         : ResultTimeline.easeIn(ResultTimeline.interval(hero.master, begin, begin + 0.1))
        readonly property real starSize: 24 * hero.fontScale
        // A filled star pops in from nothing; a glyph of under two pixels, scaled and
        // turned, gets an empty image from the software rasteriser's glyph cache, so it is
        // drawn only from that size on (it could not be seen before anyway).
        readonly property bool grown: ResultTimeline.easeOutBack(v) * starSize >= 2
        implicitWidth: starSize
        implicitHeight: starSize
        Text {
            // A soft amber halo behind a filled star.
            anchors.centerIn: parent
            visible: star.filled && star.v > 0 && star.grown
            text: "star"
            font.family: App.theme.iconFont
            font.pixelSize: star.starSize * 1.25
            color: "#FFC107"
            opacity: 0.35
            scale: ResultTimeline.easeOutBack(star.v)
        }
        Text {
            anchors.centerIn: parent
            visible: star.v > 0 && (!star.filled || star.grown)
            text: "star"
            font.family: App.theme.iconFont
            font.pixelSize: star.starSize
            color: hero.starColor
            opacity: star.filled ? 1 : 0.28 * star.v
            scale: star.filled ? ResultTimeline.easeOutBack(star.v) : 1
            rotation: star.filled ? -0.7 * (1 - star.v) * 180 / Math.PI : 0
        }
    }

    Item {
        id: body
        width: parent.width
        implicitHeight: column.implicitHeight
        x: derived.status === 2 ? ResultTimeline.shakeOffset(hero.master) : 0

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            // 1. Header: status and stars, the score, the bonus.
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Reveal {
                        begin: 0.05
                        end: 0.2
                        Layout.fillWidth: true
                        Label {
                            objectName: "resultStatusTitle"
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: {
                                const t = L10n.t
                                const s = derived.status === 0 ? (t ? t.correct : "Doğru!")
                                        : derived.status === 1 ? (t ? t.partiallyCorrect : "Kısmen Doğru")
                                                                  : (t ? t.incorrect : "Yanlış!")
                                return s.toUpperCase()
                            }
                            font.pixelSize: 14 * hero.fontScale
                            font.weight: Font.ExtraBold
                            font.letterSpacing: SharedViewRules.letterSpacing(text, 1.2)
                            color: hero.statusInk
                        }
                    }
                    Row {
                        objectName: "resultStars"
                        spacing: 3 * hero.fontScale
                        height: 28 * hero.fontScale
                        Repeater {
                            model: 3
                            Star {
                                required property int index
                                anchors.verticalCenter: parent.verticalCenter
                                filled: index < derived.stars
                            }
                        }
                    }
                }
                Item {
                    id: bigScore
                    objectName: "resultBigScore"
                    readonly property int shown: ResultTimeline.shownScore(hero.master, hero.score)
                    readonly property real glowS: hero.isCorrect && hero.masterDone ? ResultTimeline.glowStrength(hero.glow) : 0
                    implicitWidth: scoreRow.implicitWidth
                    implicitHeight: scoreRow.implicitHeight
                    Shape {
                        // The glow: a soft disc of the status colour behind the number.
                        id: glowDisc
                        visible: bigScore.glowS > 0.01
                        readonly property real r: scoreNumber.height / 2 + 24 * bigScore.glowS
                        readonly property color c: hero.statusColor
                        x: scoreNumber.x + scoreNumber.width / 2 - r
                        y: scoreNumber.y + scoreNumber.height / 2 - r
                        width: 2 * r
                        height: 2 * r
                        ShapePath {
                            strokeColor: "transparent"
                            fillGradient: RadialGradient {
                                centerX: glowDisc.r
                                centerY: glowDisc.r
                                centerRadius: glowDisc.r
                                focalX: glowDisc.r
                                focalY: glowDisc.r
                                GradientStop { position: 0; color: Qt.rgba(glowDisc.c.r, glowDisc.c.g, glowDisc.c.b, 0.45 * bigScore.glowS) }
                                GradientStop { position: 0.55; color: Qt.rgba(glowDisc.c.r, glowDisc.c.g, glowDisc.c.b, 0.22 * bigScore.glowS) }
                                GradientStop { position: 1; color: Qt.rgba(glowDisc.c.r, glowDisc.c.g, glowDisc.c.b, 0) }
                            }
                            PathAngleArc {
                                centerX: glowDisc.r
                                centerY: glowDisc.r
                                radiusX: glowDisc.r
                                radiusY: glowDisc.r
                                startAngle: 0
                                sweepAngle: 360
                            }
                        }
                    }
                    Row {
                        id: scoreRow
                        // "8/10" reads left to right in every language.
                        LayoutMirroring.enabled: false
                        scale: ResultTimeline.punchScale(hero.master)
                        Text {
                            id: scoreNumber
                            text: String(bigScore.shown)
                            font.pixelSize: 52 * hero.fontScale
                            font.weight: Font.Black
                            font.letterSpacing: -1.5
                            lineHeight: 1.0
                            color: hero.statusInk
                        }
                        Text {
                            anchors.baseline: scoreNumber.baseline
                            text: "/10"
                            font.pixelSize: 18 * hero.fontScale
                            font.weight: Font.DemiBold
                            color: hero.muted
                        }
                    }
                }
                Item { implicitWidth: 4 }
                Item {
                    // The bonus pill pops in; before it does it takes no space.
                    objectName: "resultBonus"
                    readonly property real v: ResultTimeline.interval(hero.master, 0.3, 0.4)
                    visible: hero.bonus >= 1
                    implicitWidth: v > 0 ? pill.implicitWidth : 0
                    implicitHeight: pill.implicitHeight
                    Rectangle {
                        id: pill
                        anchors.centerIn: parent
                        // like the stars: drawn once its text is two pixels or more
                        visible: parent.v > 0 && ResultTimeline.easeOutBack(parent.v) * bonusText.font.pixelSize >= 2
                        scale: ResultTimeline.easeOutBack(parent.v)
                        implicitWidth: bonusText.implicitWidth + 16
                        implicitHeight: bonusText.implicitHeight + 8
                        radius: height / 2
                        color: hero.theme.semantic.purple
                        Text {
                            id: bonusText
                            objectName: "resultBonusText"
                            anchors.centerIn: parent
                            text: "🎯 +" + hero.bonus + " " + (L10n.t ? L10n.t.bonus : "Bonus")
                            color: App.theme.readableOn(hero.theme.semantic.purple)
                            font.pixelSize: 11 * hero.fontScale
                            font.weight: Font.ExtraBold
                        }
                    }
                }
                Item { implicitWidth: hero.bonus >= 1 ? 0 : 8 }
            }

            // 2. The ring with the new average (or this answer's score).
            Reveal {
                begin: 0.4
                end: 0.55
                Layout.topMargin: 14
                Layout.fillWidth: true
                implicitHeight: 110
                Item {
                    id: ring
                    objectName: "resultRing"
                    width: 110
                    height: 110
                    x: (parent.width - width) / 2
                    readonly property real arc: ResultTimeline.ringValue(hero.master, derived.ringFraction)
                    readonly property real stroke: 0.08 * width
                    readonly property real radius: (width - 2 * stroke) / 2
                    Shape {
                        anchors.fill: parent
                        ShapePath {
                            strokeColor: hero.theme.scheme.outlineVariant
                            strokeWidth: ring.stroke
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            PathAngleArc {
                                centerX: ring.width / 2
                                centerY: ring.height / 2
                                radiusX: ring.radius
                                radiusY: ring.radius
                                startAngle: 0
                                sweepAngle: 360
                            }
                        }
                        ShapePath {
                            strokeColor: ring.arc > 0 ? hero.statusColor : "transparent"
                            strokeWidth: ring.stroke
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            PathAngleArc {
                                centerX: ring.width / 2
                                centerY: ring.height / 2
                                radiusX: ring.radius
                                radiusY: ring.radius
                                startAngle: -90
                                sweepAngle: 360 * ring.arc
                            }
                        }
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            LayoutMirroring.enabled: false
                            // The sign stands where the language writes it: "%82" or "82%".
                            layoutDirection: derived.percentSignFirst ? Qt.RightToLeft : Qt.LeftToRight
                            Text {
                                id: ringPercent
                                objectName: "resultRingPercent"
                                text: String(ResultTimeline.shownPercent(hero.master, derived.ringPercent))
                                font.pixelSize: 26.4 * hero.fontScale
                                font.weight: Font.ExtraBold
                                lineHeight: 1.0
                                color: hero.statusInk
                            }
                            Text {
                                anchors.baseline: ringPercent.baseline
                                text: "%"
                                font.pixelSize: 12.1 * hero.fontScale
                                color: hero.statusInk
                            }
                        }
                        Text {
                            objectName: "resultRingLabel"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: derived.ringLabelKey === "this"
                                  ? (L10n.t ? L10n.t.ringLabelThisAnswer : "bu cevap")
                                  : (L10n.t ? L10n.t.ringLabelNewAverage : "yeni ort.")
                            font.pixelSize: 8.25 * hero.fontScale
                            font.letterSpacing: SharedViewRules.letterSpacing(text, 0.4)
                            color: hero.muted
                        }
                    }
                }
            }

            // 3. The answers.
            Reveal {
                begin: 0.55
                end: 0.68
                Layout.topMargin: 8
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.bottomMargin: 8
                        implicitHeight: 1
                        color: hero.theme.scheme.outlineVariant
                    }
                    AnswerLine {
                        objectName: "resultUserAnswer"
                        label: L10n.t ? L10n.t.yourAnswer : "Cevabınız"
                        value: hero.userAnswer
                        valueColor: hero.theme.scheme.onSurface
                    }
                    AnswerLine {
                        objectName: "resultCorrectAnswer"
                        visible: hero.score < 10 || hero.alwaysShowCorrectAnswer
                        Layout.topMargin: 4
                        label: L10n.t ? L10n.t.correctAnswer : "Doğru Cevap"
                        value: hero.correctAnswer
                        valueColor: hero.statusInk
                        showInfo: hero.artikeller && hero.artikeller.length >= 2
                    }
                }
            }

            // 4. The comparison with the earlier average, or the first-time line.
            Reveal {
                begin: hero.previousCount > 0 ? 0.74 : 0.72
                end: hero.previousCount > 0 ? 0.85 : 0.82
                Layout.topMargin: 10
                Layout.fillWidth: true
                RowLayout {
                    objectName: "resultComparison"
                    // Full width, so that the row starts where the language reads (right in Arabic).
                    width: parent.width
                    visible: hero.previousCount > 0
                    spacing: 6
                    Text {
                        text: "insights"
                        font.family: App.theme.iconFont
                        font.pixelSize: 14
                        color: hero.theme.accent
                    }
                    Text {
                        objectName: "resultComparisonText"
                        textFormat: Text.StyledText
                        // A left-to-right mark keeps the figures in their order in right-to-left languages.
                        text: "\u200E" + hero.previousCount + "× · " + derived.previousAverageText + " → "
                              + "<b><font color=\"" + hero.theme.textTone(hero.trendColor) + "\">" + derived.newAverageText + "</font></b>"
                        font.pixelSize: 12 * hero.fontScale
                        color: hero.muted
                    }
                    Rectangle {
                        Layout.leftMargin: 2
                        implicitWidth: trendText.implicitWidth + 14
                        implicitHeight: trendText.implicitHeight + 4
                        radius: height / 2
                        color: Qt.rgba(hero.trendColor.r, hero.trendColor.g, hero.trendColor.b, 0.12)
                        Text {
                            id: trendText
                            objectName: "resultTrend"
                            anchors.centerIn: parent
                            text: derived.trend > 0 ? "↑ " + (L10n.t ? L10n.t.performanceImproved : "iyileşti")
                                : derived.trend < 0 ? "↓ " + (L10n.t ? L10n.t.performanceDecreased : "düştü")
                                                       : "→ " + (L10n.t ? L10n.t.performanceStable : "aynı")
                            font.pixelSize: 11 * hero.fontScale
                            font.weight: Font.Bold
                            color: hero.theme.textTone(hero.trendColor)
                        }
                    }
                    // Takes the rest of the row, so that the parts stand together from its start.
                    Item { Layout.fillWidth: true }
                }
                RowLayout {
                    objectName: "resultFirstTime"
                    // Full width, so that the row starts where the language reads (right in Arabic).
                    width: parent.width
                    visible: hero.previousCount === 0
                    spacing: 6
                    // The "new" mark from the icon font: the packaged fonts have no emoji to draw 🆕 with.
                    IconGlyph {
                        objectName: "resultFirstTimeMark"
                        name: "fiber_new"
                        size: 16
                        color: hero.theme.textTone(hero.theme.semantic.info)
                    }
                    Text {
                        objectName: "resultFirstTimeText"
                        text: L10n.t ? L10n.t.firstTimeScore(hero.averagedScore)
                                     : "İlk kez! " + hero.averagedScore + "/10 ile başladın"
                        font.pixelSize: 12 * hero.fontScale
                        font.weight: Font.DemiBold
                        color: hero.theme.textTone(hero.theme.semantic.info)
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
    }

    component AnswerLine: RowLayout {
        id: line
        property string label
        property string value
        property color valueColor
        property bool showInfo: false
        Layout.fillWidth: true
        spacing: 0
        Text {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            text: line.label + ": "
            font.pixelSize: 13 * hero.fontScale
            color: hero.muted
        }
        Text {
            horizontalAlignment: Text.AlignLeft
            objectName: line.objectName + "Value"
            Layout.fillWidth: true
            text: line.value
            wrapMode: Text.Wrap
            font.pixelSize: 13 * hero.fontScale
            font.weight: Font.Bold
            color: line.valueColor
        }
        ToolButton {
            objectName: line.objectName + "Info"
            visible: line.showInfo
            Layout.alignment: Qt.AlignTop
            implicitWidth: 24
            implicitHeight: 18
            padding: 0
            onClicked: App.popups.open("ResultArticleDialog.qml", { articles: derived.articleList(hero.artikeller) },
                                       PopupRequest.Dialog)
            contentItem: Text {
                text: "info_outline"
                font.family: App.theme.iconFont
                font.pixelSize: 15 * hero.fontScale
                color: hero.muted
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: null
        }
    }

    ConfettiBurst {
        id: confetti
        x: hero.width / 2
        y: -12
    }
}
