#pragma once

// Fakes of the word-matching game's sources: pairs handed out from a fixed list, a result store
// that records, and a clock the test advances by hand.

#include "features/kelime_eslestirme/data/services/kelime_eslestirme_skor_service.h"
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"
#include "features/oyunlar/data/repositories/oyun_repository.h"
#include "shared/domain/oyun_saati.h"

#include <QList>
#include <QMap>
#include <functional>
#include <memory>
#include <stdexcept>

namespace oyun_test {

/** n pairs "Wort1" ↔ "kelime1" … with ids starting at \a ilk. */
inline QList<KelimeCiftiSatiri> ciftler(int n, int ilk = 1)
{
    QList<KelimeCiftiSatiri> out;
    for (int i = ilk; i < ilk + n; ++i)
        out << KelimeCiftiSatiri{{QStringLiteral("id"), QString::number(i)},
                                 {QStringLiteral("almanca"), QStringLiteral("Wort%1").arg(i)},
                                 {QStringLiteral("ceviri"), QStringLiteral("kelime%1").arg(i)}};
    return out;
}

struct Istek
{
    QString dil, tur, seviye;
    int adet;
};

/** Hands out the next answer of its queue per call (the last one again when the queue runs dry). */
class SahteRepository : public OyunRepository
{
public:
    SahteRepository()
        : OyunRepository(nullptr)
    {
    }
    QList<QList<KelimeCiftiSatiri>> cevaplar;
    bool hata = false;
    QList<Istek> *istekler = nullptr;
    int sonraki = 0;

    QCoro::Task<QList<KelimeCiftiSatiri>> getKelimeCiftleri(QString dil, QString tur, QString seviye, int adet) override
    {
        if (istekler)
            istekler->append({dil, tur, seviye, adet});
        if (hata)
            throw std::runtime_error("connection refused");
        QList<KelimeCiftiSatiri> out = cevaplar.isEmpty() ? QList<KelimeCiftiSatiri>{}
                                                          : cevaplar.at(std::min(sonraki, int(cevaplar.size()) - 1));
        ++sonraki;
        co_return out;
    }
};

struct Kayitlar
{
    QList<KeSkorKaydi> skorlar;
    QList<int> gunluk;
    int enIyi = 0;
};

class SahteSkorService : public KelimeEslestirmeSkorService
{
public:
    explicit SahteSkorService(Kayitlar *kayitlar)
        : KelimeEslestirmeSkorService(nullptr)
        , m_kayitlar(kayitlar)
    {
    }
    QCoro::Task<void> saveSkor(KeSkorKaydi kayit) override
    {
        m_kayitlar->skorlar << kayit;
        co_return;
    }
    QCoro::Task<int> getBestSkor(QString, QString) override { co_return m_kayitlar->enIyi; }
    QCoro::Task<void> updateDailyStats(int skor) override
    {
        m_kayitlar->gunluk << skor;
        co_return;
    }

private:
    Kayitlar *m_kayitlar;
};

/** Time that moves only when the test says so; timers fire in order of their due time. */
class ElleSaat : public OyunSaati
{
public:
    Kimlik her(int ms, std::function<void()> is) override { return kur(ms, true, std::move(is)); }
    Kimlik sonra(int ms, std::function<void()> is) override { return kur(ms, false, std::move(is)); }
    void iptal(Kimlik kimlik) override { m_timers.remove(kimlik); }

    /** Moves time on by \a ms, firing every timer that falls due on the way. */
    void ilerlet(qint64 ms)
    {
        const qint64 hedef = m_simdi + ms;
        for (;;) {
            Kimlik sec = 0;
            qint64 en = hedef + 1;
            for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it)
                if (it->due < en) {
                    en = it->due;
                    sec = it.key();
                }
            if (!sec)
                break;
            m_simdi = en;
            Timer t = m_timers.value(sec);
            if (t.tekrar)
                m_timers[sec].due += t.ms;
            else
                m_timers.remove(sec);
            t.is();
        }
        m_simdi = hedef;
    }
    int bekleyen() const { return int(m_timers.size()); }

private:
    struct Timer
    {
        qint64 due;
        int ms;
        bool tekrar;
        std::function<void()> is;
    };
    Kimlik kur(int ms, bool tekrar, std::function<void()> is)
    {
        const Kimlik k = m_sonraki++;
        m_timers.insert(k, {m_simdi + ms, ms, tekrar, std::move(is)});
        return k;
    }
    QMap<Kimlik, Timer> m_timers;
    qint64 m_simdi = 0;
    Kimlik m_sonraki = 1;
};

/** A game over fakes: \a satirlar are the pair answers, one per fetch. */
struct Oyun
{
    Kayitlar kayitlar;
    ElleSaat saat;
    QList<Istek> istekler;
    SahteRepository *repo = nullptr;
    std::unique_ptr<KelimeEslestirmeProvider> p;

    explicit Oyun(QList<QList<KelimeCiftiSatiri>> satirlar)
    {
        auto r = std::make_unique<SahteRepository>();
        r->cevaplar = std::move(satirlar);
        r->istekler = &istekler;
        repo = r.get();
        p = std::make_unique<KelimeEslestirmeProvider>(std::move(r), std::make_unique<SahteSkorService>(&kayitlar), &saat);
    }
    ~Oyun() { p.reset(); }

    /** The id of a pair of the current stage by its German text. */
    QString ceviriOf(const QString &almanca) const
    {
        for (const KelimeCifti &c : p->turCiftleri())
            if (c.almanca == almanca)
                return c.ceviri;
        return {};
    }
    /** Pairs the \a i-th German card of the stage with its own translation. */
    void dogru(int i = -1)
    {
        const QList<KelimeCifti> tur = p->turCiftleri();
        for (const KelimeCifti &c : tur)
            if (!c.eslesti && (i < 0 || i-- == 0)) {
                p->almancaSec(c.almanca);
                p->ceviriSec(c.ceviri);
                return;
            }
    }
    /** Pairs an unmatched German card with another pair's translation, then lets the 400 ms pass. */
    void yanlis(bool beklet = true)
    {
        const QList<KelimeCifti> tur = p->turCiftleri();
        QList<KelimeCifti> acik;
        for (const KelimeCifti &c : tur)
            if (!c.eslesti)
                acik << c;
        if (acik.size() < 2)
            return;
        p->almancaSec(acik[0].almanca);
        p->ceviriSec(acik[1].ceviri);
        if (beklet)
            saat.ilerlet(400);
    }
};

} // namespace oyun_test
