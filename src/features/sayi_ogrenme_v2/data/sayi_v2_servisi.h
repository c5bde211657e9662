#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class BackendClient;
class PreferenceStore;

/** The canonical form of an answer text of category \a kategori; equal forms are the same answer. */
QString sayiV2NormalizeCevap(const QString &text, const QString &kategori);
/** \a text without every character outside "0".."9". */
QString _sadeceRakam(const QString &text);
/** \a text split at runs of ".", ":", ",", "/", "-" and white space; no empty parts. */
QStringList _splitAyraclar(const QString &text);

/** One level's statistics as the drill shows them. */
struct SayiSeviyeIstatistikV2
{
    int soruToplam = 0;
    int soruDogru = 0;
    double soruOrt = 0.0;

    bool operator==(const SayiSeviyeIstatistikV2 &) const = default;
};

/**
 * The number drill's data: the learner's per-level statistics in `user_stat_sayi`, the day's
 * activity and the on-screen pad preference. A guest (or nobody) reads and writes nothing on the
 * server; the pad preference is local and works for everyone. Reads fall back to neutral values
 * and writes are logged and dropped.
 */
class SayiV2Servisi
{
public:
    static inline const QString kPadTercihi = QStringLiteral("sayi_ogrenme_sayi_pad_goster");

    /** Neither is owned. */
    SayiV2Servisi(BackendClient *client, PreferenceStore *prefs);

    QCoro::Task<QMap<int, SayiSeviyeIstatistikV2>> istatistikleriYukle();
    /** Records one answer of \a level; the bonus point it earned (0 or 1). */
    QCoro::Task<int> istatistikKaydet(bool dogru, QString kategori, int puan, int level);
    /** Adds one answer's points to today's activity under "sayi_" + \a kategori. */
    QCoro::Task<void> gunlukIstatistikGuncelle(QString kategori, int puan);
    QCoro::Task<bool> padTercihiniYukle();
    QCoro::Task<void> padTercihiniKaydet(bool goster);

private:
    /** The signed-in member's id; none for a guest or without a session. */
    std::optional<QString> uyeId() const;

    QPointer<BackendClient> m_client;
    PreferenceStore *m_prefs;
};
