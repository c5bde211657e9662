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

} // namespace profile_pictures
