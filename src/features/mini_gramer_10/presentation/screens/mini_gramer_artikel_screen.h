#pragma once

#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace mini_gramer_10 {
class ArtikelProvider;
}

/**
 * The ein-words drill's screen ("/lernpfad_miniGramer_10", free practice only): a new session at
 * every opening, the set-up wizard until a word is current, then the choice or typing card; every
 * answer hands the rest to the grammar drills' shared after-answer flow with the shared result
 * sheet in its phrase form, which waits for its button. The drill is the app-wide ArtikelProvider;
 * the screen frame is the drills' shared MgEkranTabani.
 */
class MiniGramerArtikelScreenController : public MgEkranTabani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_10/domain/providers/mg_artikel_provider.h")
    QML_ELEMENT
    Q_PROPERTY(mini_gramer_10::ArtikelProvider *provider READ provider CONSTANT)
    /** A word is current: new selection, answers and statistics are offered. */
    Q_PROPERTY(bool kelimeSecili READ kelimeSecili NOTIFY changed)
    /** The drill settings' typing mode: the typing card instead of the choice card. */
    Q_PROPERTY(bool yazmaModu READ yazmaModu NOTIFY changed)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit MiniGramerArtikelScreenController(mini_gramer_10::ArtikelProvider *provider = nullptr,
                                               PopupHost *host = nullptr, MgAyarlar *ayarlar = nullptr,
                                               QObject *parent = nullptr);

    mini_gramer_10::ArtikelProvider *provider() const { return m_provider; }
    /** "yukleniyor", "havuzHata", "wizard", "soruYok" (the choice has no cell a noun fits) or "soru". */
    QString sayfa() const override;
    QString baslik() const override;
    bool kelimeSecili() const;
    bool yazmaModu() const;

    /** Reads no argument: every opening starts a new free session. */
    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    Q_INVOKABLE void _cevapla(int index);
    Q_INVOKABLE void _cevaplaYazma(const QString &text);
    QCoro::Task<void> cevapla(std::optional<int> index, QString text);
    /** The wizard's start: first the cases (empty: all), then the words. */
    Q_INVOKABLE void wizardBasla(const QStringList &kelimeler, const QStringList &haller);
    /** The pool-error view's retry: a new session. */
    Q_INVOKABLE void _yenidenDene();
    /** The app bar's new selection: the session ends and the wizard returns. */
    Q_INVOKABLE void _yeniSecim();

    /** The strip's label: the current word's stem and its accuracy ("mein · %80"); empty before an answer. */
    QString hedefEtiketi() const override;
    QuizStatsData istatistikVerisi() const override;

private:
    void soruyuOku() override;

    QPointer<mini_gramer_10::ArtikelProvider> m_provider;
};
