#pragma once

#include "shared/data/repositories/media_access_exception.h"
#include "shared/data/services/cdn_media_service.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class BackendClient;

/** Signed, short-lived links to the protected files of the content network (the dictionary data among them). */
class MediaRepository
{
public:
    /** Lifetime of a signed link: 30 minutes. */
    static constexpr int kLinkLifetimeSeconds = 1800;

    /** \a client is not owned. */
    explicit MediaRepository(BackendClient *client);

    /**
     * The signed link of the protected file at \a pathOrUrl (a path or a full
     * link), from the procedure `get_cdn_signed_url`. A path that is not a
     * plain file under "/premium/" fails with `invalid_path` before any
     * request; every other failure is a MediaAccessException too. Nothing is
     * retried or cached.
     */
    QCoro::Task<QString> signedUrl(QString pathOrUrl) const;

    /** The code for a backend error's text: the first of the known codes it contains, else "network". */
    static QString codeForError(const QString &errorText);

private:
    QPointer<BackendClient> m_client;
    CdnMediaService m_cdn;
};
