/*
 * Runs the possessive drill's session: it draws a person, offers four stems and stores the answer
 * in that person's cell. A start clears the old question, loads the stored cells when there is a
 * user, and only then draws the first question. An answer updates the shared session core, whose
 * cells the picker reads again for the next draw, so results steer which person comes next. The
 * question on screen is held here, while the answer state and the start number are shared with the
 * base class.
 */
#include "features/mini_gramer_11/domain/providers/possesiv_provider.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace possesiv;

PossesivProvider::PossesivProvider(BackendClient *client, QObject *parent)
    // The screen's new selection ends the session and keeps the history; a start still loading goes on.
    : MgSecmeliSaglayici(client, parent, {.yuklemeyiBirakir = false, .gecmisKalir = true})
    , m_istatistikRepo(client, u"possesiv"_s)
{
    m_istatistikRepo.setEtiket(u"[Possesiv] "_s);
}

MgHavuzSecici<PossesivKisi> &PossesivProvider::secici()
{
    // The picker is built on first use and then kept; its last function reads the cell through
    // this object at each call, so it sees answers given since.
    if (!m_secici)
        m_secici.emplace([](const PossesivKisi &k) { return k.id; },
                         [](const PossesivKisi &k) { return int(qHash(k.id)); },
                         [this](const PossesivKisi &k) { return kisiStat(k.id); });
    return *m_secici;
}

MiniGramerCekimStat PossesivProvider::kisiStat(const QString &id) const
{
    return m_cekirdek->statCek(QString::fromLatin1(kItem), id);
}

std::optional<int> PossesivProvider::ddKumeDogrulukYuzde() const
{
    int toplam = 0;
    int sayi = 0;
    // Persons without an answer are left out rather than counted as 0: accuracies of 100, 50 and
    // 67 give 217 / 3 = 72.3, so 72.
    for (const PossesivKisi &k : possesivKisiler())
        if (const std::optional<int> y = kisiDogrulukYuzde(k.id)) {
            toplam += *y;
            ++sayi;
        }
    if (sayi == 0)
        return std::nullopt;
    return int(std::lround(double(toplam) / sayi));
}

QCoro::Task<void> PossesivProvider::oturumuBaslat()
{
    m_soru.reset();
    m_cevap.temizle();
    m_sonKisi.reset();
    secici().sifirla();
    const quint64 baslatma = oturumuAc();
    Q_EMIT changed();

    QPointer<PossesivProvider> guard(this);
    if (const std::optional<QString> kullanici = userId()) {
        const QStringList items{QString::fromLatin1(kItem)};
        co_await m_cekirdek->yukle(&m_istatistikRepo, *kullanici, items);
        // While the cells were loading, this object may have been destroyed or a newer start may
        // have taken over; in both cases nothing here may be touched any more.
        if (!guard || baslatma != m_baslatma)
            co_return;
    }
    m_yukleniyor = false;
    _soruUret();
    Q_EMIT changed();
}

void PossesivProvider::_soruUret()
{
    const std::optional<PossesivKisi> kisi = secici().sec(possesivKisiler(), mgRastgele(random()), m_sonKisi);
    if (!kisi)
        return;
    m_sonNeden = secici().sonNeden();
    // Without the right stem five are left; shuffled, their first three are a random choice of
    // wrong ones. The second shuffle below keeps the right stem from standing first each time.
    QStringList digerleri = possesivKokler();
    digerleri.removeAll(kisi->kok);
    std::shuffle(digerleri.begin(), digerleri.end(), random());
    QStringList secenekler{kisi->kok};
    for (const QString &kok : digerleri.mid(0, 3))
        if (!secenekler.contains(kok))
            secenekler.append(kok);
    std::shuffle(secenekler.begin(), secenekler.end(), random());
    if (secenekler.size() < 4)
        return;
    PossesivSoru soru;
    soru.kisi = *kisi;
    soru.secenekler = secenekler;
    // The position can only be looked up after the last shuffle.
    soru.dogruIndex = int(secenekler.indexOf(kisi->kok));
    soru.no = ++m_soruSirasi;
    m_soru = soru;
}

void PossesivProvider::cevapVer(int index)
{
    // A second tap on the same question stops here, so a question is counted once.
    if (!m_oturumAktif || m_cevap.cevaplandi() || !m_soru || index < 0 || index >= m_soru->secenekler.size())
        return;
    const bool dogru = index == m_soru->dogruIndex;
    MgCevap cevap;
    cevap.item = QString::fromLatin1(kItem);
    cevap.cell = m_soru->kisi.id;
    cevap.dogru = dogru;
    cevap.soru = m_soru->kisi.etiket + u" → "_s + m_soru->kisi.kok;
    cevap.verilen = m_soru->secenekler.at(index);
    cevap.beklenen = m_soru->kisi.kok;
    m_cevap.sec(index, m_soru->secenekler, m_soru->dogruIndex,
               [&](bool, const QString &) { return m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId()); });
    // Remembered at the answer, not at the draw, so a person shown but left unanswered may come up
    // again.
    m_sonKisi = m_soru->kisi.id;
    Q_EMIT changed();
}
