#pragma once

#include "features/mini_gramer_2/domain/mini_gramer_sifatlar.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/**
 * The adjective drill's set-up wizard in three steps: the declension types (one or more, in the
 * order ticked), the cases (all by default; a tap on one while all are chosen leaves the other
 * three; back to all when all four are chosen again), and a summary with the number of cells. Its
 * choice is its own until the start hands it on (basla).
 */
class SifatWizardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** 0 type, 1 case, 2 summary. */
    Q_PROPERTY(int adim READ adim NOTIFY changed)
    Q_PROPERTY(bool ileriVar READ _canNext NOTIFY changed)
    /** The chosen type names, in the order ticked. */
    Q_PROPERTY(QStringList seciliTipler READ seciliTipler NOTIFY changed)
    /** The chosen case names, in the order ticked; empty while all are chosen. */
    Q_PROPERTY(QStringList seciliHaller READ seciliHaller NOTIFY changed)
    Q_PROPERTY(bool tumHaller READ tumHaller NOTIFY changed)
    /** The case cards: {ad, isim, secili, vurgulu}. */
    Q_PROPERTY(QVariantList halKartlari READ halKartlari NOTIFY changed)
    Q_PROPERTY(QString ozetTipler READ ozetTipler NOTIFY changed)
    /** The chosen case names joined, empty while all are chosen (the view shows its "all"). */
    Q_PROPERTY(QString ozetHaller READ ozetHaller NOTIFY changed)
    Q_PROPERTY(int hucreSayisi READ hucreSayisi NOTIFY changed)

public:
    explicit SifatWizardController(QObject *parent = nullptr);

    int adim() const { return m_adim; }
    bool _canNext() const;
    QStringList seciliTipler() const;
    QStringList seciliHaller() const;
    bool tumHaller() const { return !m_haller.has_value(); }
    QVariantList halKartlari() const;
    QString ozetTipler() const;
    QString ozetHaller() const;
    /** Types × (cases, or 4 for all) × 4. */
    int hucreSayisi() const;

    Q_INVOKABLE bool tipSeciliMi(const QString &ad) const;
    Q_INVOKABLE void tipDegistir(const QString &ad);
    Q_INVOKABLE void halDegistir(const QString &ad);
    Q_INVOKABLE void tumunuSec();
    /** On the summary: hands the choice on; elsewhere: the next step. */
    Q_INVOKABLE void _next();
    Q_INVOKABLE void _prev();

Q_SIGNALS:
    void changed();
    /** The start: the chosen types in the order ticked, the cases (empty: all). */
    void basla(const QStringList &tipler, const QStringList &haller);

private:
    int m_adim = 0;
    QList<MiniGramerSifatTipi> m_tipler;
    std::optional<QList<MiniGramerSifatHal>> m_haller;
};
