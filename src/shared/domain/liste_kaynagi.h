#pragma once

#include "shared/data/services/kelime_listesi_service.h"
#include "shared/domain/kelime_kaynagi.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

/**
 * The word source of a word list: loads the list's words with the learner's
 * statistics once, then picks locally. Each pick rolls a bucket (new, weak,
 * developing, strengthening), keeps to the most frequent words of the bucket
 * in a window that grows with the learner's average score on the list, and
 * serves no word twice until the list is loaded again. When every word of the
 * bucket's window was served, the list is loaded again (fresh statistics, no
 * word served yet) and the pick made once more: a word outside the window never
 * comes before the learner's score on the list opens the window to it.
 */
class ListeKaynagi : public KelimeKaynagi
{
    Q_OBJECT
public:
    /** \a random draws the rolls and shuffles (default: a generator of its own). */
    ListeKaynagi(QJsonObject liste, KelimeListesiService service, QString userId, RastgeleKaynak random = {},
                 QObject *parent = nullptr);

    QString adi() const override { return QStringLiteral("liste"); }
    qint64 listeId() const;
    const QJsonObject &liste() const { return m_liste; }

    /** The criteria are not used: the next word of the list, none when the list yields no word. */
    QCoro::Task<std::optional<QJsonObject>> sonrakiKelime(KelimeSecimKriteri kriter) override;
    /** Empties the cache and the served ids; every statistic becomes 0. */
    void reset() override;
    /** Loads the list's rows from the backend; clears the served ids. */
    QCoro::Task<void> yukleCache();
    QCoro::Task<void> yenidenDoldur() { return yukleCache(); }

    /** A copy of the cached rows, in list order. */
    QList<QJsonObject> cache() const { return m_cache; }
    /** Up to four other rows of the list as answer options for \a soru. */
    QList<QJsonObject> getListeIciSiklar(const QJsonObject &soru);

    int havuzToplam() const { return m_havuzToplam; }
    int soruluSayi() const { return m_soruluSayi; }
    double ogrenmeOrani() const { return m_ogrenmeOrani; }
    int pencereBoyu() const { return m_pencereBoyu; }
    double ortSoruOrt() const { return m_ortSoruOrt; }
    double ortSoruToplam() const { return m_ortSoruToplam; }
    QString uygulananKriter() const { return m_uygulananKriter; }

    /** For tests: rows as if loaded, with the statistics recomputed. */
    void _setCache(QList<QJsonObject> rows);

private:
    void _updateStats();
    std::optional<QJsonObject> _selectWord();
    /** Rows of the bucket \a kova ("rastgele": every row), in list order. */
    QList<int> _kovaSatirlari(const QString &kova) const;
    /** The most frequent m_pencereBoyu rows of \a havuz. */
    QList<int> _pencere(QList<int> havuz) const;
    /** The rows of \a satirlar not served since the list was loaded. */
    QList<int> _sunulmamis(const QList<int> &satirlar) const;
    void karistir(QList<QJsonObject> &rows);

    KelimeListesiService m_service;
    QJsonObject m_liste;
    QString m_userId;
    RastgeleKaynak m_random;
    QList<QJsonObject> m_cache;
    QSet<qint64> m_kullanilanIdler;
    int m_havuzToplam = 0;
    int m_soruluSayi = 0;
    double m_ogrenmeOrani = 0;
    int m_pencereBoyu = 0;
    double m_ortSoruOrt = 0;
    double m_ortSoruToplam = 0;
    QString m_uygulananKriter;
};
