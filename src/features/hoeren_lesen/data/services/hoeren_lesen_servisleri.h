#pragma once

#include "features/hoeren_lesen/data/models/hoeren_lesen_kayitlari.h"
#include "shared/domain/icerik_erisim.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

class BackendClient;

/**
 * The listening requests: the backend's procedures, their answers turned into records. Stateless;
 * every failure (network, a refusal such as a locked title, a wrong answer shape, a parse failure)
 * reaches the caller unchanged. Nothing is logged or retried here.
 */
class HoerenCalismaService
{
public:
    /** The storage bucket of the listening audio. */
    static constexpr auto kSesKovasi = "horen";

    explicit HoerenCalismaService(BackendClient *client);

    QCoro::Task<HoerenKutuphane> kutuphaneGetir() const;
    QCoro::Task<QList<HoerenListeOgesi>> listeGetir(int kategoriId, std::optional<QString> seviye) const;
    /** The content in \a dil ("de" sends no language); \a erisim picks the guest form of the procedure. */
    QCoro::Task<HoerenIcerik> icerikGetir(int baslikId, QString dil, IcerikErisim erisim = IcerikErisim::full) const;
    /** The public address of an audio file of the bucket, formed without a request; none for no path. */
    std::optional<QString> sesUrl(const std::optional<QString> &yol) const;
    QCoro::Task<void> ilerlemeYaz(int baslikId, bool tamamlandi, double saniye, std::optional<int> quizPuan = std::nullopt,
                                  std::optional<int> quizToplam = std::nullopt) const;
    QCoro::Task<HoerenIstatistik> istatistikGetir() const;

private:
    QPointer<BackendClient> m_client;
};

/** The reading requests, the twin of HoerenCalismaService. */
class LesenCalismaService
{
public:
    explicit LesenCalismaService(BackendClient *client);

    QCoro::Task<LesenKutuphane> kutuphaneGetir() const;
    QCoro::Task<QList<LesenListeOgesi>> listeGetir(int kategoriId, std::optional<QString> seviye) const;
    QCoro::Task<LesenMetin> metinGetir(int baslikId, IcerikErisim erisim) const;
    QCoro::Task<void> quizSonucYaz(int baslikId, int puan, int toplam) const;
    /** The translation of a text in \a dil; none when the backend has none (a null answer). */
    QCoro::Task<std::optional<QString>> ceviriGetir(int baslikId, QString dil) const;
    QCoro::Task<LesenIstatistik> istatistikGetir() const;

private:
    QPointer<BackendClient> m_client;
};

namespace hoeren_lesen_cevap {
/** An object answer as a fresh map; anything else fails. */
QJsonObject nesne(const QJsonValue &cevap, const QString &prosedur);
/** The object elements of an array answer; anything but an array fails. */
QList<QJsonObject> nesneler(const QJsonValue &cevap, const QString &prosedur);
/** The guest form of a content procedure's name ("misafir_" in front) for \a erisim misafir. */
QString prosedurAdi(const QString &ad, IcerikErisim erisim);
} // namespace hoeren_lesen_cevap
