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
 * application's) and the random source of its draws. Tests replace the learner, the language and
 * the seed; the drill keeps its own members for them as thin delegates.
 */
class MgSaglayiciOrtami
{
public:
    /** \a client null: the application's backend. */
    explicit MgSaglayiciOrtami(BackendClient *client);

    BackendClient *client() const;
    QRandomGenerator &random() { return m_random; }
    void setSeed(quint32 seed) { m_random.seed(seed); }
    void setKullaniciFn(std::function<std::optional<QString>()> fn) { m_kullanici = std::move(fn); }
    void setDilFn(std::function<QString()> fn) { m_dil = std::move(fn); }
    std::optional<QString> userId() const;
    QString dil() const;

private:
    QPointer<BackendClient> m_client;
    QRandomGenerator m_random;
    std::function<std::optional<QString>()> m_kullanici;
    std::function<QString()> m_dil;
};
