/*
 * Opens libpq at run time and fills one table of function pointers from it, which get() hands to
 * its callers and isLoaded() reports on without loading anything.
 */
#include "platform/backend/pq_library.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <atomic>

Q_DECLARE_LOGGING_CATEGORY(lcPg)

namespace {

std::atomic<bool> g_pqLoaded{false};

const PqLibrary *loadPq()
{
    // Never unloaded: connections may live until the process ends.
    auto *library = new QLibrary(QStringLiteral("pq"), 5);
    if (!library->load()) {
        qCWarning(lcPg).noquote() << "libpq cannot be loaded:" << library->errorString();
        return nullptr;
    }
    static PqLibrary api;
    bool complete = true;
// For X(clear) this looks up "PQclear" and stores it in api.clear; one null result keeps complete
// false to the end.
#define QUILLAVAR_PQ_RESOLVE(name)                                                                                     \
    api.name = reinterpret_cast<decltype(api.name)>(library->resolve("PQ" #name));                                     \
    complete = complete && api.name;
    QUILLAVAR_PQ_FUNCTIONS(QUILLAVAR_PQ_RESOLVE)
#undef QUILLAVAR_PQ_RESOLVE
    if (!complete) {
        // Pipeline mode came with libpq 14.
        qCWarning(lcPg) << "libpq lacks functions the backend connection needs (version 14 or later is required)";
        return nullptr;
    }
    // Set only once every function is resolved, so a failed load leaves isLoaded() false.
    g_pqLoaded = true;
    return &api;
}

} // namespace

const PqLibrary *PqLibrary::get()
{
    // The static's initializer runs once, even with concurrent first callers, so a null from a
    // failed load is kept and not retried.
    static const PqLibrary *const api = loadPq();
    return api;
}

bool PqLibrary::isLoaded()
{
    return g_pqLoaded;
}
