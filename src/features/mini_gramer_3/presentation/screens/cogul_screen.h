#pragma once

#include "shared/domain/lernpfad_args.h"
#include "shared/presentation/exercise_scaffold/mg_sinif_hedefli_ekran.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class CogulProvider;

/**
 * The plural drill's screen ("/lernpfad_miniGramer_3"): free practice (no argument, also from the
 * hub) or a run (a learning-path step or homework, a LernpfadMiniGramer3Args) whose goal counts
 * mastered nouns per plural class; the typed answers, which hand the rest to the grammar drills'
 * shared after-answer flow; the statistics sheet and the settings. The drill itself is the
 * app-wide CogulProvider; the screen frame and the class goal are the drills' shared
 * MgSinifHedefliEkran.
 */
class CogulScreenController : public MgSinifHedefliEkran
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_3/domain/providers/cogul_provider.h")
    QML_ELEMENT
    Q_PROPERTY(CogulProvider *provider READ provider CONSTANT)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit CogulScreenController(CogulProvider *provider = nullptr, PopupHost *host = nullptr,
                                   MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);

    CogulProvider *provider() const { return m_provider; }
    /** "yukleniyor", "havuzHata" or "soru". */
    QString sayfa() const override;
    QString baslik() const override;

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    Q_INVOKABLE void _cevapla(const QString &text);
    QCoro::Task<void> cevapla(QString text);
    /** The pool-error view's retry: the run's record values, else the defaults. */
    Q_INVOKABLE void _yenidenDene();

    /** The plural classes the run counts: those of the record's list in their order; none: both. */
    QStringList _lpDuzenler() const;
    QuizStatsData istatistikVerisi() const override;

private:
    QList<MgSinifDurumu> siniflar() const override;
    /** Free practice counts the mastered allowed nouns against all of them. */
    int serbestSayilan() const override;
    int serbestHedef() const override;
    bool ogeVar() const override;
    void soruyuOku() override;
    QCoro::Task<void> oturumBaslat();

    QPointer<CogulProvider> m_provider;
    /** The run's record values (free practice: none, A1, 1000). */
    std::optional<QStringList> m_kelimeler;
    std::optional<QStringList> m_duzenler;
    QString m_duzey = QStringLiteral("A1");
    int m_limit = 1000;
};
