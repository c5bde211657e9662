#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class KelimeOgrenmeV2Provider;

/**
 * The administrators' read-only sheet of the vocabulary exercise: how a new question is
 * fetched, with the live values of the word choice and its reason. Its texts are fixed
 * Turkish literals. Opening it reloads the overall progress once.
 */
class V2AdminDebugState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelimeOgrenmeV2Provider *provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(QString filtreTurler READ filtreTurler NOTIFY changed)
    Q_PROPERTY(QString filtreSeviyeler READ filtreSeviyeler NOTIFY changed)
    Q_PROPERTY(QString filtreGoethe READ filtreGoethe NOTIFY changed)
    Q_PROPERTY(QStringList adim1Satirlari READ adim1Satirlari NOTIFY changed)
    /** One map per row of the last choice: baslik, ayrinti, yakinda (recently asked). */
    Q_PROPERTY(QVariantList kelimeSatirlari READ kelimeSatirlari NOTIFY changed)
    Q_PROPERTY(QString tekrarSatiri READ tekrarSatiri NOTIFY changed)
    Q_PROPERTY(QString nedenRozeti READ nedenRozeti NOTIFY changed)
    Q_PROPERTY(QString nedenAciklamasi READ nedenAciklamasi NOTIFY changed)
    /** "success", "info" or "warning": the semantic colour of the reason. */
    Q_PROPERTY(QString nedenRengi READ nedenRengi NOTIFY changed)
    /** Three maps: label, value, caption (empty: none), color (semantic name), icon. */
    Q_PROPERTY(QVariantList ozetKartlari READ ozetKartlari NOTIFY changed)

public:
    explicit V2AdminDebugState(QObject *parent = nullptr);

    KelimeOgrenmeV2Provider *provider() const { return m_provider; }
    void setProvider(KelimeOgrenmeV2Provider *provider);
    bool yukleniyor() const;
    QString filtreTurler() const;
    QString filtreSeviyeler() const;
    QString filtreGoethe() const;
    QStringList adim1Satirlari() const;
    QVariantList kelimeSatirlari() const;
    QString tekrarSatiri() const;
    QString nedenRozeti() const;
    QString nedenAciklamasi() const;
    QString nedenRengi() const;
    QVariantList ozetKartlari() const;

    /** "success" from 0.7, "warning" from 0.4, else "error". */
    static QString dogrulukRengi(double oran);
    /** Answered share of the pool in per cent, 0..100; 0 for a pool below 1. */
    static double havuzDolulugu(int cevaplanan, int toplam);

    /** After the first frame, and the refresh button: reload the overall progress. */
    Q_INVOKABLE void yenile();

Q_SIGNALS:
    void changed();

private:
    QPointer<KelimeOgrenmeV2Provider> m_provider;
};
