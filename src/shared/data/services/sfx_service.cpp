/*
 * Plays one short sound per rating through an AudioPlayer that is created with the first sound and
 * then reused. Each play() stores a new PlaybackWait in m_current, starts the asset and suspends
 * until that wait is released: by onEnded(), by the next play() or by dispose(). After dispose()
 * no further sound starts.
 */
#include "shared/data/services/sfx_service.h"

#include "core/utils/yeni_deger.h"
#include "platform/audio/audio_player.h"

#include <QDebug>
#include <exception>

SfxService::SfxService(QObject *parent)
    : QObject(parent)
{
}

SfxService::~SfxService()
{
    dispose();
}

// Scores from 5 to 9 are partial: 9 is still partial, 10 is correct and 4 is incorrect.
SfxService::Sound SfxService::soundForScore(int score)
{
    if (score >= 10)
        return Sound::Correct;
    if (score < 5)
        return Sound::Incorrect;
    return Sound::Partial;
}

QString SfxService::nameOf(Sound sound)
{
    switch (sound) {
    case Sound::Correct:
        return QStringLiteral("correct");
    case Sound::Partial:
        return QStringLiteral("partial");
    case Sound::Incorrect:
        return QStringLiteral("incorrect");
    }
    return {};
}

QString SfxService::assetOf(Sound sound)
{
    return QStringLiteral("assets/sfx/") + nameOf(sound) + QStringLiteral(".wav");
}

void SfxService::setEnabled(bool enabled)
{
    if (yeniDeger(m_enabled, enabled))
        Q_EMIT enabledChanged();
}

QCoro::Task<void> SfxService::playForScore(int score)
{
    return play(soundForScore(score));
}

QCoro::Task<void> SfxService::playCorrect()
{
    return play(Sound::Correct);
}

QCoro::Task<void> SfxService::playPartial()
{
    return play(Sound::Partial);
}

QCoro::Task<void> SfxService::playIncorrect()
{
    return play(Sound::Incorrect);
}

void SfxService::playScore(int score)
{
    // play() never throws; the task may be dropped.
    auto task = playForScore(score);
    Q_UNUSED(task);
}

void SfxService::onEnded(const QString &error)
{
    // m_current is emptied before the release, because a resumed waiter may start another sound
    // and its new wait must not be overwritten.
    if (PlaybackWait::Pointer current = std::exchange(m_current, nullptr))
        current->release(error);
}

QCoro::Task<void> SfxService::play(Sound sound)
{
    if (!m_enabled || m_disposed)
        co_return;
    const QString name = nameOf(sound);
    QString error;
    try {
        // The signals are connected only once, together with the player; connecting at each sound
        // would make one ending call onEnded() several times.
        if (!m_player) {
            m_player = new AudioPlayer(this);
            connect(m_player, &AudioPlayer::completed, this, [this]() { onEnded(QString()); });
            connect(m_player, &AudioPlayer::errorOccurred, this, [this](const QString &message) { onEnded(message); });
        }
        // The wait is in m_current before playAsset() runs, so an error signalled during that call
        // finds it.
        auto wait = std::make_shared<PlaybackWait>();
        // The sound it replaces is over for whoever waits on it.
        if (PlaybackWait::Pointer replaced = std::exchange(m_current, wait))
            replaced->release();
        m_player->playAsset(assetOf(sound));
        const PlaybackWait::Pointer ended = co_await PlaybackWait::follow(wait);
        error = ended ? ended->error() : QString();
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("unknown error");
    }
    // From the co_await on, only locals are used, since dispose() can resume this code while the
    // service is being destroyed.
    if (!error.isEmpty())
        qDebug().noquote() << QStringLiteral("[SfxService] ") + name + QStringLiteral(" çalma hatası: ") + error;
}

void SfxService::dispose()
{
    if (m_disposed)
        return;
    // Set first, so a waiter resumed further down cannot start a new sound.
    m_disposed = true;
    PlaybackWait::Pointer current = std::exchange(m_current, nullptr);
    if (m_player) {
        // Disconnected before stop(), so signals caused by stopping do not reach onEnded().
        m_player->disconnect(this);
        m_player->stop();
        delete m_player;
    }
    // Released last, once the player is gone, so that nobody stays suspended on a sound that will
    // not end.
    if (current)
        current->release();
}
