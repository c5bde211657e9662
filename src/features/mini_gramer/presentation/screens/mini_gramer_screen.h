#pragma once

#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppShell;
class MiniGramerProvider;

/**
 * The auxiliary-verb drill's screen ("/lernpfad_miniGramer_1"): the route argument (free, the hub's
 * quick start, a learning-path step or homework), the group and verb choice, the question view's
 * strip and goal line, and the answer handler, which hands the rest of each answer to the grammar
 * drills' shared after-answer flow and run. The drill itself is the app-wide MiniGramerProvider;
 * the screen frame is the drills' shared MgEkranTabani.
 */
class MiniGramerScreenController : public MgEkranTabani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer/domain/providers/mini_gramer_provider.h")
    QML_ELEMENT
    Q_PROPERTY(MiniGramerProvider *provider READ provider CONSTANT)
    Q_PROPERTY(QString zaman READ zaman NOTIFY changed)
    /** The verb chooser's cards: {mastar, anlam, ornek}; they change with the tense only (a tap on one keeps them). */
    Q_PROPERTY(QVariantList fiilKartlari READ fiilKartlari NOTIFY fiilKartlariChanged)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit MiniGramerScreenController(MiniGramerProvider *provider = nullptr, PopupHost *host = nullptr,
                                        MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);

    MiniGramerProvider *provider() const { return m_provider; }
    /** "yukleniyor", "grupSecim", "fiilSecim" or "soru". */
    QString sayfa() const override;
    const QString &zaman() const { return m_zaman; }
    const std::optional<QString> &grup() const { return m_grup; }
    const std::optional<QString> &seciliFiil() const { return m_seciliFiil; }
    QVariantList fiilKartlari() const;

    /** The run's settings as the route record gave them (with its fiiller, gecisDogru, gecisYuzde). */
    const QStringList &lpFiiller() const { return m_lpFiiller; }

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    /** "hilfsverben" or "hilfsverben_pt"; others do nothing. */
    Q_INVOKABLE void _grupSecildi(const QString &key);
    Q_INVOKABLE void _hilfsFiilSecildi(const QString &mastar);
    /** The option buttons' handler. */
    Q_INVOKABLE void _cevapla(int index);
    QCoro::Task<void> cevapla(int index);

    QString baslik() const override;
    QString _grupLegend() const;
    /** The strip's goal line. */
    QString hedefEtiketi() const override;
    int _lpDogruToplam() const;
    int _lpHedefDogru() const;
    bool _lpHedefteMi() const;
    QuizStatsData istatistikVerisi() const override;

Q_SIGNALS:
    void fiilKartlariChanged();

private:
    int kriterDegeri() const;
    int kriterHedefi() const;
    bool kriterHedefte() const;

    QPointer<MiniGramerProvider> m_provider;
    QStringList m_lpFiiller;
    int m_gecisDogru = 30;
    int m_gecisYuzde = 80;
    std::optional<QString> m_grup;
    QString m_zaman = QStringLiteral("prasent");
    std::optional<QString> m_seciliFiil;
};
