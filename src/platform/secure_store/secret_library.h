#pragma once

#include <gio/gio.h>
#include <libsecret/secret.h>

// The functions of libsecret and of the GLib libraries it brings that the
// secure store uses, by their own names.
#define QUILLAVAR_SECRET_FUNCTIONS(X)                                                                                  \
    X(secret_password_lookup_sync)                                                                                     \
    X(secret_password_store_sync)                                                                                      \
    X(secret_password_clear_sync)                                                                                      \
    X(secret_password_free)                                                                                            \
    X(g_bus_get_sync)                                                                                                  \
    X(g_dbus_connection_call_sync)                                                                                     \
    X(g_error_free)                                                                                                    \
    X(g_object_unref)                                                                                                  \
    X(g_variant_new)                                                                                                   \
    X(g_variant_get)                                                                                                   \
    X(g_variant_unref)                                                                                                 \
    X(g_variant_iter_loop)                                                                                             \
    X(g_variant_iter_free)

/**
 * libsecret, opened on the secure store's worker the first time the Secret
 * Service is asked for, so that start-up loads neither it nor GIO.
 */
struct SecretLibrary
{
#define QUILLAVAR_SECRET_MEMBER(name) decltype(&::name) name = nullptr;
    QUILLAVAR_SECRET_FUNCTIONS(QUILLAVAR_SECRET_MEMBER)
#undef QUILLAVAR_SECRET_MEMBER

    /** The library with every function resolved; null when it cannot be loaded. */
    static const SecretLibrary *get();
};
