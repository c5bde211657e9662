#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <stdexcept>

/** Synthesised speech: encoded audio and the file suffix of its format ("mp3", "wav"). */
struct SpeechAudio
{
    QByteArray bytes;
    QString suffix;
};

/** Speech could not be synthesised or played; the text never holds a key. */
class SpeechError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit SpeechError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/**
 * Turns a text in one language into audio. The default engine is espeak-ng on
 * this machine; the online neural engine is used when a deployment configures it.
 * An engine's synthesize() must not touch the engine after its first wait, so
 * that its owner may go away while a request is under way.
 */
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;

    /** A short name for logs ("espeak-ng", "online"). */
    virtual QString name() const = 0;

    /**
     * The audio of \a text read in \a languageCode ("de-DE", "tr", ...; the voice
     * comes from speechVoiceFor()). Empty bytes when the engine had nothing to
     * say; throws SpeechError when it fails.
     */
    virtual QCoro::Task<SpeechAudio> synthesize(QString text, QString languageCode) = 0;
};
