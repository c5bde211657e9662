/*
 * Connects two QML-facing states, the exercise pages and the set-up wizard, to one exercise
 * holder. Both keep no settings of their own: what they show is read from the holder on each call,
 * and what the user changes is passed to the holder's own updaters. The holder arrives through
 * setProvider, called either from QML or by _uygulamaHolder with the instance from AppState. The
 * shared base classes reach it through _temel. The pointer can be null, and the wizard's getters
 * then return empty values.
 */
#include "features/cumle_ogesi_belirleme/presentation/widgets/satzglied_sayfalari.h"

#include "app/app_state.h"
#include "app_localizations.h"
#include "core/utils/cumle_yapi.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "shared/presentation/question_views/layout_theme_helper.h"
#include "shared/presentation/holder_izleme.h"
#include "shared/presentation/katalog_metni.h"

using namespace Qt::StringLiterals;

SatzgliedSayfalari::SatzgliedSayfalari(QObject *parent)
    : CumleBelirlemeSayfalari(parent)
{
}

void SatzgliedSayfalari::setProvider(CumleOgesiBelirlemeProvider *provider)
{
    // changed is raised only when holderIzle returns true, so bindings are not told to read again
    // on each assignment.
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

QString SatzgliedSayfalari::rolEtiketi(const QString &kod)
{
    const QString etiket = cumle_yapi::functionLabel(kod);
    return etiket.isEmpty() ? kod.toUpper() : etiket;
}

CumleBelirlemeTemeli *SatzgliedSayfalari::_temel() const
{
    // The QPointer turns null when the holder is destroyed, so the base class gets either a live
    // holder or null, not a dangling pointer.
    return m_provider;
}

void SatzgliedSayfalari::_serbestHazirla()
{
    // Needs a holder to be set. Only the free preset is exchanged for the recommended one; a fixed
    // preset stays as it was chosen.
    if (m_provider->seciliPreset() == SatzgliedPreset::serbest)
        m_provider->updatePreset(m_provider->onerilenPreset());
}

// Converts the holder's guided stage into the record the base class works with. Needs a holder to
// be set; without a current stage the result is nullopt.
std::optional<CumleAsamaKaydi> SatzgliedSayfalari::_asama() const
{
    const std::optional<SatzgliedModCAsama> &asama = m_provider->modCAsama();
    if (!asama)
        return std::nullopt;
    // The fields are filled by position, so their order must follow CumleAsamaKaydi. A missing
    // explanation becomes an empty text.
    CumleAsamaKaydi kayit{asama->asamaId, asama->seviye, asama->aciklama.value_or(QString()), {},
                          asama->aciklamaCevirileri};
    // The labels are added in the stage's own order of roles, each one resolved by rolEtiketi.
    for (const QString &rol : asama->roller)
        kayit.etiketler << rolEtiketi(rol);
    return kayit;
}

void SatzgliedSayfalari::setCeviriGoster(bool value)
{
    cumleAyarla(m_provider.data(), &CumleOgesiBelirlemeProvider::updateCeviriGoster, value);
}

void SatzgliedSayfalari::setCevapSonrasiSeslendirme(bool value)
{
    cumleAyarla(m_provider.data(), &CumleOgesiBelirlemeProvider::updateCevapSonrasiSeslendirme, value);
}

SatzgliedWizardWidgetState::SatzgliedWizardWidgetState(QObject *parent)
    : CumleBelirlemeWizardDurumu(3, parent)
{
}

void SatzgliedWizardWidgetState::setProvider(CumleOgesiBelirlemeProvider *provider)
{
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

bool SatzgliedWizardWidgetState::_canNext() const
{
    // Only the preset step can hold the user back: it needs a holder with at least one selected
    // role. The level and summary steps let the user go on even without a holder.
    if (adim() != preset)
        return true;
    return m_provider && !m_provider->seciliRoller().isEmpty();
}

QString SatzgliedWizardWidgetState::onerilenPreset() const
{
    return m_provider ? satzgliedPresetAdi(m_provider->onerilenPreset()) : QString();
}

QStringList SatzgliedWizardWidgetState::paneldekiRoller() const
{
    if (!m_provider)
        return {};
    // The free preset has no fixed set, so the panel offers all codes, including the ones not
    // selected at the moment.
    if (m_provider->seciliPreset() == SatzgliedPreset::serbest)
        return satzgliedRolKodlari();
    return efektifRolSetiHesapla(m_provider->seviye(), m_provider->seciliPreset());
}

int SatzgliedWizardWidgetState::_presetSirasi(const QString &preset) const
{
    // The position is the enumerator's numeric value, so reordering SatzgliedPreset changes it. An
    // unknown name gets the position of serbest.
    return int(satzgliedPresetCoz(preset).value_or(SatzgliedPreset::serbest));
}

QString SatzgliedWizardWidgetState::presetAciklamasi(const QString &preset) const
{
    // An unknown name is treated as serbest and ends at the return below the switch. The literal
    // texts are the fallbacks handed to metin along with their catalogue keys.
    switch (satzgliedPresetCoz(preset).value_or(SatzgliedPreset::serbest)) {
    case SatzgliedPreset::baslangic:
        return metin(u"satzgliedPresetBaslangicDesc"_s, u"Subjekt, Prädikat, Akkusativobjekt, Hilfsverb — Präsens + Perfekt"_s);
    case SatzgliedPreset::orta:
        return metin(u"satzgliedPresetOrtaDesc"_s, u"+ Dativobjekt — +Präteritum, Plusquamperfekt, Futur I"_s);
    case SatzgliedPreset::ileri:
        return metin(u"satzgliedPresetIleriDesc"_s, u"Tüm öğeler + tüm zamanlar + tüm yapılar"_s);
    case SatzgliedPreset::serbest:
        break;
    }
    return metin(u"satzgliedPresetSerbestDesc"_s, u"Öğeleri ve zamanları elle seç"_s);
}

QString SatzgliedWizardWidgetState::rolAdi(const QString &kod) const
{
    static const QHash<QString, QString> anahtarlar{
        {u"sb"_s, u"grammarRoleSubject"_s}, {u"fi"_s, u"grammarRoleVerb"_s},   {u"ax"_s, u"grammarRoleAux"_s},
        {u"oa"_s, u"grammarRoleObject"_s},  {u"da"_s, u"grammarRoleDative"_s}, {u"mo"_s, u"grammarRoleAdverbial"_s},
    };
    const auto anahtar = anahtarlar.constFind(kod);
    // A code outside the table comes back as it is, so "xy" stays "xy", whereas rolEtiketi puts a
    // code without a label in upper case.
    if (anahtar == anahtarlar.constEnd())
        return kod;
    return metin(*anahtar, cumle_yapi::functionLabel(kod));
}

QString SatzgliedWizardWidgetState::ozetPreset() const
{
    return m_provider ? presetAdi(m_provider->seciliPresetAdi()) : QString();
}

QString SatzgliedWizardWidgetState::ozetRoller() const
{
    QStringList adlar;
    if (m_provider)
        for (const QString &rol : m_provider->seciliRoller())
            adlar << rolAdi(rol);
    return metinListesi(adlar);
}

QString SatzgliedWizardWidgetState::ozetTempuslar() const
{
    QStringList adlar;
    if (m_provider)
        for (int kod : m_provider->seciliTempuslar())
            adlar << cumleTempusEtiketi(kod);
    return metinListesi(adlar);
}

void SatzgliedWizardWidgetState::presetSec(const QString &preset)
{
    if (m_provider)
        m_provider->updatePresetAdi(preset);
}

void SatzgliedWizardWidgetState::tempusDegistir(int kod)
{
    // The holder receives the complete new list that tempusSecimi derives from the current one,
    // not just the changed code.
    if (m_provider)
        m_provider->updateSeciliTempuslar(tempusSecimi(m_provider->seciliTempuslar(), kod));
}

void SatzgliedWizardWidgetState::ceviriGosterDegistir(bool value)
{
    cumleAyarla(m_provider.data(), &CumleOgesiBelirlemeProvider::updateCeviriGoster, value);
}

void SatzgliedSayfalari::_uygulamaHolder()
{
    // Without an AppState the current holder stays in place, for example one set directly through
    // setProvider.
    if (AppState *app = AppState::instance())
        setProvider(app->get<CumleOgesiBelirlemeProvider>());
}

void SatzgliedWizardWidgetState::_uygulamaHolder()
{
    if (AppState *app = AppState::instance())
        setProvider(app->get<CumleOgesiBelirlemeProvider>());
}

CumleBelirlemeTemeli *SatzgliedWizardWidgetState::_temel() const
{
    return m_provider;
}
