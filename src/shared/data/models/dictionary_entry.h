#pragma once

#include <QString>

/** One search result of the dictionary. Equality ignores isExact. */
struct DictionaryEntry
{
    QString word;        ///< the word part of the box key
    QString pos;         ///< the part of speech of the key; empty when the key has none
    QString translation; ///< the stored translation (markdown, never empty)
    bool isExact = false; ///< the word equals the query

    bool operator==(const DictionaryEntry &other) const
    {
        return word == other.word && pos == other.pos && translation == other.translation;
    }
};
