/*
 * Runs a verb drill over six person cells per verb. Starting a session narrows the verb pool,
 * clears the old question, loads the pool's cells for the signed-in user and then builds the first
 * question. Each question picks a verb, then a person among the cells not asked recently, then the
 * options. The answer counts behind all queries come from the shared session core, and the tense
 * decides which of two stores they are loaded from.
 */
#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/mini_gramer_fiil.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kPrateritum = u"prateritum"_s;

} // namespace

MiniGramerProvider::MiniGramerProvider(BackendClient *client, QObject *parent)
    : MgFiilSaglayici(client, parent)
    , m_repoPrasens(client, u"fiil"_s)
    , m_repoPrateritum(client, u"fiil_pt"_s)
    , m_havuz(mini_gramer_fiiller::tumu())
{
}

MiniGramerIstatistikRepo *MiniGramerProvider::_aktifRepo()
{
    // The tense "tumu" also uses the present store, which matches _soruUret(): it asks present
    // forms for everything but "prateritum".
    return m_zaman == kPrateritum ? &m_repoPrateritum : &m_repoPrasens;
}

int MiniGramerProvider::fiilHedefIlerleme(const QString &mastar, int n) const
{
    int toplam = 0;
    // The cap keeps one well-practised person from making up for the others. With n = 30, cells of
    // 40, 10 and four zeros give 30 + 10 = 40 out of a possible 180.
    for (int i = 0; i < 6; ++i)
        toplam += std::min(_statCek(mastar, i).soruDogru, n);
    return toplam;
}

bool MiniGramerProvider::fiilHucreHedefteMi(const QString &mastar, int minDogru, int minYuzde) const
{
    for (int i = 0; i < 6; ++i) {
        const MiniGramerCekimStat s = _statCek(mastar, i);
        if (s.soruDogru < minDogru || s.dogrulukYuzde().value_or(0) < minYuzde)
            return false;
    }
    return true;
}

std::optional<std::pair<QString, int>> MiniGramerProvider::enZayifHucre(const QString &mastar) const
{
    std::optional<std::pair<QString, int>> enZayif;
    // Starting at 100 with a strict comparison means a cell at 100 % is never reported and a tie
    // keeps the earlier person: 80, 60, 60 gives the second one.
    int enDusuk = 100;
    for (int i = 0; i < 6; ++i) {
        const MiniGramerCekimStat s = _statCek(mastar, i);
        if (s.soruToplam <= 0)
            continue;
        const int yuzde = s.dogrulukYuzde().value_or(0);
        if (yuzde < enDusuk) {
            enDusuk = yuzde;
            enZayif = std::make_pair(kisiEtiketleri().at(i), yuzde);
        }
    }
    return enZayif;
}

std::optional<int> MiniGramerProvider::ddKumeDogrulukYuzde() const
{
    MiniGramerCekimStat toplam;
    // The cells are added up before the one percentage is taken, so this is not an average of the
    // verbs' percentages.
    for (const MiniGramerFiil &fiil : m_havuz)
        toplam += fiilGenelStat(fiil.mastar);
    return toplam.dogrulukYuzde();
}

QCoro::Task<void> MiniGramerProvider::oturumuBaslat(QStringList fiiller, QString zaman, QString grup)
{
    // 1. The pool.
    QList<MiniGramerFiil> havuz =
        grup == u"hilfsverben"_s ? mini_gramer_fiiller::fiillerOfGrup() : mini_gramer_fiiller::tumu();
    if (zaman != u"tumu"_s) {
        QList<MiniGramerFiil> destekli;
        for (const MiniGramerFiil &f : havuz)
            if (f.destekler(zaman))
                destekli.append(f);
        havuz = destekli;
    }
    if (!fiiller.isEmpty()) {
        QList<MiniGramerFiil> secili;
        for (const MiniGramerFiil &f : havuz)
            if (fiiller.contains(f.mastar))
                secili.append(f);
        // A verb list that matches nothing in the pool is ignored instead of emptying it.
        if (!secili.isEmpty())
            havuz = secili;
    }
    if (havuz.isEmpty())
        havuz = mini_gramer_fiiller::tumu();

    // 2. A new session.
    m_havuz = havuz;
    m_grup = grup;
    m_zaman = zaman;
    m_aktifFiil.reset();
    m_soru.reset();
    m_cevap.temizle();
    if (m_secici)
        m_secici->sifirla();
    // The returned number marks this start; it is compared with m_baslatma after the load.
    const quint64 baslatma = oturumuAc();
    // Sent before the load so that views drop the previous question while the cells are on their
    // way.
    Q_EMIT soruDegisti();
    Q_EMIT changed();

    // 3. The pool's cells.
    QPointer<MiniGramerProvider> guard(this);
    if (const std::optional<QString> kullanici = userId()) {
        QStringList mastarlar;
        for (const MiniGramerFiil &f : m_havuz)
            mastarlar.append(f.mastar);
        co_await m_cekirdek->yukle(_aktifRepo(), *kullanici, mastarlar);
        // The provider may be gone after the wait, so the guard is tested before any member is
        // read. If another start came in meanwhile, the numbers differ and this one leaves the
        // newer session's state alone.
        if (!guard || baslatma != m_baslatma)
            co_return;
    }

    // 4. The first question.
    m_yukleniyor = false;
    _soruUret();
    Q_EMIT soruDegisti();
    Q_EMIT changed();
}

QList<int> MiniGramerProvider::kovaSec(const QList<int> &adaylar, const std::function<MiniGramerCekimStat(int)> &stat,
                                       const MgRastgele &rastgele)
{
    return mgKovaSec(adaylar, stat, rastgele).uyeler;
}

void MiniGramerProvider::_soruUret()
{
    // Built on first use and kept between sessions; sifirla() clears what it remembers. The stat
    // callback captures this, which is fine for a picker the provider owns.
    if (!m_secici) {
        m_secici = std::make_unique<MgHavuzSecici<MiniGramerFiil>>(
            [](const MiniGramerFiil &f) { return f.mastar; },
            [](const MiniGramerFiil &f) { return int(qHash(f.mastar)); },
            [this](const MiniGramerFiil &f) { return fiilGenelStat(f.mastar); });
    }
    const MgRastgele rastgele = mgRastgele(random());

    // 1–3. The verb, not the one of the previous question when the pool has more than one.
    std::optional<QString> haric;
    // Recent cells are stored as "verb:person", so "sein:2" yields "sein" as the verb to avoid.
    if (!sonAnahtarlar().empty())
        haric = sonAnahtarlar().back().section(u':', 0, 0);
    const std::optional<MiniGramerFiil> fiil = m_secici->sec(m_havuz, rastgele, haric);
    if (!fiil)
        return;
    m_aktifFiil = fiil;
    m_sonNeden = m_secici->sonNeden();

    // 4. The tense's forms.
    const QString zaman = m_zaman == kPrateritum ? kPrateritum : u"prasent"_s;
    // A verb without forms for the tense falls back to its present forms.
    const QStringList formlar = fiil->cekimlerFor(zaman).value_or(fiil->prasensFormlari);

    // 5–8. The person.
    QList<int> adaylar;
    for (int i = 0; i < 6; ++i) {
        const QString anahtar = fiil->mastar + u':' + QString::number(i);
        if (std::find(sonAnahtarlar().begin(), sonAnahtarlar().end(), anahtar) == sonAnahtarlar().end())
            adaylar.append(i);
    }
    // When all six persons were asked recently, the restriction is lifted so that there is still
    // something to draw from.
    if (adaylar.isEmpty())
        adaylar = {0, 1, 2, 3, 4, 5};
    const QString mastar = fiil->mastar;
    const QList<int> kova =
        kovaSec(adaylar, [this, mastar](int kisi) { return _statCek(mastar, kisi); }, rastgele);
    const int kisi = kova.at(rastgele(int(kova.size())));

    // 9. The recent cells.
    m_cekirdek->sonAnahtarEkle(fiil->mastar + u':' + QString::number(kisi));

    // 10. The options: the right form and three other forms of the tense, shuffled.
    const MgSecenekler secenekler = mgSecenekleriKur(formlar.at(kisi), fiil->uniqueFormlarFor(zaman), rastgele);

    // 11. The question.
    m_soru = MiniGramerSoru{*fiil, kisi, secenekler.secenekler, secenekler.dogruIndex, fiilZamanEtiketi(*fiil, zaman)};
}

void MiniGramerProvider::_oturumBitti()
{
    // Pool, group and tense stay as they are here; _havuzuBirak() is what resets them.
    m_aktifFiil.reset();
    m_soru.reset();
    if (m_secici)
        m_secici->sifirla();
}

void MiniGramerProvider::_havuzuBirak()
{
    m_havuz = mini_gramer_fiiller::tumu();
    m_grup = u"tumu"_s;
    m_zaman = u"tumu"_s;
}
