#pragma once

#include "shared/presentation/exercise_scaffold/mg_ekran_tabani.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ModalProvider;

/**
 * The modal-verb drill's screen ("/lernpfad_miniGramer_8"): free practice through the verb
 * chooser, or a learning-path step or homework (a LernpfadMiniGramer8Args) on the step's question
 * types, starting on können; the verb chips, the placed tokens of a word-order question, the
 * strip's goal line over the run's types, and the answers, which hand the rest to the grammar
 * drills' shared after-answer flow and run. The drill is the app-wide ModalProvider; the screen
 * frame is the drills' shared MgEkranTabani.
 */
class ModalScreenController : public MgEkranTabani
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/mini_gramer_8/domain/providers/modal_provider.h")
    QML_ELEMENT
    Q_PROPERTY(ModalProvider *provider READ provider CONSTANT)
    Q_PROPERTY(bool istatistikVar READ istatistikVar NOTIFY changed)
    /** The chooser's cards: {mastar, altBaslik, yuzde (or undefined)}. */
    Q_PROPERTY(QVariantList fiilKartlari READ fiilKartlari NOTIFY changed)
    /** The chips: {mastar, etiket, secili}. */
    Q_PROPERTY(QVariantList fiilCipleri READ fiilCipleri NOTIFY changed)
    /** The meaning hint under the card's pill; empty on a meaning question, where it would be the answer. */
    Q_PROPERTY(QString anlamIpucu READ anlamIpucu NOTIFY changed)
    /** The meaning question's options as labels. */
    Q_PROPERTY(QStringList anlamEtiketleri READ anlamSecenekEtiketleri NOTIFY changed)
    Q_PROPERTY(QStringList dizilim READ dizilim NOTIFY changed)
    /** The tokens still to place: the shuffled tokens less one of each placed one. */
    Q_PROPERTY(QStringList havuzTokenlari READ havuzTokenlari NOTIFY changed)
    /** Every token is placed and the question is open: the check button shows. */
    Q_PROPERTY(bool kontrolVar READ kontrolVar NOTIFY changed)

public:
    /** The drill, the popup host and the settings to use (tests give their own); null: the application's. */
    explicit ModalScreenController(ModalProvider *provider = nullptr, PopupHost *host = nullptr,
                                   MgAyarlar *ayarlar = nullptr, QObject *parent = nullptr);

    ModalProvider *provider() const { return m_provider; }
    /** "yukleniyor", "secim" (the verb chooser) or "soru". */
    QString sayfa() const override;
    bool yeniSecimVar() const override;
    bool istatistikVar() const;
    QVariantList fiilKartlari() const;
    QVariantList fiilCipleri() const;
    QString anlamIpucu() const;
    QStringList anlamSecenekEtiketleri() const;
    const QStringList &dizilim() const { return m_dizilim; }
    QStringList havuzTokenlari() const;
    bool kontrolVar() const;

    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments) override;
    /** The chooser's cards and the chips. */
    Q_INVOKABLE void _fiilSec(const QString &mastar);
    /** The app bar's new selection: back to the chooser. */
    Q_INVOKABLE void _yeniSecim();
    /** An option of a conjugation or meaning question. */
    Q_INVOKABLE void _cevaplaSecim(int index);
    /** The check button: the placed tokens. */
    Q_INVOKABLE void _kontrol();
    /** A pool token: placed last, while the question is open and a copy of it is left. */
    Q_INVOKABLE void _tokenEkle(const QString &token);
    /** The remove button: takes the last placed token back. */
    Q_INVOKABLE void _tokenSil();
    QCoro::Task<void> _cevapla(std::optional<QStringList> dizilim, std::optional<int> secilen);

    QString baslik() const override;
    /** The meaning label of a key: the catalogue's, the fallback without one, the key without a row. */
    static QString anlamEtiketi(const QString &anahtar);
    int _lpDogruToplam() const;
    int _lpHedefDogru() const;
    bool _lpHedefteMi() const;
    QString hedefEtiketi() const override;
    QuizStatsData istatistikVerisi() const override;
    const QStringList &lpTipler() const { return m_lpTipler; }

private:
    void soruyuOku() override;

    QPointer<ModalProvider> m_provider;
    QStringList m_lpTipler;
    int m_elemanMinDogru = 3;
    int m_gecisYuzde = 75;
    QStringList m_dizilim;
};
