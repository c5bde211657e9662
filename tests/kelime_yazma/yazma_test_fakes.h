#pragma once

// Fakes of the word-writing game's sources: question batches handed out from a queue, a result
// store that records, and the hand-driven clock of the games' tests.

#include "../kelime_eslestirme/oyun_test_fakes.h"

#include "features/kelime_yazma/data/repositories/kelime_yazma_repository.h"
#include "features/kelime_yazma/data/services/kelime_yazma_skor_service.h"
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"

#include <QList>
#include <memory>
#include <stdexcept>

namespace yazma_test {

using oyun_test::ElleSaat;

/** n questions "Wort1" … with the translation "kelime1" …, ids from \a ilk; every \a artikelli gets "der". */
inline QList<KelimeSorusu> sorular(int n, int ilk = 1, bool artikelli = false)
{
    QList<KelimeSorusu> out;
    for (int i = ilk; i < ilk + n; ++i)
        out << KelimeSorusu{QString::number(i), QStringLiteral("Wort%1").arg(i), QStringLiteral("NOUN"),
                            artikelli ? QStringLiteral("der") : QString(), QStringLiteral("kelime%1").arg(i)};
    return out;
}

/** Hands out the next batch of its queue per call; an empty batch once the queue is used up. */
class SahteRepository : public KelimeYazmaRepository
{
public:
    SahteRepository()
        : KelimeYazmaRepository(nullptr)
    {
    }
    QList<QList<KelimeSorusu>> cevaplar;
    bool hata = false;
    QList<int> istenen;

    QCoro::Task<QList<KelimeSorusu>> getKelimeler(QString, QString, QString, int n) override
    {
        istenen << n;
        if (hata)
            throw std::runtime_error("connection refused");
        QList<KelimeSorusu> out = cevaplar.isEmpty() ? QList<KelimeSorusu>{} : cevaplar.takeFirst();
        co_return out.mid(0, n);
    }
};

struct Kayitlar
{
    QList<OyunSkorKaydi> skorlar;
    QList<int> gunluk;
    int enIyi = 0;
    int enIyiOkuma = 0;
};

class SahteSkorService : public KelimeYazmaSkorService
{
public:
    explicit SahteSkorService(Kayitlar *kayitlar)
        : KelimeYazmaSkorService(nullptr)
        , m_kayitlar(kayitlar)
    {
    }
    QCoro::Task<void> saveSkor(OyunSkorKaydi kayit) override
    {
        m_kayitlar->skorlar << kayit;
        co_return;
    }
    QCoro::Task<int> getBestSkor(QString, QString) override
    {
        ++m_kayitlar->enIyiOkuma;
        co_return m_kayitlar->enIyi;
    }
    QCoro::Task<void> updateDailyStats(int skor) override
    {
        m_kayitlar->gunluk << skor;
        co_return;
    }

private:
    Kayitlar *m_kayitlar;
};

/** A run over fakes: one batch per fetch from \a batches; the medium preset unless changed. */
struct Kosu
{
    Kayitlar kayitlar;
    ElleSaat saat;
    SahteRepository *repo = nullptr;
    std::unique_ptr<KelimeYazmaProvider> p;

    explicit Kosu(QList<QList<KelimeSorusu>> batches)
    {
        auto r = std::make_unique<SahteRepository>();
        r->cevaplar = std::move(batches);
        repo = r.get();
        p = std::make_unique<KelimeYazmaProvider>(std::move(r), std::make_unique<SahteSkorService>(&kayitlar), &saat);
        p->seviye = QStringLiteral("A1");
        p->kelimeTuru = QStringLiteral("NOUN");
    }
    ~Kosu() { p.reset(); }

    /** The expected answer of the question on screen. */
    QString beklenen() const { return p->currentQuestion() ? p->currentQuestion()->dogruCevap() : QString(); }
    /** Answers \a text and lets the 1200 ms after it pass. */
    void cevap(const QString &text)
    {
        p->cevapGonder(text);
        saat.ilerlet(1200);
    }
    void dogru() { cevap(beklenen()); }
    void yanlis() { cevap(QStringLiteral("qqqqqqq")); }
};

} // namespace yazma_test
