#pragma once

#include "shared/domain/gunluk_tur_raporu.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class SfxService;
class TtsService;

namespace artikel_calisma {

class ArtikelProvider;

/**
 * The question view of the article practice: one noun, the three articles, the answer with its
 * statistics, sound and speech, the values of the result sheet, the next noun, a report of a
 * wrong meaning, and the end of a daily-tour step once its target is reached.
 */
class ArtikelCalismaQuizController : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/artikel_calisma/domain/providers/artikel_calisma_provider.h")
    QML_ELEMENT
    Q_PROPERTY(artikel_calisma::ArtikelProvider *provider READ provider WRITE setProvider NOTIFY changed)
    /** The daily-study argument (a GunlukCalismaArgs), or null. */
    Q_PROPERTY(QVariant gcArgs READ gcArgsDegeri WRITE setGcArgsDegeri NOTIFY changed)
    /** Waiting for a noun: the view's own wait or the holder's. */
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool kelimeVar READ kelimeVar NOTIFY changed)
    /** The last request for a noun brought none (a failed request or an empty pool): retry or leave. */
    Q_PROPERTY(bool yuklemeHatasi READ yuklemeHatasi NOTIFY changed)
    /** A daily-tour visit offers a way out beside the retry. */
    Q_PROPERTY(bool cikisVar READ cikisVar NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    Q_PROPERTY(QString secilenArtikel READ secilenArtikel NOTIFY changed)
    Q_PROPERTY(QString kelime READ kelime NOTIFY changed)
    /** The Turkish meaning, "-" when there is none. */
    Q_PROPERTY(QString anlam READ anlam NOTIFY changed)
    Q_PROPERTY(QString duzey READ duzey NOTIFY changed)
    /** The noun split for the suffix hint: stem, ending and the hint's article ("" without a hint). */
    Q_PROPERTY(QString kok READ kok NOTIFY changed)
    Q_PROPERTY(QString ek READ ek NOTIFY changed)
    Q_PROPERTY(QString ekArtikel READ ekArtikel NOTIFY changed)

public:
    explicit ArtikelCalismaQuizController(QObject *parent = nullptr);
    ~ArtikelCalismaQuizController() override;

    ArtikelProvider *provider() const { return m_provider; }
    void setProvider(ArtikelProvider *provider);
    QVariant gcArgsDegeri() const { return m_gcArgs ? QVariant::fromValue(*m_gcArgs) : QVariant(); }
    void setGcArgsDegeri(const QVariant &value);
    void setGcArgs(std::optional<GunlukCalismaArgs> args);

    bool yukleniyor() const;
    bool kelimeVar() const;
    bool yuklemeHatasi() const { return m_yuklemeHatasi; }
    bool cikisVar() const { return m_yuklemeHatasi && m_gcArgs.has_value(); }
    bool cevaplandi() const { return m_cevaplandi; }
    QString secilenArtikel() const { return m_secilenArtikel; }
    std::optional<bool> dogruMu() const { return m_dogruMu; }
    QString kelime() const;
    QString anlam() const;
    QString duzey() const;
    QString kok() const;
    QString ek() const;
    QString ekArtikel() const;

    /** The colour role of a button: "hata", "basari" or "normal". */
    Q_INVOKABLE QString butonDurumu(const QString &etiket) const;

    /** Speech and sound services of the view; made on first use when none is set (tests set silent ones). */
    void setServisler(TtsService *tts, SfxService *sfx);
    /** Whether the result sheet waits for the sound of the score (off in tests). */
    void setSesBekle(bool bekle) { m_sesBekle = bekle; }

    /** After the first frame: the sound follows the setting as it is now, then the first noun. */
    Q_INVOKABLE void baslat();
    Q_INVOKABLE void yeniSoruGetir();
    QCoro::Task<void> _yeniSoruGetir();
    /** After a noun could not be loaded: ask again. */
    Q_INVOKABLE void tekrarDene();
    /** After a noun could not be loaded in a daily-tour visit: leave the practice (the tour keeps its count). */
    Q_INVOKABLE void cik();
    /** A pressed article; ignored when answered already or without a noun. */
    Q_INVOKABLE void artikelSec(const QString &etiket);
    QCoro::Task<void> _artikelSec(QString etiket);
    /** The values of the result sheet of the last answer. */
    Q_INVOKABLE QVariantMap sonucDegerleri() const;
    /** The result sheet has closed, however: the next noun or the end of the daily-tour step. */
    Q_INVOKABLE void sonucKapandi();
    /** The confirmed report of a wrong meaning; raporSonucu tells how it went. */
    Q_INVOKABLE void raporGonder();
    QCoro::Task<bool> _raporGonder();

Q_SIGNALS:
    void changed();
    void sonucGoster();
    /** Show the tutorial after the next frame; with \a sadeceYeni only when it was not shown before. */
    void tutorialIste(bool sadeceYeni);
    void raporSonucu(bool gonderildi);
    /** The daily-tour step is done: the practice screen closes. */
    void kapat();

private:
    TtsService *tts();
    SfxService *sfx();
    void _gcHedefiTamamla();

    QPointer<ArtikelProvider> m_provider;
    std::optional<GunlukCalismaArgs> m_gcArgs;
    /** The daily-tour module's report while the quiz runs with a daily record. */
    std::optional<GunlukTurRaporu> m_gunlukTur;
    bool m_yukleniyor = false;
    bool m_yuklemeHatasi = false;
    bool m_cevaplandi = false;
    QString m_secilenArtikel;
    std::optional<bool> m_dogruMu;
    /** The noun of the last answer, as it was selected (for the result sheet). */
    QJsonObject m_cevapSatiri;
    int m_sonPuan = 0;
    bool m_sesBekle = true;
    QPointer<TtsService> m_tts;
    QPointer<SfxService> m_sfx;
};

} // namespace artikel_calisma
