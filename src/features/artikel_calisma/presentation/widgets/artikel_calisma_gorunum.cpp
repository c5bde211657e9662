/*
 * Turns the practice's state holder and its stage list into plain values a view can bind to: a map
 * for one stage, and a SessionStripData wrapped in a QVariant for the strip. Both functions are
 * static and keep no state between calls, so a view sees a change only when it calls again.
 */
#include "features/artikel_calisma/presentation/widgets/artikel_calisma_gorunum.h"

#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "l10n/qml_app_localizations.h"
#include "shared/presentation/widgets/asama_etiketi.h"
#include "shared/presentation/widgets/session_strip.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace artikel_calisma {

QVariantMap ArtikelCalismaAsamalari::asama(QmlAppLocalizations *catalogue, int indeks)
{
    QVariantMap v;
    if (const std::optional<ArtikelAsama> a = artikelAsamasi(indeks)) {
        const AppLocalizations *t = catalogue ? &catalogue->catalogue() : nullptr;
        v[u"indeks"_s] = a->indeks;
        v[u"ad"_s] = asamaAdiMetni(t, a->ad);
        v[u"aciklama"_s] = asamaAciklamaMetni(t, a->aciklama);
        v[u"seviyeler"_s] = a->seviyeler;
    }
    return v;
}

QVariant ArtikelCalismaAsamalari::seritVerisi(ArtikelProvider *provider)
{
    SessionStripData d;
    if (!provider)
        return QVariant::fromValue(d);
    const ArtikelProvider &p = *provider;
    const int n = p.oturumSoruSayisi();
    if (p.misafir()) {
        // Guests see only "#n" and the 30-question label that starts again after 30/30.
        d.mode = CalismaModu::serbest;
        d.questionNo = n;
        // Shifting by one before the remainder keeps question 30 at 30/30 instead of 0/30;
        // question 31 then gives 1/30, and no question yet gives 0/30.
        d.label = QString::number(n > 0 ? ((n - 1) % 30) + 1 : 0) + u"/30"_s;
        d.numberOnly = true;
        return QVariant::fromValue(d);
    }
    d.mode = p.calismaModu();
    d.questionNo = n;
    d.correctCount = p.oturumDogruSayisi();
    d.wrongCount = n - p.oturumDogruSayisi();
    // The pool figures are assigned only when there is something to show; otherwise each field
    // keeps its default.
    if (p.havuzToplam() >= 1)
        d.poolTotal = p.havuzToplam();
    if (p.cevaplananSayisi() >= 1)
        d.poolAnswered = p.cevaplananSayisi();
    if (p.ortalamaDogruluk() > 0)
        d.poolAccuracy = p.ortalamaDogruluk();
    if (p.calismaModu() == CalismaModu::rehberli) {
        // at() needs a valid index, so the active stage is bounded to 0..kArtikelSonAsama first.
        const ArtikelAsama &a = artikelAsamalari().at(std::clamp(p.aktifAsama(), 0, kArtikelSonAsama));
        d.stageBlock = a.seviyeler.join(u'-');
        d.stageNo = p.aktifAsama() + 1;
    }
    d.stageCount = 6;
    // Scaled by 100 to match the threshold below: a mastery of 0.7 becomes 70.
    d.mastery = p.asamaMastery() * 100.0;
    d.threshold = 70;
    return QVariant::fromValue(d);
}

} // namespace artikel_calisma
