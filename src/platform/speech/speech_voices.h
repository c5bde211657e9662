#pragma once

#include <QString>

/** The voice of one language on each speech engine. */
struct SpeechVoice
{
    /** Two-letter code: "de". */
    QString language;
    /** The voice's locale, as the speech markup names it: "de-DE". */
    QString locale;
    /** The online service's neural voice: "de-DE-KatjaNeural". */
    QString neuralVoice;
    /** espeak-ng's voice: "de". */
    QString espeakVoice;
};

/**
 * The voice for \a languageCode: the code looked up exactly (case-sensitive,
 * "de" or "de-DE"), else the part before its first "-" ("de-AT" gives German),
 * else English. An underscore is no separator: "de_DE" gives English.
 */
const SpeechVoice &speechVoiceFor(const QString &languageCode);
