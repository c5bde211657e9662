#pragma once

#include "shared/domain/adim_ilerlemesi.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>
#include <optional>

class BackendClient;
class KonusmaServisi;

/**
 * The alphabet screen ("/almanca_harflerle_pratik"): the thirty letters, six first words and a
 * typed text read out character by character. Opened by the learning path with a
 * LernpfadHarfArgs, it counts the distinct letters pressed in a visit toward the step's target
 * and marks the step done there.
 *
 * Letters pressed while the step's stored progress is still being read are counted once the read
 * ends; after a failed read the visit writes nothing, so a write never rests on a counter or a
 * done state it did not read.
 */
class HarfOgrenmeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList harfler READ harfler CONSTANT)
    Q_PROPERTY(QStringList ilkKelimeler READ ilkKelimeler CONSTANT)
    Q_PROPERTY(bool okuyor READ okuyor NOTIFY changed)
    /** The letter, word or character spoken now or last; empty when none. */
    Q_PROPERTY(QString vurgu READ vurgu NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds kHarfAraligi{300};

    explicit HarfOgrenmeController(QObject *parent = nullptr);
    ~HarfOgrenmeController() override;

    /** Replaces the backend client and the speech service (tests); neither is owned. */
    void setBaglam(BackendClient *client, KonusmaServisi *tts);

    static QStringList harfler();
    static QStringList ilkKelimeler();
    bool okuyor() const { return m_okuyor; }
    QString vurgu() const { return m_vurgu.value_or(QString()); }
    /** The letters counted in this visit. */
    int ziyaretHarfSayisi() const { return int(m_ziyaretHarfleri.size()); }
    bool tamamlandi() const { return m_tamamlandi; }
    /** The step's progress has been read (or there is nothing to read). */
    bool hazir() const { return m_okumaBitti; }

    /** After the first frame: the speech start and the route argument. */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    QCoro::Task<void> _lernpfadArgsIsle(QVariant arguments);

    Q_INVOKABLE void harfiOku(const QString &harf);
    Q_INVOKABLE void kelimeyiOku(const QString &kelime);
    /** Reads \a metin character by character; nothing when it is blank or a reading runs. */
    Q_INVOKABLE void metniOku(const QString &metin);
    Q_INVOKABLE void durdur();

Q_SIGNALS:
    void changed();
    /** The step was marked done in this visit. */
    void adimTamamlandi();

private:
    QCoro::Task<void> _harfiOku(QString harf, bool say);
    QCoro::Task<void> _metniOku(QString metin);
    QCoro::Task<void> _konus(QString metin);
    void _lpSayacIsle(const QString &harf);
    /** Writes the visit's count (open progress, or the step done at the target). */
    void _sayacYaz();
    void vurguAyarla(std::optional<QString> vurgu);

    QPointer<BackendClient> m_client;
    QPointer<KonusmaServisi> m_tts;
    bool m_ttsKendi = false;
    bool m_okuyor = false;
    std::optional<QString> m_vurgu;
    std::optional<QString> m_adimId;
    int m_hedefSoru = 0;
    std::unique_ptr<AdimIlerlemesi> m_ilerleme;
    std::optional<QString> m_userId;
    bool m_okumaBitti = true;
    QSet<QString> m_ziyaretHarfleri;
    bool m_tamamlandi = false;
};
