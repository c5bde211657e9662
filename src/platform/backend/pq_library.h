#pragma once

#include <libpq-fe.h>

// The functions of libpq the local backend's connection uses, X(name) for PQ<name>.
#define QUILLAVAR_PQ_FUNCTIONS(X)                                                                                      \
    X(clear)                                                                                                           \
    X(connectPoll)                                                                                                     \
    X(connectStartParams)                                                                                              \
    X(conninfoFree)                                                                                                    \
    X(conninfoParse)                                                                                                   \
    X(consumeInput)                                                                                                    \
    X(enterPipelineMode)                                                                                               \
    X(errorMessage)                                                                                                    \
    X(finish)                                                                                                          \
    X(flush)                                                                                                           \
    X(freemem)                                                                                                         \
    X(getResult)                                                                                                       \
    X(getisnull)                                                                                                       \
    X(getlength)                                                                                                       \
    X(getvalue)                                                                                                        \
    X(isBusy)                                                                                                          \
    X(nfields)                                                                                                         \
    X(ntuples)                                                                                                         \
    X(pipelineSync)                                                                                                    \
    X(resultErrorField)                                                                                                \
    X(resultStatus)                                                                                                    \
    X(sendPrepare)                                                                                                     \
    X(sendQueryParams)                                                                                                 \
    X(sendQueryPrepared)                                                                                               \
    X(setNoticeProcessor)                                                                                              \
    X(setnonblocking)                                                                                                  \
    X(socket)                                                                                                          \
    X(status)

/**
 * libpq, opened when the first connection to the local backend is made: the
 * library and the TLS, Kerberos and LDAP libraries it brings are not loaded in
 * a run that never talks to the local backend, and never before the first
 * window.
 */
struct PqLibrary
{
#define QUILLAVAR_PQ_MEMBER(name) decltype(&::PQ##name) name = nullptr;
    QUILLAVAR_PQ_FUNCTIONS(QUILLAVAR_PQ_MEMBER)
#undef QUILLAVAR_PQ_MEMBER

    /** The library with every function resolved; null when it cannot be used. */
    static const PqLibrary *get();
    /** Whether get() has opened the library in this process. */
    static bool isLoaded();
};
