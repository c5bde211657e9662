/*
 * Turns one problem report into a row insert and reduces the outcome to a bool. The path is
 * straight: the session user is looked up, the row is built with explicit nulls for absent values,
 * then the insert is awaited. A missing client, a missing user and a thrown error end in a log
 * line and false, so callers need no error handling of their own.
 */
#include "features/kelime_ogrenme_v2/data/services/report_service.h"

#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonObject>
#include <exception>

ReportService::ReportService(BackendClient *client)
    : m_client(client)
{
}

QCoro::Task<bool> ReportService::submitReport(std::optional<qint64> kelimeId, QString raporTipi,
                                              std::optional<QString> aciklama, std::optional<qint64> cumleId) const
{
    // After the insert is awaited no member is read, so the running report does not depend on this
    // object staying alive.
    const QPointer<BackendClient> client = m_client;
    std::optional<AuthUser> user;
    if (client)
        user = client->auth()->currentUser();
    if (!user) {
        qDebug().noquote() << QStringLiteral("[ReportService] Kullanıcı girişi yok, rapor gönderilemedi.");
        co_return false;
    }
    // Starts as null and is replaced by real text only: "  " stays null, " x " becomes "x".
    QJsonValue yorum = QJsonValue::Null;
    if (aciklama) {
        const QString kirpilmis = aciklama->trimmed();
        if (!kirpilmis.isEmpty())
            yorum = kirpilmis;
    }
    const QJsonObject row{
        {QStringLiteral("kelime_id"), kelimeId ? QJsonValue(*kelimeId) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("cumle_id"), cumleId ? QJsonValue(*cumleId) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("user_id"), user->id},
        {QStringLiteral("rapor_tipi"), raporTipi},
        {QStringLiteral("aciklama"), yorum},
    };
    std::exception_ptr failure;
    try {
        co_await client->from(QStringLiteral("kelime_raporlari")).insert(row).execute();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << QStringLiteral("[ReportService] Rapor gönderme hatası: ") + errorText(failure);
        co_return false;
    }
    co_return true;
}
