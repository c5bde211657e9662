#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

/**
 * Speech as the shared exercise code needs it: German text read aloud, stopped, released. The
 * application's speech service implements it; shared code gets one from AppServices::konusmaServisi
 * or from its owner and never names the implementation.
 */
class KonusmaServisi : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~KonusmaServisi() override;

    /** Sets the service up once; later calls do nothing. */
    virtual QCoro::Task<void> init() = 0;
    /** German toggle: reads \a text, or stops when already speaking. */
    virtual QCoro::Task<void> speakGerman(QString text) = 0;
    /** Ends any speech at once. */
    virtual QCoro::Task<void> stop() = 0;
    /** Releases what the service holds; it says nothing afterwards. */
    virtual void dispose() = 0;
    virtual bool isSpeaking() const = 0;
    virtual bool isInitialized() const = 0;
};
