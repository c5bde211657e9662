#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class BackendClient;

/**
 * Whose settings an app-wide state holder holds: the session account of its last load. The holder lives
 * for the whole run while accounts come and go; on an account change (HesapDegisimi, which the holder
 * hands on through hesapDegisti()) that leaves the session with another user or turns the guest into a
 * member, this calls the holder's reload, which puts the holder back to its defaults and loads that
 * account's settings. Nothing happens before the holder's first load.
 *
 * Every load takes a number (yuklemeBasladi); a load that finishes after a newer one began applies
 * nothing (guncel), so one user's settings never land on the next user's holder.
 */
class KullaniciSahipligi : public QObject
{
    Q_OBJECT

public:
    /** Reads the session of \a client (the process's client without one); \a yenile reloads the holder. */
    KullaniciSahipligi(BackendClient *client, std::function<void()> yenile, QObject *parent = nullptr);
    ~KullaniciSahipligi() override;

    /** A load for the current session user begins: the holder's state is theirs from now on. Its number. */
    quint64 yuklemeBasladi();
    /** The number of the latest load. */
    quint64 sonYukleme() const { return m_yukleme; }
    /** No newer load began since the load \a yukleme. */
    bool guncel(quint64 yukleme) const { return yukleme == m_yukleme; }
    /** The user of the latest load (none: signed out); meaningless before the first load. */
    std::optional<QString> sahip() const { return m_sahip; }
    bool biliniyor() const { return m_biliniyor; }

    /** The session user now. */
    std::optional<QString> oturumKullanicisi() const;

    /** The account changed: reloads the holder when its last load was for another account. */
    void hesapDegisti();

private:

    QPointer<BackendClient> m_client;
    bool m_varsayilanClient;
    std::function<void()> m_yenile;
    std::optional<QString> m_sahip;
    bool m_sahipMisafir = false;
    bool m_biliniyor = false;
    quint64 m_yukleme = 0;
};
