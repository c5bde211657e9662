#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/**
 * The countdown of a result sheet: after `gecikmeMs` (1700 ms) it shows itself with `bekleme`
 * seconds left, then counts down once every `tikMs` (one second) and asks the sheet to close
 * (`kapat`) when fewer than one second is left; so the sheet closes 1.7 s plus the wait after it
 * opened. It stops by itself when it is destroyed with its sheet. With `otomatik` off (the learner's
 * auto-advance switch) it never starts: the sheet waits for its button. The sheet's button goes on
 * through `devam`, so that both ways close it alike: the keys pressed in that moment are held
 * (KeyHold), they were meant for this result (after the button, when a key pressed it).
 */
class SonucGeriSayimi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The wait in seconds; read when the countdown starts. */
    Q_PROPERTY(int bekleme READ bekleme WRITE setBekleme NOTIFY beklemeChanged)
    Q_PROPERTY(int gecikmeMs READ gecikmeMs WRITE setGecikmeMs NOTIFY zamanlamaChanged)
    Q_PROPERTY(int tikMs READ tikMs WRITE setTikMs NOTIFY zamanlamaChanged)
    /** The sheet moves on by itself; off: no countdown (a running one stops). */
    Q_PROPERTY(bool otomatik READ otomatik WRITE setOtomatik NOTIFY zamanlamaChanged)
    /** The countdown line is shown (from 1.7 s on). */
    Q_PROPERTY(bool gosteriliyor READ gosteriliyor NOTIFY durumChanged)
    Q_PROPERTY(int kalanSaniye READ kalanSaniye NOTIFY durumChanged)
    Q_PROPERTY(bool calisiyor READ calisiyor NOTIFY durumChanged)

public:
    explicit SonucGeriSayimi(QObject *parent = nullptr);

    int bekleme() const { return m_bekleme; }
    void setBekleme(int seconds);
    int gecikmeMs() const { return m_gecikmeMs; }
    void setGecikmeMs(int ms);
    int tikMs() const { return m_tikMs; }
    void setTikMs(int ms);
    bool otomatik() const { return m_otomatik; }
    void setOtomatik(bool otomatik);
    bool gosteriliyor() const { return m_gosteriliyor; }
    int kalanSaniye() const { return m_kalan; }
    bool calisiyor() const { return m_zamanlayici.isActive(); }

    /** Starts from the beginning: seconds left = the wait, the line hidden; nothing while not otomatik. */
    Q_INVOKABLE void baslat();
    /** Stops without asking to close. */
    Q_INVOKABLE void durdur();
    /** The learner goes on (the sheet's button): stops, holds the keys of this moment when a key went on, asks to close. */
    Q_INVOKABLE void devam();

Q_SIGNALS:
    void beklemeChanged();
    void zamanlamaChanged();
    void durumChanged();
    /** The time is up, or the learner went on: the sheet is to close. */
    void kapat();

private:
    void zamanDoldu();

    QTimer m_zamanlayici;
    int m_bekleme = 2;
    int m_gecikmeMs = 1700;
    int m_tikMs = 1000;
    bool m_otomatik = true;
    int m_kalan = 0;
    bool m_gosteriliyor = false;
};
