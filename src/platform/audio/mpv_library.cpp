#include "platform/audio/mpv_library.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>
#include <malloc.h>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace {

QMutex g_mutex;
std::unique_ptr<QLibrary> g_library;
MpvLibrary g_api;
int g_users = 0;

bool load()
{
    auto library = std::make_unique<QLibrary>(QStringLiteral("mpv"), MPV_CLIENT_API_VERSION >> 16);
    if (!library->load()) {
        qCWarning(lcAudio).noquote() << "libmpv cannot be loaded:" << library->errorString();
        return false;
    }
    MpvLibrary api;
    bool complete = true;
#define QUILLAVAR_MPV_RESOLVE(name)                                                                                    \
    api.name = reinterpret_cast<decltype(api.name)>(library->resolve("mpv_" #name));                                   \
    complete = complete && api.name;
    QUILLAVAR_MPV_FUNCTIONS(QUILLAVAR_MPV_RESOLVE)
#undef QUILLAVAR_MPV_RESOLVE
    if (!complete) {
        qCWarning(lcAudio) << "libmpv lacks functions the player needs";
        library->unload();
        return false;
    }
    const unsigned long version = api.client_api_version();
    if ((version >> 16) != (MPV_CLIENT_API_VERSION >> 16)) {
        qCWarning(lcAudio) << "libmpv client API" << (version >> 16) << "does not match the build's"
                           << (MPV_CLIENT_API_VERSION >> 16);
        library->unload();
        return false;
    }
    g_api = api;
    g_library = std::move(library);
    return true;
}

} // namespace

const MpvLibrary *MpvLibrary::acquire()
{
    const QMutexLocker lock(&g_mutex);
    if (g_users == 0) {
        // mpv's threads free large buffers, which makes glibc raise its trim threshold as far as
        // 64 MiB: their arenas then kept about 12 MiB after every player, visit after visit. A
        // fixed threshold gives back any free megabyte at the top of an arena.
        static const bool trimFixed = mallopt(M_TRIM_THRESHOLD, 1024 * 1024) == 1;
        Q_UNUSED(trimFixed);
        if (!load())
            return nullptr;
    }
    ++g_users;
    return &g_api;
}

void MpvLibrary::release()
{
    const QMutexLocker lock(&g_mutex);
    if (g_users <= 0 || --g_users > 0)
        return;
    // Every handle is destroyed, which mpv does only once its threads have ended: nothing of the
    // library runs any more (the players start none of mpv's built-in scripts, whose detached
    // threads would outlive their handles). Libraries that cannot be closed (marked so by the
    // loader) stay.
    g_api = MpvLibrary();
    g_library->unload();
    g_library.reset();
    // The players' threads freed their buffers into arenas of their own; what is free goes back.
    malloc_trim(0);
}

bool MpvLibrary::isLoaded()
{
    const QMutexLocker lock(&g_mutex);
    return g_library != nullptr;
}
