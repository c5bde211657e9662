/*
 * Connects the conjugation drill to its screen: it reads the route argument, starts the session,
 * decides which page and title are shown, and passes answers on with the texts for the result. A
 * learning-path or homework record starts a run through kosuyuBaslat, while a quick argument or
 * none only sets the tense and waits for _ayrimSecildi. The methods tell the two apart by
 * kosu()->aktif() and m_secilenAyrim; m_args keeps the record for a retry. The drill is app-wide
 * and may still hold an earlier visit's session, so the screen keeps its own tense and choice.
 */
#include "features/mini_gramer_4/presentation/screens/fiil_cekim_screen.h"

#include "core/services/popup_host.h"
#include "shared/domain/mini_gramer_hizli_args.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"
#include "l10n/app_localizations.h"
#include "shared/domain/mg_fiil_cekirdek.h"
#include "shared/providers/app_shell.h"
#include "shared/presentation/yuzde_metni.h"

#include <algorithm>

using namespace Qt::StringLiterals;

FiilCekimScreenController::FiilCekimScreenController(FiilCekimProvider *provider, PopupHost *host,
                                                     MgAyarlar *ayarlar, QObject *parent)
    : MgSinifHedefliEkran(host, ayarlar, provider == nullptr, u"[MiniGramer4] "_s, parent)
    , m_provider(provider)
{
    // m_provider stays null when none is given and there is no application shell; methods such as
    // siniflar and ogeVar then answer with empty values.
    if (!m_provider && AppShell::instance())
        m_provider = AppShell::instance()->holder<FiilCekimProvider>();
    saglayiciBagla(m_provider.data(), mgStandartSaglayici(m_provider.data(), &FiilCekimProvider::soruSayisi));
}

QString FiilCekimScreenController::sayfa() const
{
    if (!m_argOkundu)
        return u"yukleniyor"_s;
    // Free practice waits for the chooser; a session of an earlier visit does not count.
    if (!kosu()->aktif() && !lpYukleniyor() && !m_secilenAyrim)
        return u"secim"_s;
    return ortakSayfa().value_or(u"soru"_s);
}

QString FiilCekimScreenController::baslik() const
{
    const AppLocalizations *t = katalog();
    // While the chooser is open the drill may still hold the last visit's tense: with prasent
    // there and prateritum chosen here, the title has to say Präteritum. After the choice the
    // session's own tense counts.
    const bool secimde = !kosu()->aktif() && !m_secilenAyrim;
    const QString zaman = secimde || !m_provider ? m_zaman : m_provider->zaman();
    if (zaman == u"prateritum"_s)
        return t ? t->cardMg4Pt() : u"Mini Gramer: Verb Präteritum"_s;
    return t ? t->cardMg4Pr() : u"Mini Gramer: Verb Präsens"_s;
}

// Route argument and starts ----------------------------------------------------------------------

QCoro::Task<void> FiilCekimScreenController::_lernpfadArgsIsle(QVariant arguments)
{
    // Set before the first return or wait, because sayfa answers "yukleniyor" as long as this is
    // false.
    m_argOkundu = true;
    if (const std::optional<MiniGramerHizliArgs> hizli = MiniGramerHizliArgs::from(arguments)) {
        m_zaman = hizli->zaman.value_or(u"prasent"_s);
        m_secilenAyrim.reset();
        Q_EMIT changed();
        co_return;
    }
    if (const std::optional<LernpfadMiniGramer4Args> args = LernpfadMiniGramer4Args::from(arguments)) {
        m_args = args;
        m_zaman = args->zaman;
        setSinifHedefi(args->hedefEleman, args->gecisYuzde);
        MgKosuAyari ayar;
        ayar.adimId = args->adimId;
        ayar.odevId = args->odevId;
        ayar.mod = args->mod;
        // A "toplam" goal without an answer target asks 20 answers.
        ayar.hedefSoru = args->odevHedefSoru.value_or(20);
        QPointer<FiilCekimProvider> p = m_provider;
        // The start function gets its own copy of the record and a guarded pointer instead of
        // this, so it does not rely on the screen's members, and it does nothing if the drill is
        // gone.
        const LernpfadMiniGramer4Args kayit = *args;
        std::function<QCoro::Task<void>()> baslat = [p, kayit]() -> QCoro::Task<void> {
            const QString duzey = kayit.duzey.isEmpty() ? QStringLiteral("A1") : kayit.duzey;
            if (p)
                co_await p->oturumuBaslat(kayit.ayrim, kayit.zaman, duzey, kayit.havuzLimit);
        };
        co_await kosuyuBaslat(ayar, std::move(baslat));
        co_return;
    }
    m_zaman = u"prasent"_s;
    Q_EMIT changed();
}

void FiilCekimScreenController::_ayrimSecildi(const QString &ayrim)
{
    if (!m_provider)
        return;
    // The choice is set and announced before the start, so sayfa can leave the chooser at once,
    // even while the session is still loading.
    m_secilenAyrim = ayrim;
    Q_EMIT changed();
    const QString duzey = u"A1"_s;
    // Dropping the task does not stop the start: a QCoro coroutine runs from the call and goes on
    // without its task object.
    auto task = m_provider->oturumuBaslat(ayrim, m_zaman, duzey, 1000);
    Q_UNUSED(task);
}

void FiilCekimScreenController::_yenidenDene()
{
    if (!m_provider)
        return;
    // A run repeats the values of its record; free practice has only the choice and the screen's
    // tense, with level A1 and at most 1000 verbs as in _ayrimSecildi.
    const QString ayrim = m_args ? m_args->ayrim : m_secilenAyrim.value_or(fiil_ayrim::karisik);
    const QString zaman = m_args ? m_args->zaman : m_zaman;
    const QString duzey = m_args && !m_args->duzey.isEmpty() ? m_args->duzey : u"A1"_s;
    const int limit = m_args ? m_args->havuzLimit : 1000;
    auto task = m_provider->oturumuBaslat(ayrim, zaman, duzey, limit);
    Q_UNUSED(task);
}


// Goals ------------------------------------------------------------------------------------------

QStringList FiilCekimScreenController::_lpIzinliAyrimlar() const
{
    // A mixed run carries "karisik", which is not in siniflar(), and so gets both classes.
    if (kosu()->aktif() && m_args && fiil_ayrim::siniflar().contains(m_args->ayrim))
        return {m_args->ayrim};
    return fiil_ayrim::siniflar();
}

QList<MgSinifDurumu> FiilCekimScreenController::siniflar() const
{
    if (!m_provider)
        return {};
    const AppLocalizations *t = katalog();
    return sinifDurumlari(m_provider->sinifSayaci(), m_provider->ddIzinliFiiller(), _lpIzinliAyrimlar(),
                          [t](const QString &sinif) {
                              if (sinif == fiil_ayrim::trennbar)
                                  return t ? t->mgTrennbar() : u"Ayrılabilir"_s;
                              return t ? t->mgUntrennbar() : u"Ayrılamaz"_s;
                          });
}

int FiilCekimScreenController::serbestSayilan() const
{
    return m_provider ? m_provider->ddSayilanFiil() : 0;
}

bool FiilCekimScreenController::ogeVar() const
{
    return m_provider && !m_provider->ddIzinliFiiller().isEmpty();
}

QString FiilCekimScreenController::hedefEtiketi() const
{
    const AppLocalizations *t = katalog();
    if (!kosu()->aktif()) {
        if (m_provider && m_provider->aktifFiil()) {
            // Before the verb has an accuracy there is no number to show, and the label falls
            // through to the chosen class.
            if (const std::optional<int> yuzde = m_provider->fiilDogrulukYuzde(m_provider->aktifFiil()->anahtar()))
                return m_provider->aktifFiil()->kelime + u" · "_s + yuzde::metin(*yuzde, t);
        }
        const QString ayrim = m_secilenAyrim.value_or(QString());
        if (ayrim == fiil_ayrim::untrennbar)
            return t ? t->mgAyrimLegendUntrennbar() : u"Ayrılamayan fiiller"_s;
        if (ayrim == fiil_ayrim::trennbar)
            return t ? t->mgAyrimLegendTrennbar() : u"Ayrılabilir fiiller"_s;
        if (ayrim == fiil_ayrim::karisik)
            return t ? t->mgAyrimKarisik() : u"Karışık"_s;
        return QString();
    }
    return MgSinifHedefliEkran::hedefEtiketi();
}

void FiilCekimScreenController::soruyuOku()
{
    if (!m_provider || !m_provider->soru())
        return;
    const FiilCekimSoru &soru = *m_provider->soru();
    // The key joins verb, person index and question count, as in "gehen:2#5", so the same verb and
    // person asked later under another count give a different key.
    soruyuOkut(soru.fiil.anahtar() + u':' + QString::number(soru.kisiIndex) + u'#'
                   + QString::number(m_provider->soruSayisi()),
               soru.fiil.kelime);
}

// Answers ----------------------------------------------------------------------------------------

void FiilCekimScreenController::_cevapla(int index)
{
    auto task = cevapla(index);
    Q_UNUSED(task);
}

QCoro::Task<void> FiilCekimScreenController::cevapla(int index)
{
    MgCevapAkisi adimlar;
    sinifKriteriniKoy(adimlar);
    return soruCevabi(
        m_provider.data(), [p = m_provider.data(), index] { p->cevapVer(index); },
        [](const FiilCekimSoru &soru) { return soru.secenekler.at(soru.dogruIndex); },
        [index](FiilCekimProvider &p, const FiilCekimSoru &soru, MgSonucGirdisi &g) {
            const MiniGramerCekimStat hucre = p.cekimStat(soru.fiil.anahtar(), soru.kisiIndex);
            const AppLocalizations *t = katalog();
            g.soruMetni = kisiEtiketleri().at(soru.kisiIndex);
            g.dogruForm = soru.secenekler.at(soru.dogruIndex);
            // value() gives an empty text for an index outside the list, where at() requires a
            // valid one; dogruIndex comes from the question itself.
            g.verilenForm = soru.secenekler.value(index);
            g.hucreYuzde = hucre.dogrulukYuzde();
            g.hucreSoru = hucre.soruToplam;
            g.butonMetni = t ? t->lpContinue() : u"Devam"_s;
        },
        std::move(adimlar));
}

// Statistics -------------------------------------------------------------------------------------

QuizStatsData FiilCekimScreenController::istatistikVerisi() const
{
    QuizStatsData d;
    d.title = baslik();
    // The ring counts a class's learned verbs up to the goal only.
    if (m_provider)
        sinifIstatistigiYaz(d, *m_provider, m_provider->sinifSayaci(), m_provider->ddIzinliFiiller(), true);
    return d;
}
