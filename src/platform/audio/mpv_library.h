#pragma once

#include <mpv/client.h>

// The functions of libmpv the audio player uses, X(name) for mpv_<name>.
#define QUILLAVAR_MPV_FUNCTIONS(X)                                                                                     \
    X(client_api_version)                                                                                              \
    X(create)                                                                                                          \
    X(initialize)                                                                                                      \
    X(terminate_destroy)                                                                                               \
    X(set_option_string)                                                                                               \
    X(set_property_string)                                                                                             \
    X(set_property_async)                                                                                              \
    X(observe_property)                                                                                                \
    X(request_log_messages)                                                                                            \
    X(set_wakeup_callback)                                                                                             \
    X(wait_event)                                                                                                      \
    X(command_async)                                                                                                   \
    X(error_string)

/**
 * libmpv, opened when the first player is made and closed again when the last one is gone: the
 * library, the codecs and outputs it brings, and what their threads left in the allocator are not
 * held in a run that plays no sound, nor after the last player (the listening player, a drill's
 * sound effects, speech) has been left.
 */
struct MpvLibrary
{
#define QUILLAVAR_MPV_MEMBER(name) decltype(&::mpv_##name) name = nullptr;
    QUILLAVAR_MPV_FUNCTIONS(QUILLAVAR_MPV_MEMBER)
#undef QUILLAVAR_MPV_MEMBER

    /** The library for one more user (a player): loaded for the first, with every function resolved
     *  and a matching client API; null (and nothing to release) when it cannot be used. */
    static const MpvLibrary *acquire();
    /** One user less: after the last, the library is closed and the allocator's free memory given back. */
    static void release();
    /** Whether the library is open in this process now. */
    static bool isLoaded();
};
