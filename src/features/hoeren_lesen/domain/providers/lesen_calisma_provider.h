#pragma once

#include "features/hoeren_lesen/data/services/hoeren_lesen_servisleri.h"
#include "features/hoeren_lesen/domain/providers/calisma_oturum_temeli.h"

/**
 * The one app-wide state of reading practice, the twin of HoerenCalismaProvider without audio:
 * the library, one category's list, the open text and its translation, the last opened text and
 * the two text settings (remembered), the sessions and the statistics. Quiz results and daily
 * activity are written for signed-in learners only; no operation throws.
 */
class LesenCalismaProvider : public CalismaTuruTemeli<LesenCalismaService, LesenKutuphane, LesenListeOgesi, LesenIstatistik>
{
    Q_OBJECT

public:
    explicit LesenCalismaProvider(BackendClient *client = nullptr, PreferenceStore *prefs = nullptr,
                                  QObject *parent = nullptr);

    const std::optional<LesenMetin> &metin() const { return m_metin; }
    bool metinYukleniyor() const { return m_metinYukleniyor; }
    std::optional<QString> metinHata() const { return m_metinHata; }
    bool metinKilitli() const { return m_metinKilitli; }
    std::optional<QString> ceviri() const { return m_ceviri; }
    bool ceviriYukleniyor() const { return m_ceviriYukleniyor; }
    std::optional<QString> ceviriHata() const { return m_ceviriHata; }
    std::optional<int> sonMetinId() const { return m_sonMetinId; }
    std::optional<QString> sonMetinBaslik() const { return m_sonMetinBaslik; }

    QCoro::Task<void> prefsYukle();
    /** Opens a text; true when it opened. */
    QCoro::Task<bool> metinAc(int baslikId, IcerikErisim erisim = IcerikErisim::full);
    /** The open text's translation in \a dil; an answer for a text no longer open is dropped. */
    QCoro::Task<void> ceviriGetir(QString dil);
    QCoro::Task<void> quizSonucKaydet(int baslikId, int puan, int toplam);

protected:
    void hesapDegisti() override;

private:
    std::optional<LesenMetin> m_metin;
    quint64 m_acilanMetinNo = 0; ///< counts successful openings: a late translation for an earlier one is dropped
    bool m_metinYukleniyor = false;
    std::optional<QString> m_metinHata;
    bool m_metinKilitli = false;
    std::optional<QString> m_ceviri;
    bool m_ceviriYukleniyor = false;
    std::optional<QString> m_ceviriHata;
    std::optional<int> m_sonMetinId;
    std::optional<QString> m_sonMetinBaslik;
};
