#pragma once

#include "shared/domain/lernpfad_args.h"
#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class PossesivProvider;

/**
 * The possessive-determiner drill's screen ("/lernpfad_miniGramer_11"): free practice (from the hub,
 * without an argument or with any other than its own) with the drills' session target, or a
 * learning-path step or homework (a LernpfadMiniGramer11Args) that reports its progress after every
 * answer and is done once every person has `elemanMinDogru` right answers and `gecisYuzde` accuracy.
 * The state holder comes with the route; the screen frame is the drills' shared MgEkranTabani.
 */
class PossesivScreenController : public MgEkranTabani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_11/domain/providers/possesiv_provider.h")
    QML_ELEMENT
    /** The route's state holder (set once by the page). */
    Q_PROPERTY(PossesivProvider *provider READ provider WRITE setProvider NOTIFY changed)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit PossesivScreenController(PossesivProvider *provider = nullptr, PopupHost *host = nullptr,
                                      MgAyarlar *ayarlar = nullptr, bool tts = true, QObject *parent = nullptr);

    PossesivProvider *provider() const { return m_provider; }
    void setProvider(PossesivProvider *provider);
    /** "yukleniyor" or "soru". */
    QString sayfa() const override;
    QString baslik() const override;
    const std::optional<LernpfadMiniGramer11Args> &args() const { return m_args; }

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    Q_INVOKABLE void _cevapla(int index);
    QCoro::Task<void> cevapla(int index);

    /** Σ over the persons of their stored right answers. */
    int _lpDogruToplam() const;
    /** `elemanMinDogru` × 8. */
    int _lpHedef() const;
    /** Every person has `elemanMinDogru` right answers and `gecisYuzde` accuracy (none: 0). */
    bool _lpHedefteMi() const;
    QString hedefEtiketi() const override;
    QuizStatsData istatistikVerisi() const override;

private:
    void soruyuOku() override;

    QPointer<PossesivProvider> m_provider;
    std::optional<LernpfadMiniGramer11Args> m_args;
};
