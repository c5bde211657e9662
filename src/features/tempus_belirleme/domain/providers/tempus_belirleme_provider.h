#pragma once

#include "features/tempus_belirleme/data/services/tempus_service.h"
#include "features/tempus_belirleme/domain/entities/tempus_preset.h"
#include "features/tempus_belirleme/domain/entities/tempus_sorusu.h"
#include "shared/domain/cumle_belirleme_temeli.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;
class PreferenceStore;

/** One entry of the tense answer history. */
struct TempusCevapGecmisi
{
    QString almancaCumle;
    /** Display name of the correct tense. */
    QString dogruCevap;
    /** Display name the learner chose; empty when the index lies outside the options. */
    QString secilenCevap;
    bool dogru = false;
    /** Score with bonus: 0, 10 or 11. */
    int puan = 0;

    bool operator==(const TempusCevapGecmisi &) const = default;
};

using TempusModCGecisBildirimi = ModCGecisBildirimi;

/**
 * The app-wide state of the tense exercise: settings (a few in the preference
 * store, all under the profile key "tempus_belirleme"), sessions of questions
 * chosen by a rolled criterion, answer checks with per-tense statistics and daily
 * activity, the answer history, the overall progress, twelve guided stages and
 * external sessions for a learning-path step or the block exam. The frame it
 * shares with the sentence-element exercise holds what the two do alike.
 */
class TempusBelirlemeProvider : public CumleBelirlemeTemeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")

public:
    /** Without \a client and \a yerel it uses the process's backend client and preference store. */
    explicit TempusBelirlemeProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                     PreferenceStore *yerel = nullptr);
    ~TempusBelirlemeProvider() override;

    // Settings ----------------------------------------------------------------------------
    double yaziBoyutu() const { return m_yaziBoyutu; }
    TempusPreset seciliPreset() const { return m_seciliPreset; }
    QSet<QString> yapilarBlacklist() const { return m_yapilarBlacklist; }
    TempusPreset onerilenPreset() const { return tempus::onerilenPresetHesapla(m_seviye); }

    void updatePreset(TempusPreset preset);
    void updateSeciliTempuslar(QList<int> tempuslar);
    QCoro::Task<void> updateYaziBoyutu(double boyut);

    // Session -----------------------------------------------------------------------------
    const std::optional<TempusSorusu> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    int secilenIndex() const { return m_secilenIndex; }
    QList<TempusCevapGecmisi> cevapGecmisi() const { return m_cevapGecmisi; }
    int cevaplananTempus() const { return m_cevaplananBirim; }
    bool hariciOturum() const override { return m_harici.aktif(); }
    std::optional<int> hedefSoruSayisi() const { return m_harici.hedefSoruSayisi(); }
    QString ddAciklama() const;
    /** The selected tense indexes as codes, in order. */
    QStringList _seciliTempusKodlari() const;

    QCoro::Task<void> cevapKontrol(int index);
    /** The exam's check: \a secim is the chosen tense's index. */
    QCoro::Task<void> sinavCevabiniKontrolEt(int secim) override { return cevapKontrol(secim); }

    // Guided stages -------------------------------------------------------------------------
    const std::optional<TempusModCAsama> &modCAsama() const { return m_modCAsama; }

protected:
    void _hariciYedegiGeriYukle() override;
    void _uygulaEfektifSet() override;
    QJsonObject _ozellikHaritasi() const override;
    void _profilGirdisiUygula(const QJsonObject &map) override;
    void _yereldenOku(PreferenceStore &store) override;
    QList<std::pair<QString, QJsonValue>> _yerelKopya() const override;
    void _yuklemeSonrasi() override;
    void _varsayilanlaraDon() override;
    void _soruyuBirak() override;
    void _secimiBirak() override;
    void _gecmisiTemizle() override { m_cevapGecmisi.clear(); }
    QCoro::Task<std::optional<bool>> _soruCek(QString userId) override;
    QCoro::Task<CumleGenelIlerleme> _genelIlerlemeGetir(QString userId) override;
    QCoro::Task<std::optional<AsamaAyari>> _asamaGetir(int asama) override;
    void _yedekAl(int hedef) override;
    QCoro::Task<std::optional<ModCMastery>> _modCMastery(int asama) override;
    QCoro::Task<void> _modCGecisYaz(int asama, int yuzde) override;

private:
    struct Yedek
    {
        QString seviye;
        QList<int> tempuslar;
        QSet<QString> extrasBlacklist;
        QSet<QString> yapilarBlacklist;
        QString calismaModu;
    };

    TempusService m_tempus;

    double m_yaziBoyutu = 1.0;
    TempusPreset m_seciliPreset = TempusPreset::baslangic;
    QSet<QString> m_yapilarBlacklist;
    std::optional<TempusSorusu> m_soru;
    int m_secilenIndex = -1;
    QList<TempusCevapGecmisi> m_cevapGecmisi;
    HariciOturum<Yedek> m_harici;
    std::optional<TempusModCAsama> m_modCAsama;
};
