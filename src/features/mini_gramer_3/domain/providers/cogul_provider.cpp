/*
 * Runs the plural drill from pool to graded answer. oturumuBaslat resets the state, awaits the
 * pool, narrows it to m_izinli, loads the cells and has _soruUret ask the first question; cevapVer
 * then grades the typed text and records it in the session core. Question picking and class
 * figures read the cells through the same two queries, so both work from the same numbers. After
 * each wait the start number is compared again, so an overtaken start leaves the newer session
 * alone.
 */
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"

#include "core/utils/jaro_winkler.h"
#include "platform/backend/backend_client.h"

#include <QSet>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/** A noun has one cell; the session core keeps it under the noun's key and this empty cell name. */
const QString kHucre;

} // namespace

CogulProvider::CogulProvider(BackendClient *client, QObject *parent)
    : MgSaglayici(client, parent)
    , m_havuzRepo(client)
    , m_istatistikRepo(client)
    , m_siniflar([](const CogulKelime &k) { return k.duzen; },
                 [this](const CogulKelime &k) { return kelimeSayilirMi(k.anahtar()); },
                 [this](const CogulKelime &k) { return kelimeStat(k.anahtar()); })
{
}

// Normaliser and similarity ----------------------------------------------------------------------

QString CogulProvider::_normalize(const QString &text)
{
    static const QStringList artikeller{u"der"_s, u"die"_s,   u"das"_s,   u"den"_s,   u"dem"_s,   u"des"_s,
                                        u"ein"_s, u"eine"_s,  u"einen"_s, u"einem"_s, u"einer"_s, u"eines"_s};
    QString s = text.trimmed().toLower();
    for (const QString &artikel : artikeller) {
        // The space is part of the match, so "ein" does not cut into "eine" and a noun that merely
        // begins like an article stays whole.
        if (s.startsWith(artikel + u' ')) {
            s.remove(0, artikel.size() + 1);
            // Stops after one article; a second one is kept as part of the answer.
            break;
        }
    }
    // Lets a learner without umlaut keys answer: "die Haeuser" has become "haeuser" here and ends
    // as "häuser". The folding also hits letters that are no umlaut ("mauer" gives "maür"), which
    // is why both sides of a comparison must pass through this method.
    s.replace(u"ae"_s, u"ä"_s);
    s.replace(u"oe"_s, u"ö"_s);
    s.replace(u"ue"_s, u"ü"_s);
    s.replace(u"ss"_s, u"ß"_s);
    return s.trimmed();
}

int CogulProvider::_benzerlikYuzde(const QString &a, const QString &b)
{
    const double yuzde = std::round(jaroWinklerSimilarity(a, b) * 100.0);
    return std::clamp(int(yuzde), 0, 100);
}

// Cells and figures ------------------------------------------------------------------------------

MiniGramerCekimStat CogulProvider::kelimeStat(const QString &anahtar) const
{
    return m_cekirdek->statCek(anahtar, kHucre);
}

bool CogulProvider::kelimeSayilirMi(const QString &anahtar) const
{
    const auto it = m_cekirdek->statlar().constFind(anahtar);
    // A noun without a cell is not mastered; the cell is looked up under both the noun's key and
    // the empty cell name.
    if (it == m_cekirdek->statlar().constEnd() || !it->contains(kHucre))
        return false;
    const MiniGramerCekimStat s = it->value(kHucre);
    // Both limits are inclusive: two right answers at 80 % pass, two at 79 % do not, and one at
    // 100 % does not either. A missing percentage counts as 0.
    return s.soruDogru >= 2 && s.dogrulukYuzde().value_or(0) >= 80;
}

// Session ----------------------------------------------------------------------------------------

QCoro::Task<void> CogulProvider::oturumuBaslat(std::optional<QStringList> kelimeler,
                                               std::optional<QStringList> duzenler, QString duzey, int limit)
{
    // 1. A new session.
    havuzDiliniBagla([this, kelimeler, duzenler, duzey, limit] { return oturumuBaslat(kelimeler, duzenler, duzey, limit); });
    m_soru.reset();
    _cevabiUnut();
    m_sonAnahtar.reset();
    m_soruNumarasi = 0;
    // The picker is created with the first question, so it is still null on the first start.
    if (m_secici)
        m_secici->sifirla();
    // Keeps this start's number; if m_baslatma differs after a wait, another start has taken over
    // and this one must stop.
    const quint64 baslatma = oturumuAc();
    Q_EMIT changed();

    // 2. The pool.
    QPointer<CogulProvider> guard(this);
    const QString icerikDili = dil();
    QList<CogulKelime> havuz = co_await havuzAl(icerikDili, duzey, limit);
    // The provider may be destroyed during the wait, so guard is tested before the member
    // m_baslatma is read.
    if (!guard || baslatma != m_baslatma)
        co_return;
    m_havuz = std::move(havuz);

    // 3. and 4. The goal classes and the allowed words. A word list is matched whatever its case
    // (a teacher may write "Hund"); a list that matches nothing leaves the whole pool.
    m_hedefDuzenler = duzenler && !duzenler->isEmpty() ? duzenler : std::nullopt;
    m_izinli = m_havuz;
    if (kelimeler && !kelimeler->isEmpty()) {
        QSet<QString> istenen;
        for (const QString &k : *kelimeler)
            istenen.insert(k.trimmed().toLower());
        QList<CogulKelime> secilen;
        for (const CogulKelime &k : std::as_const(m_havuz)) {
            if (istenen.contains(k.anahtar()))
                secilen.append(k);
        }
        // m_izinli already holds the whole pool and is replaced only when at least one word
        // matched.
        if (!secilen.isEmpty())
            m_izinli = secilen;
    }
    // 5. The class narrowing (_duzeneKis).
    if (m_hedefDuzenler) {
        QList<CogulKelime> secilen;
        for (const CogulKelime &k : std::as_const(m_izinli)) {
            if (m_hedefDuzenler->contains(k.duzen))
                secilen.append(k);
        }
        // The classes narrow what the word list left. With the single word "Hund", a regular noun,
        // and only the irregular class wanted, nothing remains, so m_izinli stays at Hund.
        if (!secilen.isEmpty())
            m_izinli = secilen;
    }

    // 6. The cells of every pool noun.
    if (const std::optional<QString> kullanici = userId()) {
        // Cells are loaded for m_havuz, not just m_izinli, and only when there is a user. Rows
        // that share a lower-case noun share a cell, so each key is requested once.
        QStringList anahtarlar;
        for (const CogulKelime &k : std::as_const(m_havuz)) {
            if (!anahtarlar.contains(k.anahtar()))
                anahtarlar.append(k.anahtar());
        }
        co_await m_cekirdek->yukle(&m_istatistikRepo, *kullanici, anahtarlar);
        if (!guard || baslatma != m_baslatma)
            co_return;
    }

    // 7. The first question.
    m_yukleniyor = false;
    // Comes after the cells are loaded because the choice depends on them, and before the signal
    // so that views see the question and the end of loading together.
    _soruUret();
    Q_EMIT changed();
}

QCoro::Task<QList<CogulKelime>> CogulProvider::havuzAl(QString dil, QString duzey, int limit)
{
    // An injected pool function takes the repository's place entirely; the backend is not asked as
    // well.
    if (m_havuzFn) {
        QList<CogulKelime> verilen = co_await m_havuzFn(dil, duzey, limit);
        co_return verilen;
    }
    QList<CogulKelime> okunan = co_await m_havuzRepo.havuzuGetir(dil, duzey, limit);
    co_return okunan;
}

void CogulProvider::_soruUret()
{
    QList<CogulKelime> adaylar = m_izinli;
    // The draw lies in 0 up to but not including 1: 0.12 restricts the candidates to unmastered
    // irregular nouns, 0.5 keeps all allowed nouns, irregular ones included. If no such noun is
    // left, the restriction is dropped.
    if (random().generateDouble() < 0.3) {
        QList<CogulKelime> odak;
        for (const CogulKelime &k : std::as_const(m_izinli)) {
            if (k.duzensizMi() && !kelimeSayilirMi(k.anahtar()))
                odak.append(k);
        }
        if (!odak.isEmpty())
            adaylar = odak;
    }
    // Built once and afterwards only reset. Its callback looks the cell up at the time of the
    // call, so it does not work on a copy taken here.
    if (!m_secici) {
        m_secici = std::make_unique<MgHavuzSecici<CogulKelime>>(
            [](const CogulKelime &k) { return k.anahtar(); }, [](const CogulKelime &k) { return k.id; },
            [this](const CogulKelime &k) { return kelimeStat(k.anahtar()); });
    }
    const std::optional<CogulKelime> secilen = m_secici->sec(adaylar, mgRastgele(random()), m_sonAnahtar);
    // Without a candidate there is no question, and the question number does not advance.
    if (!secilen) {
        m_soru.reset();
        return;
    }
    m_sonNeden = m_secici->sonNeden();
    ++m_soruNumarasi;
    m_soru = CogulSoru{*secilen};
}

void CogulProvider::cevapVer(const QString &text)
{
    // A second submission for the same question ends here; otherwise one question would be
    // recorded twice in the noun's cell.
    if (!m_oturumAktif || m_cevaplandi || !m_soru)
        return;
    const CogulKelime kelime = m_soru->kelime;
    const QString yazilan = _normalize(text);
    const QString beklenen = _normalize(kelime.plural);
    const bool dogru = yazilan == beklenen;
    // The answer is kept as typed apart from outer spaces, so the learner sees their own spelling
    // and not the folded form used for grading.
    m_sonCevap = text.trimmed();
    const MgCevap cevap{kelime.anahtar(), kHucre,         dogru, kelime.gosterim() + u" (Plural?)"_s,
                        m_sonCevap,       kelime.plural};
    m_sonBonus = m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId());
    m_cevaplandi = true;
    m_sonDogru = dogru;
    m_sonBenzerlik = _benzerlikYuzde(yazilan, beklenen);
    // Handed to the picker with the next choice, as the noun asked last.
    m_sonAnahtar = kelime.anahtar();
    Q_EMIT changed();
}

// m_sonDogru keeps its old value here, so it means something only while m_cevaplandi is true.
void CogulProvider::_cevabiUnut()
{
    m_cevaplandi = false;
    m_sonBonus = 0;
    m_sonCevap.clear();
    m_sonBenzerlik = 0;
}

// Drops the question but keeps the pool and the allowed nouns, so the class figures can still be
// computed after the session; _havuzuBirak is what clears those.
void CogulProvider::_oturumBitti()
{
    m_soru.reset();
    if (m_secici)
        m_secici->sifirla();
}

void CogulProvider::_havuzuBirak()
{
    m_havuz.clear();
    m_izinli.clear();
    m_hedefDuzenler.reset();
}
