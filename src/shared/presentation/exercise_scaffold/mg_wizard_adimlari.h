#pragma once

#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/**
 * The set-up wizard of the declension drills (adjectives, ein-words) in three steps: what is
 * drilled (the drill's own first step), the cases, and a summary that starts the drill. The steps
 * and moves are the shared WizardAdimlari's; the case step (all cases by default; a tap on one
 * while all are chosen leaves the others; back to all when every case is chosen again; an empty
 * choice blocks the way on), the summary's case line and the hand-over at the start are built here
 * once. A drill's subclass gives the case names and keeps the first step's choice. The choice is
 * the wizard's own until the start hands it on (basla).
 */
class MgWizardAdimlari : public WizardAdimlari
{
    Q_OBJECT
    QML_ANONYMOUS
    /** No case narrowed: every case is asked. */
    Q_PROPERTY(bool tumHaller READ tumHaller NOTIFY changed)
    /** The chosen case names, in the order tapped; empty while all are chosen. */
    Q_PROPERTY(QStringList seciliHaller READ seciliHaller NOTIFY changed)
    /** The case cards, in case order: {ad, isim, secili, vurgulu}. */
    Q_PROPERTY(QVariantList halKartlari READ halKartlari NOTIFY changed)
    /** The chosen cases' names joined, empty while all are chosen (the view shows its "all"). */
    Q_PROPERTY(QString ozetHaller READ ozetHaller NOTIFY changed)
    /** The first step's choice as the summary shows it. */
    Q_PROPERTY(QString ozetSecim READ ozetSecim NOTIFY changed)
    /** The cells the choice covers. */
    Q_PROPERTY(int hucreSayisi READ hucreSayisi NOTIFY changed)

public:
    enum Adim { secimAdimi, halAdimi, ozetAdimi };
    Q_ENUM(Adim)

    /** Words or types: at least one chosen; cases: all or at least one; summary: always. */
    bool _canNext() const override;
    bool tumHaller() const { return !m_haller.has_value(); }
    QStringList seciliHaller() const;
    QVariantList halKartlari() const;
    QString ozetHaller() const;
    virtual QString ozetSecim() const = 0;
    virtual int hucreSayisi() const = 0;

    /** Tapping case \a ad (its name). */
    Q_INVOKABLE void halDegistir(const QString &ad);
    /** The all-cases button. */
    Q_INVOKABLE void tumunuSec();
    /** On the summary: hands the choice on; elsewhere: the next step, when allowed. */
    Q_INVOKABLE void _next() { ileri(); }
    /** The preceding step; nothing on the first. */
    Q_INVOKABLE void _prev() { geri(); }

Q_SIGNALS:
    /** The start: the first step's names in the order tapped, the case names (empty: all). */
    void basla(const QStringList &secim, const QStringList &haller);

protected:
    /** \a halAdlari: the case names in case order; \a halIsimleri: the cards' texts, in the same order. */
    MgWizardAdimlari(QStringList halAdlari, QStringList halIsimleri, QObject *parent);

    /** The first step's choice as names, handed on at the start. */
    virtual QStringList secimAdlari() const = 0;
    /** Whether case number \a index (in case order) may be asked: chosen, or all chosen. */
    bool halSerbest(int index) const { return !m_haller || m_haller->contains(index); }

private:
    QStringList m_halAdlari;
    QStringList m_halIsimleri;
    /** Case numbers in the order tapped; none: all. */
    std::optional<QList<int>> m_haller;
};
