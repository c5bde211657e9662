#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class AuthClient;
class BackendClient;
class HesabaBagli;

/** Whose data the session stands for: the user and whether that user is a guest. */
struct HesapKimligi
{
    std::optional<QString> kullanici;
    bool misafir = false;

    bool operator==(const HesapKimligi &) const = default;
};

/**
 * The account change of one authentication client, in one place: a sign-in, a sign-up, a sign-out
 * (to a guest or to no one), a switch to another account, and a guest who converts to a member
 * and keeps the same user id. Each of these ends every account-scoped holder's session and state
 * (HesabaBagli registers itself on construction); a token renewal or any event that keeps the
 * same user and the same guest flag changes nothing.
 *
 * The preference store already reads the new account's values when the holders are told. A holder
 * of the process's client made before that client exists (early in start-up) waits and is taken on
 * by the notifier of the process's client when it is first asked for.
 */
class HesapDegisimi : public QObject
{
    Q_OBJECT

public:
    /** The notifier of \a auth, made with it on first use and destroyed with it. */
    static HesapDegisimi *of(AuthClient *auth);
    /** The notifier of \a client's authentication (the process's client without one); null without one. */
    static HesapDegisimi *of(BackendClient *client);

    /** The session's account now. */
    HesapKimligi kimlik() const { return m_kimlik; }
    /** The account of \a auth's session now. */
    static HesapKimligi kimlikOf(const AuthClient *auth);
    /**
     * Whether the latest change was the end of a session that the backend ended (signed out
     * elsewhere, a renewal refused): nobody here asked for it and no account follows by itself.
     */
    bool oturumSonlandi() const { return m_oturumSonlandi; }
    /** The account before the latest change (a guest's session that ended, say). */
    HesapKimligi onceki() const { return m_onceki; }

Q_SIGNALS:
    /** The account changed; every registered holder has been reset already. */
    void degisti();
    /** After degisti(): the change was a session the backend ended (oturumSonlandi()). */
    void oturumSonaErdi();

private:
    friend class HesabaBagli;
    explicit HesapDegisimi(AuthClient *auth);
    void oturumOlayi(bool sonlandi);
    void kaydet(HesabaBagli *tutucu);
    void birak(HesabaBagli *tutucu);

    QPointer<AuthClient> m_auth;
    HesapKimligi m_kimlik;
    HesapKimligi m_onceki;
    bool m_oturumSonlandi = false;
    QList<HesabaBagli *> m_kayitlilar;
};

/**
 * An account-scoped state holder: everything a learner did or chose in an exercise, a drill, a
 * game, listening and reading, a lesson, a word list, the path or homework. It registers with the
 * account change of its client while it lives; on a change hesapDegisti() must end the running
 * session, clear what the previous account did, read the guest flag again and put back the
 * holder's normal sources, so that the new account starts from its own state. Every holder of the
 * application registry is one of these or is declared device-wide there.
 */
class HesabaBagli
{
public:
    HesabaBagli(const HesabaBagli &) = delete;
    HesabaBagli &operator=(const HesabaBagli &) = delete;
    virtual ~HesabaBagli();

    /** Another account (or the same guest, now a member) is signed in: start over for it. */
    virtual void hesapDegisti() = 0;

    /**
     * What the notifier does for each holder on a change (a test plays a change with it): what is
     * still on its way for the previous account sees the change (ayniHesap), then hesapDegisti().
     */
    void hesapDegisimiBildir()
    {
        ++m_hesapNesli;
        hesapDegisti();
    }

protected:
    /** Registers with the account change of \a client (the process's client without one). */
    explicit HesabaBagli(BackendClient *client = nullptr);

    /**
     * The account changes told to this holder so far. A request for the account's data takes it
     * before it waits and drops its answer when ayniHesap() says another account came meanwhile.
     */
    quint64 hesapNesli() const { return m_hesapNesli; }
    /** Whether no account change has come since \a nesil was taken. */
    bool ayniHesap(quint64 nesil) const { return nesil == m_hesapNesli; }

private:
    friend class HesapDegisimi;
    QPointer<HesapDegisimi> m_bildirici;
    quint64 m_hesapNesli = 0;
};
