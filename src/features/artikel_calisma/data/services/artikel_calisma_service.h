#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class BackendClient;

namespace artikel_calisma {

/**
 * Stores one article answer of a signed-in learner in the learner's statistics row of the noun
 * and tells whether it earned the bonus point. The counters are added on the server in one
 * locked update (`artikel_cevap_kaydet`), so answers that overlap are all counted.
 */
class ArtikelService
{
public:
    /** \a client is not owned; without one every call gives 0. */
    explicit ArtikelService(BackendClient *client);

    /**
     * The bonus point of the answer (1 for a correct answer to a noun asked before whose mean is
     * below 10, else 0). Never throws: a failure logs "[ArtikelService] saveArtikelAnswer hata: "
     * with the error and gives 0.
     */
    QCoro::Task<int> saveArtikelAnswer(bool dogru, qint64 kelimeId, QString userId) const;

private:
    QPointer<BackendClient> m_client;
};

} // namespace artikel_calisma
