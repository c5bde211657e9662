#pragma once

#include "shared/domain/gc_adim.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppState;
class GunlukCalismaProvider;
class PopupRequest;

/**
 * The daily study sheet while it is open: the preset rows, the start button, and what the sheet
 * keeps for its opener (the preset at opening, whether a new preset waits for tomorrow).
 */
class GunlukCalismaSheetDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sheet's opener")
    /** The three fixed presets: {preset, baslik, altBaslik, secili}. */
    Q_PROPERTY(QVariantList satirlar READ satirlar NOTIFY changed)
    Q_PROPERTY(bool serbestSecili READ serbestSecili NOTIFY changed)
    Q_PROPERTY(QString serbestAltBaslik READ serbestAltBaslik NOTIFY changed)
    Q_PROPERTY(bool butonGorunur READ butonGorunur NOTIFY changed)
    Q_PROPERTY(QString butonMetni READ butonMetni NOTIFY changed)
    Q_PROPERTY(QString butonIkonu READ butonIkonu NOTIFY changed)
    Q_PROPERTY(PopupRequest *request READ request WRITE setRequest NOTIFY changed)

public:
    /** What closed the sheet. */
    static constexpr auto kBaslat = "baslat";
    static constexpr auto kSerbest = "serbest";

    GunlukCalismaSheetDurumu(AppState *app, GunlukCalismaProvider *provider, QObject *parent = nullptr);

    QVariantList satirlar() const;
    bool serbestSecili() const;
    QString serbestAltBaslik() const;
    bool butonGorunur() const;
    QString butonMetni() const;
    QString butonIkonu() const;
    PopupRequest *request() const;
    void setRequest(PopupRequest *request);

    std::optional<GcPreset> acilisPreset() const { return m_acilisPreset; }
    bool presetDegisti() const { return m_presetDegisti; }
    /** Whether today's tour was done when the start button was pressed. */
    bool turTamamdi() const { return m_turTamamdi; }

    /** A fixed preset's row ("hafif", "rutin", "yogun"): chosen and saved at once. */
    Q_INVOKABLE void presetSatiriSec(const QString &preset);
    /** The custom row: closes the sheet for the editor. */
    Q_INVOKABLE void serbestSatiriSec();
    /** The start button: closes the sheet for the tour. */
    Q_INVOKABLE void baslat();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    QPointer<GunlukCalismaProvider> m_provider;
    QPointer<PopupRequest> m_request;
    std::optional<GcPreset> m_acilisPreset;
    bool m_presetDegisti = false;
    bool m_turTamamdi = false;
};
