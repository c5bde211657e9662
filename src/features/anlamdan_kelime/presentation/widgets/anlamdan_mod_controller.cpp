/*
 * Supplies the mode choice and the stage intro with texts, bar values and actions read from the
 * exercise's provider. Nothing is cached: getters compute from the provider and the catalogue on
 * each call, and the changed signal makes the views read them again. Mastery and coverage pass
 * through one free function that picks the status text. Choices go back to the provider, while
 * moving on is left to whoever listens to devam.
 */
#include "features/anlamdan_kelime/presentation/widgets/anlamdan_mod_controller.h"

#include "app/app_state.h"
#include "app_localizations.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/anlamdan_kelime/presentation/widgets/anlamdan_wizard_controller.h"
#include "shared/presentation/widgets/asama_etiketi.h"
#include "shared/presentation/widgets/kelime_turu_etiketi.h"
#include "shared/presentation/holder_izleme.h"
#include "shared/presentation/yon_metni.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

AnlamdanMasteryDurumu anlamdanMasteryDurumu(double mastery, double kapsama, double esik)
{
    AnlamdanMasteryDurumu d;
    // Rounded for display only; the tests below use the raw value. With a threshold of 0.7, a
    // mastery of 0.698 shows 70 percent and still doesn't pass.
    d.yuzde = int(std::lround(std::clamp(mastery * 100.0, 0.0, 100.0)));
    d.masteryTamam = mastery >= esik;
    d.kapsamaTamam = kapsama >= 0.7;
    // Both limits are inclusive and both must hold. With a threshold of 0.7, mastery 0.72 and
    // coverage 0.5 pass only the first, so the text asks for more answered words.
    if (d.masteryTamam && d.kapsamaTamam) {
        d.durumKey = u"nextStageUnlocked"_s;
        d.durumFallback = u"Sonraki aşama açık!"_s;
    } else if (!d.masteryTamam && !d.kapsamaTamam) {
        d.durumKey = u"modcThresholdsHint"_s;
        d.durumFallback = u"Eşiklere ulaşınca sonraki aşama açılır"_s;
    } else if (d.masteryTamam) {
        d.durumKey = u"modcAnswerMoreWords"_s;
        d.durumFallback = u"Daha fazla kelimeyi cevaplaman gerekiyor"_s;
    } else {
        d.durumKey = u"modcRaiseQuality"_s;
        d.durumFallback = u"Başarı oranını yükseltmen gerekiyor"_s;
    }
    return d;
}

AnlamdanModController::AnlamdanModController(QObject *parent)
    : QObject(parent)
{
    // The texts are read again when the interface language changes.
    if (AppState *app = AppState::instance())
        connect(app->catalogue(), &Catalogue::languageChanged, this, &AnlamdanModController::changed);
}

void AnlamdanModController::setProvider(AnlamdanKelimeProvider *provider)
{
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

const AppLocalizations *AnlamdanModController::katalog() const
{
    // A catalogue set on the controller goes before the application's; null is possible, and
    // asamaSayaci then uses its built-in text.
    if (m_katalog)
        return m_katalog;
    if (AppState *app = AppState::instance())
        return app->catalogue()->current();
    return nullptr;
}

QString AnlamdanModController::metin(const QString &key, const QString &fallback) const
{
    return anlamdanMetin(katalog(), key, fallback);
}

QString AnlamdanModController::turEtiketi(const QString &kod) const
{
    return kelimeTuruEtiketi(katalog(), kod);
}

bool AnlamdanModController::rehberli() const
{
    // Also false without a holder, which lets the stage getters below use m_provider once this has
    // returned true.
    return m_provider && m_provider->calismaModu() == CalismaModu::rehberli;
}

QString AnlamdanModController::asamaSayaci() const
{
    if (!rehberli())
        return {};
    // Stages count from 0 inside and from 1 on screen, so index 0 is shown as stage 1.
    const int n = m_provider->aktifAsama() + 1;
    const int toplam = int(anlamdanAsamalari().size());
    if (const AppLocalizations *k = katalog())
        return k->modcStageProgress(n, toplam);
    return u"Aşama %1 / %2"_s.arg(n).arg(toplam);
}

QString AnlamdanModController::asamaAdi() const
{
    // The clamp keeps an index outside the stage table from failing in at(); free work gives an
    // empty name.
    return rehberli() ? asamaAdiMetni(katalog(), anlamdanAsamalari().at(std::clamp(m_provider->aktifAsama(), 0, kAnlamdanSonAsama)).ad)
                      : QString();
}

QString AnlamdanModController::asamaAciklama() const
{
    return rehberli() ? asamaAciklamaMetni(katalog(), anlamdanAsamalari().at(std::clamp(m_provider->aktifAsama(), 0,
                                                                                            kAnlamdanSonAsama)).aciklama)
                      : QString();
}

AnlamdanMasteryDurumu AnlamdanModController::durum() const
{
    // Without a holder the status is worked out from zero mastery and zero coverage, so the view
    // still has a text.
    if (!m_provider)
        return anlamdanMasteryDurumu(0, 0, kMasteryEsigi);
    return anlamdanMasteryDurumu(m_provider->asamaMastery(), m_provider->ddAsamaKapsama(), kMasteryEsigi);
}

double AnlamdanModController::masteryCubuk() const
{
    // Limited to 0 to 1, the range of the bar's fill.
    return m_provider ? std::clamp(m_provider->asamaMastery(), 0.0, 1.0) : 0.0;
}

double AnlamdanModController::kapsamaCubuk() const
{
    return m_provider ? m_provider->ddAsamaKapsama() : 0.0;
}

QString AnlamdanModController::kapsamaMetni() const
{
    if (!m_provider)
        return {};
    // Answered words over pool size, such as 12/40.
    return QString::number(m_provider->cevaplananSayisi()) + u'/' + QString::number(m_provider->havuzToplam());
}

QString AnlamdanModController::durumMetni() const
{
    const AnlamdanMasteryDurumu d = durum();
    return metin(d.durumKey, d.durumFallback);
}

void AnlamdanModController::modSec(const QString &mod)
{
    if (m_provider)
        m_provider->updateCalismaModuAdi(mod);
}

void AnlamdanModController::devamEt()
{
    // Tells the listener which way to go: true for guided work, false for free work.
    Q_EMIT devam(rehberli());
}

void AnlamdanModController::serbesteGec()
{
    if (m_provider)
        m_provider->updateCalismaModu(CalismaModu::serbest);
}

QString AnlamdanModController::asamaEtiketi(int indeks) const
{
    // The first three stages have fixed labels, each naming what the stage adds; a negative index
    // is treated as the first.
    if (indeks <= 0)
        // The level and the word type read in the interface's direction ("A1" first from the right in Arabic).
        return yon::satir({u"A1"_s, metin(u"noun"_s, u"Noun"_s)}, katalog(), u"·"_s);
    if (indeks == 1)
        return u"+"_s + metin(u"verb"_s, u"Verb"_s);
    if (indeks == 2)
        return metin(u"allTypes"_s, u"All types"_s);
    // Later stages are named by the last level in their list: one ending in A2 gives "+A2". An
    // index past the end gets the last stage's label.
    const AnlamdanAsama &asama = anlamdanAsamalari().at(std::clamp(indeks, 0, kAnlamdanSonAsama));
    return u"+"_s + asama.seviyeler.last();
}
