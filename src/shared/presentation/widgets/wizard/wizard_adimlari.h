#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * The steps of an exercise's set-up wizard and the moves between them, shown by the shared
 * `WizardFrame`. An exercise's subclass supplies when its current step may be left (`_canNext`),
 * the hint while it may not (`_engelMetni`; none where its count badge already says what is
 * missing, `_rozetEngeliSoyler`, so the reason is said once), and, where a mode skips steps, the first step
 * (`_ilkAdim`) and the number of steps (`adimSayisi`); a view may instead set `adimSayisi` and
 * bind `ileriSarti`. Every choice lives in the exercise's state holder; this object keeps only
 * the step.
 */
class WizardAdimlari : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int adim READ adim NOTIFY changed)
    Q_PROPERTY(int adimSayisi READ adimSayisi WRITE setAdimSayisi NOTIFY changed)
    /** Whether the current step may be left, for a wizard without a subclass (true by default). */
    Q_PROPERTY(bool ileriSarti READ ileriSarti WRITE setIleriSarti NOTIFY changed)
    Q_PROPERTY(bool sonAdim READ sonAdim NOTIFY changed)
    Q_PROPERTY(bool ileriAcik READ ileriAcik NOTIFY changed)
    Q_PROPERTY(bool geriVar READ geriVar NOTIFY changed)
    /**
     * The learner tried to go on from the current step while it may not be left, and it still may
     * not, and no badge says why already: the reason is shown from then on, never before the
     * first try.
     */
    Q_PROPERTY(bool engelGoster READ engelGoster NOTIFY changed)
    /** The line under the buttons once `engelGoster` holds; empty otherwise. */
    Q_PROPERTY(QString ipucu READ ipucu NOTIFY changed)

public:
    explicit WizardAdimlari(QObject *parent = nullptr);
    WizardAdimlari(int adimSayisi, QObject *parent);

    int adim() const { return m_adim; }
    virtual int adimSayisi() const { return m_adimSayisi; }
    void setAdimSayisi(int adimSayisi);
    bool ileriSarti() const { return m_ileriSarti; }
    void setIleriSarti(bool sart);
    bool sonAdim() const { return m_adim >= adimSayisi() - 1; }
    bool ileriAcik() const { return _canNext(); }
    bool geriVar() const { return m_adim > _ilkAdim(); }
    bool engelGoster() const { return m_denendi && !ileriAcik() && !_rozetEngeliSoyler(); }
    QString ipucu() const;

    /**
     * While the step may not be left: only notes the try (`engelGoster`); else on the last step
     * the start (baslat), else the next step.
     */
    Q_INVOKABLE void ileri();
    /** The preceding step; nothing on the first. */
    Q_INVOKABLE void geri();

Q_SIGNALS:
    void changed();
    /** The learner confirmed the last step. */
    void baslat();

protected:
    virtual bool _canNext() const { return m_ileriSarti; }
    virtual QString _engelMetni() const { return {}; }
    /** The wizard's count badge says what the current step misses ("select at least one …"). */
    virtual bool _rozetEngeliSoyler() const { return false; }
    virtual int _ilkAdim() const { return 0; }
    /** Puts the wizard on \a adim (a new state holder, a mode that skips steps); notifies. */
    void adimAyarla(int adim);

private:
    int m_adim = 0;
    /** A try to leave the current step while it could not be left. */
    bool m_denendi = false;
    int m_adimSayisi = 1;
    bool m_ileriSarti = true;
};
