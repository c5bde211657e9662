#pragma once

#include "shared/domain/mini_gramer_sifatlar.h"
#include "shared/presentation/exercise_scaffold/mg_wizard_adimlari.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/**
 * The adjective drill's set-up wizard in three steps: the declension types (one or more, in the
 * order ticked), the cases and a summary with the number of cells; the case step, the moves and
 * the hand-over are the declension drills' shared MgWizardAdimlari. Its choice is its own until
 * the start hands it on (basla).
 */
class SifatWizardController : public MgWizardAdimlari
{
    Q_OBJECT
    QML_ELEMENT
    /** The chosen type names, in the order ticked. */
    Q_PROPERTY(QStringList seciliTipler READ seciliTipler NOTIFY changed)
    Q_PROPERTY(QString ozetTipler READ ozetTipler NOTIFY changed)

public:
    explicit SifatWizardController(QObject *parent = nullptr);

    QStringList seciliTipler() const;
    /** The chosen types' titles in the order ticked. */
    QString ozetTipler() const;
    QString ozetSecim() const override { return ozetTipler(); }
    /** Types × (cases, or 4 for all) × 4. */
    int hucreSayisi() const override;

    Q_INVOKABLE bool tipSeciliMi(const QString &ad) const;
    Q_INVOKABLE void tipDegistir(const QString &ad);

protected:
    QStringList secimAdlari() const override { return seciliTipler(); }

private:
    QList<MiniGramerSifatTipi> m_tipler;
};
