#pragma once

#include "features/mini_gramer_10/domain/artikel_cekim.h"
#include "shared/presentation/exercise_scaffold/mg_wizard_adimlari.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/** The steps of the ein-words wizard. */
enum class ArtikelWizardStep { kelime, hal, ozet };

/**
 * The ein-words drill's set-up wizard in three steps: the words (one or more, in the order
 * tapped), the cases and a summary with the number of cells the choice covers; the case step, the
 * moves and the hand-over are the declension drills' shared MgWizardAdimlari. Its choice is its
 * own until the start hands it on (basla).
 */
class ArtikelWizardController : public MgWizardAdimlari
{
    Q_OBJECT
    QML_ELEMENT
    /** The headings the words stand under: Artikel, Negativartikel, Possessivartikel. */
    Q_PROPERTY(QStringList gruplar READ gruplar CONSTANT)
    /** The chosen word names, in the order tapped. */
    Q_PROPERTY(QStringList seciliKelimeler READ seciliKelimeler NOTIFY changed)
    /** The chosen stems joined by ", " in the order tapped. */
    Q_PROPERTY(QString ozetKelimeler READ ozetKelimeler NOTIFY changed)

public:
    explicit ArtikelWizardController(QObject *parent = nullptr);

    QStringList gruplar() const { return artikel_cekim::gruplar(); }

    ArtikelWizardStep adimTuru() const { return ArtikelWizardStep(adim()); }
    QStringList seciliKelimeler() const;
    QString ozetKelimeler() const { return seciliKelimeler().join(u", "); }
    QString ozetSecim() const override { return ozetKelimeler(); }
    /** For each chosen word, its cells in the chosen cases, summed. */
    int _hucreSayisi() const;
    int hucreSayisi() const override { return _hucreSayisi(); }

    Q_INVOKABLE void kelimeDegistir(const QString &ad);

protected:
    QStringList secimAdlari() const override { return seciliKelimeler(); }

private:
    QList<ArtikelKelime> m_kelimeler;
};
