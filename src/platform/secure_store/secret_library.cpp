/*
 * Opens libsecret at run time and fills a table of function pointers from it, so that callers need
 * no link-time dependency; the table is handed out only when every function was found.
 */
#include "platform/secure_store/secret_library.h"

#include <QLibrary>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSecure)

namespace {

const SecretLibrary *load()
{
    // Never unloaded: GLib keeps types and threads of its own.
    auto *library = new QLibrary(QStringLiteral("secret-1"), 0);
    if (!library->load()) {
        qCInfo(lcSecure).noquote() << "libsecret cannot be loaded:" << library->errorString();
        return nullptr;
    }
    static SecretLibrary api;
    bool complete = true;
// Adding a name to the list makes it mandatory: one unresolved function rejects the whole library.
#define QUILLAVAR_SECRET_RESOLVE(name)                                                                                 \
    api.name = reinterpret_cast<decltype(api.name)>(library->resolve(#name));                                          \
    complete = complete && api.name;
    QUILLAVAR_SECRET_FUNCTIONS(QUILLAVAR_SECRET_RESOLVE)
#undef QUILLAVAR_SECRET_RESOLVE
    if (!complete) {
        qCWarning(lcSecure) << "libsecret lacks functions the secure store needs";
        return nullptr;
    }
    return &api;
}

} // namespace

const SecretLibrary *SecretLibrary::get()
{
    // Runs load() once, even with several threads calling; a failure is remembered too and not
    // retried.
    static const SecretLibrary *const api = load();
    return api;
}
