#pragma once

#include "shared/data/repositories/question_repository.h"
#include "shared/domain/kelime_secim_nedeni.h"
#include "shared/domain/kriter_zari.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/** The reason of a criterion the backend applied; none for "rastgele" or any other value. */
std::optional<KelimeSecimNedeni> kelimeSecimNedeniOfKriter(const QString &uygulananKriter);

/** What the exercise asks a word source for; made for each call. */
struct KelimeSecimKriteri
{
    QString userId;
    /** CEFR levels to draw from. */
    QStringList seciliKelimeSeviyeleri;
    /** Word types to draw from ("NOUN", "VERB", ...). */
    QStringList seciliKelimeTurleri;
    /** Goethe-B1 values to draw from; none: 0 and 1 (every word). */
    std::optional<QList<int>> seciliKelimeGoethe;
};

/**
 * Hands the next word of a word exercise to the state holder that runs it.
 * A source is a QObject so that a call in flight notices when its source is
 * replaced and deleted: it then yields null.
 */
class KelimeKaynagi : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /** The source's name, constant per class. */
    virtual QString adi() const = 0;
    /** The next word row, or null when the source has no word. */
    virtual QCoro::Task<std::optional<QJsonObject>> sonrakiKelime(KelimeSecimKriteri kriter) = 0;
    /** Forgets what the source remembers of earlier choices. */
    virtual void reset() = 0;
};

/**
 * The pool of the signed-in learner: a word by a rolled criterion, at most
 * three backend calls to avoid the last fifteen words, then the other
 * criteria (KriterliSecici).
 */
class HavuzKaynagi : public KelimeKaynagi
{
    Q_OBJECT
public:
    static constexpr int kDenemeSayisi = 3;
    static constexpr int kKuyrukBoyu = 15;

    /** \a random rolls the criterion (default: sistemRastgeleKaynagi()). */
    explicit HavuzKaynagi(QuestionService service, RastgeleKaynak random = {}, QObject *parent = nullptr);

    QString adi() const override { return QStringLiteral("havuz"); }
    QCoro::Task<std::optional<QJsonObject>> sonrakiKelime(KelimeSecimKriteri kriter) override;
    void reset() override;

    /** The ids of the last chosen words, oldest first (an id may stand twice). */
    QList<qint64> sonSorulanKelimeIdleri() const { return m_secici.pencere().idler(); }
    /** The criterion rolled by the last call; "" before any. */
    QString sonKriter() const { return m_sonKriter; }
    /** Backend calls made with the rolled criterion by the last call, 0 to 3. */
    int sonRpcDeneme() const { return m_sonRpcDeneme; }
    /** Backend calls made with other criteria by the last call. */
    int sonYedekDeneme() const { return m_sonYedekDeneme; }

private:
    QuestionService m_service;
    KriterliSecici m_secici;
    QString m_sonKriter;
    int m_sonRpcDeneme = 0;
    int m_sonYedekDeneme = 0;
};

/** The guest pool: the backend chooses, the source remembers the words shown in this run. */
class MisafirV2Kaynagi : public KelimeKaynagi
{
    Q_OBJECT
public:
    explicit MisafirV2Kaynagi(QuestionService service, QObject *parent = nullptr);

    QString adi() const override { return QStringLiteral("misafir_v2"); }
    /** The criteria are ignored: the guest procedure chooses by itself. */
    QCoro::Task<std::optional<QJsonObject>> sonrakiKelime(KelimeSecimKriteri kriter) override;
    void reset() override { _gorulenIdler.clear(); }

    /** The ids shown in this run, in the order of first showing, without repeats. */
    QList<qint64> gorulenIdler() const { return _gorulenIdler; }

private:
    QuestionService m_service;
    QList<qint64> _gorulenIdler;
};
