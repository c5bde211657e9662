#pragma once

#include "features/hoeren_lesen/data/services/hoeren_lesen_servisleri.h"
#include "features/hoeren_lesen/domain/providers/calisma_oturum_temeli.h"

/**
 * The one app-wide state of reading practice, the twin of HoerenCalismaProvider without audio:
 * the library, one category's list, the open text and its translation, the last opened text and
 * the two text settings (remembered), the sessions and the statistics. Quiz results and daily
 * activity are written for signed-in learners only; no operation throws.
 */
class LesenCalismaProvider : public CalismaOturumTemeli
{
    Q_OBJECT

public:
    explicit LesenCalismaProvider(BackendClient *client = nullptr, PreferenceStore *prefs = nullptr,
                                  QObject *parent = nullptr);

    const std::optional<LesenKutuphane> &kutuphane() const { return m_kd.kutuphane; }
    bool kutuphaneYukleniyor() const { return m_kd.kutuphaneYukleniyor; }
    std::optional<QString> kutuphaneHata() const { return m_kd.kutuphaneHata; }
    std::optional<int> seciliKategoriId() const { return m_kd.seciliKategoriId; }
    std::optional<QString> seciliSeviye() const { return m_kd.seciliSeviye; }
    bool listeYukleniyor() const { return m_kd.listeYukleniyor; }
    const QList<LesenListeOgesi> &liste() const { return m_kd.liste; }
    const std::optional<LesenMetin> &metin() const { return m_metin; }
    bool metinYukleniyor() const { return m_metinYukleniyor; }
    std::optional<QString> metinHata() const { return m_metinHata; }
    bool metinKilitli() const { return m_metinKilitli; }
    std::optional<QString> ceviri() const { return m_ceviri; }
    bool ceviriYukleniyor() const { return m_ceviriYukleniyor; }
    std::optional<QString> ceviriHata() const { return m_ceviriHata; }
    const std::optional<LesenIstatistik> &istatistik() const { return m_istatistik.istatistik; }
    bool istatistikYukleniyor() const { return m_istatistik.yukleniyor; }
    /** Text of the last failed statistics load; none after a success. */
    std::optional<QString> istatistikHata() const { return m_istatistik.hata; }
    bool renkliMetin() const { return m_renkliMetin; }
    bool kelimeAnlamIpucu() const { return m_kelimeAnlamIpucu; }
    std::optional<int> sonMetinId() const { return m_sonMetinId; }
    std::optional<QString> sonMetinBaslik() const { return m_sonMetinBaslik; }

    QCoro::Task<void> kutuphaneYukle();
    QCoro::Task<void> prefsYukle();
    QCoro::Task<void> listeYukle(int kategoriId, std::optional<QString> seviye);
    void seviyeSec(std::optional<QString> seviye);
    /** Opens a text; true when it opened. */
    QCoro::Task<bool> metinAc(int baslikId, IcerikErisim erisim = IcerikErisim::full);
    /** The open text's translation in \a dil; an answer for a text no longer open is dropped. */
    QCoro::Task<void> ceviriGetir(QString dil);
    QCoro::Task<void> quizSonucKaydet(int baslikId, int puan, int toplam);
    void quizCevapSayildi(bool dogru);
    QCoro::Task<void> istatistikYukle();
    QCoro::Task<void> renkliMetinAyarla(bool deger);
    QCoro::Task<void> anlamIpucuAyarla(bool deger);

protected:
    void hesapDegisti() override;

private:
    LesenCalismaService servis() const { return LesenCalismaService(client()); }

    KutuphaneDurumu<LesenKutuphane, LesenListeOgesi> m_kd;
    std::optional<LesenMetin> m_metin;
    quint64 m_acilanMetinNo = 0; ///< counts successful openings: a late translation for an earlier one is dropped
    bool m_metinYukleniyor = false;
    std::optional<QString> m_metinHata;
    bool m_metinKilitli = false;
    std::optional<QString> m_ceviri;
    bool m_ceviriYukleniyor = false;
    std::optional<QString> m_ceviriHata;
    IstatistikDurumu<LesenIstatistik> m_istatistik;
    bool m_renkliMetin = true;
    bool m_kelimeAnlamIpucu = true;
    std::optional<int> m_sonMetinId;
    std::optional<QString> m_sonMetinBaslik;
};
