#pragma once

#include "features/hoeren_lesen/data/services/hoeren_lesen_servisleri.h"
#include "features/hoeren_lesen/domain/providers/calisma_oturum_temeli.h"

#include <functional>
#include <memory>
#include <utility>

/**
 * The one app-wide state of listening practice: the library, one category's list with its level,
 * the open content and its audio address, the last opened content and the player settings
 * (remembered), the sessions, the statistics, and the slot of the player playing now. Progress,
 * quiz results and daily activity are written for signed-in learners only. Failures are logged
 * and leave the previous state; no operation throws.
 */
class HoerenCalismaProvider : public CalismaTuruTemeli<HoerenCalismaService, HoerenKutuphane, HoerenListeOgesi, HoerenIstatistik>
{
    Q_OBJECT

public:
    /** The close action of a player screen; identity tells the hooks apart. */
    using OynaticiKancasi = std::shared_ptr<std::function<QCoro::Task<void>()>>;

    explicit HoerenCalismaProvider(BackendClient *client = nullptr, PreferenceStore *prefs = nullptr,
                                   QObject *parent = nullptr);

    const std::optional<HoerenIcerik> &icerik() const { return m_icerik; }
    bool icerikYukleniyor() const { return m_icerikYukleniyor; }
    std::optional<QString> icerikHata() const { return m_icerikHata; }
    bool icerikKilitli() const { return m_icerikKilitli; }
    std::optional<QString> icerikSesUrl() const { return m_icerikSesUrl; }
    double sonKonum() const { return m_sonKonum; }
    bool ceviriYukleniyor() const { return m_ceviriYukleniyor; }
    std::optional<std::pair<int, QString>> sonCeviriAnahtari() const { return m_sonCeviriAnahtari; }
    OynaticiKancasi aktifOynaticiKancasi() const { return m_aktifOynaticiKancasi; }
    /** The player screen puts its close hook here once its audio is loaded. */
    void setAktifOynaticiKancasi(OynaticiKancasi kanca) { m_aktifOynaticiKancasi = std::move(kanca); }
    bool altyaziListeModu() const { return m_altyaziListeModu; }
    double oynatmaHizi() const { return m_oynatmaHizi; }
    std::optional<int> sonIcerikId() const { return m_sonIcerikId; }
    std::optional<QString> sonIcerikBaslik() const { return m_sonIcerikBaslik; }

    QCoro::Task<void> prefsYukle();
    /** Stops the playing player, then opens the content; true when it opened. */
    QCoro::Task<bool> icerikAc(int baslikId, QString dil, IcerikErisim erisim = IcerikErisim::full);
    QCoro::Task<void> aktifOynaticiyiDurdur();
    /** Clears the slot only when it still holds \a kanca. */
    void oynaticiKaydiSil(const OynaticiKancasi &kanca);
    /** The translation in \a dil, asked once per open content and language; an answer for a content no longer open is dropped. */
    QCoro::Task<void> ceviriDiliGetir(QString dil);
    QCoro::Task<void> dinlemeKonumuYaz(double saniye, bool tamamlandi = false);
    /** The player reached the end of the audio: the listening is written as completed at the audio's length. */
    QCoro::Task<void> dinlemeSonaErdi();
    QCoro::Task<void> quizSonucKaydet(int baslikId, int puan, int toplam);
    QCoro::Task<void> altyaziListeModuAyarla(bool deger);
    QCoro::Task<void> oynatmaHiziAyarla(double deger);

protected:
    void hesapDegisti() override;

private:
    std::optional<HoerenIcerik> m_icerik;
    quint64 m_acilanIcerikNo = 0; ///< counts successful openings: a late answer for an earlier one is dropped
    bool m_icerikYukleniyor = false;
    std::optional<QString> m_icerikHata;
    bool m_icerikKilitli = false;
    std::optional<QString> m_icerikSesUrl;
    double m_sonKonum = 0.0;
    bool m_ceviriYukleniyor = false;
    std::optional<std::pair<int, QString>> m_sonCeviriAnahtari;
    OynaticiKancasi m_aktifOynaticiKancasi;
    bool m_altyaziListeModu = true;
    double m_oynatmaHizi = 1.0;
    std::optional<int> m_sonIcerikId;
    std::optional<QString> m_sonIcerikBaslik;
};
