/*
 * Derives what the set-up wizard shows and allows from the state holder and the current step; the
 * choices themselves are not copied here. Setting a holder puts the wizard on its first step, and
 * acildi asks the holder for the word counts. Until these are loaded the badge has no text outside
 * list mode; afterwards rozetMetni turns them into a count or a hint. The texts go through metin,
 * which looks in the catalogue and falls back to English.
 */
#include "features/anlamdan_kelime/presentation/widgets/anlamdan_wizard_controller.h"

#include "app/app_state.h"
#include "app_localizations.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "shared/presentation/widgets/kelime_turu_etiketi.h"
#include "shared/presentation/holder_izleme.h"

using namespace Qt::StringLiterals;

QString anlamdanMetin(const AppLocalizations *katalog, const QString &key, const QString &fallback)
{
    if (katalog) {
        // An entry that exists but is empty is treated like a missing one, so the interface shows
        // the fallback instead of a blank label.
        if (const std::optional<QString> text = katalog->text(key); text && !text->isEmpty())
            return *text;
    }
    return fallback;
}

AnlamdanWizardController::AnlamdanWizardController(QObject *parent)
    : WizardAdimlari(3, parent)
{
    // The texts are read again when the interface language changes.
    if (AppState *app = AppState::instance())
        connect(app->catalogue(), &Catalogue::languageChanged, this, &AnlamdanWizardController::changed);
}

void AnlamdanWizardController::setProvider(AnlamdanKelimeProvider *provider)
{
    // The first step is worked out after holderIzle has run, because _ilkAdim asks m_provider
    // whether list mode is on.
    if (holderIzle(this, m_provider, provider))
        adimAyarla(_ilkAdim());
}

const AppLocalizations *AnlamdanWizardController::katalog() const
{
    // A catalogue set by setKatalog wins over the application's. With neither, the result is null
    // and the callers use their built-in English texts.
    if (m_katalog)
        return m_katalog;
    if (AppState *app = AppState::instance())
        return app->catalogue()->current();
    return nullptr;
}

QString AnlamdanWizardController::metin(const QString &key, const QString &fallback) const
{
    return anlamdanMetin(katalog(), key, fallback);
}

QString AnlamdanWizardController::turEtiketi(const QString &kod) const
{
    return kelimeTuruEtiketi(katalog(), kod);
}

bool AnlamdanWizardController::listeModu() const
{
    return m_provider && m_provider->listeModu();
}

bool AnlamdanWizardController::_canNext() const
{
    if (!m_provider)
        return false;
    switch (adim()) {
    case wordType:
        return !m_provider->seciliTurler().isEmpty();
    case wordLevel:
        return !m_provider->seciliSeviyeler().isEmpty();
    // The last step checks both choices again and also needs a matching word: a type and a level
    // whose count is 0 still block it. In list mode only the list's word count matters.
    default:
        if (listeModu())
            return m_provider->ddListeKelimeSayisi() > 0;
        return !m_provider->seciliTurler().isEmpty() && !m_provider->seciliSeviyeler().isEmpty()
               && m_provider->getSeciliKelimeSayisi() > 0;
    }
}

bool AnlamdanWizardController::rozetYukleniyor() const
{
    return m_provider && !listeModu() && !m_provider->kelimeSayilariYuklendi();
}

QString AnlamdanWizardController::rozetMetni() const
{
    if (!m_provider)
        return {};
    const AppLocalizations *k = katalog();
    const auto bulundu = [k](int n) { return k ? k->wordsFound(n) : QString::number(n) + u" words found"_s; };
    if (listeModu())
        return bulundu(m_provider->ddListeKelimeSayisi());
    if (!m_provider->kelimeSayilariYuklendi())
        return {};
    const bool tur = !m_provider->seciliTurler().isEmpty();
    const bool seviye = !m_provider->seciliSeviyeler().isEmpty();
    if (adim() == wordType) {
        if (tur) {
            // No level need be chosen on the type step, so the count spans all six levels and both
            // Goethe values, 0 and 1.
            const int m = m_provider->getKelimeSayisi(m_provider->seciliTurler(),
                                                      {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s}, {0, 1});
            return k ? k->wordsInSelectedTypes(m) : QString::number(m) + u" words across selected types"_s;
        }
        return metin(u"selectTypeToSeeCount"_s, u"Select at least one word type to continue"_s);
    }
    if (!tur || !seviye)
        return metin(u"selectTypeAndLevelToStart"_s, u"Select at least one type and one level to start"_s);
    const int n = m_provider->getSeciliKelimeSayisi();
    if (n >= 1)
        return bulundu(n);
    // Reached only with a count below 1. When the Goethe filter is exactly {1}, the hint names
    // that filter; with {0, 1} or an empty filter the general text appears.
    const QList<int> goethe = m_provider->goetheFiltresi();
    if (goethe.size() == 1 && goethe.first() == 1)
        return metin(u"tryRemovingGoetheFilter"_s, u"Try removing the Goethe B1 filter"_s);
    return metin(u"noWordsMatchCriteria"_s, u"No words match these criteria"_s);
}

bool AnlamdanWizardController::rozetTamOpak() const
{
    if (!m_provider)
        return false;
    if (listeModu())
        return true;
    const bool tur = !m_provider->seciliTurler().isEmpty();
    if (adim() == wordType)
        return tur;
    // Type and level alone are not enough here: with a count of 0 the badge carries a hint, and
    // the result is false.
    return tur && !m_provider->seciliSeviyeler().isEmpty() && m_provider->getSeciliKelimeSayisi() != 0;
}

QString AnlamdanWizardController::_engelMetni() const
{
    if (!m_provider)
        return {};
    switch (adim()) {
    case wordType:
        return metin(u"selectAtLeastOneType"_s, u"Select at least one word type to continue"_s);
    case wordLevel:
        return metin(u"selectAtLeastOneLevel"_s, u"Select at least one level to continue"_s);
    default:
        return metin(u"selectTypeAndLevelToStart"_s, u"Select at least one type and one level to start"_s);
    }
}

bool AnlamdanWizardController::_rozetEngeliSoyler() const
{
    // As rozetMetni: once the counts are loaded, an empty choice is named by the badge.
    if (!m_provider || listeModu() || !m_provider->kelimeSayilariYuklendi())
        return false;
    const bool tur = !m_provider->seciliTurler().isEmpty();
    if (adim() == wordType)
        return !tur;
    return !tur || m_provider->seciliSeviyeler().isEmpty();
}

void AnlamdanWizardController::acildi()
{
    // List mode takes its number from ddListeKelimeSayisi, so it does not need the counts loaded.
    if (m_provider && !listeModu())
        m_provider->loadKelimeSayilariIste();
}
