#pragma once

#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class CumleSeinProvider;

/**
 * The screen of the drill "sein with an adjective" ("/lernpfad_miniGramer_5"): the route argument
 * (free, the hub's quick start with a tense, a learning-path step or homework), the question type
 * in force, the strip's goal line counted per form of sein, the answers, which hand the rest to
 * the grammar drills' shared after-answer flow and run, the statistics sheet and the settings.
 * The drill itself is the app-wide CumleSeinProvider; the screen frame is the drills' shared
 * MgEkranTabani.
 */
class CumleSeinScreenController : public MgEkranTabani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_5/domain/providers/cumle_sein_provider.h")
    QML_ELEMENT
    Q_PROPERTY(CumleSeinProvider *provider READ provider CONSTANT)
    /** The given answer the card shows in its box. */
    Q_PROPERTY(QString kullaniciFormu READ _kullaniciFormu NOTIFY changed)
    /** The card's verdict once answered. */
    Q_PROPERTY(bool kararDogru READ kararDogru NOTIFY changed)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit CumleSeinScreenController(CumleSeinProvider *provider = nullptr, PopupHost *host = nullptr,
                                       MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);

    CumleSeinProvider *provider() const { return m_provider; }
    /** "yukleniyor", "havuzHata" or "soru". */
    QString sayfa() const override;
    /** The per-form target T (the record's, 10 free) and the pass percentage P (the record's, 80 free). */
    int hedefEleman() const { return m_hedefEleman; }
    int gecisYuzde() const { return m_gecisYuzde; }

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    Q_INVOKABLE void _cevapla(int index);
    Q_INVOKABLE void _cevaplaYaz(const QString &text);
    QCoro::Task<void> cevapla(std::optional<int> index, QString text);
    /** The pool-error view's retry and the app bar's new selection. */
    Q_INVOKABLE void _yenidenDene();

    /** The record's question type when it is "secmeli" or "yazma", else the settings' typing switch. */
    QString _etkinSoruTipi() const;
    QString baslik() const override;
    QString _kullaniciFormu() const;
    bool kararDogru() const;
    /** The cells counted: the forms of the run's tense, or of the session's in free practice. */
    QStringList _lpIzinliFormlar() const;
    int _lpSayilan() const;
    int _lpHedefEleman() const;
    bool _lpHedefteMi() const;
    QString hedefEtiketi() const override;
    QuizStatsData istatistikVerisi() const override;

private:
    int kriterDegeri() const;
    int kriterHedefi() const;
    bool kriterHedefte() const;
    void soruyuOku() override;
    /** The settings may have changed the question type in force. */
    void ayarlarKapandi() override;

    QPointer<CumleSeinProvider> m_provider;
    /** The run's record values. */
    QString m_lpZaman;
    QString m_duzey = QStringLiteral("A1");
    int m_limit = 60;
    std::optional<QString> m_kayitSoruTipi;
    int m_hedefEleman = 10;
    int m_gecisYuzde = 80;
};
