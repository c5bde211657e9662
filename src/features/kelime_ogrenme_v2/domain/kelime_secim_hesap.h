#pragma once

#include "shared/domain/kelime_kaynagi.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/** The arithmetic of the vocabulary word choice: why a word came, the pool progress and the word counts. */
namespace kelime_secim_hesap {

/**
 * Why a word row was chosen: the backend's criterion when it names one
 * (zayif → odaklan); otherwise never asked → yeni, average below the knowledge
 * rate → odaklan, asked at least half of the pool size (at least 1) →
 * guclendirme, else gelisim.
 */
KelimeSecimNedeni secimNedeniBelirle(const QJsonObject &row, int havuzToplam);

/** The pool progress of the vocabulary exercise. */
struct Ilerleme
{
    /** Words under the current filters. */
    int toplam = 0;
    /** Of these, words answered at least once. */
    int cevaplanan = 0;
    /** Average accuracy 0..1 over the answered words. */
    double oran = 0;
    /** The same on a 0..10 scale. */
    double puan = 0;
    /** Answered share times accuracy, 0..1. */
    double genel = 0;

    bool operator==(const Ilerleme &) const = default;
};

/** The progress seeded from the backend's figures (pool size, answered words, average score 0..10). */
Ilerleme tohumla(int havuz, int cevaplanan, double ortalama);

/**
 * The progress after one answer of \a puan (0..10): a new word raises the
 * answered count (up to the pool size) and is averaged in; a known word moves
 * the average by the change of its own average over the answered count.
 */
Ilerleme cevapSonrasi(Ilerleme durum, int puan, bool yeniKelime, double oncekiOrtalama);

/**
 * Words of \a kelimeSayilari ("type|level|goethe" → count) among the given types
 * and levels; only Goethe-B1 words when \a goethe is exactly [1].
 */
int kelimeSayisi(const QMap<QString, int> &kelimeSayilari, const QStringList &turler, const QStringList &seviyeler,
                 const QList<int> &goethe);

/** A guest's place in a block of 30 questions: "0/30" before the first answer, then 1/30 .. 30/30, 1/30 ... */
QString misafirBlokEtiketi(int cevapSayisi);

} // namespace kelime_secim_hesap
