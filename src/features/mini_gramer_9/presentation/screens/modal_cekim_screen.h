#pragma once

#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class ModalCekimProvider;

/**
 * The modal-verb forms drill's screen ("/lernpfad_miniGramer_9"): free practice, or a
 * learning-path step or homework (a LernpfadMiniGramer9Args) that ends once every verb has its
 * right answers at its accuracy; the strip's goal line, the answers, which hand the rest to the
 * grammar drills' shared after-answer flow and run, and the sheets. The drill is the route's own
 * ModalCekimProvider (given by the route, or one of its own); the frame is MgEkranTabani.
 */
class ModalCekimScreenController : public MgEkranTabani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_9/domain/providers/modal_cekim_provider.h")
    QML_ELEMENT
    Q_PROPERTY(ModalCekimProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit ModalCekimScreenController(ModalCekimProvider *provider = nullptr, PopupHost *host = nullptr,
                                        MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);

    ModalCekimProvider *provider() const { return m_provider; }
    /** The route's state holder (set once, before the route argument is read). */
    void setProvider(ModalCekimProvider *provider);
    /** "yukleniyor" or "soru". */
    QString sayfa() const override;

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    Q_INVOKABLE void _cevapla(int index);
    QCoro::Task<void> cevapla(int index);

    QString baslik() const override;
    int _lpDogruToplam() const;
    int _lpHedefDogru() const;
    bool _lpHedefteMi() const;
    QString hedefEtiketi() const override;
    QuizStatsData istatistikVerisi() const override;

Q_SIGNALS:
    void providerChanged();

private:
    void soruyuOku() override;
    void bagla();

    QPointer<ModalCekimProvider> m_provider;
    bool m_rehberli = false;
    int m_elemanMinDogru = 3;
    int m_gecisYuzde = 75;
};
