#pragma once

#include "features/dersler/data/services/dersler_service.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class BackendClient;

/**
 * The app-wide state of the lesson screens: the most recently loaded categories, topics and
 * content, one slot each, with their loading flags; the topics' completion, favourite and
 * has-content flags, and the two toggles that write them. Loads and toggles never fail toward the
 * caller; listeners are told after every change (`changed`).
 */
class DerslerProvider : public QObject, public HesabaBagli
{
    Q_OBJECT

public:
    /** Reads and writes through \a client; without one, through the application's backend client. */
    explicit DerslerProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    /** Another account: the categories, topics and content with the previous one's marks are dropped. */
    void hesapDegisti() override;

    const QList<DersKategorisi> &kategoriler() const { return m_kategoriler; }
    bool kategorilerYukleniyor() const { return m_kategorilerYukleniyor; }
    const QList<DersKonusu> &konular() const { return m_konular; }
    bool konularYukleniyor() const { return m_konularYukleniyor; }
    const std::optional<DersIcerigi> &icerik() const { return m_icerik; }
    bool icerikYukleniyor() const { return m_icerikYukleniyor; }

    QCoro::Task<void> loadKategoriler(QString dil, DersTipi tip);
    QCoro::Task<void> loadKonular(QString dil, int kategoriId, DersTipi tip);
    QCoro::Task<void> loadTumKonular(QString dil, DersTipi tip);
    QCoro::Task<void> loadIcerik(QString dil, int konuId, DersTipi tip);

    bool ddKonuFavoriMi(int konuId) const;
    bool ddKonuTamamlandi(int konuId) const;
    bool ddKonuIcerigiVarMi(int konuId) const;

    /** Flips the session user's completion mark; nothing without a session user. */
    QCoro::Task<void> toggleTamamlandi(int konuId, DersTipi tip);
    /** Flips the session user's favourite mark; nothing without a session user. */
    QCoro::Task<void> toggleFavori(int konuId, DersTipi tip);

    /** The client this state reads through (the application's when none was given). */
    BackendClient *client() const;

Q_SIGNALS:
    void changed();

private:
    void _konuFlagGuncelle(int konuId, std::optional<bool> favori = std::nullopt,
                           std::optional<bool> tamamlandi = std::nullopt);
    std::optional<QString> oturumKullanicisi() const;
    /** Sets \a yukleniyor, fetches through \a getir into \a hedef (empty on a failure, logged under \a islem). */
    template <typename T, typename Getir>
    QCoro::Task<void> _yukle(bool DerslerProvider::*yukleniyor, T DerslerProvider::*hedef, QString islem, Getir getir);
    /** Runs \a yaz for the session user; true when it succeeded and this state still exists. */
    template <typename Yaz>
    QCoro::Task<bool> _oturumKullanicisiylaYaz(QString islem, Yaz yaz);

    QPointer<BackendClient> m_client;
    QList<DersKategorisi> m_kategoriler;
    bool m_kategorilerYukleniyor = false;
    QList<DersKonusu> m_konular;
    bool m_konularYukleniyor = false;
    std::optional<DersIcerigi> m_icerik;
    bool m_icerikYukleniyor = false;
};
