import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The sentence-element exercise's last answers, newest first, read from the application's state
// holder and following its changes.
AnswerListSheet {
    id: sheet
    objectName: "satzgliedAnswersSheet"

    SatzgliedGorunum { id: veri }

    function _rolEtiket(rol) {
        const t = L10n.t
        switch (rol) {
        case "sb": return t ? t.grammarRoleSubject : "Subjekt"
        case "fi": return t ? t.grammarRoleVerb : "Prädikat"
        case "ax": return t ? t.grammarRoleAux : "Hilfsverb"
        case "oa": return t ? t.grammarRoleObject : "Akkusativobjekt"
        case "da": return t ? t.grammarRoleDative : "Dativobjekt"
        case "mo": return t ? t.grammarRoleAdverbial : "Adverbiale"
        }
        return rol
    }

    baslik: L10n.t ? L10n.t.lastAnswers : "Last Answers"
    bosMetin: L10n.t ? L10n.t.noAnswersYet : "You haven't answered any questions yet."
    kartlar: veri.cevapGecmisi.map(function(c) {
        return {
            cumle: c.almancaCumle,
            hedefSatiri: (L10n.t ? L10n.t.satzgliedTargetRole : "Target") + ": " + sheet._rolEtiket(c.hedefRol),
            dogru: c.dogru,
            durumMetni: c.dogru ? (L10n.t ? L10n.t.correct : "Correct!") : (L10n.t ? L10n.t.incorrect : "Incorrect!"),
            cevapEtiketi: L10n.t ? L10n.t.yourAnswer : "Your Answer",
            cevap: c.secilenMetin,
            puan: c.puan,
            dogruSatiri: ""
        }
    })
}
