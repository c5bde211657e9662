// Fuzzes the sentence index codec: decoding a whole index, filtering and the weighted pick.
#include "core/utils/stall_codec.h"
#include "fuzz_common.h"

// Takes the whole input as one text, without splitting at NUL bytes; text that does not decode
// ends the run early, and a broken rule traps so that the fuzzer records a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceLogs();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto index = stall_codec::decodeIndex(text);
    if (!index)
        return 0;
    // Seeded from the input's length, so replaying a crashing input starts from the same random
    // state.
    QRandomGenerator generator{quint32(size)};
    for (const auto &level : *index) {
        for (const auto &e : level.entries)
            (void)e.toString();
        const QSet<int> tenses{0, 1};
        const QSet<QString> blacklist{QStringLiteral("M"), QStringLiteral("X")};
        const QSet<QString> kinds{QStringLiteral("seinhaben"), QStringLiteral("modal")};
        const auto filtered = stall_codec::filterEntries(
            level.entries, {.tempusWhitelist = tenses, .strukturWhitelist = std::nullopt,
                            .extrasBlacklist = blacklist, .prateritumTurleri = kinds});
        // Filtering may drop entries but never add any.
        if (filtered.size() > level.entries.size())
            __builtin_trap();
        // No pick is acceptable only for a level without entries.
        if (const auto pick = stall_codec::agirlikliCidSec(level.entries, generator); !pick && !level.entries.isEmpty())
            __builtin_trap();
    }
    return 0;
}
