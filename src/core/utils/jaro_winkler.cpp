/*
 * Scores two texts by the characters they share at nearby positions, how far those keep their
 * order, and how long a common beginning they have. For MARTHA and MARHTA the window is 2 and all
 * 6 characters match. T and H are swapped, so Jaro is (1 + 1 + 5/6) / 3 = 0.944, and the prefix
 * MAR raises it to 0.961.
 */
#include "core/utils/jaro_winkler.h"

#include <algorithm>
#include <vector>

double jaroWinklerSimilarity(const QString &first, const QString &second)
{
    const qsizetype length1 = first.size();
    const qsizetype length2 = second.size();
    if (length1 == 0 && length2 == 0)
        return 1.0;
    if (length1 == 0 || length2 == 0)
        return 0.0;
    if (first == second)
        return 1.0;

    // May be -1 for two one-character texts: then nothing lies in the window.
    const qsizetype window = std::max(length1, length2) / 2 - 1;

    std::vector<bool> matched1(length1, false);
    std::vector<bool> matched2(length2, false);
    qsizetype matches = 0;
    for (qsizetype j = 0; j < length1; ++j) {
        const qsizetype from = std::max<qsizetype>(0, j - window);
        const qsizetype to = std::min(j + window, length2 - 1);
        for (qsizetype k = from; k <= to; ++k) {
            // Each character of the second text may be matched once only, so "aa" against "ab"
            // counts one match.
            if (!matched2[k] && second[k] == first[j]) {
                matched1[j] = true;
                matched2[k] = true;
                ++matches;
                break;
            }
        }
    }
    if (matches == 0)
        return 0.0;

    // Counts matched characters that differ when both texts are read in order; a swapped pair
    // counts twice, hence the halving below. Both sides hold equally many matches, so k stays in
    // range.
    qsizetype transpositions = 0;
    qsizetype k = 0;
    for (qsizetype j = 0; j < length1; ++j) {
        if (!matched1[j])
            continue;
        while (!matched2[k])
            ++k;
        if (first[j] != second[k])
            ++transpositions;
        ++k;
    }

    const double m = double(matches);
    const double jaro = (m / double(length1) + m / double(length2) + (m - double(transpositions) / 2.0) / m) / 3.0;

    const qsizetype prefixLimit = std::min<qsizetype>({4, length1, length2});
    qsizetype prefix = 0;
    while (prefix < prefixLimit && first[prefix] == second[prefix])
        ++prefix;

    return jaro + double(prefix) * 0.1 * (1.0 - jaro);
}
