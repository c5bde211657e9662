import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The result of one number answer: the shared result panel and Continue; with auto-next on it
// counts down from the chosen delay at once and closes itself when the time is up.
ResultCountdownSheet {
    id: sheet
    objectName: "sayiSonucSheet"
    adOneki: "sayi"
    gecikmeMs: 0
    butonMetni: L10n.t ? L10n.t.next : ""
}
