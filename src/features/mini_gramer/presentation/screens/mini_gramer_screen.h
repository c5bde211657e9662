#pragma once

#include "shared/domain/mg_kosu.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppShell;
class MgAyarlar;
class MgTtsMixin;
class MiniGramerProvider;
class PopupHost;

/**
 * The auxiliary-verb drill's screen ("/lernpfad_miniGramer_1"): the route argument (free, the hub's
 * quick start, a learning-path step or homework), the group and verb choice, the question view's
 * strip and goal line, and the answer handler, which hands the rest of each answer to the grammar
 * drills' shared after-answer flow and run. The drill itself is the app-wide MiniGramerProvider.
 */
class MiniGramerScreenController : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer/domain/providers/mini_gramer_provider.h")
    QML_ELEMENT
    Q_PROPERTY(MiniGramerProvider *provider READ provider CONSTANT)
    /** "yukleniyor", "grupSecim", "fiilSecim" or "soru". */
    Q_PROPERTY(QString sayfa READ sayfa NOTIFY changed)
    Q_PROPERTY(QString baslik READ _appBarBasligi NOTIFY changed)
    Q_PROPERTY(bool kosuAktif READ kosuAktif NOTIFY changed)
    Q_PROPERTY(QString zaman READ zaman NOTIFY changed)
    /** The verb chooser's cards: {mastar, anlam, ornek}; they change with the tense only (a tap on one keeps them). */
    Q_PROPERTY(QVariantList fiilKartlari READ fiilKartlari NOTIFY fiilKartlariChanged)
    Q_PROPERTY(QVariant seritVerisi READ seritVerisi NOTIFY changed)
    /** An answer is being followed up (sheet, writes): the options wait. */
    Q_PROPERTY(bool mesgul READ mesgul NOTIFY changed)

public:
    explicit MiniGramerScreenController(QObject *parent = nullptr);
    /** For tests: the drill, the popup host and the settings to use; null: the application's. */
    MiniGramerScreenController(MiniGramerProvider *provider, PopupHost *host, MgAyarlar *ayarlar,
                               QObject *parent = nullptr);
    ~MiniGramerScreenController() override;

    MiniGramerProvider *provider() const { return m_provider; }
    MgKosu *kosu() const { return m_kosu; }
    QString sayfa() const;
    bool kosuAktif() const { return m_kosu->aktif(); }
    const QString &zaman() const { return m_zaman; }
    const std::optional<QString> &grup() const { return m_grup; }
    const std::optional<QString> &seciliFiil() const { return m_seciliFiil; }
    bool lpYukleniyor() const { return m_lpYukleniyor; }
    bool mesgul() const { return m_mesgul; }
    QVariantList fiilKartlari() const;
    QVariant seritVerisi() const;

    /** The run's settings as the route record gave them (with its fiiller, gecisDogru, gecisYuzde). */
    const QStringList &lpFiiller() const { return m_lpFiiller; }

    /** Reads the route argument once, after the first frame. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments);
    /** "hilfsverben" or "hilfsverben_pt"; others do nothing. */
    Q_INVOKABLE void _grupSecildi(const QString &key);
    Q_INVOKABLE void _hilfsFiilSecildi(const QString &mastar);
    /** The option buttons' handler. */
    Q_INVOKABLE void _cevapla(int index);
    QCoro::Task<void> cevapla(int index);
    /** The screen has gone: a path or homework run closes the drill's session. */
    Q_INVOKABLE void ayrilirken();
    Q_INVOKABLE void _showStatsDialog();
    Q_INVOKABLE void _showHistory();
    Q_INVOKABLE void _showSettings();

    QString _appBarBasligi() const;
    QString _grupLegend() const;
    /** The strip's goal line. */
    QString hedefEtiketi() const;
    int _lpDogruToplam() const;
    int _lpHedefDogru() const;
    bool _lpHedefteMi() const;
    QuizStatsData istatistikVerisi() const;

Q_SIGNALS:
    void changed();
    void fiilKartlariChanged();
    /** The completion dialog's button: leave the screen. */
    void kapatIstendi();

private:
    int kriterDegeri() const;
    int kriterHedefi() const;
    bool kriterHedefte() const;
    PopupHost *host() const;
    MgAyarlar *ayarlar() const;

    QPointer<MiniGramerProvider> m_provider;
    QPointer<PopupHost> m_host;
    QPointer<MgAyarlar> m_ayarlar;
    MgKosu *m_kosu;
    MgTtsMixin *m_tts = nullptr;
    bool m_acildi = false;
    bool m_lpYukleniyor = false;
    bool m_mesgul = false;
    QStringList m_lpFiiller;
    int m_gecisDogru = 30;
    int m_gecisYuzde = 80;
    std::optional<QString> m_grup;
    QString m_zaman = QStringLiteral("prasent");
    std::optional<QString> m_seciliFiil;
};
