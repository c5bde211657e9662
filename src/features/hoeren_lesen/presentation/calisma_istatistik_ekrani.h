#pragma once

#include "features/hoeren_lesen/presentation/calisma_turu_ekrani.h"
#include "shared/presentation/yukleme_durumu.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AppState;

/** One column of the seven-day chart: the day's titles and quizzes as two bars. */
struct GrafikSutunu
{
    QString gun;           ///< weekday label of the row's date; empty without a readable date
    int sayi = 0;          ///< titles listened to or read that day
    int quiz = 0;
    double sayiYukseklik = 0.0;
    double quizYukseklik = 0.0;
};

namespace calisma_istatistik {

/** The label of the weekday of \a tarih (ISO date, a time part is ignored); empty when unreadable. */
QString gunEtiketi(const QString &tarih);
/** An integer of a raw row: any number cut toward zero; missing or not a number gives 0. */
int tamSayi(const QJsonObject &satir, const QString &anahtar);
/** A bar's height for \a deger under the chart's largest daily sum \a enBuyuk (at least 1). */
double cubukYuksekligi(int deger, int enBuyuk);
/** The chart's columns from the day rows; \a gunAnahtari is "dinleme" or "okuma". Labels come from "tarih". */
QList<GrafikSutunu> grafik(const QList<QJsonObject> &gunler, const QString &gunAnahtari);
/** Seconds as whole minutes, halves away from zero. */
int dakika(int saniye);
/** The rounded percentage of \a oran as \a texts' language writes it (0.856 gives "%86" in Turkish, "86%" in English). */
QString quizYuzdesi(double oran, const AppLocalizations *texts = nullptr);

} // namespace calisma_istatistik

/**
 * The statistics screen of either kind: loads the kind's statistics when it opens, shows the
 * summary, the level and category progress and the seven-day chart; while no statistics were
 * ever loaded, a failed load shows its error with a retry. `tur` picks the kind.
 */
class CalismaIstatistikController : public CalismaTuruEkrani
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    /** Spinner (also while a reload runs), the error with its retry, or the statistics. */
    Q_PROPERTY(YuklemeDurumu yukleme READ yukleme NOTIFY changed)
    Q_PROPERTY(QString ozetBasligi READ ozetBasligi NOTIFY changed)
    Q_PROPERTY(QString ozetMetni READ ozetMetni NOTIFY changed)
    Q_PROPERTY(double ozetOrani READ ozetOrani NOTIFY changed)
    /** {deger, etiket} of the three figures. */
    Q_PROPERTY(QVariantList figurler READ figurler NOTIFY changed)
    /** The level and the topic progress: {baslik, satirlar: [{etiket, sayi, oran}]}. */
    Q_PROPERTY(QVariantList ilerlemeBolumleri READ ilerlemeBolumleri NOTIFY changed)
    Q_PROPERTY(QString grafikBasligi READ grafikBasligi NOTIFY changed)
    /** {gun, sayi, quiz, sayiYukseklik, quizYukseklik}. */
    Q_PROPERTY(QVariantList sutunlar READ sutunlar NOTIFY changed)

public:
    explicit CalismaIstatistikController(QObject *parent = nullptr);

    QString baslik() const;
    YuklemeDurumu yukleme() const;
    QString ozetBasligi() const;
    QString ozetMetni() const;
    double ozetOrani() const;
    QVariantList figurler() const;
    QVariantList ilerlemeBolumleri() const;
    QString grafikBasligi() const;
    QVariantList sutunlar() const;

    /** When the screen opens: the statistics load (not awaited). */
    Q_INVOKABLE void acilis();
    Q_INVOKABLE void tekrarDene();

private:
    /** One progress section: its heading over one row per raw row, labelled by \a etiketAnahtari. */
    QVariantMap bolum(const QString &baslik, const QList<QJsonObject> &liste, const QString &etiketAnahtari,
                      const QString &etiketYedegi) const;
};
