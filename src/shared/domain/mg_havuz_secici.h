#pragma once

#include "shared/domain/mini_gramer_cekim_stat.h"

#include <QList>
#include <QStringList>
#include <QRandomGenerator>
#include <array>
#include <deque>
#include <functional>
#include <optional>

/** Why the grammar-drill picker chose an item, in its order. */
enum class MiniGramerSecimNedeni { yeni, odaklan, guclendirme, tam };

/** A drill's random source: a whole number drawn uniformly from 0 to bound − 1. */
using MgRastgele = std::function<int(int bound)>;

/** The random source over a generator that the drill keeps. */
inline MgRastgele mgRastgele(QRandomGenerator &generator)
{
    return [&generator](int bound) { return int(generator.bounded(bound)); };
}

/** The cells a verb drill draws its next cell from, and why. */
struct MgKova
{
    /** The members of the bucket, as the caller numbered its candidates. */
    QList<int> uyeler;
    MiniGramerSecimNedeni neden = MiniGramerSecimNedeni::yeni;
};

/**
 * The bucket of the next cell among \a adaylar (the caller's numbers of its candidates, in its
 * order): "new" (never asked), "weak" (below 80 %), "strong" (80 to 99 %), "full" (100 %). New
 * cells are taken unless weak ones exist too and a draw of 0..99 gives 60 or more (made only when
 * both exist); otherwise the first non-empty of weak, strong and full. Empty for no candidate.
 */
MgKova mgKovaSec(const QList<int> &adaylar, const std::function<MiniGramerCekimStat(int)> &stat,
                 const MgRastgele &rastgele);

/** Four options and the right one's place: the answer, then three others. */
struct MgSecenekler
{
    QStringList secenekler;
    int dogruIndex = -1;
};

/**
 * The options of a four-option question: \a digerleri without \a dogru, shuffled, its first three
 * after \a dogru, and the four shuffled again.
 */
MgSecenekler mgSecenekleriKur(const QString &dogru, QStringList digerleri, const MgRastgele &rastgele);

/** \a liste shuffled in place with \a rastgele (Fisher–Yates from the end). */
void mgKaristir(QStringList &liste, const MgRastgele &rastgele);

namespace mg_havuz {

/** The pool's means, kept in whole percent and counts so that comparisons are exact. */
struct Ortalamalar
{
    qint64 dogrulukToplami = 0; ///< sum of the items' accuracy percents (never asked: 0)
    qint64 ogeSayisi = 0;       ///< n
    qint64 soruToplami = 0;     ///< sum of the asked counts of the items asked at least once
    qint64 sorulanOgeSayisi = 0;
};

/** The front part of the pool to pick from: ceil(n × (mean accuracy + 0.2)) clamped to 1..n. */
int pencereBoyu(const Ortalamalar &o);
/** Whether a cell meets a reason's criterion against the pool's means. */
bool uyar(MiniGramerSecimNedeni neden, const MiniGramerCekimStat &stat, const Ortalamalar &o);
/** The reason a roll of 0..99 names: 0–14 yeni, 15–49 odaklan, 50–79 guclendirme, 80–99 tam. */
MiniGramerSecimNedeni zarNedeni(int zar);
/** The reasons in the order they are tried after a roll. */
std::array<MiniGramerSecimNedeni, 4> denemeSirasi(MiniGramerSecimNedeni zar);

} // namespace mg_havuz

/**
 * The adaptive picker of a grammar drill's pool: prefers the front of the pool while
 * the learner's accuracy is low, picks by a rolled reason, and avoids the last 15 picks.
 */
template<typename T, typename Key = QString>
class MgHavuzSecici
{
public:
    using StatFn = std::function<MiniGramerCekimStat(const T &)>;
    using IdFn = std::function<int(const T &)>;
    using KeyFn = std::function<Key(const T &)>;

    static constexpr int kSonIdSiniri = 15;
    static constexpr int kEkCekilis = 3;

    MgHavuzSecici(KeyFn key, IdFn id, StatFn stat)
        : m_key(std::move(key))
        , m_id(std::move(id))
        , m_stat(std::move(stat))
    {
    }

    /** The reason of the latest pick; `yeni` at first. */
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    /** The ids of the latest picks, oldest first. */
    const std::deque<int> &sonIdler() const { return m_sonIdler; }

    /** One item of \a havuz (in the drill's order), or nothing for an empty pool. */
    std::optional<T> sec(const QList<T> &havuz, const MgRastgele &rastgele, const std::optional<Key> &kacin = {})
    {
        if (havuz.isEmpty())
            return std::nullopt;
        QList<T> kalan;
        if (havuz.size() > 1 && kacin) {
            for (const T &oge : havuz) {
                if (!(m_key(oge) == *kacin))
                    kalan.append(oge);
            }
        } else {
            kalan = havuz;
        }
        if (kalan.isEmpty())
            return std::nullopt;

        QList<MiniGramerCekimStat> statlar;
        statlar.reserve(kalan.size());
        mg_havuz::Ortalamalar o;
        o.ogeSayisi = kalan.size();
        for (const T &oge : kalan) {
            const MiniGramerCekimStat stat = m_stat(oge);
            statlar.append(stat);
            o.dogrulukToplami += stat.dogrulukYuzde().value_or(0);
            if (stat.soruToplam > 0) {
                o.soruToplami += stat.soruToplam;
                ++o.sorulanOgeSayisi;
            }
        }
        const int pencere = mg_havuz::pencereBoyu(o);

        const MiniGramerSecimNedeni zar = mg_havuz::zarNedeni(rastgele(100));
        for (const MiniGramerSecimNedeni neden : mg_havuz::denemeSirasi(zar)) {
            QList<int> adaylar;
            for (int i = 0; i < pencere; ++i) {
                if (mg_havuz::uyar(neden, statlar.at(i), o))
                    adaylar.append(i);
            }
            if (adaylar.isEmpty())
                continue;
            int secilen = adaylar.at(rastgele(int(adaylar.size())));
            for (int ek = 0; ek < kEkCekilis && sonIdlerde(m_id(kalan.at(secilen))); ++ek)
                secilen = adaylar.at(rastgele(int(adaylar.size())));
            return hatirla(kalan.at(secilen), neden);
        }
        return hatirla(kalan.at(rastgele(pencere)), MiniGramerSecimNedeni::yeni);
    }

    /** Forgets the recent ids (at the start and the end of a session). */
    void sifirla() { m_sonIdler.clear(); }

private:
    bool sonIdlerde(int id) const
    {
        return std::find(m_sonIdler.begin(), m_sonIdler.end(), id) != m_sonIdler.end();
    }

    T hatirla(const T &oge, MiniGramerSecimNedeni neden)
    {
        m_sonNeden = neden;
        m_sonIdler.push_back(m_id(oge));
        while (int(m_sonIdler.size()) > kSonIdSiniri)
            m_sonIdler.pop_front();
        return oge;
    }

    KeyFn m_key;
    IdFn m_id;
    StatFn m_stat;
    std::deque<int> m_sonIdler;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
};
