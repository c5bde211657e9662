/*
 * Runs a multiple-choice session over the nouns of one level, asking for each noun's article in
 * one grammatical case. oturumuBaslat loads the nouns and then the statistics cells, after which
 * _soruUret takes a noun from m_secici, a layer from katmanSec and the options from
 * secenekleriKur. cevapVer hands the choice to m_cekirdek and keeps its noun and layer in
 * m_sonNomen and m_sonKatman, which the next question reads to avoid repeating itself. After each
 * await the start checks that the object still exists and that no other start has replaced it.
 */
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"

#include "platform/backend/backend_client.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Fisher-Yates from the end: entry i swaps with a draw from 0 to i, so it may also stay where it
// is. Three entries draw rastgele(3) and then rastgele(2); an empty list or a single entry draws
// nothing.
void halKaristir(QStringList &liste, const MgRastgele &rastgele)
{
    for (qsizetype i = liste.size() - 1; i > 0; --i)
        liste.swapItemsAt(i, rastgele(int(i + 1)));
}

// The cell names to load. They must equal what halKatmanAdi returns, because nomenStat and
// cevapVer address the cells through that function.
const QStringList kHalKatmanAdlari{u"belirli"_s, u"belirsiz"_s, u"cogul"_s};

} // namespace

HalProvider::HalProvider(HalTuru hal, BackendClient *client, QObject *parent)
    : MgSecmeliSaglayici(client, parent)
    , m_hal(hal)
    , m_havuzRepo(hal, client)
    , m_istatistikRepo(client, HalTanimi::of(hal).modul)
{
    m_istatistikRepo.setEtiket(tanim().etiket);
}

QString HalProvider::icerikDili() const
{
    const QString icerik = dil();
    return icerik.isEmpty() ? u"tr"_s : icerik;
}

QString HalProvider::nomenEtiketi() const
{
    return m_soru ? m_soru->nomen.artikel + u' ' + m_soru->nomen.kelime : QString();
}

// Cells ------------------------------------------------------------------------------------------

MiniGramerCekimStat HalProvider::nomenStat(const QString &nomenAnahtari, HalKatman katman) const
{
    return m_cekirdek->statCek(halKatmanAdi(katman), nomenAnahtari);
}

MiniGramerCekimStat HalProvider::nomenGenelStat(const QString &nomenAnahtari) const
{
    MiniGramerCekimStat toplam;
    for (const HalKatman katman : kHalKatmanlari)
        toplam += nomenStat(nomenAnahtari, katman);
    return toplam;
}

bool HalProvider::nomenSayilirMi(const QString &nomenAnahtari) const
{
    // Both limits apply to the three layers together: 2 right of 2 passes, 4 of 5 is exactly 80
    // and passes, 3 of 4 is 75 and fails.
    const MiniGramerCekimStat s = nomenGenelStat(nomenAnahtari);
    return s.soruDogru >= 2 && s.dogrulukYuzde().value_or(0) >= 80;
}

int HalProvider::ddSayilanNomen() const
{
    return int(std::count_if(m_havuz.begin(), m_havuz.end(),
                             [this](const HalNomen &n) { return nomenSayilirMi(n.anahtar()); }));
}

std::optional<int> HalProvider::ddKumeDogrulukYuzde() const
{
    MiniGramerCekimStat toplam;
    for (const HalNomen &n : m_havuz)
        toplam += nomenGenelStat(n.anahtar());
    return toplam.dogrulukYuzde();
}

// Rules ------------------------------------------------------------------------------------------

HalKatman HalProvider::katmanSec(const std::function<MiniGramerCekimStat(HalKatman)> &stat,
                                 std::optional<HalKatman> haric, const MgRastgele &rastgele)
{
    // Example: belirli at 60 %, belirsiz never asked, cogul at 100 %. A draw of 59 stays with
    // belirsiz, a draw of 60 goes to belirli, and cogul has to wait.
    QList<HalKatman> yeni, zayif, iyi, tam;
    for (const HalKatman katman : kHalKatmanlari) {
        if (haric && *haric == katman)
            continue;
        const MiniGramerCekimStat s = stat(katman);
        const std::optional<int> yuzde = s.dogrulukYuzde();
        if (s.soruToplam == 0 || !yuzde)
            yeni.append(katman);
        else if (*yuzde < 80)
            zayif.append(katman);
        else if (*yuzde < 100)
            iyi.append(katman);
        else
            tam.append(katman);
    }
    // Once nothing is new the order is weak, good, mastered. Since haric removes at most one of
    // the three layers, the chosen bucket has an entry and the index below is valid.
    const QList<HalKatman> *kova = &yeni;
    if (yeni.isEmpty() || (!zayif.isEmpty() && rastgele(100) > 59))
        kova = !zayif.isEmpty() ? &zayif : !iyi.isEmpty() ? &iyi : &tam;
    return kova->at(rastgele(int(kova->size())));
}

QStringList HalProvider::secenekleriKur(HalTuru hal, HalKatman katman, const QString &dogru,
                                        const MgRastgele &rastgele)
{
    QStringList digerleri;
    // Every copy of the right form is left out here and one is put back below, so the options hold
    // it exactly once even if the base forms lack it or repeat it.
    for (const QString &form : hal_kurallari::tabanFormlar(hal, katman)) {
        if (form != dogru)
            digerleri.append(form);
    }
    halKaristir(digerleri, rastgele);
    digerleri.prepend(dogru);
    halKaristir(digerleri, rastgele);
    return digerleri;
}

// Session ----------------------------------------------------------------------------------------

QCoro::Task<void> HalProvider::oturumuBaslat(QString duzey)
{
    // Resolved before the lambda below captures it, so a restart uses the same level.
    if (duzey.trimmed().isEmpty())
        duzey = tanim().varsayilanDuzey;
    // 1. A new session.
    havuzDiliniBagla([this, duzey] { return oturumuBaslat(duzey); });
    m_soru.reset();
    m_soruKurulamadi = false;
    m_cevap.temizle();
    m_sonNomen.reset();
    m_sonKatman.reset();
    if (m_secici)
        m_secici->sifirla();
    // Identifies this start. When m_baslatma has moved on after an await, a newer start owns the
    // state and this one must leave it alone.
    const quint64 baslatma = oturumuAc();
    Q_EMIT changed();

    // 2. The nouns.
    QPointer<HalProvider> guard(this);
    QList<HalNomen> havuz = co_await m_havuzRepo.havuzuGetir(icerikDili(), duzey);
    if (!guard || baslatma != m_baslatma)
        co_return;
    m_havuz = std::move(havuz);

    // 3. The cells of the three layers; without a user the cells in memory go on counting.
    if (const std::optional<QString> kullanici = userId()) {
        co_await m_cekirdek->yukle(&m_istatistikRepo, *kullanici, kHalKatmanAdlari);
        if (!guard || baslatma != m_baslatma)
            co_return;
    }

    // 4. The first question.
    m_yukleniyor = false;
    // Comes after the cells are loaded, because both the noun picker and katmanSec weigh what
    // those cells say.
    _soruUret();
    Q_EMIT changed();
}

void HalProvider::_havuzuKullan(QList<HalNomen> havuz)
{
    oturumuAc();
    m_yukleniyor = false;
    m_havuz = std::move(havuz);
    m_cevap.temizle();
    m_sonNomen.reset();
    m_sonKatman.reset();
    if (m_secici)
        m_secici->sifirla();
    _soruUret();
    Q_EMIT changed();
}

void HalProvider::_soruUret()
{
    if (!m_secici) {
        // Built at the first question and kept. The last function holds this, which works because
        // the picker is a member and goes with the provider.
        m_secici = std::make_unique<MgHavuzSecici<HalNomen>>(
            [](const HalNomen &n) { return n.anahtar(); }, [](const HalNomen &n) { return n.id; },
            [this](const HalNomen &n) { return nomenGenelStat(n.anahtar()); });
    }
    const MgRastgele rastgele = mgRastgele(random());
    // 1. A noun, not the one answered last while another exists; when every entry is that noun
    //    (a word listed twice), the same noun again: the layer below differs, so the question is new.
    std::optional<HalNomen> nomen = m_secici->sec(m_havuz, rastgele, m_sonNomen);
    if (!nomen && m_sonNomen)
        nomen = m_secici->sec(m_havuz, rastgele);
    if (!nomen) {
        // Nothing to ask: no question rather than the answered one again.
        m_soru.reset();
        m_soruKurulamadi = m_oturumAktif && !m_havuz.isEmpty();
        return;
    }
    m_soruKurulamadi = false;
    m_sonNeden = m_secici->sonNeden();

    // 2. The layer: never the same noun and layer twice in a row.
    const QString anahtar = nomen->anahtar();
    // Only a repeated noun loses a layer: after "der hund" with belirli, the same noun can get
    // belirsiz or cogul, while another noun can still get belirli.
    const std::optional<HalKatman> haric = m_sonNomen == anahtar ? m_sonKatman : std::nullopt;
    const HalKatman katman = katmanSec([this, &anahtar](HalKatman k) { return nomenStat(anahtar, k); }, haric,
                                       rastgele);

    // 3. The options.
    HalSoru soru;
    soru.hal = m_hal;
    soru.nomen = *nomen;
    soru.katman = katman;
    const QString dogru = soru.dogruCevap();
    soru.secenekler = secenekleriKur(m_hal, katman, dogru, rastgele);
    soru.dogruIndex = int(soru.secenekler.indexOf(dogru));
    m_soru = soru;
}

void HalProvider::cevapVer(int index)
{
    if (!m_oturumAktif || m_cevap.cevaplandi() || !m_soru || index < 0 || index >= m_soru->secenekler.size())
        return;
    const HalSoru &soru = *m_soru;
    const bool dogru = index == soru.dogruIndex;
    const MgCevap cevap{halKatmanAdi(soru.katman), soru.nomen.anahtar(), dogru, soru.nomTaraf() + u" → ___"_s,
                        soru.secenekler.at(index), soru.dogruCevap()};
    m_cevap.sec(index, soru.secenekler, soru.dogruIndex,
               [&](bool, const QString &) { return m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId()); });
    // Remembered at the answer, not when the question is built, so a question left unanswered bars
    // neither its noun nor its layer.
    m_sonNomen = soru.nomen.anahtar();
    m_sonKatman = soru.katman;
    Q_EMIT changed();
}

// Leaves the pool alone, which _havuzuBirak clears separately; the last noun and layer stay until
// the next start resets them.
void HalProvider::_oturumBitti()
{
    m_soru.reset();
    m_soruKurulamadi = false;
    if (m_secici)
        m_secici->sifirla();
}
