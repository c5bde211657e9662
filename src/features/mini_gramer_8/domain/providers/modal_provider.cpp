/*
 * Runs the modal-verb drill as a state machine over one verb and one open question. A start
 * resolves the question types, clears the previous verb, question and last answer, loads the
 * learner's cells and then takes a verb that was chosen during the load. Choosing a verb draws a
 * question: candidates are built from the active types, a bucket is picked by their cell counts,
 * and one member becomes the question. An answer is judged against the stored question, handed to
 * the session core, and remembered so that the next draw can leave it out.
 */
#include "features/mini_gramer_8/domain/providers/modal_provider.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/mini_gramer_fiil.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QList<ModalSoruTipu> kTumTipler{ModalSoruTipu::cekim, ModalSoruTipu::anlam, ModalSoruTipu::sira};

/** How often a word-order sentence is drawn again while it equals the one just asked. */
constexpr int kCumleDenemesi = 8;
/** How often the tokens are shuffled again while they stand in the right order. */
constexpr int kKaristirmaDenemesi = 8;

} // namespace

ModalProvider::ModalProvider(BackendClient *client, QObject *parent)
    // A new verb choice ends the session and keeps the history; a start still loading goes on.
    : MgSaglayici(client, parent, {.yuklemeyiBirakir = false, .gecmisKalir = true})
    , m_istatistikRepo(modal_fiiller::istatistikRepo(client))
{
}

QString ModalProvider::kisiEtiketi() const
{
    // A negative index marks a question without a person and gives an empty label; value() does
    // the same for an index past the end of the list.
    if (!m_soru || m_soru->kisiIndeks < 0)
        return {};
    return kisiEtiketleri().value(m_soru->kisiIndeks);
}

// Cells ------------------------------------------------------------------------------------------

MiniGramerCekimStat ModalProvider::fiilStat(const QString &mastar, const QString &hucre) const
{
    return m_cekirdek->statCek(mastar, hucre);
}

std::optional<int> ModalProvider::fiilDogrulukYuzde(const QString &mastar) const
{
    // This sum is not narrowed to the session's types, so it can differ from the accuracy that
    // etkinToplam yields in a run with conjugation alone.
    return m_cekirdek->itemToplami(mastar).dogrulukYuzde();
}

int ModalProvider::fiilDogruSayisi(const QString &mastar) const
{
    return m_cekirdek->itemToplami(mastar).soruDogru;
}

int ModalProvider::fiilSoruToplami(const QString &mastar) const
{
    return m_cekirdek->itemToplami(mastar).soruToplam;
}

QStringList ModalProvider::etkinHucreler() const
{
    // Keys follow the order of m_etkinTipler. Conjugation plus word order gives 6 + 1 = 7 keys,
    // all three types give 8.
    QStringList hucreler;
    for (ModalSoruTipu tip : m_etkinTipler) {
        if (tip == ModalSoruTipu::cekim) {
            for (int kisi = 0; kisi < 6; ++kisi)
                hucreler.append(modalHucreAnahtari(tip, kisi));
        } else {
            hucreler.append(modalHucreAnahtari(tip));
        }
    }
    return hucreler;
}

MiniGramerCekimStat ModalProvider::toplam(const QString &mastar, const QStringList &hucreler) const
{
    MiniGramerCekimStat t;
    for (const QString &hucre : hucreler)
        t += fiilStat(mastar, hucre);
    return t;
}

MiniGramerCekimStat ModalProvider::etkinToplam(const QString &mastar) const
{
    return toplam(mastar, etkinHucreler());
}

// Session ----------------------------------------------------------------------------------------

QCoro::Task<void> ModalProvider::oturumuBaslat(QStringList tipler)
{
    // 1. The types; names of no type are told, and a list that names none asks all three.
    QStringList bilinmeyen;
    QList<ModalSoruTipu> etkin = modalSoruTipiCoz(tipler, &bilinmeyen);
    for (const QString &ad : std::as_const(bilinmeyen))
        qDebug().noquote() << u"[MiniGramer8] bilinmeyen soru tipi: "_s + ad;
    if (etkin.isEmpty()) {
        qDebug().noquote() << u"[MiniGramer8] soru tiplerinden hiçbiri tanınmadı, üç tip de soruluyor"_s;
        etkin = kTumTipler;
    }
    m_etkinTipler = etkin;

    // 2. A new session.
    m_seciliFiil.reset();
    m_soru.reset();
    m_bekleyenFiil.reset();
    _cevabiUnut();
    // With no last answer on record _adaylar leaves nothing out, so the first question of the new
    // session may come from any active cell.
    m_sonFiil.reset();
    m_sonTip.reset();
    m_sonKisi.reset();
    // The number of this start is held in a local across the co_await below, where comparing it
    // with m_baslatma shows whether a later start has taken over.
    const quint64 baslatma = oturumuAc();
    Q_EMIT soruDegisti();
    Q_EMIT changed();

    // 3. The verbs.
    m_fiiller = mini_gramer_fiiller::modalFiiller();

    // 4. Their cells; only the latest start's read is taken.
    if (const std::optional<QString> kullanici = userId()) {
        QStringList mastarlar;
        for (const MiniGramerFiil &f : std::as_const(m_fiiller))
            mastarlar.append(f.mastar);
        // The provider can be destroyed while the read is suspended, so the guard is tested before
        // m_baslatma or any other member is touched.
        QPointer<ModalProvider> guard(this);
        MgHucreHaritasi okunan = co_await m_istatistikRepo.statlariGetir(*kullanici, mastarlar);
        if (!guard || baslatma != m_baslatma)
            co_return;
        // The same learner's cells: an answer whose write the read missed stays; another learner's go.
        if (m_statKullanici == *kullanici)
            m_cekirdek->tazeOkumaKoy(std::move(okunan));
        else
            m_cekirdek->setStatlar(std::move(okunan));
        // Set once the cells are stored, because the next start decides by this value whether to
        // merge its read or to replace the cells.
        m_statKullanici = *kullanici;
    }

    // 5. Loaded: a verb chosen meanwhile is taken now.
    m_yukleniyor = false;
    Q_EMIT changed();
    if (const std::optional<QString> bekleyen = std::exchange(m_bekleyenFiil, std::nullopt))
        fiilSec(*bekleyen);
}

std::optional<MiniGramerFiil> ModalProvider::fiilBul(const QString &ad) const
{
    // Only the argument is lowered: "Können" finds "können", while a name with a surrounding space
    // finds nothing.
    const QString aranan = ad.toLower();
    for (const MiniGramerFiil &fiil : m_fiiller)
        if (fiil.mastar == aranan)
            return fiil;
    return std::nullopt;
}

void ModalProvider::fiilSec(const QString &ad)
{
    const std::optional<MiniGramerFiil> fiil = fiilBul(ad);
    if (!fiil)
        return;
    if (m_yukleniyor) {
        // The verb list is filled before the cells are read, so the name could already be checked
        // here. A second choice during the load overwrites the first.
        m_bekleyenFiil = fiil->mastar;
        return;
    }
    // Choosing the current verb again changes nothing, so the open question and its answer state
    // stay.
    if (m_seciliFiil && m_seciliFiil->mastar == fiil->mastar)
        return;
    // cevapVer ignores answers while this flag is false.
    m_oturumAktif = true;
    m_seciliFiil = fiil;
    // Cleared before _soruUret emits soruDegisti, so a listener does not see the new question
    // together with the old answer state.
    _cevabiUnut();
    _soruUret();
    Q_EMIT changed();
}

// Questions --------------------------------------------------------------------------------------

QList<ModalSoruAdayi> ModalProvider::_adaylar() const
{
    QList<ModalSoruAdayi> adaylar;
    if (!m_seciliFiil)
        return adaylar;
    const QString mastar = m_seciliFiil->mastar;
    // The person matters for conjugation alone. With all three types active, an answered person of
    // können leaves 5 + 1 + 1 = 7 candidates; after a change of verb m_sonFiil differs and all 8
    // are back.
    auto sonuncuMu = [&](ModalSoruTipu tip, std::optional<int> kisi) {
        return m_sonFiil == mastar && m_sonTip == tip && (tip != ModalSoruTipu::cekim || m_sonKisi == kisi);
    };
    for (ModalSoruTipu tip : m_etkinTipler) {
        if (tip == ModalSoruTipu::cekim) {
            for (int kisi = 0; kisi < 6; ++kisi)
                if (!sonuncuMu(tip, kisi))
                    adaylar.append({tip, modalHucreAnahtari(tip, kisi), kisi});
        } else if (!sonuncuMu(tip, std::nullopt)) {
            adaylar.append({tip, modalHucreAnahtari(tip), std::nullopt});
        }
    }
    return adaylar;
}

void ModalProvider::_soruUret()
{
    if (!m_seciliFiil || m_etkinTipler.isEmpty())
        return;
    const MiniGramerFiil fiil = *m_seciliFiil;
    const MgRastgele rastgele = mgRastgele(random());

    // A run of one meaning or one word-order cell has only the question just answered: it is asked
    // again, but built afresh (other distractors, another sentence), not shown unchanged.
    QList<ModalSoruAdayi> adaylar = _adaylar();
    const bool tekrar = adaylar.isEmpty();
    if (tekrar) {
        // Conjugation is passed over because it cannot leave the list empty: five of its six
        // persons remain after any answer.
        for (ModalSoruTipu tip : m_etkinTipler)
            if (tip != ModalSoruTipu::cekim)
                adaylar.append({tip, modalHucreAnahtari(tip), std::nullopt});
    }
    if (adaylar.isEmpty())
        return;

    // The bucket choice works on positions in adaylar, so a chosen member leads back to its
    // candidate through at().
    QList<int> numaralar;
    for (int i = 0; i < adaylar.size(); ++i)
        numaralar.append(i);
    // The early return above keeps an empty list from reaching this call. The bucket is chosen
    // from the candidates' cell counts, then one of its members is drawn.
    const MgKova kova = mgKovaSec(
        numaralar, [&](int i) { return fiilStat(fiil.mastar, adaylar.at(i).hucreAnahtari); }, rastgele);
    const ModalSoruAdayi aday = adaylar.at(kova.uyeler.at(rastgele(int(kova.uyeler.size()))));
    m_sonNeden = kova.neden;

    ModalSoru soru;
    switch (aday.tip) {
    case ModalSoruTipu::cekim: soru = _cekimSoru(fiil, aday.kisiIndeks.value_or(0), rastgele); break;
    case ModalSoruTipu::anlam: soru = _anlamSoru(fiil, rastgele); break;
    case ModalSoruTipu::sira:
        soru = _siraSoru(fiil, rastgele);
        // m_soru still holds the previous question here, since it is overwritten after the switch.
        // Once the redraws are used up an equal sentence is accepted, so the loop ends even with
        // few sentences.
        for (int i = 0; tekrar && m_soru && i < kCumleDenemesi && soru.dogruDizilim == m_soru->dogruDizilim; ++i)
            soru = _siraSoru(fiil, rastgele);
        break;
    }
    // A question with the same content as the last one still gets a new number, and oturumuBaslat
    // does not reset the counter, so numbers do not repeat between sessions.
    soru.kimlik = ++m_soruSayaci;
    m_soru = soru;
    Q_EMIT soruDegisti();
}

ModalSoru ModalProvider::_cekimSoru(const MiniGramerFiil &fiil, int kisi, const MgRastgele &rastgele) const
{
    // The options and the index of the right one come from the same call and belong together;
    // reordering the list later would make the index wrong.
    const MgSecenekler s = mgSecenekleriKur(fiil.prasensFormlari.value(kisi), fiil.uniqueFormlarFor(u"prasent"_s),
                                            rastgele);
    ModalSoru soru;
    soru.fiil = fiil;
    soru.tip = ModalSoruTipu::cekim;
    soru.kisiIndeks = kisi;
    soru.cekimSecenekleri = s.secenekler;
    soru.cekimDogruIndeks = s.dogruIndex;
    return soru;
}

ModalSoru ModalProvider::_anlamSoru(const MiniGramerFiil &fiil, const MgRastgele &rastgele) const
{
    // The options are meaning keys, not texts; the screen turns them into labels, so judging an
    // answer does not depend on the language.
    QStringList anahtarlar;
    for (const ModalAnlam &a : modal_fiiller::anlamlar())
        anahtarlar.append(a.anahtar);
    const MgSecenekler s = mgSecenekleriKur(modal_fiiller::anlamAnahtari(fiil.mastar), anahtarlar, rastgele);
    ModalSoru soru;
    soru.fiil = fiil;
    soru.tip = ModalSoruTipu::anlam;
    soru.anlamSecenekleri = s.secenekler;
    soru.anlamDogruIndeks = s.dogruIndex;
    return soru;
}

ModalSoru ModalProvider::_siraSoru(const MiniGramerFiil &fiil, const MgRastgele &rastgele) const
{
    const QString mastar = modal_fiiller::siraMastarlari().at(rastgele(int(modal_fiiller::siraMastarlari().size())));
    // One index serves both siraOzneleri and siraKisileri, so the two lists must stay parallel:
    // the entry at a position of the second is the person of the subject at that position of the
    // first.
    const int ozne = rastgele(int(modal_fiiller::siraOzneleri().size()));
    ModalSoru soru;
    soru.fiil = fiil;
    soru.tip = ModalSoruTipu::sira;
    // The order is subject, conjugated modal, infinitive, as in "ich kann" followed by a second
    // verb.
    soru.dogruDizilim = {modal_fiiller::siraOzneleri().at(ozne),
                         fiil.prasensFormlari.value(modal_fiiller::siraKisileri().at(ozne)), mastar};
    // Shown in the right order the sentence would be given away: shuffled again while it is.
    soru.karisikDizilim = soru.dogruDizilim;
    mgKaristir(soru.karisikDizilim, rastgele);
    // Three different tokens have six orders, one of them right. After the first shuffle and eight
    // more the order is kept whatever it is, so the loop ends.
    for (int i = 0; i < kKaristirmaDenemesi && soru.karisikDizilim == soru.dogruDizilim; ++i)
        mgKaristir(soru.karisikDizilim, rastgele);
    return soru;
}

// Answers ----------------------------------------------------------------------------------------

void ModalProvider::cevapVer(const std::optional<QStringList> &dizilim, std::optional<int> indeks)
{
    // A second answer to the same question is dropped here, so each question is counted at most
    // once.
    if (!m_oturumAktif || m_cevaplandi || !m_soru)
        return;
    const ModalSoru soru = *m_soru;
    bool dogru = false;
    QString verilen;
    QString beklenen;
    switch (soru.tip) {
    case ModalSoruTipu::sira:
        // An empty row returns before any state changes, leaving the question open.
        if (!dizilim || dizilim->isEmpty())
            return;
        dogru = _dizilimEsit(*dizilim, soru.dogruDizilim);
        verilen = dizilim->join(u' ');
        beklenen = soru.dogruDizilim.join(u' ');
        break;
    case ModalSoruTipu::anlam:
        // An index outside the options is no answer: with four options 0 to 3 are taken, and -1 or
        // 4 leave the question open.
        if (!indeks || *indeks < 0 || *indeks >= soru.anlamSecenekleri.size())
            return;
        dogru = *indeks == soru.anlamDogruIndeks;
        verilen = soru.anlamSecenekleri.at(*indeks);
        beklenen = soru.anlamSecenekleri.value(soru.anlamDogruIndeks);
        break;
    case ModalSoruTipu::cekim:
        if (!indeks || *indeks < 0 || *indeks >= soru.cekimSecenekleri.size())
            return;
        dogru = *indeks == soru.cekimDogruIndeks;
        verilen = soru.cekimSecenekleri.at(*indeks);
        beklenen = soru.dogruForm();
        break;
    }

    // A conjugation prompt needs the person as well, so it reads as person label plus infinitive;
    // the other types are identified by the infinitive alone.
    const QString istem = soru.tip == ModalSoruTipu::cekim ? kisiEtiketleri().value(soru.kisiIndeks) + u' ' + soru.fiil.mastar
                                                            : soru.fiil.mastar;
    const MgCevap cevap{soru.fiil.mastar, soru.hucreAnahtari(), dogru, istem, verilen, beklenen};
    m_sonBonus = m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId());
    m_cevaplandi = true;
    if (indeks)
        m_secilenIndeks = *indeks;
    m_sonDogru = dogru;
    m_sonFiil = soru.fiil.mastar;
    m_sonTip = soru.tip;
    // Keeps its old value after the other types; _adaylar compares it only when the last type was
    // conjugation.
    if (soru.tip == ModalSoruTipu::cekim)
        m_sonKisi = soru.kisiIndeks;
    Q_EMIT changed();
}

void ModalProvider::_cevabiUnut()
{
    // m_sonDogru is left as it was, so it has meaning only while m_cevaplandi is true. The last
    // verb, type and person stay too, because _adaylar needs them for the next draw.
    m_cevaplandi = false;
    m_secilenIndeks = -1;
    m_sonBonus = 0;
}

void ModalProvider::_oturumBitti()
{
    m_seciliFiil.reset();
    m_soru.reset();
    m_bekleyenFiil.reset();
    Q_EMIT soruDegisti();
}

void ModalProvider::_havuzuBirak()
{
    m_fiiller.clear();
    // With no owner recorded, the next load replaces the cells instead of merging into them.
    m_statKullanici.reset();
}

void ModalProvider::_secimleriSifirla()
{
    m_bekleyenFiil.reset();
    m_seciliFiil.reset();
    // The same state as in a fresh instance: no verb chosen and all three types active.
    m_etkinTipler = {ModalSoruTipu::cekim, ModalSoruTipu::anlam, ModalSoruTipu::sira};
}
