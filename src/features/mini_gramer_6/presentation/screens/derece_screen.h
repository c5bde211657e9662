#pragma once

#include "shared/domain/lernpfad_args.h"
#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class DereceProvider;

/**
 * The comparison drill's screen ("/lernpfad_miniGramer_6"): the route argument (free, the hub's
 * quick start with a form, a learning-path step or homework), the strip's goal line counted over
 * the pool's adjectives, the typed answers, which hand the rest to the grammar drills' shared
 * after-answer flow and run, the statistics sheet and the settings. The drill itself is the
 * app-wide DereceProvider; the screen frame is the drills' shared MgEkranTabani.
 */
class DereceScreenController : public MgEkranTabani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_6/domain/providers/derece_provider.h")
    QML_ELEMENT
    Q_PROPERTY(DereceProvider *provider READ provider CONSTANT)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit DereceScreenController(DereceProvider *provider = nullptr, PopupHost *host = nullptr,
                                    MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);

    DereceProvider *provider() const { return m_provider; }
    /** "yukleniyor", "havuzHata" or "soru". */
    QString sayfa() const override;

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    Q_INVOKABLE void _cevaplaYaz(const QString &text);
    QCoro::Task<void> cevaplaYaz(QString text);
    /** The pool-error view's retry and the app bar's new selection. */
    Q_INVOKABLE void _yenidenDene();

    QString baslik() const override;
    int _lpSayilan() const;
    /** The goal size: the answer target of a "toplam" run, else the target of counted adjectives (50 free). */
    int _lpHedef() const;
    bool _lpHedefteMi() const;
    QString hedefEtiketi() const override;
    QuizStatsData istatistikVerisi() const override;

private:
    bool kriterHedefte() const;
    void soruyuOku() override;

    QPointer<DereceProvider> m_provider;
    /** The run's record values. */
    DereceFormu m_lpForm = DereceFormu::komparativ;
    QString m_duzey = QStringLiteral("A1");
    int m_limit = 50;
    int m_hedefEleman = 50;
    int m_gecisYuzde = 75;
};
