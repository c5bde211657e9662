#include "platform/audio/mpv_library.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <atomic>

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace {

std::atomic<bool> g_loaded{false};

const MpvLibrary *load()
{
    // Never unloaded: players may live until the process ends.
    auto *library = new QLibrary(QStringLiteral("mpv"), MPV_CLIENT_API_VERSION >> 16);
    if (!library->load()) {
        qCWarning(lcAudio).noquote() << "libmpv cannot be loaded:" << library->errorString();
        return nullptr;
    }
    static MpvLibrary api;
    bool complete = true;
#define QUILLAVAR_MPV_RESOLVE(name)                                                                                    \
    api.name = reinterpret_cast<decltype(api.name)>(library->resolve("mpv_" #name));                                   \
    complete = complete && api.name;
    QUILLAVAR_MPV_FUNCTIONS(QUILLAVAR_MPV_RESOLVE)
#undef QUILLAVAR_MPV_RESOLVE
    if (!complete) {
        qCWarning(lcAudio) << "libmpv lacks functions the player needs";
        return nullptr;
    }
    const unsigned long version = api.client_api_version();
    if ((version >> 16) != (MPV_CLIENT_API_VERSION >> 16)) {
        qCWarning(lcAudio) << "libmpv client API" << (version >> 16) << "does not match the build's"
                           << (MPV_CLIENT_API_VERSION >> 16);
        return nullptr;
    }
    g_loaded = true;
    return &api;
}

} // namespace

const MpvLibrary *MpvLibrary::get()
{
    static const MpvLibrary *const api = load();
    return api;
}

bool MpvLibrary::isLoaded()
{
    return g_loaded;
}
