#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class OdevProvider;
class PopupHost;

/**
 * What the homework screen does beyond drawing its engine: it takes an answer (a main option,
 * through the form sheet when the option has several forms, or a typed one), moves on 1900 ms
 * after it (or at once on the continue button, which stops the timer), maps the engine's error
 * to its text, and shows the completion dialog once when the engine is done, after which the
 * screen closes.
 */
class OdevEkran : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OdevProvider *motor READ motor WRITE setMotor NOTIFY motorChanged)
    /** The error the page or the question area shows. */
    Q_PROPERTY(QString hataMesaji READ hataMesaji NOTIFY changed)
    Q_PROPERTY(bool devamBekliyor READ devamBekliyor NOTIFY changed)
    /** The title of the run in the interface language (a path step's translated title); empty: none. */
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)

public:
    static constexpr int kDevamSuresiMs = 1900;

    explicit OdevEkran(QObject *parent = nullptr);
    ~OdevEkran() override;

    OdevProvider *motor() const { return m_motor; }
    void setMotor(OdevProvider *motor);
    QString hataMesaji() const;
    QString baslik() const;
    bool devamBekliyor() const { return m_devam.isActive(); }
    bool dialogGosterildi() const { return m_dialogGosterildi; }
    /** Where the sheets and the dialog open (tests); none: the application's. */
    void setPopups(PopupHost *popups) { m_popups = popups; }

    /** The learner chose the option \a almanca: its form, through the sheet when it has several. */
    Q_INVOKABLE void anaSikSecildi(const QString &almanca);
    /** The learner sent \a metin as the typed answer. */
    Q_INVOKABLE void yaziliGonder(const QString &metin);
    /** The retry of a question that failed. */
    Q_INVOKABLE void yenidenDene();
    /** The continue button: stops the timer, clears the field and moves on. */
    Q_INVOKABLE void devamBas();

Q_SIGNALS:
    void motorChanged();
    void changed();
    /** The answer field is to be emptied. */
    void alaniTemizle();
    /** The screen is to close (the completion dialog was confirmed). */
    void kapat();

private:
    QCoro::Task<void> _anaSikSecildi(QString almanca);
    QCoro::Task<void> _yaziliGonder(QString metin);
    QCoro::Task<void> _tamamlanmaDialogGoster();
    void _devamZamanlayiciBaslat();
    void _motorDegisti();
    PopupHost *popups() const;

    QPointer<OdevProvider> m_motor;
    QPointer<PopupHost> m_popups;
    QTimer m_devam;
    bool m_dialogGosterildi = false;
    bool m_dialogIstendi = false;
};
