#pragma once

#include "features/lernpfad/domain/entities/lernpfad_args.h"
#include "shared/domain/mg_kosu.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class DereceProvider;
class MgAyarlar;
class MgTtsMixin;
class PopupHost;

/**
 * The comparison drill's screen ("/lernpfad_miniGramer_6"): the route argument (free, the hub's
 * quick start with a form, a learning-path step or homework), the strip's goal line counted over
 * the pool's adjectives, the typed answers, which hand the rest to the grammar drills' shared
 * after-answer flow and run, the statistics sheet and the settings. The drill itself is the
 * app-wide DereceProvider.
 */
class DereceScreenController : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_6/domain/providers/derece_provider.h")
    QML_ELEMENT
    Q_PROPERTY(DereceProvider *provider READ provider CONSTANT)
    /** "yukleniyor", "havuzHata" or "soru". */
    Q_PROPERTY(QString sayfa READ sayfa NOTIFY changed)
    Q_PROPERTY(QString baslik READ _baslik NOTIFY changed)
    Q_PROPERTY(bool kosuAktif READ kosuAktif NOTIFY changed)
    Q_PROPERTY(bool yeniSecimVar READ yeniSecimVar NOTIFY changed)
    Q_PROPERTY(QVariant seritVerisi READ seritVerisi NOTIFY changed)
    Q_PROPERTY(bool mesgul READ mesgul NOTIFY changed)

public:
    explicit DereceScreenController(QObject *parent = nullptr);
    /** For tests: the drill, the popup host and the settings to use; null: the application's. */
    DereceScreenController(DereceProvider *provider, PopupHost *host, MgAyarlar *ayarlar, QObject *parent = nullptr);
    ~DereceScreenController() override;

    DereceProvider *provider() const { return m_provider; }
    MgKosu *kosu() const { return m_kosu; }
    QString sayfa() const;
    bool kosuAktif() const { return m_kosu->aktif(); }
    bool yeniSecimVar() const;
    bool mesgul() const { return m_mesgul; }
    QVariant seritVerisi() const;

    /** Reads the route argument once, after the first frame. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments);
    Q_INVOKABLE void _cevaplaYaz(const QString &text);
    QCoro::Task<void> cevaplaYaz(QString text);
    /** The pool-error view's retry and the app bar's new selection. */
    Q_INVOKABLE void _yenidenDene();
    Q_INVOKABLE void _ayarlarAc();
    Q_INVOKABLE void _showStatsDialog();
    /** The screen has gone: a path or homework run closes the drill's session. */
    Q_INVOKABLE void ayrilirken();

    QString _baslik() const;
    int _lpSayilan() const;
    /** The goal size: the answer target of a "toplam" run, else the target of counted adjectives (50 free). */
    int _lpHedef() const;
    bool _lpHedefteMi() const;
    QString hedefEtiketi() const;
    QuizStatsData istatistikVerisi() const;

Q_SIGNALS:
    void changed();
    /** The completion dialog's button: leave the screen. */
    void kapatIstendi();

private:
    bool kriterHedefte() const;
    void soruyuOku();
    PopupHost *host() const;
    MgAyarlar *ayarlar() const;

    QPointer<DereceProvider> m_provider;
    QPointer<PopupHost> m_host;
    QPointer<MgAyarlar> m_ayarlar;
    MgKosu *m_kosu;
    MgTtsMixin *m_tts = nullptr;
    bool m_acildi = false;
    bool m_lpYukleniyor = false;
    bool m_mesgul = false;
    /** The run's record values. */
    DereceFormu m_lpForm = DereceFormu::komparativ;
    QString m_duzey = QStringLiteral("A1");
    int m_limit = 50;
    int m_hedefEleman = 50;
    int m_gecisYuzde = 75;
    QString m_sonOkunan;
};
