#pragma once

#include "features/hoeren_lesen/domain/providers/horen_lesen_gorev_provider.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class AppState;

/**
 * The listen-or-read task screen ("/horen_lesen"): its state holder lives with the screen. Shows the
 * content (audio with transcript, or text), one card per question with its tiles, and the result once
 * all are answered; a perfect set is announced and closes the screen.
 */
class HorenLesenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    /** "yukleniyor", "argumanEksik", "icerikYok" or "gorev". */
    Q_PROPERTY(QString durum READ durum NOTIFY changed)
    Q_PROPERTY(QString durumMetni READ durumMetni NOTIFY changed)
    Q_PROPERTY(QString icerikBasligi READ icerikBasligi NOTIFY changed)
    Q_PROPERTY(bool dinleme READ dinleme NOTIFY changed)
    Q_PROPERTY(bool sesVar READ sesVar NOTIFY changed)
    Q_PROPERTY(bool caliyor READ caliyor NOTIFY changed)
    Q_PROPERTY(QString oynatMetni READ oynatMetni NOTIFY changed)
    Q_PROPERTY(QString transkriptBasligi READ transkriptBasligi NOTIFY changed)
    Q_PROPERTY(QString transkript READ transkript NOTIFY changed)
    Q_PROPERTY(QString metin READ metin NOTIFY changed)
    /** {baslik, cevapli, kutucuklar: [{metin, deger, dogru, durum: "duz" | "dogru" | "yanlis"}]}. */
    Q_PROPERTY(QVariantList sorular READ sorular NOTIFY changed)
    Q_PROPERTY(bool sonucGorunur READ sonucGorunur NOTIFY changed)
    Q_PROPERTY(QString sonucMetni READ sonucMetni NOTIFY changed)
    Q_PROPERTY(bool sonucTam READ sonucTam NOTIFY changed)
    Q_PROPERTY(QString tekrarMetni READ tekrarMetni NOTIFY changed)

public:
    explicit HorenLesenController(QObject *parent = nullptr);

    HorenLesenGorevProvider *gorev() const { return m_gorev; }

    QString baslik() const;
    QString durum() const;
    QString durumMetni() const;
    QString icerikBasligi() const;
    bool dinleme() const;
    bool sesVar() const;
    bool caliyor() const;
    QString oynatMetni() const;
    QString transkriptBasligi() const;
    QString transkript() const;
    QString metin() const;
    QVariantList sorular() const;
    bool sonucGorunur() const;
    QString sonucMetni() const;
    bool sonucTam() const;
    QString tekrarMetni() const;

    /** After the first frame, with the route's argument. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    /** A tile of question \a index with value \a deger. */
    Q_INVOKABLE void sec(int index, const QString &deger);
    QCoro::Task<void> secYap(int index, QString deger);
    Q_INVOKABLE void oynatDurdur();
    Q_INVOKABLE void tekrarDene();

Q_SIGNALS:
    void changed();

private:
    const AppLocalizations *t() const;

    QPointer<AppState> m_app;
    HorenLesenGorevProvider *m_gorev;
};
