/*
 * Runs the drill's session: it loads nouns and statistics, draws questions and records answers. A
 * start resets the choices and loads the data; the wizard's choice then sets the words, and
 * _soruUret builds a question from the chosen cells, the noun pool and the learner's past results.
 * Answers go through _cevabiIsle into the session core, whose counts steer later draws. Loads are
 * asynchronous and numbered by m_baslatma, so a result that arrives after a newer load has begun
 * is dropped.
 */
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/mg_dort_kova.h"

#include <QVariantMap>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace artikel_cekim;
using namespace mini_gramer_sifatlar;

// Speaks the stem instead of dogruForm, so the audio does not give a declined answer away.
QString ArtikelSoru::ttsMetni() const
{
    return (kok(kelime) + u". "_s + isimFormu).trimmed();
}

QString ArtikelSoru::cumle() const
{
    QString s = parca;
    // The length 3 is that of the blank written by artikelParcaKur. A prompt without a blank is
    // returned unchanged.
    const qsizetype i = s.indexOf(u"___"_s);
    if (i >= 0)
        s.replace(i, 3, dogruForm);
    return s;
}

namespace mini_gramer_10 {

namespace {

const QString kArtikelModulu = u"artikel"_s;

} // namespace

ArtikelProvider::ArtikelProvider(BackendClient *client, QObject *parent)
    // A new word choice ends the session and keeps the history; a start still loading goes on.
    : MgCekimSaglayici(client, parent, {.yuklemeyiBirakir = false, .gecmisKalir = true}, &_normalize)
    , m_havuzRepo(client)
    , m_istatistikRepo(client, kArtikelModulu)
    , m_seciliKelimeler(tumKelimeler())
{
    // Three matches the parts of ArtikelHucre::anahtar: word, case and gender.
    m_istatistikRepo.setAnahtarParcaSayisi(3);
    m_istatistikRepo.setEtiket(u"[MiniGramer10] "_s);
}

QString ArtikelProvider::aktifKelimeAdi() const
{
    return m_aktifKelime ? kok(*m_aktifKelime) : QString();
}

QVariantList ArtikelProvider::kelimeKartlari() const
{
    // Every word, also after a new selection: a new choice is not narrowed to the last one.
    QVariantList out;
    for (ArtikelKelime kelime : tumKelimeler())
        out.append(QVariantMap{{u"ad"_s, kok(kelime)},
                               {u"kok"_s, kok(kelime)},
                               {u"anlam"_s, anlam(kelime)},
                               {u"anlamAnahtari"_s, anlamAnahtari(kelime)},
                               {u"grup"_s, grup(kelime)},
                               {u"hucreSayisi"_s, kelimeHucreSayisi(kelime)}});
    return out;
}

// Cells ------------------------------------------------------------------------------------------

MiniGramerCekimStat ArtikelProvider::hucreStat(const QString &anahtar) const
{
    // "mein:dat:f" is looked up as item "mein" and cell "dat:f", the same split _cevabiIsle uses
    // when it records an answer.
    return m_cekirdek->statCek(anahtar.section(u':', 0, 0), anahtar.section(u':', 1));
}

std::optional<int> ArtikelProvider::kelimeDogrulukYuzde(ArtikelKelime kelime) const
{
    return m_cekirdek->itemToplami(kok(kelime)).dogrulukYuzde();
}

QList<ArtikelHucre> ArtikelProvider::seciliHucreler() const
{
    QList<ArtikelHucre> out;
    // No case set means all cases. With just the dative chosen, mein gives four cells and ein
    // three, since ein has no plural.
    for (const ArtikelHucre &h : kArtikelHucreler())
        if (m_seciliKelimeler.contains(h.kelime) && (!m_seciliHaller || m_seciliHaller->count(h.hal) > 0))
            out.append(h);
    return out;
}

// Session ----------------------------------------------------------------------------------------

QCoro::Task<void> ArtikelProvider::oturumuBaslat()
{
    m_seciliKelimeler = tumKelimeler();
    m_aktifKelime.reset();
    m_seciliHaller.reset();
    m_soru.reset();
    m_soruNo = 0;
    m_cevap.temizle();
    // Keeps this start's number; after each wait it is compared with m_baslatma to see whether a
    // newer load has taken over.
    const quint64 baslatma = oturumuAc();
    // The words and cases the learner chose stay when the nouns are read again in another language.
    havuzDiliniBagla([this] { return isimleriDilIcinOku(); });
    // Sent before the first wait, so listeners see the cleared session while the nouns are still
    // loading.
    Q_EMIT changed();

    QPointer<ArtikelProvider> guard(this);
    QList<NounHavuzKaydi> isimler = co_await isimleriGetir(dil());
    // The provider may be gone or a newer load under way by now. guard has to be tested first,
    // since reading m_baslatma of a destroyed object is undefined.
    if (!guard || baslatma != m_baslatma)
        co_return;
    m_isimHavuzu = std::move(isimler);

    // Without a user the cells are not loaded, and the session opens with the nouns alone.
    if (const std::optional<QString> kullanici = userId()) {
        QStringList kelimeler;
        for (ArtikelKelime kelime : tumKelimeler())
            kelimeler.append(kok(kelime));
        co_await m_cekirdek->yukle(&m_istatistikRepo, *kullanici, kelimeler);
        if (!guard || baslatma != m_baslatma)
            co_return;
    }

    m_yukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<QList<NounHavuzKaydi>> ArtikelProvider::isimleriGetir(QString icerikDili)
{
    // A source set through setHavuzFn replaces the repository completely; there is no fallback to
    // it when the list comes back empty.
    if (m_havuzFn) {
        QList<NounHavuzKaydi> verilen = co_await m_havuzFn(icerikDili);
        co_return verilen;
    }
    QList<NounHavuzKaydi> okunan = co_await m_havuzRepo.isimleriGetir(icerikDili);
    co_return okunan;
}

QCoro::Task<void> ArtikelProvider::isimleriDilIcinOku()
{
    QPointer<ArtikelProvider> guard(this);
    // Raising the number makes an older load that is still waiting give up when it resumes, so
    // nouns in the previous language cannot overwrite these.
    const quint64 baslatma = ++m_baslatma;
    m_yukleniyor = true;
    Q_EMIT changed();
    QList<NounHavuzKaydi> isimler = co_await isimleriGetir(dil());
    if (!guard || baslatma != m_baslatma)
        co_return;
    m_isimHavuzu = std::move(isimler);
    m_yukleniyor = false;
    // The current question holds a copy of a noun from the old pool, so a new one is drawn. With
    // no word current, _soruUret does nothing.
    _soruUret();
    _soruDegisti();
    Q_EMIT changed();
}

void ArtikelProvider::kelimeKumesiSec(const QStringList &adlar)
{
    QList<ArtikelKelime> kelimeler;
    // Looping over the fixed list puts the names in member order and drops duplicates and unknown
    // ones: sein, mein, mein becomes mein, sein. If nothing remains, the earlier choice stands.
    for (ArtikelKelime kelime : tumKelimeler())
        if (adlar.contains(kok(kelime)))
            kelimeler.append(kelime);
    if (kelimeler.isEmpty())
        return;
    // Must be set before kelimeSec, which refuses a word outside the selection.
    m_seciliKelimeler = kelimeler;
    m_oturumAktif = true;
    if (m_aktifKelime && !m_seciliKelimeler.contains(*m_aktifKelime))
        m_aktifKelime.reset();
    kelimeSec(kok(kelimeler.first()));
}

void ArtikelProvider::kelimeSec(const QString &ad)
{
    const std::optional<ArtikelKelime> kelime = kelimeCoz(ad);
    // Choosing the word that is already current is ignored, so its question and any answer to it
    // stay.
    if (!kelime || !m_seciliKelimeler.contains(*kelime) || m_aktifKelime == kelime)
        return;
    m_aktifKelime = kelime;
    m_cevap.temizle();
    _soruUret();
    Q_EMIT changed();
}

// The question on show stays even if its case is no longer chosen; the new set counts from the
// next draw. No set means all cases, while an empty set would leave nothing to ask and is refused.
void ArtikelProvider::halKumesiGuncelle(std::optional<std::set<MiniGramerSifatHal>> haller)
{
    if (haller && haller->empty())
        return;
    m_seciliHaller = std::move(haller);
    Q_EMIT changed();
}

void ArtikelProvider::_soruUret()
{
    if (!m_aktifKelime)
        return;
    // 1.–2. The candidates: the cells of every chosen word in the chosen cases that some pool noun
    // fits (a cell without a noun would give an empty card), the cell answered last avoided while
    // another one is left.
    QList<ArtikelHucre> dolu;
    for (const ArtikelHucre &h : seciliHucreler())
        if (!artikelHucreIsimleri(h, m_isimHavuzu).isEmpty())
            dolu.append(h);
    const std::optional<QString> son = sonAnahtar();
    QList<ArtikelHucre> adaylar;
    for (const ArtikelHucre &h : dolu)
        if (!son || h.anahtar() != *son)
            adaylar.append(h);
    // When the last answered cell is the sole one with a noun, it is asked again rather than
    // leaving the session without a question.
    if (adaylar.isEmpty())
        adaylar = dolu;

    // 3.–4. The bucket and the cell.
    const auto secim =
        mgDortKovaSec(adaylar, [this](const ArtikelHucre &h) { return hucreStat(h.anahtar()); }, random());
    // Without a cell to draw, the previous question, its number and the current word stay as they
    // are.
    if (!secim)
        return;
    m_sonNeden = secim->second;
    const ArtikelHucre hucre = secim->first;

    // 5.–6. A noun of the cell and the texts.
    const QList<NounHavuzKaydi> uygun = artikelHucreIsimleri(hucre, m_isimHavuzu);
    // uygun cannot be empty: the cell passed the same filter on the same pool above. bounded(n)
    // gives 0 to n - 1, so the index is in range.
    const NounHavuzKaydi isim = uygun.at(int(random().bounded(quint32(uygun.size()))));
    ArtikelSoru soru;
    soru.hucre = hucre;
    soru.kelime = hucre.kelime;
    soru.isim = isim;
    soru.isimFormu = artikel_cekim::isimFormu(hucre, isim);
    soru.parca = artikelParcaKur(soru.isimFormu);
    soru.dogruForm = artikelFormu(hucre.kelime, hucre.hal, hucre.cins);

    // 7. The right form and three other forms of the same word, in a random order.
    const std::optional<MgSecenekler> secenekler = mgCekimSecenekleri(soru.dogruForm, tumFormlar(hucre.kelime), random());
    // The question is published below this point, so giving up here leaves m_soru and m_soruNo
    // untouched.
    if (!secenekler)
        return;

    // 8.
    ++m_soruNo;
    soru.secenekler = secenekler->secenekler;
    soru.dogruIndex = secenekler->dogruIndex;
    // The draw covers all chosen words, so the current word follows the question: after
    // kelimeSec("mein") a cell of dein may be drawn, and dein becomes current.
    m_aktifKelime = hucre.kelime;
    m_soru = soru;
}

// Answers ----------------------------------------------------------------------------------------

int ArtikelProvider::_cevabiIsle(bool dogru, const QString &verilen)
{
    // Needs a current question, since m_soru is read without a check. The item and cell must be
    // split as in hucreStat, or the recorded result would not be found by the next draw.
    MgCevap cevap;
    cevap.item = kok(m_soru->hucre.kelime);
    cevap.cell = m_soru->hucre.anahtar().section(u':', 1);
    cevap.dogru = dogru;
    cevap.soru = m_soru->parca + u" · "_s + kok(m_soru->kelime);
    cevap.verilen = verilen;
    cevap.beklenen = m_soru->dogruForm;
    const int bonus = m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId());
    // Remembers the cell just answered, which _soruUret then avoids.
    m_cekirdek->sonAnahtarEkle(m_soru->hucre.anahtar(), 1);
    return bonus;
}

// Without a current word the screen counts no word as chosen. The chosen words and cases are kept;
// _secimleriSifirla is what resets those.
void ArtikelProvider::_oturumBitti()
{
    m_aktifKelime.reset();
    m_soru.reset();
}

void ArtikelProvider::_secimleriSifirla()
{
    m_seciliKelimeler = tumKelimeler();
    m_aktifKelime.reset();
    m_seciliHaller.reset();
}

} // namespace mini_gramer_10
