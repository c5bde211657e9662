// Fuzzes the sentence-structure reader: parsing, rebuilding and blanking.
// Input: CumleYapi text, NUL, lemma, NUL, word type.
#include "core/utils/cumle_yapi.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceLogs();
    const QList<QString> p = fuzz::parts(data, size, 3);
    const auto tokens = cumle_yapi::parse(p[0]);
    if (!tokens)
        return 0;
    (void)cumle_yapi::rebuild(*tokens);
    for (bool modal : {false, true}) {
        const auto blanked = cumle_yapi::blankTarget(*tokens, p[1], p[2], modal);
        for (int i : blanked.targetIndexes) {
            if (i < 0 || i >= tokens->size())
                __builtin_trap();
        }
    }
    // The lemma of the first token as target exercises the target path on real input.
    if (!tokens->isEmpty()) {
        const auto &t = tokens->first();
        const auto blanked = cumle_yapi::blankTarget(*tokens, t.lemma, t.partOfSpeech(), true);
        if (!t.partOfSpeech().isEmpty() && blanked.targetIndexes.isEmpty())
            __builtin_trap();
    }
    return 0;
}
