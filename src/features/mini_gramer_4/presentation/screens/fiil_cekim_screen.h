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

class FiilCekimProvider;

/**
 * The verb-conjugation drill's screen ("/lernpfad_miniGramer_4"): free practice starts from the
 * separability chooser (the hub's card only chooses the tense); a run (a learning-path step or
 * homework, a LernpfadMiniGramer4Args) starts at once and its goal counts learned verbs per
 * separability class. The four-option answers hand the rest to the grammar drills' shared
 * after-answer flow. The drill itself is the app-wide FiilCekimProvider.
 */
class FiilCekimScreenController : public MgSinifHedefliEkran
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_4/domain/providers/fiil_cekim_provider.h")
    QML_ELEMENT
    Q_PROPERTY(FiilCekimProvider *provider READ provider CONSTANT)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit FiilCekimScreenController(FiilCekimProvider *provider = nullptr, PopupHost *host = nullptr,
                                       MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);

    FiilCekimProvider *provider() const { return m_provider; }
    /** "yukleniyor", "havuzHata", "secim" (the chooser) or "soru". */
    QString sayfa() const override;
    /** The tense's title: the session's, or while the chooser is shown the tense it will start. */
    QString baslik() const override;
    const std::optional<QString> &secilenAyrim() const { return m_secilenAyrim; }
    const QString &zaman() const { return m_zaman; }

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    /** The chooser's choice: a free session of \a ayrim in the screen's tense. */
    Q_INVOKABLE void _ayrimSecildi(const QString &ayrim);
    Q_INVOKABLE void _cevapla(int index);
    QCoro::Task<void> cevapla(int index);
    Q_INVOKABLE void _yenidenDene();

    /** The run's classes: the record's class alone when it is one of the two, else both. */
    QStringList _lpIzinliAyrimlar() const;
    /** Free practice: the current verb and its accuracy, else the chosen class; a run: the class goal's line. */
    QString hedefEtiketi() const override;
    QuizStatsData istatistikVerisi() const override;

private:
    QList<MgSinifDurumu> siniflar() const override;
    /** Free practice counts the learned verbs of the session against 100. */
    int serbestSayilan() const override;
    int serbestHedef() const override { return 100; }
    bool ogeVar() const override;
    void soruyuOku() override;

    QPointer<FiilCekimProvider> m_provider;
    std::optional<LernpfadMiniGramer4Args> m_args;
    std::optional<QString> m_secilenAyrim;
    QString m_zaman = QStringLiteral("prasent");
    /** The route argument has been read (before that the screen shows the loading view). */
    bool m_argOkundu = false;
};
