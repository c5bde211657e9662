#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

class BackendClient;

/** The profile pictures of an account: objects of the "avatars" bucket under "<account id>/". */
namespace profile_pictures {

inline constexpr const char *kBucket = "avatars";

/**
 * Removes, through the storage service, every picture of \a userId except \a keep (a path in the
 * bucket; empty removes them all): files and rows alike, locally and hosted. Answers the paths
 * removed; throws BackendError when the storage cannot be asked or refuses.
 */
QCoro::Task<QStringList> removeAllBut(BackendClient *client, QString userId, QString keep = {});

/** The paths of the pictures of \a userId; throws BackendError. */
QCoro::Task<QStringList> of(BackendClient *client, QString userId);

/** Removes the pictures at \a paths through the storage service; answers the paths removed. */
QCoro::Task<QStringList> remove(BackendClient *client, QStringList paths);

} // namespace profile_pictures
