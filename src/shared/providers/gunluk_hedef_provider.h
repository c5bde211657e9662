#pragma once

#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QJsonValue>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BackendClient;
class KullaniciSahipligi;
class PreferenceStore;
class ProfilTercihleri;

/**
 * The learner's daily question goal (5 to 200 questions, or none), kept under the profile preference
 * "gunluk_hedef". One instance serves the whole application (the settings' goal band and the home
 * screen's today card), so a goal saved in one view shows in the other at once. It belongs to the
 * session user: when the session passes to another account it drops the goal it held and loads that
 * account's. Loads and saves that end after the instance is gone, or after the account changed,
 * change nothing.
 */
class GunlukHedefProvider : public QObject, public HesabaBagli
{
    Q_OBJECT
    QML_ELEMENT
    /** The goal in questions per day, or undefined when there is none. */
    Q_PROPERTY(QVariant hedef READ hedefDegeri NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)

public:
    /** Another account: its session and settings start over (see KullaniciSahipligi). */
    void hesapDegisti() override;

    static constexpr int kEnAz = 5;
    static constexpr int kEnCok = 200;

    /** Without \a client and \a yerel it uses the process's backend client and preference store. */
    explicit GunlukHedefProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                 PreferenceStore *yerel = nullptr);
    ~GunlukHedefProvider() override;

    std::optional<int> hedef() const { return m_hedef; }
    QVariant hedefDegeri() const { return m_hedef ? QVariant(*m_hedef) : QVariant(); }
    bool yukleniyor() const { return m_yukleniyor; }

    /**
     * The goal a stored "gunluk_hedef" value gives: none when nothing is stored or "aktif" is not true;
     * otherwise "soru" truncated and clamped to 5..200 (missing: 5). Throws when the value is not an
     * object or "soru" is not a number.
     */
    static std::optional<int> kayitliHedef(const QJsonValue &stored);
    /** The goal clamped to 5..200. */
    static int sinirla(int soru) { return std::clamp(soru, kEnAz, kEnCok); }

    /** Loads the goal; never fails (a failure keeps the goal and is logged). */
    QCoro::Task<void> yukle();
    /** Sets the goal (clamped to 5..200) or, with none, removes it; never fails. */
    QCoro::Task<void> kaydet(std::optional<int> yeni);

    /** From views: starts yukle() unless the goal of the session user is loaded or loading already. */
    Q_INVOKABLE void yukleBaslat();

Q_SIGNALS:
    void changed();

private:
    BackendClient *client() const;
    /** The session passed to another user: that user's goal, nothing of the last one's. */
    void kullaniciDegisti();

    ProfilTercihleri *m_tercihler;
    KullaniciSahipligi *m_sahiplik;
    BackendClient *m_clientOverride;
    std::optional<int> m_hedef;
    bool m_yukleniyor = true;
};
