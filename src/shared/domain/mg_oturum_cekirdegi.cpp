/*
 * Keeps a drill session's cells, counters, history and recent cells in memory. An answer updates
 * the cell at once and goes to the repository without waiting; the reply replaces the cell only if
 * no load has come between and it counts no fewer answers. Coroutines hold a guarded pointer,
 * since the core can be destroyed while they wait.
 */
#include "shared/domain/mg_oturum_cekirdegi.h"

#include <QDateTime>
#include <QPointer>
#include <algorithm>

MgOturumCekirdegi::MgOturumCekirdegi(QObject *parent)
    : QObject(parent)
{
}

MiniGramerCekimStat MgOturumCekirdegi::statCek(const QString &item, const QString &cell) const
{
    const auto it = m_statlar.constFind(item);
    if (it == m_statlar.constEnd())
        return {};
    return it->value(cell);
}

MiniGramerCekimStat MgOturumCekirdegi::itemToplami(const QString &item) const
{
    MiniGramerCekimStat toplam;
    const auto it = m_statlar.constFind(item);
    if (it == m_statlar.constEnd())
        return toplam;
    for (const MiniGramerCekimStat &s : *it)
        toplam += s;
    return toplam;
}

QCoro::Task<void> MgOturumCekirdegi::yukle(MiniGramerIstatistikRepo *repo, QString userId, QStringList items)
{
    QPointer<MgOturumCekirdegi> guard(this);
    MgHucreHaritasi okunan = co_await repo->statlariGetir(userId, items);
    if (!guard)
        co_return;
    // Replies to writes begun before this load carry the old number, so yaz drops them.
    ++m_nesil;
    m_statlar = std::move(okunan);
}

void MgOturumCekirdegi::tazeOkumaKoy(MgHucreHaritasi okunan)
{
    for (auto item = m_statlar.constBegin(); item != m_statlar.constEnd(); ++item) {
        const auto okunanItem = okunan.find(item.key());
        if (okunanItem == okunan.end())
            continue;
        // With 5 answers in memory and 4 in the read, the memory cell is kept; at equal counts the
        // read one stands.
        for (auto cell = item->constBegin(); cell != item->constEnd(); ++cell)
            if (cell->soruToplam > okunanItem->value(cell.key()).soruToplam)
                okunanItem->insert(cell.key(), *cell);
    }
    m_statlar = std::move(okunan);
}

int MgOturumCekirdegi::telafiPuani(bool dogru, const MiniGramerCekimStat &eski)
{
    // A cell never asked earns nothing, so a first right answer gives 0, while one asked before
    // and standing at 80 % gives 1.
    return dogru && eski.soruToplam > 0 && eski.dogrulukYuzde().value_or(0) <= 99 ? 1 : 0;
}

int MgOturumCekirdegi::cevapKaydet(const MgCevap &cevap, MiniGramerIstatistikRepo *repo,
                                   const std::optional<QString> &userId)
{
    // Read before the insert below, because the make-up point depends on the cell as it stood
    // before this answer.
    const MiniGramerCekimStat eski = statCek(cevap.item, cevap.cell);
    const int bonus = telafiPuani(cevap.dogru, eski);
    m_statlar[cevap.item].insert(cevap.cell, eski.kayit(cevap.dogru, bonus));
    if (repo && userId) {
        // Not awaited: the drill goes on while the answer is on its way.
        auto yazim = yaz(repo, *userId, cevap, m_nesil, m_odevId);
        Q_UNUSED(yazim);
    }

    ++m_soruToplami;
    if (cevap.dogru)
        ++m_dogruSayisi;
    else
        ++m_yanlisSayisi;
    m_bonusSayisi += bonus;

    AnswerHistoryItem satir;
    satir.prompt = cevap.soru;
    satir.userAnswer = cevap.verilen;
    satir.correctAnswer = cevap.beklenen;
    satir.score = cevap.dogru ? 10 : 0;
    satir.time = QDateTime::currentDateTime();
    m_cevapGecmisi.prepend(satir);
    while (m_cevapGecmisi.size() > kAnswerHistoryLimit)
        m_cevapGecmisi.removeLast();
    return bonus;
}

QCoro::Task<void> MgOturumCekirdegi::yaz(MiniGramerIstatistikRepo *repo, QString userId, MgCevap cevap, quint64 nesil,
                                         std::optional<QString> odevId)
{
    QPointer<MgOturumCekirdegi> guard(this);
    // The repository belongs to the drill that owns this core; both go together.
    const std::optional<MgKayitSonucu> sonuc =
        co_await repo->kaydet(userId, cevap.dogru, cevap.item, cevap.cell, std::move(odevId));
    if (!guard || !sonuc || nesil != m_nesil)
        co_return;
    const MiniGramerCekimStat bellekte = statCek(cevap.item, cevap.cell);
    // If two quick answers brought the cell to 7, the first one's reply with 6 is dropped and the
    // second's with 7 is taken.
    if (sonuc->stat.soruToplam < bellekte.soruToplam)
        co_return;
    m_statlar[cevap.item].insert(cevap.cell, sonuc->stat);
    Q_EMIT hucreGuncellendi();
}

int MgOturumCekirdegi::oturumDogruluk() const
{
    if (m_soruToplami == 0)
        return 100;
    // Make-up points can lift the sum above the answer count: 3 right plus 2 make-up in 4 answers
    // gives 125, capped to 100. The 64-bit sum keeps the multiplication from overflowing.
    return std::min(int((qint64(m_dogruSayisi) + m_bonusSayisi) * 100 / m_soruToplami), 100);
}

void MgOturumCekirdegi::sayaclariSifirla()
{
    m_soruToplami = m_dogruSayisi = m_yanlisSayisi = m_bonusSayisi = 0;
}

void MgOturumCekirdegi::oturumuSifirla()
{
    sayaclariSifirla();
    m_sonAnahtarlar.clear();
    m_cevapGecmisi.clear();
}

void MgOturumCekirdegi::sonAnahtarEkle(const QString &anahtar, int sinir)
{
    // The newest sits at the back, so trimming from the front drops the oldest.
    m_sonAnahtarlar.push_back(anahtar);
    while (int(m_sonAnahtarlar.size()) > sinir)
        m_sonAnahtarlar.pop_front();
}
