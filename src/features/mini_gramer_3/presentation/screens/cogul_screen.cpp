/*
 * Connects the plural drill's screen to CogulProvider and the shared class-goal frame.
 * _lernpfadArgsIsle decides between a run and free practice, stores the run's values in members,
 * and oturumBaslat passes them to the provider. Typed answers go through cevapla, which gives the
 * shared answer flow callbacks to submit the text and fill in the result. Goals and statistics are
 * worked out from the provider's allowed nouns, so they follow the narrowing of the current
 * session.
 */
#include "features/mini_gramer_3/presentation/screens/cogul_screen.h"

#include "core/services/popup_host.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "l10n/app_localizations.h"
#include "shared/providers/app_shell.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CogulScreenController::CogulScreenController(CogulProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                                             QObject *parent)
    : MgSinifHedefliEkran(host, ayarlar, provider == nullptr, u"[MiniGramer3] "_s, parent)
    , m_provider(standartSaglayiciKur(provider, &CogulProvider::soruSayisi, false))
{
}

QString CogulScreenController::sayfa() const
{
    // The shared pages come first; the question page shows only when none of them applies.
    return ortakSayfa().value_or(u"soru"_s);
}

QString CogulScreenController::baslik() const
{
    const AppLocalizations *t = katalog();
    return t ? t->cardMg3() : u"Mini Gramer: Plural"_s;
}

// Route argument ---------------------------------------------------------------------------------

QCoro::Task<void> CogulScreenController::oturumBaslat()
{
    QPointer<CogulProvider> p = m_provider;
    if (p)
        co_await p->oturumuBaslat(m_kelimeler, m_duzenler, m_duzey, m_limit);
}

QCoro::Task<void> CogulScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    // Arguments that do not convert to a run record fall through to free practice below, which
    // uses the member values as they stand.
    if (const std::optional<LernpfadMiniGramer3Args> args = LernpfadMiniGramer3Args::from(arguments)) {
        // An empty list is stored as no list, which the provider takes as "do not narrow".
        m_kelimeler = args->kelimeler.isEmpty() ? std::nullopt : std::optional<QStringList>(args->kelimeler);
        m_duzenler = args->duzenler.isEmpty() ? std::nullopt : std::optional<QStringList>(args->duzenler);
        m_duzey = args->duzey.isEmpty() ? u"A1"_s : args->duzey;
        m_limit = args->havuzLimit;
        setSinifHedefi(args->hedefEleman, args->gecisYuzde);
        MgKosuAyari ayar;
        ayar.adimId = args->adimId;
        ayar.odevId = args->odevId;
        ayar.mod = args->mod;
        // A "toplam" goal without an answer target asks 20 answers.
        ayar.hedefSoru = args->odevHedefSoru.value_or(20);
        // The start callback is handed over to the run, so it holds a guarded pointer and does
        // nothing once the screen is gone.
        QPointer<CogulScreenController> guard(this);
        std::function<QCoro::Task<void>()> baslat = [guard]() -> QCoro::Task<void> {
            if (guard)
                co_await guard->oturumBaslat();
        };
        co_await kosuyuBaslat(ayar, std::move(baslat));
        co_return;
    }
    // Not awaited: free practice loads on its own while this method returns.
    auto task = oturumBaslat();
    Q_UNUSED(task);
}

// Goals ------------------------------------------------------------------------------------------

QStringList CogulScreenController::_lpDuzenler() const
{
    QStringList liste;
    if (kosu()->aktif() && m_duzenler) {
        // Walking the fixed class list gives its order and drops unknown names: a record with
        // "unregelmäßig", "regelmäßig" still yields the regular class first. If nothing known is
        // left, both classes count.
        for (const QString &duzen : cogul_duzen::hepsi()) {
            if (m_duzenler->contains(duzen))
                liste.append(duzen);
        }
    }
    return liste.isEmpty() ? cogul_duzen::hepsi() : liste;
}

QList<MgSinifDurumu> CogulScreenController::siniflar() const
{
    if (!m_provider)
        return {};
    const AppLocalizations *t = katalog();
    return sinifDurumlari(m_provider->sinifSayaci(), m_provider->ddIzinliKelimeler(), _lpDuzenler(),
                          [t](const QString &duzen) {
                              if (duzen == cogul_duzen::regelmaessig)
                                  return t ? t->mgDuzenli() : u"Düzenli"_s;
                              // Only two classes can arrive from _lpDuzenler, so whatever is not
                              // regular is irregular.
                              return t ? t->mgDuzensiz() : u"Düzensiz"_s;
                          });
}

int CogulScreenController::serbestSayilan() const
{
    return m_provider ? m_provider->ddSayilanKelime() : 0;
}

int CogulScreenController::serbestHedef() const
{
    // The target is the number of allowed nouns, so free practice is complete when serbestSayilan
    // reaches it.
    return m_provider ? int(m_provider->ddIzinliKelimeler().size()) : 0;
}

bool CogulScreenController::ogeVar() const
{
    return m_provider && !m_provider->ddIzinliKelimeler().isEmpty();
}

void CogulScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const CogulKelime &k = m_provider->soru()->kelime;
    // The question number makes the key unique per question: Hund as question 3 gives "hund#3",
    // asked again as question 7 "hund#7".
    soruyuOkut(k.anahtar() + u'#' + QString::number(m_provider->soruNumarasi()), k.gosterim());
}

// Answers ----------------------------------------------------------------------------------------

void CogulScreenController::_cevapla(const QString &text)
{
    auto task = cevapla(text);
    Q_UNUSED(task);
}

QCoro::Task<void> CogulScreenController::cevapla(QString text)
{
    MgCevapAkisi adimlar;
    sinifKriteriniKoy(adimlar);
    // The first callback grades the answer, the second names the expected plural, the third fills
    // in the result. The third reads sonCevap and sonBenzerlik, which cevapVer sets, so it depends
    // on the answer having been submitted.
    return soruCevabi(
        m_provider.data(), [p = m_provider.data(), text] { p->cevapVer(text); },
        [](const CogulSoru &soru) { return soru.kelime.plural; },
        [](CogulProvider &p, const CogulSoru &soru, MgSonucGirdisi &g) {
            const CogulKelime &kelime = soru.kelime;
            const MiniGramerCekimStat hucre = p.kelimeStat(kelime.anahtar());
            const AppLocalizations *t = katalog();
            g.soruMetni = kelime.gosterim();
            // The stored plural has no article; the nominative plural takes "die" for every
            // gender, so "der Hund" is answered with "die Hunde".
            g.dogruForm = u"die "_s + kelime.plural;
            g.verilenForm = p.sonCevap();
            g.hucreYuzde = hucre.dogrulukYuzde();
            g.hucreSoru = hucre.soruToplam;
            g.benzerlik = p.sonBenzerlik();
            if (kelime.duzensizMi())
                g.ipucu = t ? t->mg3DuzensizIpucu() : u"Düzensiz çoğul — özel halini ezberle"_s;
            g.hucreBasligi = t ? t->mgKelime() : u"Kelime"_s;
        },
        std::move(adimlar));
}

void CogulScreenController::_yenidenDene()
{
    // Restarts only the provider's session, with the stored words, classes, level and limit; the
    // goal set for the run is not touched.
    auto task = oturumBaslat();
    Q_UNUSED(task);
}


// Statistics -------------------------------------------------------------------------------------

QuizStatsData CogulScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    // The ring counts every mastered noun of a class, beyond the goal too.
    if (m_provider)
        sinifIstatistigiYaz(d, *m_provider, m_provider->sinifSayaci(), m_provider->ddIzinliKelimeler(), false);
    return d;
}
