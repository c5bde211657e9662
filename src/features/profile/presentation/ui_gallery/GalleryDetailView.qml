import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One gallery entry: the optional way back to the list, the header with icon and title, the
// description, and the entry's demo in a scrolling area.
ColumnLayout {
    id: detay
    objectName: "galleryDetailView"
    /** The entry (AdminUiGalleryController.seciliOge). */
    property var oge: ({})
    property var galeri
    property bool geriGoster: false
    signal geri()
    readonly property var theme: ThemeScope.theme
    spacing: 0

    FlatTextButton {
        objectName: "galleryBack"
        visible: detay.geriGoster
        Layout.leftMargin: 8
        text: (detay.mirrored ? "→ " : "← ") + (L10n.t ? L10n.t.galleryBackToList : "Listeye dön")
        onClicked: detay.geri()
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 12
        Layout.bottomMargin: 8
        spacing: 12
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 8
            color: detay.theme.scheme.primaryContainer
            IconGlyph { anchors.centerIn: parent; name: detay.oge.icon || ""; size: 22; color: detay.theme.scheme.onPrimaryContainer }
        }
        Label {
            objectName: "galleryDetailTitle"
            Layout.fillWidth: true
            text: detay.oge.title || ""
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 22
            font.weight: Font.Bold
            color: detay.theme.scheme.onSurface
        }
    }
    Label {
        objectName: "galleryDetailDescription"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.bottomMargin: 12
        text: detay.oge.description || ""
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: detay.theme.scheme.onSurfaceVariant
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: detay.theme.scheme.outlineVariant }
    Flickable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        contentHeight: demoYeri.height + 32
        boundsBehavior: Flickable.StopAtBounds
        Loader {
            id: demoYeri
            objectName: "galleryDemo"
            x: 16
            y: 16
            width: parent.width - 32
            // A new entry starts its demo afresh.
            source: detay.oge.demo ? Qt.resolvedUrl(detay.oge.demo + ".qml") : ""
            onLoaded: if ("galeri" in item) item.galeri = Qt.binding(function() { return detay.galeri })
        }
    }
}
