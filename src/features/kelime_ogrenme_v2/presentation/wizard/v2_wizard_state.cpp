/*
 * Drives a four-step setup of a vocabulary exercise on top of the step logic in WizardAdimlari.
 * The choices live in the provider; the getters derive step names, badge texts and summaries from
 * it at each read, and changed passes on its changes and those of the language. The wizard's own
 * state is little more than two flags about loading the word counts, which basla() starts and
 * sayimlariYenidenDene() repeats. Once the provider has a chosen list, the wizard shrinks to one
 * step and loads no counts.
 */
#include "features/kelime_ogrenme_v2/presentation/wizard/v2_wizard_state.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/kelime_turu_etiketi.h"

#include <QDebug>
#include <QTimer>
#include <cmath>

namespace {

const QStringList kTumTurler{QStringLiteral("NOUN"), QStringLiteral("VERB"), QStringLiteral("ADJ"),
                             QStringLiteral("ADV"),  QStringLiteral("ADP"),  QStringLiteral("CCONJ")};

} // namespace

// Without an app state the provider is null as well. The getters then give empty or zero values,
// and _canNext() refuses to go on.
V2WizardState::V2WizardState(QObject *parent)
    : V2WizardState(AppState::instance(),
                    AppState::instance() ? AppState::instance()->get<KelimeOgrenmeV2Provider>() : nullptr,
                    appServices().backend.data(), parent)
{
}

V2WizardState::V2WizardState(AppState *app, KelimeOgrenmeV2Provider *provider, BackendClient *client,
                             QObject *parent)
    : WizardAdimlari(4, parent)
    , m_app(app)
    , m_provider(provider)
    , m_questionService(client)
{
    // Passes the provider's signal on as its own, so that bindings on the wizard follow choices
    // made directly on the provider.
    if (m_provider)
        connect(m_provider, &KelimeOgrenmeV2Provider::changed, this, &V2WizardState::changed);
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &V2WizardState::changed);
    connect(this, &WizardAdimlari::baslat, this, &V2WizardState::tamamlandi);
}

// Falls back in two cases: there is no catalogue to ask, or it does not hold the key.
QString V2WizardState::metin(QStringView key, const QString &fallback) const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    return t ? t->text(key).value_or(fallback) : fallback;
}

// The step number is the index, so the names must stay in step order. A number outside the list
// gives an empty string.
QString V2WizardState::adimAdi() const
{
    static const QStringList adlar{QStringLiteral("wordLevel"), QStringLiteral("wordType"),
                                   QStringLiteral("sentenceType"), QStringLiteral("settings")};
    return adlar.value(adim());
}

int V2WizardState::adimSayisi() const
{
    return listeModu() ? 1 : WizardAdimlari::adimSayisi();
}

bool V2WizardState::listeModu() const
{
    return m_provider && m_provider->seciliListe().has_value();
}

// Says whether the current step may be left. In list mode the filters do not matter. The last step
// checks types and levels again and also wants at least one matching word, since two valid choices
// can still have no word in common.
bool V2WizardState::_canNext() const
{
    if (listeModu())
        return true;
    if (!m_provider)
        return false;
    switch (adim()) {
    case wordLevel:
        return !m_provider->seciliKelimeSeviyeleri().isEmpty();
    case wordType:
        return !m_provider->seciliKelimeTurleri().isEmpty();
    case sentenceType:
        return true;
    default:
        return !m_provider->seciliKelimeTurleri().isEmpty() && !m_provider->seciliKelimeSeviyeleri().isEmpty()
            && m_provider->seciliKelimeSayisi() >= 1;
    }
}

QString V2WizardState::_engelMetni() const
{
    switch (adim()) {
    case wordLevel:
        return metin(u"selectAtLeastOneLevel", QStringLiteral("Select at least one level to continue"));
    case wordType:
        return metin(u"selectAtLeastOneType", QStringLiteral("Select at least one word type to continue"));
    default:
        return metin(u"selectTypeAndLevelToStart", QStringLiteral("Select at least one type and one level to start"));
    }
}

// Repeats the conditions under which rozetMetni() asks for a choice, so a change to the order or
// the tests there has to be made here too.
bool V2WizardState::_rozetEngeliSoyler() const
{
    // As rozetMetni: a badge that shows its text names an empty choice.
    if (!m_provider || listeModu() || m_sayimHatasi || rozetYukleniyor())
        return false;
    if (adim() == wordLevel)
        return m_provider->seciliKelimeSeviyeleri().isEmpty();
    return m_provider->seciliKelimeTurleri().isEmpty() || m_provider->seciliKelimeSeviyeleri().isEmpty();
}

// An error ends the loading state, although the counts are still absent. A null provider counts as
// loading.
bool V2WizardState::rozetYukleniyor() const
{
    return !m_sayimHatasi && (!m_provider || !m_provider->kelimeSayilariYuklendi());
}

// The first match wins: load error, the level step, an absent choice, the number of words, then
// the hints for no match. The level step counts words by level alone, because types are chosen
// only later.
QString V2WizardState::rozetMetni() const
{
    if (!m_provider)
        return {};
    if (m_sayimHatasi)
        return metin(u"lpLoadError", QStringLiteral("Something went wrong while loading. Please try again."));
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    if (adim() == wordLevel) {
        if (m_provider->seciliKelimeSeviyeleri().isEmpty())
            return metin(u"selectLevelToContinue", QStringLiteral("Devam etmek için en az bir seviye seçin"));
        const int n = m_provider->seviyeKelimeSayisi(m_provider->seciliKelimeSeviyeleri());
        return t ? t->wordsInSelectedLevels(n) : QString::number(n) + QStringLiteral(" kelime bu seviyelerde");
    }
    if (m_provider->seciliKelimeTurleri().isEmpty() || m_provider->seciliKelimeSeviyeleri().isEmpty())
        return metin(u"selectTypeAndLevelToStart", QStringLiteral("Select at least one type and one level to start"));
    const int c = m_provider->seciliKelimeSayisi();
    if (c >= 1)
        return t ? t->wordsFound(c) : QString::number(c) + QStringLiteral(" words found");
    // With no match and the Goethe filter on, the text suggests lifting that filter before it says
    // that nothing fits.
    if (m_provider->sadeceGoethe())
        return metin(u"tryRemovingGoetheFilter", QStringLiteral("Try removing the Goethe B1 filter"));
    return metin(u"noWordsMatchCriteria", QStringLiteral("No words match these criteria"));
}

// An error opens the badge whatever is chosen, so that its message can be seen. Otherwise the
// level step needs a level, and later steps need type, level and a count other than 0.
bool V2WizardState::rozetAcik() const
{
    if (!m_provider)
        return false;
    if (m_sayimHatasi)
        return true;
    if (adim() == wordLevel)
        return !m_provider->seciliKelimeSeviyeleri().isEmpty();
    return !m_provider->seciliKelimeTurleri().isEmpty() && !m_provider->seciliKelimeSeviyeleri().isEmpty()
        && m_provider->seciliKelimeSayisi() != 0;
}

QString V2WizardState::listeAdi() const
{
    if (!m_provider || !m_provider->seciliListe())
        return {};
    return m_provider->seciliListe()->value(u"liste_adi").toString();
}

QString V2WizardState::listeAciklama() const
{
    if (!m_provider || !m_provider->seciliListe())
        return {};
    return m_provider->seciliListe()->value(u"aciklama").toString();
}

int V2WizardState::listeKelimeSayisi() const
{
    return m_provider ? m_provider->ddSoruToplamKelimeSayisi() : 0;
}

// Rounds to a whole percentage: 7 of 30 gives 23.3 and so 23. The early return avoids dividing by
// an empty list, and the cast avoids integer division, which would give 0 here.
int V2WizardState::listeIlerleme() const
{
    if (!m_provider)
        return 0;
    const int toplam = m_provider->ddSoruToplamKelimeSayisi();
    const int cevaplanan = m_provider->cevaplananSayisi();
    if (toplam < 1 || cevaplanan < 1)
        return 0;
    return int(std::round(double(cevaplanan) / toplam * 100.0));
}

// Looks at the first five cached rows only. A row without a word is skipped but still uses up one
// of the five, so the preview can be shorter.
QString V2WizardState::listeOnizleme() const
{
    if (!m_provider)
        return {};
    QStringList kelimeler;
    const QList<QJsonObject> cache = m_provider->ddListeKelimeCache();
    for (int i = 0; i < cache.size() && i < 5; ++i) {
        const QString w = cache.at(i).value(u"AlmancaKelime").toString();
        if (!w.isEmpty())
            kelimeler << w;
    }
    return kelimeler.join(QStringLiteral("  \u00B7  "));
}

QString V2WizardState::ozetSeviye() const
{
    return m_provider ? m_provider->seciliKelimeSeviyeleri().join(QStringLiteral(", ")) : QString();
}

QString V2WizardState::ozetTur() const
{
    QStringList out;
    if (m_provider) {
        for (const QString &code : m_provider->seciliKelimeTurleri())
            out << turEtiketi(code);
    }
    return out.join(QStringLiteral(", "));
}

QString V2WizardState::ozetCumleTuru() const
{
    return m_provider ? presetEtiketi(m_provider->seciliCumlePresetAdi()) : QString();
}

// altSiksizMod() matters only for multiple choice, so the written answer is decided first.
QString V2WizardState::ozetCevaplama() const
{
    if (!m_provider)
        return {};
    if (!m_provider->cevaplamaCoktanSecme())
        return metin(u"writtenAnswer", QStringLiteral("Written Answer"));
    if (m_provider->altSiksizMod())
        return metin(u"multipleChoiceWithoutOptions", QStringLiteral("Çoktan Seçme (Alt Şıksız)"));
    return metin(u"multipleChoiceWithOptions", QStringLiteral("Çoktan Seçme (Alt Şıklı)"));
}

int V2WizardState::ozetKelimeSayisi() const
{
    return m_provider ? m_provider->seciliKelimeSayisi() : 0;
}

// Decides by width alone, widest first, with inclusive bounds: 1024 is "desktop", 1023 and 600 are
// "landscape", 599 is "portrait". The height plays no part, whatever the names suggest.
QString V2WizardState::yerlesim(double width)
{
    if (width >= 1024)
        return QStringLiteral("desktop");
    if (width >= 600)
        return QStringLiteral("landscape");
    return QStringLiteral("portrait");
}

QString V2WizardState::turEtiketi(const QString &code) const
{
    return kelimeTuruEtiketi(m_app ? m_app->catalogue()->current() : nullptr, code);
}

// The catalogue keys come from two groups, satzgliedPreset and sentenceTypePreset, so they cannot
// be put together from the preset name. An unknown name gets the label Serbest.
QString V2WizardState::presetEtiketi(const QString &preset) const
{
    if (preset == u"baslangic")
        return metin(u"satzgliedPresetBaslangic", QStringLiteral("Başlangıç"));
    if (preset == u"temel")
        return metin(u"sentenceTypePresetTemel", QStringLiteral("Temel"));
    if (preset == u"orta")
        return metin(u"satzgliedPresetOrta", QStringLiteral("Orta"));
    if (preset == u"ileri")
        return metin(u"satzgliedPresetIleri", QStringLiteral("İleri"));
    return metin(u"satzgliedPresetSerbest", QStringLiteral("Serbest"));
}

// Knows the same preset names as presetEtiketi() and has the same last resort, so label and
// description stay a pair. A new preset has to be added to both.
QString V2WizardState::presetAciklamasi(const QString &preset) const
{
    if (preset == u"baslangic")
        return metin(u"sentenceTypePresetBaslangicDesc",
                     QStringLiteral("Präsens, Präteritum (sein/haben) + temel yapılar"));
    if (preset == u"temel")
        return metin(u"sentenceTypePresetTemelDesc", QStringLiteral("+ Perfekt, Präteritum (Modal), Nebensatz"));
    if (preset == u"orta")
        return metin(u"sentenceTypePresetOrtaDesc", QStringLiteral("+ Präteritum (alle), Futur, Passiv"));
    if (preset == u"ileri")
        return metin(u"sentenceTypePresetIleriDesc", QStringLiteral("Tüm tempus ve strukturlar"));
    return metin(u"sentenceTypePresetSerbestDesc", QStringLiteral("Filtre yok — elle seçin"));
}

// The returned task is not awaited, so this comes back while the counts may still be loading.
void V2WizardState::basla()
{
    if (listeModu())
        return;
    _loadAllCounts();
}

// Takes the same way as basla(); the old error is cleared inside _loadAllCounts() once a new
// request is really due.
void V2WizardState::sayimlariYenidenDene()
{
    if (listeModu())
        return;
    _loadAllCounts();
}

// Fetches the word counts and hands them to the provider. Its callers drop the task, so a failure
// has to be caught here and turned into m_sayimHatasi.
QCoro::Task<void> V2WizardState::_loadAllCounts()
{
    const QPointer<V2WizardState> guard(this);
    QString hata;
    try {
        // Does nothing if the counts are there or a request is under way, so a retry during
        // loading does not send a second one.
        if (!m_provider || m_provider->kelimeSayilariYuklendi() || m_sayimSuruyor)
            co_return;
        m_sayimSuruyor = true;
        // Cleared before the request, with a signal, so the badge goes from its error back to
        // loading while the new answer is awaited.
        if (m_sayimHatasi) {
            m_sayimHatasi = false;
            Q_EMIT changed();
        }
        const QMap<QString, int> sayilar = co_await m_questionService.getAllWordCounts();
        // The wizard can be destroyed during the await. After it, no member may be touched before
        // this test; the catch block needs the same test.
        if (!guard)
            co_return;
        m_sayimSuruyor = false;
        // The service answers a failed call with no rows: kept as loaded, the wizard would find
        // no word for the rest of the run.
        if (sayilar.isEmpty())
            hata = QStringLiteral("boş sonuç");
        else if (m_provider)
            m_provider->setKelimeSayilari(sayilar);
    } catch (...) {
        hata = errorText(std::current_exception());
        if (!guard)
            co_return;
        m_sayimSuruyor = false;
    }
    if (hata.isEmpty())
        co_return;
    qDebug().noquote() << QStringLiteral("Wizard kelime sayıları yüklenemedi: ") + hata;
    // The provider was given nothing, so its counts still rank as not loaded and a retry gets past
    // the first check. Until then the flag makes the badge show the load error.
    m_sayimHatasi = true;
    Q_EMIT changed();
}
