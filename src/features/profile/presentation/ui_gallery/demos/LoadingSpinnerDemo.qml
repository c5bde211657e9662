import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The loading spinner without and with a message.
ColumnLayout {
    objectName: "loadingSpinnerDemo"
    DemoSection {
        label: L10n.t ? L10n.t.galleryLoadingDefault : "Varsayılan"
        Item {
            width: parent.width
            height: 64
            LoadingSpinner { anchors.centerIn: parent; size: 32 }
        }
    }
    DemoSection {
        label: L10n.t ? L10n.t.galleryLoadingWithMessage : "Mesajlı"
        Item {
            width: parent.width
            height: 96
            LoadingSpinner { anchors.centerIn: parent; size: 24; message: L10n.t ? L10n.t.galleryLoadingMessageSample : "Veriler yükleniyor…" }
        }
    }
}
