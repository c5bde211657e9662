/*
 * Runs the adjective-declension drill: it keeps the allowed types and cases, loads the words and
 * the stored cells, and builds questions from them. oturumuBaslat sets the choice and loads, but
 * no question exists until tipSec or tipKumesiSec makes a type current. _soruUret then goes from a
 * cell to a noun, to an adjective, to the four forms, and replaces the question only when all of
 * these are found. Answers are stored under type, case and gender, and the same cells feed the
 * next draw, the accuracies and the goal. Every loading step compares its start number after
 * waiting, so only the newest one takes effect.
 */
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/mg_dort_kova.h"

#include <QVariantMap>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace mini_gramer_sifatlar;

namespace {

const QString kSifatModulu = u"sifat"_s;
const QStringList kSecenekUclari{u"e"_s, u"en"_s, u"er"_s, u"es"_s, u"em"_s};

// The part of a cell's key after the type; it must keep the form that hucreStat cuts off the full
// key, or answers would be stored where they are not looked up.
QString hucreParcasi(const MiniGramerSifatHucre &hucre)
{
    return halKodu(hucre.hal) + u':' + cinsAdi(hucre.cins);
}

} // namespace

QString MiniGramerSifatSoru::ttsMetni() const
{
    return (artikel ? *artikel + u' ' : QString()) + sifat.kelime + u' ' + isimFormu;
}

QString MiniGramerSifatSoru::cumle() const
{
    QString s = kalip;
    const qsizetype i = s.indexOf(u"___"_s);
    // Only the first gap is filled, and a pattern without one is returned as it is.
    if (i >= 0)
        s.replace(i, 3, dogruForm);
    return s;
}

MiniGramerSifatProvider::MiniGramerSifatProvider(BackendClient *client, QObject *parent)
    // A new type choice ends the session and keeps the history; a start still loading goes on.
    : MgCekimSaglayici(client, parent, {.yuklemeyiBirakir = false, .gecmisKalir = true}, &_normalize)
    , m_havuzRepo(client)
    , m_istatistikRepo(client, kSifatModulu)
    , m_izinliTipler(tumTipler())
{
    // The keys here have three parts, type, case and gender, joined by colons.
    m_istatistikRepo.setAnahtarParcaSayisi(3);
    m_istatistikRepo.setEtiket(u"[MiniGramer2] "_s);
}

QString MiniGramerSifatProvider::aktifTipAdi() const
{
    return m_aktifTip ? tipAdi(*m_aktifTip) : QString();
}

QVariantList MiniGramerSifatProvider::tipKartlari() const
{
    QVariantList out;
    for (MiniGramerSifatTipi tip : m_izinliTipler)
        out.append(QVariantMap{{u"ad"_s, tipAdi(tip)}, {u"baslik"_s, tipBasligi(tip)}, {u"grup"_s, artikelGrubu(tip)}});
    return out;
}

// Cells ------------------------------------------------------------------------------------------

MiniGramerCekimStat MiniGramerSifatProvider::hucreStat(const QString &anahtar) const
{
    // The first part is the item and all the rest the cell: "a:b:c" is looked up as item "a" and
    // cell "b:c".
    return m_cekirdek->statCek(anahtar.section(u':', 0, 0), anahtar.section(u':', 1));
}

bool MiniGramerSifatProvider::_halSerbestMi(MiniGramerSifatHal hal) const
{
    // No set at all means that every case is free.
    return !m_halKumesi || m_halKumesi->count(hal) > 0;
}

QList<MiniGramerSifatHucre> MiniGramerSifatProvider::_izinliHucreler() const
{
    QList<MiniGramerSifatHucre> out;
    for (const MiniGramerSifatHucre &h : kHucreler())
        if (m_izinliTipler.contains(h.tip) && _halSerbestMi(h.hal))
            out.append(h);
    return out;
}

QList<MiniGramerSifatHucre> MiniGramerSifatProvider::seciliTipHucreleri() const
{
    QList<MiniGramerSifatHucre> out;
    if (!m_aktifTip)
        return out;
    for (const MiniGramerSifatHucre &h : kHucreler())
        if (h.tip == *m_aktifTip && _halSerbestMi(h.hal))
            out.append(h);
    return out;
}

std::optional<int> MiniGramerSifatProvider::tipDogrulukYuzde(MiniGramerSifatTipi tip) const
{
    return m_cekirdek->itemToplami(tipAdi(tip)).dogrulukYuzde();
}

int MiniGramerSifatProvider::hedefIlerleme(int n) const
{
    int toplam = 0;
    // Each cell counts up to n at most, so extra practice on one cannot stand in for another: with
    // n = 3, cells with 5, 2 and 0 right answers give 3 + 2 + 0 = 5.
    for (const MiniGramerSifatHucre &h : _izinliHucreler())
        toplam += std::min(hucreStat(h.anahtar()).soruDogru, n);
    return toplam;
}

bool MiniGramerSifatProvider::hucreKumesiHedefteMi(int minDogru, int minYuzde) const
{
    const QList<MiniGramerSifatHucre> hucreler = _izinliHucreler();
    return std::all_of(hucreler.begin(), hucreler.end(), [&](const MiniGramerSifatHucre &h) {
        const MiniGramerCekimStat s = hucreStat(h.anahtar());
        // A cell without answers counts as 0 percent.
        return s.soruDogru >= minDogru && s.dogrulukYuzde().value_or(0) >= minYuzde;
    });
}

std::optional<std::pair<QString, int>> MiniGramerSifatProvider::enZayifHucre() const
{
    std::optional<std::pair<QString, int>> zayif;
    for (const MiniGramerSifatHucre &h : _izinliHucreler()) {
        const MiniGramerCekimStat s = hucreStat(h.anahtar());
        // Cells not yet asked are passed over, as they say nothing about weakness. The strict
        // comparison below keeps the first of several equally weak cells.
        if (s.soruToplam <= 0)
            continue;
        const int yuzde = s.dogrulukYuzde().value_or(0);
        if (!zayif || yuzde < zayif->second)
            zayif = std::make_pair(h.kisaEtiket(), yuzde);
    }
    return zayif;
}

// Session ----------------------------------------------------------------------------------------

QCoro::Task<void> MiniGramerSifatProvider::oturumuBaslat(std::optional<QStringList> tipAdlari,
                                                         std::optional<QStringList> halAdlari)
{
    // 1.–4. The choice and a fresh session.
    m_izinliTipler.clear();
    // Going through tumTipler instead of the given names fixes the order and drops unknown and
    // repeated names; if nothing is left, all types are allowed.
    if (tipAdlari)
        for (MiniGramerSifatTipi tip : tumTipler())
            if (tipAdlari->contains(tipAdi(tip)))
                m_izinliTipler.append(tip);
    if (m_izinliTipler.isEmpty())
        m_izinliTipler = tumTipler();
    m_aktifTip.reset();
    m_halKumesi = halAdlari ? mini_gramer_sifatlar::halKumesi(*halAdlari) : std::nullopt;
    m_soru.reset();
    m_soruNo = 0;
    m_cevap.temizle();
    // Taken before the first wait, this number shows afterwards whether a newer start or language
    // change has overtaken this one.
    const quint64 baslatma = oturumuAc();
    // The types and cases the learner chose stay when the pool is read again in another language.
    havuzDiliniBagla([this] { return havuzuDilIcinOku(); });
    Q_EMIT changed();

    // 5. The pool.
    QPointer<MiniGramerSifatProvider> guard(this);
    SifatHavuzu havuz = co_await havuzGetir(dil());
    // The words are stored only after this check, so a slow older answer cannot overwrite the pool
    // of a newer start.
    if (!guard || baslatma != m_baslatma)
        co_return;
    m_sifatlar = std::move(havuz.sifatlar);
    m_isimler = std::move(havuz.isimler);

    // 6. The cells of all three types.
    if (const std::optional<QString> kullanici = userId()) {
        // All types are loaded, not just the allowed ones, because tipKumesiSec can allow others
        // later without loading again.
        QStringList tipler;
        for (MiniGramerSifatTipi tip : tumTipler())
            tipler.append(tipAdi(tip));
        co_await m_cekirdek->yukle(&m_istatistikRepo, *kullanici, tipler);
        if (!guard || baslatma != m_baslatma)
            co_return;
    }

    // 7. Loaded; no question until a type is chosen.
    m_yukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<SifatHavuzu> MiniGramerSifatProvider::havuzGetir(QString icerikDili)
{
    // A pool function that has been set takes the place of the backend.
    if (m_havuzFn) {
        SifatHavuzu verilen = co_await m_havuzFn(icerikDili);
        co_return verilen;
    }
    SifatHavuzu okunan = co_await m_havuzRepo.havuzuGetir(icerikDili);
    co_return okunan;
}

QCoro::Task<void> MiniGramerSifatProvider::havuzuDilIcinOku()
{
    QPointer<MiniGramerSifatProvider> guard(this);
    // Taking a new number makes an older load still under way drop its result when it returns.
    const quint64 baslatma = ++m_baslatma;
    m_yukleniyor = true;
    Q_EMIT changed();
    SifatHavuzu havuz = co_await havuzGetir(dil());
    if (!guard || baslatma != m_baslatma)
        co_return;
    m_sifatlar = std::move(havuz.sifatlar);
    m_isimler = std::move(havuz.isimler);
    m_yukleniyor = false;
    // The question on screen was built from the old pool, so a new one is drawn; without a chosen
    // type there is none to replace.
    if (m_aktifTip)
        _soruUret();
    _soruDegisti();
    Q_EMIT changed();
}

void MiniGramerSifatProvider::tipSec(const QString &ad)
{
    const std::optional<MiniGramerSifatTipi> tip = tipCoz(ad);
    // Choosing the current type again changes nothing, so the question and its answer stay.
    if (!tip || !m_izinliTipler.contains(*tip) || m_aktifTip == tip)
        return;
    m_aktifTip = tip;
    m_cevap.temizle();
    // The recent cells belong to the earlier choice and would needlessly narrow the first draws of
    // the new one.
    m_cekirdek->sonAnahtarlariTemizle();
    _soruUret();
    Q_EMIT changed();
}

void MiniGramerSifatProvider::tipKumesiSec(const QStringList &adlar)
{
    QList<MiniGramerSifatTipi> tipler;
    for (MiniGramerSifatTipi tip : tumTipler())
        if (adlar.contains(tipAdi(tip)))
            tipler.append(tip);
    if (tipler.isEmpty())
        return;
    m_izinliTipler = tipler;
    // Ending a session keeps the words and cells, so a new choice can reopen it here without
    // another load.
    m_oturumAktif = true;
    m_cekirdek->sonAnahtarlariTemizle();
    tipSec(tipAdi(tipler.first()));
}

void MiniGramerSifatProvider::halKumesiGuncelle(std::optional<std::set<MiniGramerSifatHal>> haller)
{
    // An empty set would leave no cell to ask and is refused; no set at all frees every case. The
    // new choice counts from the next draw, and the current question stays.
    if (haller && haller->empty())
        return;
    m_halKumesi = std::move(haller);
    m_cekirdek->sonAnahtarlariTemizle();
    Q_EMIT changed();
}

void MiniGramerSifatProvider::_soruUret()
{
    // 1.–2. The candidate cells: the free cells of the allowed types, recent ones last resort. The
    // current type is one of them; when several types are allowed, each question may come from any.
    if (!m_aktifTip)
        return;
    const auto recent = m_cekirdek->sonAnahtarlar();
    QList<MiniGramerSifatHucre> serbest = _izinliHucreler();
    // If the current type is no longer among the allowed ones, its own cells are used instead.
    if (!m_izinliTipler.contains(*m_aktifTip))
        serbest = seciliTipHucreleri();
    QList<MiniGramerSifatHucre> adaylar;
    for (const MiniGramerSifatHucre &h : serbest)
        if (std::find(recent.begin(), recent.end(), h.anahtar()) == recent.end())
            adaylar.append(h);
    // When every free cell is recent, repeats are allowed; otherwise a choice covering a single
    // cell would run dry after one question.
    if (adaylar.isEmpty())
        adaylar = serbest;
    if (adaylar.isEmpty())
        return;

    // 3.–5. The buckets and the cell.
    const auto secim = mgDortKovaSec(adaylar, [this](const MiniGramerSifatHucre &h) { return hucreStat(h.anahtar()); },
                                     random());
    m_sonNeden = secim->second;
    const MiniGramerSifatHucre hucre = secim->first;

    // 6.–7. A noun that fits the cell, then an adjective that makes sense with it: drawn
    // independently, one phrase in six was nonsense ("die hungrige Lampe").
    QList<NounHavuzKaydi> uygun;
    // Only nouns with at least one matching adjective are kept, so the adjective list below has
    // something to draw from.
    for (const NounHavuzKaydi &isim : hucreIsimleri(hucre, m_isimler))
        if (!ismeUyanSifatlar(isim, m_sifatlar).isEmpty())
            uygun.append(isim);
    // An empty pool, as after a failed load, ends here and leaves the previous question in place.
    if (uygun.isEmpty())
        return;
    const NounHavuzKaydi isim = uygun.at(int(random().bounded(quint32(uygun.size()))));
    const QList<SifatHavuzKaydi> sifatlar = ismeUyanSifatlar(isim, m_sifatlar);
    const SifatHavuzKaydi sifat = sifatlar.at(int(random().bounded(quint32(sifatlar.size()))));

    // 8.–10. The question's texts; the cell becomes recent.
    MiniGramerSifatSoru soru;
    soru.hucre = hucre;
    soru.sifat = sifat;
    soru.isim = isim;
    soru.isimFormu = mini_gramer_sifatlar::isimFormu(hucre, isim);
    soru.artikel = hucreArtikeli(hucre);
    soru.kalip = parcaKur(hucre, soru.isimFormu);
    const QString uc = hucreUcu(hucre);
    soru.dogruForm = sifatFormuKur(sifat.kelime, uc);
    m_cekirdek->sonAnahtarEkle(hucre.anahtar());

    // 11. Four distinct forms in a random order.
    QStringList digerleri;
    // Of the five endings the right one is left out, and the others are put on the same adjective
    // as wrong forms.
    for (const QString &diger : kSecenekUclari)
        if (diger != uc)
            digerleri.append(sifatFormuKur(sifat.kelime, diger));
    const std::optional<MgSecenekler> secenekler = mgCekimSecenekleri(soru.dogruForm, digerleri, random());
    // The number and the question change only past this point, so a failed attempt does not use up
    // a number.
    if (!secenekler)
        return;

    // 12.
    ++m_soruNo;
    soru.secenekler = secenekler->secenekler;
    soru.dogruIndex = secenekler->dogruIndex;
    // The cell may come from another allowed type, so the current type follows the question and
    // aktifTipAdi names the one on screen.
    m_aktifTip = hucre.tip;
    m_soru = soru;
}

// Answers ----------------------------------------------------------------------------------------

int MiniGramerSifatProvider::_cevabiIsle(bool dogru, const QString &verilen)
{
    MgCevap cevap;
    // Item and cell are split just as hucreStat splits the key, so the next draw finds this
    // answer.
    cevap.item = tipAdi(m_soru->hucre.tip);
    cevap.cell = hucreParcasi(m_soru->hucre);
    cevap.dogru = dogru;
    cevap.soru = m_soru->kalip + u" · "_s + m_soru->sifat.kelime;
    cevap.verilen = verilen;
    cevap.beklenen = m_soru->dogruForm;
    return m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId());
}

void MiniGramerSifatProvider::_oturumBitti()
{
    // Words, allowed types and cases stay, which lets tipKumesiSec carry on from here; only the
    // question, the current type and the recent cells go.
    m_aktifTip.reset();
    m_soru.reset();
    m_cekirdek->sonAnahtarlariTemizle();
}

void MiniGramerSifatProvider::_havuzuBirak()
{
    // Back to the state before any choice: all types and cases are allowed, but without nouns
    // _soruUret finds no question until a pool is read again.
    m_izinliTipler = tumTipler();
    m_halKumesi.reset();
    m_sifatlar.clear();
    m_isimler.clear();
}
