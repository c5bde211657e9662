/*
 * Maps a language code to its voice names by searching a small fixed table, first for the whole
 * code and then for its language part. Unknown codes fall back to the first entry.
 */
#include "platform/speech/speech_voices.h"

#include <array>

namespace {

const std::array<SpeechVoice, 8> &voices()
{
    // The table is static, so the references handed out stay valid across a coroutine's waits.
    // English must remain first, because speechVoiceFor() uses the front entry as its fallback.
    static const std::array<SpeechVoice, 8> table{{
        {QStringLiteral("en"), QStringLiteral("en-US"), QStringLiteral("en-US-AriaNeural"), QStringLiteral("en-us")},
        {QStringLiteral("de"), QStringLiteral("de-DE"), QStringLiteral("de-DE-KatjaNeural"), QStringLiteral("de")},
        {QStringLiteral("tr"), QStringLiteral("tr-TR"), QStringLiteral("tr-TR-EmelNeural"), QStringLiteral("tr")},
        {QStringLiteral("ru"), QStringLiteral("ru-RU"), QStringLiteral("ru-RU-DmitryNeural"), QStringLiteral("ru")},
        {QStringLiteral("ar"), QStringLiteral("ar-SA"), QStringLiteral("ar-SA-HamedNeural"), QStringLiteral("ar")},
        {QStringLiteral("ro"), QStringLiteral("ro-RO"), QStringLiteral("ro-RO-AlinaNeural"), QStringLiteral("ro")},
        {QStringLiteral("pl"), QStringLiteral("pl-PL"), QStringLiteral("pl-PL-ZofiaNeural"), QStringLiteral("pl")},
        {QStringLiteral("uk"), QStringLiteral("uk-UA"), QStringLiteral("uk-UA-PolinaNeural"), QStringLiteral("uk")},
    }};
    return table;
}

const SpeechVoice *exactly(const QString &code)
{
    for (const SpeechVoice &voice : voices()) {
        if (code == voice.language || code == voice.locale)
            return &voice;
    }
    return nullptr;
}

} // namespace

const SpeechVoice &speechVoiceFor(const QString &languageCode)
{
    if (const SpeechVoice *voice = exactly(languageCode))
        return *voice;
    // "de-AT" matches no entry as a whole; its first section "de" does and gives the de-DE voice.
    if (const SpeechVoice *voice = exactly(languageCode.section(QLatin1Char('-'), 0, 0)))
        return *voice;
    return voices().front();
}
