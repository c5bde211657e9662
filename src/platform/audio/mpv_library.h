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
 * libmpv, opened when the first player is made: the library and the codecs it
 * brings are not loaded at all in a run that plays no sound, and not before
 * the first window in any run.
 */
struct MpvLibrary
{
#define QUILLAVAR_MPV_MEMBER(name) decltype(&::mpv_##name) name = nullptr;
    QUILLAVAR_MPV_FUNCTIONS(QUILLAVAR_MPV_MEMBER)
#undef QUILLAVAR_MPV_MEMBER

    /** The library with every function resolved and a matching client API; null when it cannot be used. */
    static const MpvLibrary *get();
    /** Whether get() has opened the library in this process. */
    static bool isLoaded();
};
