#pragma once

#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <functional>
#include <optional>

class BackendClient;

/**
 * What a grammar drill's state holder takes from its surroundings: the backend, the session's
 * learner (the backend session's user, guests included), the content language (the
 * application's) and the random source of its draws. Each drill's state holder derives from it
 * (after QObject), so that the lookups and the test hooks stand in this one place.
 */
class MgSaglayiciOrtami
{
public:
    /** \a client null: the application's backend. */
    explicit MgSaglayiciOrtami(BackendClient *client);

    BackendClient *client() const;
    QRandomGenerator &random() { return m_random; }
    /** Seeds every draw of the drill (tests). */
    void setSeed(quint32 seed) { m_random.seed(seed); }
    /** Replaces the session user (tests); default: the backend session's user, guests included. */
    void setKullaniciFn(std::function<std::optional<QString>()> fn) { m_kullanici = std::move(fn); }
    /** Replaces the content language (tests); default: the application's. */
    void setDilFn(std::function<QString()> fn) { m_dil = std::move(fn); }
    std::optional<QString> userId() const;
    /** The content language of the drill's words and meanings. */
    QString dil() const;

private:
    QPointer<BackendClient> m_client;
    QRandomGenerator m_random;
    std::function<std::optional<QString>()> m_kullanici;
    std::function<QString()> m_dil;
};
