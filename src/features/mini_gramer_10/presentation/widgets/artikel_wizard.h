#pragma once

#include "features/mini_gramer_10/domain/artikel_cekim.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/** The steps of the ein-words wizard. */
enum class ArtikelWizardStep { kelime, hal, ozet };

/**
 * The ein-words drill's set-up wizard in three steps: the words (one or more, in the order
 * tapped), the cases (the grammar drills' shared case step) and a summary with the number of
 * cells the choice covers. Its choice is its own until the start hands it on (basla).
 */
class ArtikelWizardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** 0 words, 1 cases, 2 summary. */
    Q_PROPERTY(int adim READ adim NOTIFY changed)
    Q_PROPERTY(bool ileriVar READ _canNext NOTIFY changed)
    /** The chosen word names, in the order tapped. */
    Q_PROPERTY(QStringList seciliKelimeler READ seciliKelimeler NOTIFY changed)
    Q_PROPERTY(bool tumHaller READ tumHaller NOTIFY changed)
    /** The case cards: {ad, isim, secili, vurgulu}. */
    Q_PROPERTY(QVariantList halKartlari READ halKartlari NOTIFY changed)
    /** The chosen stems joined by ", " in the order tapped. */
    Q_PROPERTY(QString ozetKelimeler READ ozetKelimeler NOTIFY changed)
    /** The chosen case names joined, empty while all are chosen (the view shows its "all"). */
    Q_PROPERTY(QString ozetHaller READ ozetHaller NOTIFY changed)
    Q_PROPERTY(int hucreSayisi READ _hucreSayisi NOTIFY changed)

public:
    explicit ArtikelWizardController(QObject *parent = nullptr);

    int adim() const { return int(m_adim); }
    bool _canNext() const;
    QStringList seciliKelimeler() const;
    bool tumHaller() const { return !m_haller.has_value(); }
    QStringList seciliHaller() const;
    QVariantList halKartlari() const;
    QString ozetKelimeler() const;
    QString ozetHaller() const;
    /** For each chosen word, its cells in the chosen cases, summed. */
    int _hucreSayisi() const;

    Q_INVOKABLE void kelimeDegistir(const QString &ad);
    Q_INVOKABLE void halDegistir(const QString &ad);
    Q_INVOKABLE void tumunuSec();
    /** On the summary: hands the choice on; elsewhere: the next step. */
    Q_INVOKABLE void _next();
    Q_INVOKABLE void _prev();

Q_SIGNALS:
    void changed();
    /** The start: the chosen word names in the order tapped, the case names (empty: all). */
    void basla(const QStringList &kelimeler, const QStringList &haller);

private:
    ArtikelWizardStep m_adim = ArtikelWizardStep::kelime;
    QList<ArtikelKelime> m_kelimeler;
    std::optional<QList<MiniGramerSifatHal>> m_haller;
};
