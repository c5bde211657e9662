import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The tense exercise's last answers, newest first, as the given state holder held them when the
// sheet opened; a wrong answer also names the right tense.
AnswerListSheet {
    id: sheet
    objectName: "tempusAnswersSheet"

    /** The tense state holder (TempusBelirlemeProvider). */
    property var provider: null

    TempusGorunum { id: veri }

    Component.onCompleted: {
        if (sheet.provider)
            veri.provider = sheet.provider
        // Read once: the sheet shows the history as it was when it opened.
        sheet.kartlar = veri.cevapGecmisi.map(function(c) {
            return {
                cumle: c.almancaCumle,
                hedefSatiri: "",
                dogru: c.dogru,
                durumMetni: c.dogru ? (L10n.t ? L10n.t.correct : "Doğru!") : (L10n.t ? L10n.t.incorrect : "Yanlış!"),
                cevapEtiketi: L10n.t ? L10n.t.yourAnswer : "Senin cevabın",
                cevap: c.secilenCevap,
                puan: c.puan,
                dogruSatiri: c.dogru ? "" : (L10n.t ? L10n.t.correctAnswer : "Doğru Cevap") + ": " + c.dogruCevap
            }
        })
    }

    baslik: L10n.t ? L10n.t.lastAnswers : "Son Cevaplar"
    bosMetin: L10n.t ? L10n.t.noAnswersYet : "Henüz cevap vermediniz."
    dogruRenk: theme.semantic.success
    yanlisRenk: theme.semantic.error
}
