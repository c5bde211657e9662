import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The forms of one homework option under its title: a tapped line closes the sheet with its
// {metin, puan}; closing it otherwise answers nothing and the question stays open.
SheetSurface {
    id: sheet
    objectName: "odevFormSheet"
    property string baslik: ""
    /** Maps {metin, puan}. */
    property var formlar: []
    Label {
        objectName: "odevFormBaslik"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: sheet.baslik
        font.pixelSize: sheet.theme.textTheme.titleMedium.size
        font.weight: Font.Bold
        color: sheet.theme.scheme.onSurface
    }
    /** The first form takes the keyboard, so that Enter (after an answer by its number key) takes it. */
    property Item initialFocus: formlarRepeater.count > 0 ? formlarRepeater.itemAt(0) : null
    Repeater {
        id: formlarRepeater
        model: sheet.formlar
        delegate: ItemDelegate {
            id: satir
            required property var modelData
            required property int index
            objectName: "odevForm_" + index
            Layout.fillWidth: true
            implicitHeight: 48
            text: modelData.metin
            focus: index === 0
            contentItem: Label {
                text: satir.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: sheet.theme.scheme.onSurface
            }
            onClicked: sheet.request.close(satir.modelData)
        }
    }
}
