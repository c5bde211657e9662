#pragma once

#include <QString>

/**
 * The system's one measure of text similarity: Jaro-Winkler between 0 and 1.
 * The texts are compared as they are (no case folding, no trimming), one
 * UTF-16 code unit per character; the prefix bonus (up to four characters,
 * scale 0.1) applies at every Jaro value.
 */
double jaroWinklerSimilarity(const QString &first, const QString &second);
