/*
 * Loads the word lists, their category titles and the learner's progress, and holds them for the
 * chooser. One load runs in that order, and the progress step is skipped for guests and without a
 * user. Listeners hear of a load twice: when it begins, with the loading flag set, and when it
 * ends, whether it succeeded or failed.
 */
#include "features/kelime_listeleri/domain/providers/kelime_listesi_provider.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <exception>
#include <vector>
#include <stdexcept>

KelimeListesiProvider::KelimeListesiProvider(BackendClient *client, QObject *parent)
    : QObject(parent)
    , HesabaBagli(client)
    , m_client(client)
{
}

void KelimeListesiProvider::hesapDegisti()
{
    // The category titles stay, since they are loaded by language and not by account.
    m_listeler.clear();
    m_cumle.clear();
    m_anlam.clear();
    Q_EMIT changed();
}

BackendClient *KelimeListesiProvider::client() const
{
    return m_client ? m_client.data() : appServices().backend.data();
}

QString KelimeListesiProvider::kategoriAdi(const QString &kategori) const
{
    return m_kategoriler.value(kategori, kategori);
}

QCoro::Task<void> KelimeListesiProvider::loadListeler(QString dil)
{
    // This object can be destroyed while a request is pending, so each resumption checks self
    // before touching a member.
    QPointer<KelimeListesiProvider> self = this;
    QPointer<BackendClient> client = this->client();
    m_yukleniyor = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        const KelimeListesiService service(client);
        QList<QJsonObject> listeler = co_await service.getListeler(dil);
        if (!self)
            co_return;
        // Stored before the later requests run: if one of those fails, the new lists stay and the
        // progress keeps its earlier values.
        m_listeler = std::move(listeler);
        QMap<QString, QString> kategoriler = co_await service.getKategoriCevirileri(dil);
        if (!self)
            co_return;
        m_kategoriler = std::move(kategoriler);

        const std::optional<AuthUser> user = client && client->auth() ? client->auth()->currentUser() : std::nullopt;
        if (user && !user->isAnonymous) {
            QList<qint64> idler;
            for (const QJsonObject &liste : std::as_const(m_listeler)) {
                const QJsonValue id = liste.value(u"id");
                // A whole number such as 7 passes. For 7.5 toInteger gives 0, the comparison
                // differs, and the throw ends the load before any progress is requested.
                if (!id.isDouble() || id.toDouble() != double(id.toInteger()))
                    throw std::runtime_error("a list without an integer id");
                idler << id.toInteger();
            }
            // Every request of both kinds is on its way before the first answer is awaited.
            std::vector<QCoro::Task<double>> cumle;
            std::vector<QCoro::Task<double>> anlam;
            for (qint64 id : std::as_const(idler)) {
                cumle.push_back(service.getListeIlerleme(id, user->id));
                anlam.push_back(service.getListeIlerleme(id, user->id, QStringLiteral("user_stat_kelime_bulma")));
            }
            // Answers are gathered locally and moved into the member at the end, so a failure half
            // way leaves the earlier map whole. Task i belongs to id i, which is why both loops
            // run over idler by index.
            QHash<qint64, double> cumleSonuc;
            for (int i = 0; i < idler.size(); ++i)
                cumleSonuc.insert(idler.at(i), co_await std::move(cumle[i]));
            if (!self)
                co_return;
            m_cumle = std::move(cumleSonuc);
            QHash<qint64, double> anlamSonuc;
            for (int i = 0; i < idler.size(); ++i)
                anlamSonuc.insert(idler.at(i), co_await std::move(anlam[i]));
            if (!self)
                co_return;
            m_anlam = std::move(anlamSonuc);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Needed after the catch as well, because a request can also fail once this object is gone.
    if (!self)
        co_return;
    if (failure)
        qDebug().noquote() << QStringLiteral("[KelimeListesi] loadListeler hata: ") + errorText(failure);
    // Reached after a failure too, so the page does not stay in its loading state.
    m_yukleniyor = false;
    Q_EMIT changed();
}
