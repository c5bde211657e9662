#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <optional>
#include <utility>

class BackendClient;
class PreferenceStore;

/**
 * Where an exercise's state holder reaches the backend and the device, and who
 * the session user is. Without a client or store of its own it uses the
 * process's, looked up at each call.
 */
class OturumBaglami
{
public:
    OturumBaglami(BackendClient *client, PreferenceStore *yerel);

    BackendClient *client() const;
    PreferenceStore *yerel() const;
    /** The current session's user id (guests included); none without a session or on any failure. */
    std::optional<QString> kullaniciId() const;
    /** The current session's user is a guest (anonymous); false without a session. */
    bool misafirMi() const;

private:
    BackendClient *m_client;
    PreferenceStore *m_yerel;
};

/**
 * An external session (a learning-path step, the block exam, the daily tour):
 * its question target and the learner's own values, set aside until it closes.
 */
template <typename Yedek>
class HariciOturum
{
public:
    bool aktif() const { return m_aktif; }
    std::optional<int> hedefSoruSayisi() const { return m_hedef; }
    /** The learner's own values while a session is in force. */
    const std::optional<Yedek> &yedek() const { return m_yedek; }

    /** Starts the session; a second set-up before the close keeps the first backup (the learner's own values). */
    void kur(int hedef, Yedek yedek)
    {
        if (!m_yedek)
            m_yedek = std::move(yedek);
        m_hedef = hedef;
        m_aktif = true;
    }

    /** Ends the session and hands back the backup; nullopt (and nothing done) when no session is in force. */
    std::optional<Yedek> kapat()
    {
        if (!m_aktif)
            return std::nullopt;
        m_aktif = false;
        m_hedef.reset();
        return std::exchange(m_yedek, std::nullopt);
    }

private:
    bool m_aktif = false;
    std::optional<int> m_hedef;
    std::optional<Yedek> m_yedek;
};

/** Puts \a kayit in front of the answer history and drops the oldest beyond \a sinir. */
template <typename T>
void gecmiseEkle(QList<T> &gecmis, T kayit, qsizetype sinir = 50)
{
    gecmis.prepend(std::move(kayit));
    while (gecmis.size() > sinir)
        gecmis.removeLast();
}
