#pragma once

#include "features/mini_gramer_hal/domain/hal_nomen.h"
#include "shared/presentation/exercise_scaffold/mg_rehberli_ekran.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class HalProvider;

/**
 * The screen of a case drill ("/lernpfad_miniGramer_7", "_12", "_13"): free practice (no record,
 * or any other argument), a learning-path step or homework (the drill's record); the strip's goal
 * line counted over the pool's learnt nouns and the pool's accuracy, or over a "toplam" homework's
 * answers; the tapped option, which hands the rest to the guided-drill controller; the statistics,
 * answers and settings sheets.
 */
class HalScreenController : public MgRehberliEkran
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("features/mini_gramer_hal/domain/providers/hal_provider.h")
    Q_PROPERTY(HalProvider *provider READ provider CONSTANT)

public:
    /** Learnt nouns a free session measures against, and a record's defaults. */
    static constexpr int kVarsayilanHedefEleman = 60;
    static constexpr int kVarsayilanGecisYuzde = 80;

    HalProvider *provider() const { return m_provider; }
    /** "yukleniyor", "havuzHata" or "soru". */
    QString sayfa() const override;
    QString baslik() const override;

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    /** An option was tapped. */
    Q_INVOKABLE void _cevapla(int index);
    QCoro::Task<void> cevapla(int index);

    int hedefEleman() const { return m_hedefEleman; }
    int gecisYuzde() const { return m_gecisYuzde; }
    QuizStatsData istatistikVerisi() const override;

protected:
    /**
     * \a provider null: the application's drill of \a hal; \a host, \a ayarlar null: the
     * application's (tests give their own and go without speech).
     */
    HalScreenController(HalTuru hal, HalProvider *provider, PopupHost *host, MgAyarlar *ayarlar, QObject *parent);

private:
    template<typename Kayit>
    QCoro::Task<void> kayitIsle(const Kayit &kayit);
    bool kriterHedefte() const;
    void soruyuOku() override;

    HalTuru m_hal;
    QPointer<HalProvider> m_provider;
    int m_hedefEleman = kVarsayilanHedefEleman;
    int m_gecisYuzde = kVarsayilanGecisYuzde;
};

/** Drill 7's screen. */
class AkkusativScreenController : public HalScreenController
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AkkusativScreenController(HalProvider *provider = nullptr, PopupHost *host = nullptr,
                                       MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);
};

/** Drill 12's screen. */
class DativScreenController : public HalScreenController
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DativScreenController(HalProvider *provider = nullptr, PopupHost *host = nullptr,
                                   MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);
};

/** Drill 13's screen. */
class GenitivScreenController : public HalScreenController
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GenitivScreenController(HalProvider *provider = nullptr, PopupHost *host = nullptr,
                                     MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);
};
