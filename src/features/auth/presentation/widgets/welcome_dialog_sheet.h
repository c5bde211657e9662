#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;
class PopupRequest;
class PreferenceStore;

/**
 * The first-run welcome sheet of the home screen: four points and a don't-show-again box, which
 * is stored however the sheet closes.
 */
class WelcomeDialogSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The don't-show-again box. */
    Q_PROPERTY(bool birDahaGosterme READ birDahaGosterme WRITE setBirDahaGosterme NOTIFY changed)
    /** The popup request of the sheet, set by its view. */
    Q_PROPERTY(QObject *request READ request WRITE setRequest NOTIFY changed)
    /** The four points: icon and text (an empty text without a catalogue). */
    Q_PROPERTY(QVariantList noktalar READ noktalar NOTIFY changed)

public:
    static constexpr auto kPreferenceKey = "homepageWelcomeShown";

    explicit WelcomeDialogSheetController(QObject *parent = nullptr);
    WelcomeDialogSheetController(AppState *app, PreferenceStore *prefs, QObject *parent);

    bool birDahaGosterme() const { return m_birDahaGosterme; }
    void setBirDahaGosterme(bool value);
    QObject *request() const;
    void setRequest(QObject *request);
    QVariantList noktalar() const;

    /** A tap on the row of the box. */
    Q_INVOKABLE void toggle() { setBirDahaGosterme(!m_birDahaGosterme); }
    /** The confirm button: stores the box, then closes the sheet. */
    Q_INVOKABLE void close();
    QCoro::Task<void> _close();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    PreferenceStore *m_prefs = nullptr;
    QPointer<PopupRequest> m_request;
    bool m_birDahaGosterme = false;
    bool m_kapaniyor = false;
    /** The button stored the box already. */
    bool m_kaydedildi = false;
};
