import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The one question layout of the vocabulary exercise, in the three looks: session strip,
// meta chips, the sentence card, the translation row, the answer area and the next button.
Item {
    id: layout
    objectName: "unifiedQuestionLayout"

    /** The question view's state: the layout reads the question record and the callbacks it builds. */
    property QuestionViewWidgetState viewState: null
    /** What the layout shows (a QuestionViewData) and what it may trigger (QuestionViewCallbacks). */
    readonly property var qd: viewState ? viewState.viewData : null
    readonly property var cb: viewState ? viewState.callbacks : null
    property string look: "klasik"

    // Tutorial anchors.
    readonly property alias translationAnchor: translationRow
    readonly property alias questionAnchor: card
    readonly property Item ttsAnchor: layout.findChild(card, "questionCardSpeak")
    readonly property alias answerAnchor: answerArea
    readonly property alias nextAnchor: nextButton
    readonly property alias answerField: writtenField

    ThemeScope.look: look
    readonly property var theme: ThemeScope.theme
    readonly property bool dark: ThemeScope.parentTheme.dark
    readonly property var semantic: theme.semantic

    /** Gives the keyboard focus to the answer the learner sees: the written field or the first tile. */
    function focusAnswer() {
        if (writtenField.visible)
            FocusHelper.give(writtenField.field)
        else
            answerTiles.focusFirstTile()
    }

    /** The item named \a name below \a item (the question card's speak button for the tutorial). */
    function findChild(item, name) {
        for (let i = 0; item && i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.objectName === name)
                return c
            const hit = findChild(c, name)
            if (hit)
                return hit
        }
        return null
    }

    function reasonChip(reason) {
        const s = layout.semantic
        const t = L10n.t
        switch (reason) {
        case "guclendirme": return { text: t ? t.selectionReasonStrengthen : "", icon: "fitness_center", color: s.success }
        case "gelisim": return { text: t ? t.selectionReasonDevelopment : "", icon: "trending_up", color: s.info }
        case "odaklan": return { text: t ? t.selectionReasonFocus : "", icon: "center_focus_strong", color: s.warning }
        default: return { text: t ? t.selectionReasonNew : "", icon: "fiber_new", color: s.info }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: layout.look !== "klasik"
        color: layout.look === "immersion" ? (layout.dark ? "#1A1612" : "#F5EFE0") : "transparent"
        gradient: layout.look === "quizGame" ? quizGradient : null
        Gradient {
            id: quizGradient
            GradientStop { position: 0; color: layout.dark ? "#0D0B1E" : "#161232" }
            GradientStop { position: 0.5; color: layout.dark ? "#161232" : "#1E1B4B" }
            GradientStop { position: 1; color: layout.dark ? "#1E1B4B" : "#2D2A6B" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SessionStrip {
            objectName: "v2SessionStrip"
            Layout.fillWidth: true
            stripData: layout.viewState ? SessionStripModel.fromMap(layout.viewState.sessionStrip) : null
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                // A readable column on wide windows, centred.
                width: Math.min(scroll.availableWidth - 36, 720)
                x: (scroll.availableWidth - width) / 2
                spacing: 0

                Item { implicitHeight: 8 }
                Flow {
                    objectName: "v2MetaLine"
                    Layout.fillWidth: true
                    spacing: 6
                    visible: layout.qd && !layout.qd.isLoading
                    Repeater {
                        model: layout.viewState ? layout.viewState.metaChips : []
                        Rectangle {
                            required property var modelData
                            radius: 20
                            color: Qt.rgba(layout.theme.scheme.primary.r, layout.theme.scheme.primary.g, layout.theme.scheme.primary.b, 0.10)
                            border.color: Qt.rgba(layout.theme.scheme.primary.r, layout.theme.scheme.primary.g, layout.theme.scheme.primary.b, 0.30)
                            implicitWidth: chipRow.implicitWidth + 16
                            implicitHeight: chipRow.implicitHeight + 6
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 4
                                IconGlyph { name: modelData.icon; size: 12; color: layout.theme.accent; anchors.verticalCenter: parent.verticalCenter }
                                Label { text: modelData.text; font.pixelSize: layout.theme.textTheme.labelSmall.size; font.weight: Font.DemiBold; color: layout.theme.accent }
                            }
                        }
                    }
                    Repeater {
                        model: layout.qd ? [layout.reasonChip(layout.qd.selectionReason)].concat(
                                                 layout.qd.isGoetheB1 ? [{ text: "Goethe B1", icon: "school", color: layout.semantic.purple }] : [])
                                           : []
                        Rectangle {
                            required property var modelData
                            readonly property color c: modelData.color
                            readonly property color ink: Qt.tint(c, Qt.rgba(layout.theme.scheme.onSurface.r, layout.theme.scheme.onSurface.g, layout.theme.scheme.onSurface.b, 0.2))
                            objectName: "v2ReasonChip"
                            radius: height / 2
                            color: Qt.rgba(c.r, c.g, c.b, 0.2)
                            border.color: Qt.rgba(c.r, c.g, c.b, 0.5)
                            implicitWidth: reasonRow.implicitWidth + 16
                            implicitHeight: reasonRow.implicitHeight + 6
                            Row {
                                id: reasonRow
                                anchors.centerIn: parent
                                spacing: 4
                                IconGlyph { name: modelData.icon; size: 12; color: parent.parent.ink; anchors.verticalCenter: parent.verticalCenter }
                                Label { text: modelData.text; font.pixelSize: 11; font.weight: Font.Bold; color: parent.parent.ink }
                            }
                        }
                    }
                }
                Item { implicitHeight: 10 }
                QuestionCard {
                    id: card
                    objectName: "v2QuestionCard"
                    Layout.fillWidth: true
                    tokens: layout.qd ? layout.qd.tokens : []
                    targetIndexes: layout.qd ? layout.qd.targetIndexes : []
                    isLoading: layout.qd ? layout.qd.isLoading : false
                    isSpeaking: layout.qd ? layout.qd.isSpeaking : false
                    fontScale: layout.qd ? layout.qd.fontScale : 1.0
                    grammarColoring: layout.qd ? layout.qd.grammarColoring : true
                    speakAction: () => { if (layout.cb) layout.cb.speak() }
                    // Role colours, the red blank, dictionary links and the guests' lock.
                    sentenceDelegate: Component {
                        GrammarRichText {
                            objectName: "v2Sentence"
                            property real pixelSize: 18
                            baseSize: pixelSize
                        }
                    }
                }
                Item { implicitHeight: 14 }
                Rectangle {
                    id: translationRow
                    objectName: "v2TranslationRow"
                    Layout.fillWidth: true
                    radius: 12
                    color: Qt.rgba(layout.theme.scheme.primary.r, layout.theme.scheme.primary.g, layout.theme.scheme.primary.b, 0.05)
                    border.width: 1
                    border.color: layout.theme.scheme.outlineVariant
                    implicitHeight: translationContent.implicitHeight + 20
                    RowLayout {
                        id: translationContent
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 8
                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            radius: 4
                            color: Qt.rgba(layout.theme.scheme.primary.r, layout.theme.scheme.primary.g, layout.theme.scheme.primary.b, 0.12)
                            implicitWidth: langLabel.implicitWidth + 8
                            implicitHeight: langLabel.implicitHeight + 4
                            Label {
                                id: langLabel
                                anchors.centerIn: parent
                                text: layout.viewState ? layout.viewState.contentLanguage.toUpperCase() : ""
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                color: layout.theme.accent
                            }
                        }
                        Label {
                            id: translationText
                            objectName: "v2TranslationText"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: layout.qd && layout.qd.translation !== "" ? layout.qd.translation : "..."
                            font.pixelSize: 14
                            lineHeight: 1.5
                            color: layout.theme.scheme.onSurface
                            HoverHandler { id: translationHover }
                            ToolTip.visible: translationHover.hovered
                            ToolTip.delay: 100
                            ToolTip.timeout: 5000
                            ToolTip.text: layout.qd && layout.qd.otherTranslations !== "" ? layout.qd.otherTranslations
                                          : (L10n.t ? L10n.t.noAlternativeTranslation : "No alternative translation")
                        }
                        ToolButton {
                            objectName: "v2SpeakTranslation"
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: 32
                            implicitHeight: 32
                            ToolTip.visible: hovered
                            ToolTip.text: L10n.t ? L10n.t.listenTranslation : "Listen translation"
                            Accessible.name: ToolTip.text
                            contentItem: IconGlyph { name: "volume_up"; size: 20; color: layout.theme.accent }
                            onClicked: if (layout.cb) layout.cb.speakTranslation()
                        }
                    }
                }
                Item { implicitHeight: 18 }
                ColumnLayout {
                    id: answerArea
                    objectName: "v2AnswerArea"
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        text: layout.qd && !layout.qd.isMultipleChoice
                              ? (L10n.t ? L10n.t.writtenAnswerHint : "Type the German word")
                              : (L10n.t ? L10n.t.selectTheCorrectOption : "Select the Correct Option")
                        font.pixelSize: 13
                        font.weight: Font.Bold
                        color: layout.theme.scheme.onSurfaceVariant
                    }
                    QuizAnswerTiles {
                        id: answerTiles
                        objectName: "v2AnswerTiles"
                        visible: !layout.qd || layout.qd.isMultipleChoice
                        Layout.fillWidth: true
                        options: layout.qd ? layout.qd.options : []
                        selectedAnswer: layout.qd ? layout.qd.selectedAnswer : null
                        dontKnowText: layout.qd ? layout.qd.dontKnowText : ""
                        isLoading: layout.qd ? layout.qd.isLoading : false
                        fontScale: layout.qd ? layout.qd.fontScale : 1.0
                        showSpeakButton: false
                        onOptionSelected: (option) => { if (layout.cb) layout.cb.mainAnswer(option) }
                    }
                    WrittenAnswerInline {
                        id: writtenField
                        objectName: "v2WrittenAnswer"
                        visible: layout.qd && !layout.qd.isMultipleChoice
                        Layout.fillWidth: true
                        expectedAnswer: layout.qd ? layout.qd.correctAnswer : ""
                        fontScale: layout.qd ? layout.qd.fontScale : 1.0
                        text: layout.viewState ? layout.viewState.answerText : ""
                        onSubmitted: if (layout.cb) layout.cb.writtenAnswer()
                        Connections {
                            target: writtenField.field
                            function onTextEdited() { if (layout.viewState) layout.viewState.answerText = writtenField.field.text }
                        }
                    }
                }
                Item { implicitHeight: 16 }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            color: "transparent"
            implicitHeight: nextButton.implicitHeight + 22
            Button {
                id: nextButton
                objectName: "v2NextButton"
                width: Math.min(parent.width - 36, 720)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 10
                enabled: layout.qd && !layout.qd.isLoading
                onClicked: if (layout.cb) layout.cb.next()
                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    BusyIndicator { visible: layout.qd && layout.qd.isLoading; running: visible; implicitWidth: 18; implicitHeight: 18 }
                    IconGlyph {
                        objectName: "v2NextIcon"
                        visible: !(layout.qd && layout.qd.isLoading)
                        name: layout.qd && layout.qd.hasResult ? "play_arrow" : "skip_next"
                        flipInRtl: true
                        size: 20
                        color: layout.theme.scheme.onPrimary
                    }
                    Label {
                        text: layout.qd && layout.qd.hasResult ? V2Metin.t(L10n.t, "lpContinue", "CONTINUE")
                                                                     : V2Metin.t(L10n.t, "skipQuestion", "Next")
                        font.weight: Font.Bold
                        color: layout.theme.scheme.onPrimary
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    radius: 12
                    implicitHeight: 48
                    color: layout.theme.scheme.primary
                    opacity: nextButton.enabled ? 1 : 0.5
                    border.width: nextButton.visualFocus ? 2 : 0
                    border.color: layout.theme.scheme.onPrimary
                }
            }
        }
    }
}
