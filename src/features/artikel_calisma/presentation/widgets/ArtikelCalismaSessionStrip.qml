import QtQuick
import Quillavar

// The status strip above an article question: the session's counts, and the pool (free work)
// or the stage with its mastery (guided work); a guest sees the question number only.
SessionStrip {
    id: strip
    objectName: "artikelSessionStrip"
    property ArtikelCalismaProvider provider: null
    // Re-read on every notification of the holder.
    stripData: provider ? (provider.oturumSoruSayisi, provider.asamaMastery, provider.havuzToplam,
                           provider.cevaplananSayisi, provider.calismaModu, provider.misafir,
                           ArtikelCalismaAsamalari.seritVerisi(provider))
                        : ArtikelCalismaAsamalari.seritVerisi(null)
}
