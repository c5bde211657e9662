#pragma once

#include "shared/domain/lernpfad_args.h"
#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class MiniGramerSifatProvider;

/**
 * The adjective-declension drill's screen ("/lernpfad_miniGramer_2"): free practice through the
 * set-up wizard (also from the hub), a learning-path step or homework (a LernpfadMiniGramer2Args),
 * which starts at once with its first allowed type; the strip's goal line counted over cells; the
 * chosen and typed answers, which hand the rest to the grammar drills' shared after-answer flow
 * (with the drill's own result sheet, which never counts down); the statistics sheet over the
 * current type's cells. The drill itself is the app-wide MiniGramerSifatProvider; the screen frame
 * is the drills' shared MgEkranTabani.
 */
class MiniGramerSifatScreenController : public MgEkranTabani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h")
    QML_ELEMENT
    Q_PROPERTY(MiniGramerSifatProvider *provider READ provider CONSTANT)
    /** A type is chosen: the answers and statistics sheets may open. */
    Q_PROPERTY(bool tipSecili READ tipSecili NOTIFY changed)
    /** The drill settings' typing mode: the typing card instead of the choice card. */
    Q_PROPERTY(bool yazmaModu READ yazmaModu NOTIFY changed)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit MiniGramerSifatScreenController(MiniGramerSifatProvider *provider = nullptr, PopupHost *host = nullptr,
                                             MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);

    MiniGramerSifatProvider *provider() const { return m_provider; }
    /** "yukleniyor", "havuzHata", "wizard", "soruYok" (a type without a first question) or "soru". */
    QString sayfa() const override;
    QString baslik() const override;
    /** The app bar's new selection: free practice with a chosen type. */
    bool yeniSecimVar() const override;
    bool tipSecili() const;
    bool yazmaModu() const;
    const std::optional<LernpfadMiniGramer2Args> &args() const { return m_args; }

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    /** The choice card's answer. */
    Q_INVOKABLE void _cevapla(int index);
    /** The typing card's answer, as typed. */
    Q_INVOKABLE void _cevaplaYazma(const QString &text);
    QCoro::Task<void> cevapla(std::optional<int> index, QString text);
    /** The wizard's start: first the cases (empty: all), then the types. */
    Q_INVOKABLE void wizardBasla(const QStringList &tipler, const QStringList &haller);
    /** The pool-error view's retry: the run's types and cases again (free: none); no type is chosen. */
    Q_INVOKABLE void _yenidenDene();
    /** The app bar's new selection: the session ends and the wizard returns. */
    Q_INVOKABLE void _yeniSecim();

    int _lpDogruToplam() const;
    int _lpHedefDogru() const;
    bool _lpHedefteMi() const;
    QString hedefEtiketi() const override;
    QuizStatsData istatistikVerisi() const override;

private:
    void soruyuOku() override;
    /** T: the run's right answers per cell (10 free); P: its accuracy per cell (80 free). */
    int gecisDogru() const { return m_args ? m_args->gecisDogru : 10; }
    int gecisYuzde() const { return m_args ? m_args->gecisYuzde : 80; }

    QPointer<MiniGramerSifatProvider> m_provider;
    std::optional<LernpfadMiniGramer2Args> m_args;
};
