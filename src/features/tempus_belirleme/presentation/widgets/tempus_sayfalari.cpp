/*
 * Connects the tense holder to two QML-facing objects: the pages for mode, guided stage and
 * settings, and the set-up wizard. Each keeps the holder in a QPointer, and setProvider() signals
 * changed when holderIzle() reports true. The overrides supply the tense-specific parts to the
 * shared sentence frame, while the readers take their values straight from the holder, with a
 * fallback for when it is absent.
 */
#include "features/tempus_belirleme/presentation/widgets/tempus_sayfalari.h"

#include "app/app_state.h"
#include "app_localizations.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "shared/presentation/question_views/layout_theme_helper.h"
#include "shared/presentation/holder_izleme.h"

using namespace Qt::StringLiterals;

TempusSayfalari::TempusSayfalari(QObject *parent)
    : CumleBelirlemeSayfalari(parent)
{
}

void TempusSayfalari::setProvider(TempusBelirlemeProvider *provider)
{
    // The signal depends on the answer of holderIzle(), which is given the stored pointer together
    // with the new holder.
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

QString TempusSayfalari::tempusEtiketi(int kod)
{
    return cumleTempusEtiketi(kod);
}

CumleBelirlemeTemeli *TempusSayfalari::_temel() const
{
    return m_provider;
}

void TempusSayfalari::_serbestHazirla()
{
    // Free work replaces only the serbest preset, by the recommended one; another preset stays as
    // it is. The holder is used without a test, so one must be set before this is called.
    if (m_provider->seciliPreset() == TempusPreset::serbest)
        m_provider->updatePreset(m_provider->onerilenPreset());
}

QCoro::Task<std::optional<bool>> TempusSayfalari::_rehberliHazirla()
{
    // The result has three states: nullopt when there is no user, or when the page or holder went
    // away during a wait; false when the stage could not be loaded; true when it was loaded and
    // the mastery check has run.
    if (!kullaniciId())
        co_return std::nullopt;
    // Either object may be destroyed while the coroutine is suspended. These guarded pointers then
    // become null, so after each co_await they are tested before use, and no member is touched
    // through this.
    QPointer<TempusBelirlemeProvider> provider = m_provider;
    QPointer<TempusSayfalari> self(this);
    const bool yuklendi = co_await provider->modCAsamaYukle();
    if (!self) {
        // The page is gone: no snack bar, but free work is still selected.
        if (provider && !yuklendi)
            provider->updateSeciliMod(u"serbest"_s);
        co_return std::nullopt;
    }
    if (!provider)
        co_return std::nullopt;
    if (!yuklendi)
        co_return false;
    // This is a second suspension, so the results of the earlier tests no longer count and both
    // pointers are tested again afterwards.
    co_await provider->modCMasteryKontrol();
    if (!self || !provider)
        co_return std::nullopt;
    co_return true;
}

std::optional<CumleAsamaKaydi> TempusSayfalari::_asama() const
{
    const std::optional<TempusModCAsama> &asama = m_provider->modCAsama();
    if (!asama)
        return std::nullopt;
    // A stage without a description gets empty text. The tense labels are appended one by one
    // below, in the order of the stage's codes.
    CumleAsamaKaydi kayit{asama->asamaId, asama->seviye, asama->aciklama.value_or(QString()), {},
                          asama->aciklamaCevirileri};
    for (int kod : asama->tempuslar)
        kayit.etiketler << tempusEtiketi(kod);
    return kayit;
}

QString TempusSayfalari::_ilerleme(int n) const
{
    // This line has no built-in text.
    const AppLocalizations *k = katalog();
    return k ? k->tempusStageProgress(n, kCumleAsamaSayisi) : QString();
}

QString TempusSayfalari::presetEtiketi() const
{
    // The preset is passed on as its enum number, so the order of the TempusPreset values matters
    // to cumlePresetAdi().
    return m_provider ? cumlePresetAdi(katalog(), int(m_provider->seciliPreset())) : QString();
}

QString TempusSayfalari::ozetAsamaSatiri() const
{
    if (!m_provider || m_provider->calismaModu() != u"rehberli"_s || !m_provider->modCAsama())
        return {};
    // Without an active stage number the line shows stage 1. Without a catalogue the built-in
    // Turkish pattern is filled in the same order: first the stage, then the stage count.
    const int n = m_provider->aktifAsama().value_or(1);
    if (const AppLocalizations *k = katalog())
        return k->tempusStageProgress(n, kCumleAsamaSayisi);
    return u"Aşama %1/%2"_s.arg(n).arg(kCumleAsamaSayisi);
}

double TempusSayfalari::yaziBoyutu() const
{
    return m_provider ? m_provider->yaziBoyutu() : 1.0;
}

void TempusSayfalari::setYaziBoyutu(double boyut)
{
    cumleAyarla(m_provider.data(), &TempusBelirlemeProvider::updateYaziBoyutu, boyut);
}

// The 3 matches the number of WizardStep values; a step added there has to be counted here too.
TempusWizardWidgetState::TempusWizardWidgetState(QObject *parent)
    : CumleBelirlemeWizardDurumu(3, parent)
{
}

void TempusWizardWidgetState::setProvider(TempusBelirlemeProvider *provider)
{
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

bool TempusWizardWidgetState::_canNext() const
{
    // The profile step is the only one that can hold the learner back, and only when a holder is
    // there to ask.
    if (adim() != profile || !m_provider)
        return true;
    // Only serbest depends on tenses picked by hand, so an empty selection blocks it; with another
    // preset the selection is not looked at.
    return !(m_provider->seciliPreset() == TempusPreset::serbest && m_provider->seciliTempuslar().isEmpty());
}

QString TempusWizardWidgetState::seviye() const
{
    return m_provider ? m_provider->seviye() : QString();
}

QString TempusWizardWidgetState::preset() const
{
    return m_provider ? tempusPresetAdi(m_provider->seciliPreset()) : QString();
}

QString TempusWizardWidgetState::onerilenPreset() const
{
    return m_provider ? tempusPresetAdi(m_provider->onerilenPreset()) : QString();
}

QVariantList TempusWizardWidgetState::seciliTempuslar() const
{
    QVariantList liste;
    if (m_provider)
        for (int kod : m_provider->seciliTempuslar())
            liste << kod;
    return liste;
}

int TempusWizardWidgetState::_presetSirasi(const QString &ad) const
{
    // An unknown name takes the place of serbest, as it does in presetAciklamasi().
    return int(tempusPresetCoz(ad).value_or(TempusPreset::serbest));
}

QString TempusWizardWidgetState::presetAciklamasi(const QString &ad) const
{
    // serbest leaves the switch and shares the return after it with unknown names, which
    // value_or() has already turned into serbest.
    switch (tempusPresetCoz(ad).value_or(TempusPreset::serbest)) {
    case TempusPreset::baslangic:
        return metin(u"tempusPresetBaslangicDesc"_s, u"Präsens ve Perfekt"_s);
    case TempusPreset::orta:
        return metin(u"tempusPresetOrtaDesc"_s, u"Tüm 5 tempus"_s);
    case TempusPreset::ileri:
        return metin(u"tempusPresetIleriDesc"_s, u"Tüm tempus + zor yapılar"_s);
    case TempusPreset::serbest:
        break;
    }
    return metin(u"tempusPresetSerbestDesc"_s, u"Tempusları elle seç"_s);
}

void TempusWizardWidgetState::presetSec(const QString &ad)
{
    // Here an unknown name changes nothing, unlike the fallback to serbest in the readers: a
    // misspelt name must not overwrite the stored preset.
    if (const std::optional<TempusPreset> p = tempusPresetCoz(ad); p && m_provider)
        m_provider->updatePreset(*p);
}

void TempusWizardWidgetState::tempusDegistir(int kod)
{
    // The other presets do not let the learner edit the tenses, so a tap is ignored unless serbest
    // is selected.
    if (!m_provider || m_provider->seciliPreset() != TempusPreset::serbest)
        return;
    // The new selection is worked out from the current one and handed over whole, through the
    // holder's own update method.
    m_provider->updateSeciliTempuslar(tempusSecimi(m_provider->seciliTempuslar(), kod));
}

void TempusSayfalari::_uygulamaHolder()
{
    // Going through setProvider() gives the application's holder the same watching and changed
    // signal as one assigned from QML. Without an AppState the current holder stays.
    if (AppState *app = AppState::instance())
        setProvider(app->get<TempusBelirlemeProvider>());
}

void TempusWizardWidgetState::_uygulamaHolder()
{
    if (AppState *app = AppState::instance())
        setProvider(app->get<TempusBelirlemeProvider>());
}

CumleBelirlemeTemeli *TempusWizardWidgetState::_temel() const
{
    return m_provider;
}
