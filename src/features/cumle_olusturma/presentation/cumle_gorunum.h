#pragma once

#include "core/utils/yeni_deger.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class CumleOlusturmaProvider;
class TtsService;

/**
 * What the sentence-building session view reads of the state holder, as QML values, and the
 * actions it hands back: placing and taking back words (by click, number key or typing), the
 * check, the next question and reading the sentence aloud.
 */
class CumleGorunum : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The holder read; the application's when none is set. */
    Q_PROPERTY(CumleOlusturmaProvider *provider READ provider WRITE setProvider NOTIFY changed)
    /** The question: {almancaCumle, dogruCumle, duzey, ceviriler: [text]}; empty without one. */
    Q_PROPERTY(QVariantMap soru READ soru NOTIFY changed)
    /** The placed words' texts, in placement order. */
    Q_PROPERTY(QStringList cumleAlani READ cumleAlani NOTIFY changed)
    /** The bank's words' texts, in the bank's order. */
    Q_PROPERTY(QStringList kelimeBankasi READ kelimeBankasi NOTIFY changed)
    /** The session strip's data (a SessionStripData). */
    Q_PROPERTY(QVariant seritVerisi READ seritVerisi NOTIFY changed)
    /** The answer's verdict: "dogru" (10), "kismen" (5 to 9) or "yanlis". */
    Q_PROPERTY(QString sonucTuru READ sonucTuru NOTIFY changed)
    /** The session's accuracy as the statistics sheet writes it ("67%"). */
    Q_PROPERTY(QString dogrulukMetni READ dogrulukMetni NOTIFY changed)
    /** The letters typed so far to pick a bank word. */
    Q_PROPERTY(QString yazilan READ yazilan NOTIFY yaziChanged)
    /** The bank word the typed letters point at; −1: none. */
    Q_PROPERTY(int isaretliIndex READ isaretliIndex NOTIFY yaziChanged)
    /** The next question is the page's to decide: sonraki() only asks for it (sonrakiIstendi). */
    Q_PROPERTY(bool sonrakiDisarida READ sonrakiDisarida WRITE setSonrakiDisarida NOTIFY changed)

public:
    explicit CumleGorunum(QObject *parent = nullptr);

    CumleOlusturmaProvider *provider() const;
    void setProvider(CumleOlusturmaProvider *provider);

    QVariantMap soru() const;
    QStringList cumleAlani() const;
    QStringList kelimeBankasi() const;
    QVariant seritVerisi() const;
    QString sonucTuru() const;
    QString dogrulukMetni() const;
    QString yazilan() const { return m_yazilan; }
    int isaretliIndex() const;

    /** The strip's question number: in a guest session 1 to 30 over and over, else the count itself. */
    static int soruNumarasi(int cevaplanan, bool misafir);
    /** "dogru" for 10, "kismen" for 5 to 9, else "yanlis". */
    static QString sonucTuruOf(int puan);
    /** correct × 100 / answered without decimals, as a percentage of the interface language; 0
     *  before the first answer. */
    static QString dogrulukMetniOf(int dogru, int cevaplanan);
    /**
     * The word of \a kelimeler that \a yazilan picks, case aside: the first one equal to it (one
     * written exactly as typed before the others), else the first one it begins; −1: none or
     * nothing typed.
     */
    static int eslesenIndex(const QStringList &kelimeler, const QString &yazilan);

    /** Places the bank's word at \a bankaIndex at the end of the sentence. */
    Q_INVOKABLE void kelimeEkle(int bankaIndex);
    /** Sends the sentence's word at \a index back to the end of the bank. */
    Q_INVOKABLE void kelimeCikar(int index);
    /** Checks the order (only once the bank is empty). */
    Q_INVOKABLE void kontrol();
    /** The next question. */
    Q_INVOKABLE void sonraki();
    /**
     * A key of the question area: 1 to 9 place that bank word; letters point at the bank word
     * they spell or begin (a word typed in full that begins no other is placed at once, else Space
     * or Enter places it); Backspace drops a typed letter or else takes the last placed word back;
     * Enter checks a complete sentence, and after the check goes on to the next question. True
     * when the key was used.
     */
    Q_INVOKABLE bool tus(int key, const QString &text);

    bool sonrakiDisarida() const { return m_sonrakiDisarida; }
    void setSonrakiDisarida(bool value)
    {
        if (yeniDeger(m_sonrakiDisarida, value))
            Q_EMIT changed();
    }
    /** The wait before a scored sentence is read aloud on its own (500 ms). */
    void setOtomatikOkumaMs(int ms) { m_otomatikOkumaMs = ms; }

    /** The speech service the sentence is read with; the view's own when none is set. */
    void setTts(TtsService *tts);
    /** The read-aloud window (3 s; tests shorten it). */
    void setOkumaPenceresiMs(int ms) { m_okumaPenceresiMs = ms; }
    /** Makes the speech service ready; reading aloud waits for it. */
    Q_INVOKABLE void ttsHazirla();
    bool ttsHazir() const { return m_ttsHazir; }
    /** Reads the sentence aloud in German; a press inside the 3-second window does nothing. */
    Q_INVOKABLE void _oku();
    /** Stops the speech; the read-aloud window ends with it. */
    Q_INVOKABLE void konusmayiDurdur();

Q_SIGNALS:
    void changed();
    void yaziChanged();
    /** An answer was scored. */
    void kontrolEdildi();
    /** The next button, when the page decides what comes next. */
    void sonrakiIstendi();

private:
    QCoro::Task<void> ttsHazirlaGorevi();
    QCoro::Task<void> okuGorevi();
    QCoro::Task<void> kontrolGorevi();
    QCoro::Task<void> sonrakiGorevi();
    void yaziTemizle();
    TtsService *tts();

    QPointer<CumleOlusturmaProvider> m_provider;
    QMetaObject::Connection m_baglanti;
    QPointer<TtsService> m_tts;
    QString m_yazilan;
    bool m_ttsHazir = false;
    bool m_okunuyor = false;
    int m_okumaPenceresiMs = 3000;
    int m_otomatikOkumaMs = 500;
    bool m_sonrakiDisarida = false;
};
