#pragma once

#include "features/cumle_ogesi_belirleme/data/services/satzglied_service.h"
#include "shared/domain/satzglied_preset.h"
#include "features/cumle_ogesi_belirleme/domain/entities/satzglied_sorusu.h"
#include "shared/domain/cumle_belirleme_temeli.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;
class PreferenceStore;

/** The stage-up notice of guided mode. */
using SatzgliedModCGecisBildirimi = ModCGecisBildirimi;

/**
 * The app-wide state of the sentence-element exercise: settings (kept in the
 * preference store and under the profile key "cumle_ogesi_belirleme"), the
 * running session, the current question and selection, answer checks with
 * statistics and daily activity, the answer history, the learner's overall
 * progress, the sentence's translation, the twelve guided stages and external
 * sessions (a learning-path step or the block exam run one stage with the
 * learner's own settings set aside). The frame it shares with the tense
 * exercise holds what the two do alike.
 */
class CumleOgesiBelirlemeProvider : public CumleBelirlemeTemeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(QString seciliPreset READ seciliPresetAdi NOTIFY changed)
    Q_PROPERTY(QStringList seciliRoller READ seciliRoller NOTIFY changed)
    Q_PROPERTY(QVariantList seciliTempuslar READ seciliTempuslarListesi NOTIFY changed)
    Q_PROPERTY(bool ceviriGoster READ ceviriGoster NOTIFY changed)
    Q_PROPERTY(bool cevapSonrasiSeslendirme READ cevapSonrasiSeslendirme NOTIFY changed)

public:
    /**
     * A holder with the default settings and no session. Its creator starts
     * initPreferences(). Without \a client and \a yerel it uses the process's
     * backend client and preference store.
     */
    explicit CumleOgesiBelirlemeProvider(QObject *parent = nullptr, BackendClient *client = nullptr,
                                         PreferenceStore *yerel = nullptr);
    ~CumleOgesiBelirlemeProvider() override;

    /** The criterion of a draw 0..99: below 15 "yeni", below 50 "zayif", below 80 "gelisim", else "guclendirme". */
    static QString kriterSec(int r);
    /** The levels from A1 up to \a seviye; another text alone. */
    static QStringList kumulatifSeviyeler(const QString &seviye);

    // Settings ------------------------------------------------------------------------
    SatzgliedPreset seciliPreset() const { return m_seciliPreset; }
    QString seciliPresetAdi() const { return satzgliedPresetAdi(m_seciliPreset); }
    QStringList seciliRoller() const { return m_seciliRoller; }
    QVariantList seciliTempuslarListesi() const;
    bool ceviriGoster() const { return m_ceviriGoster; }
    bool cevapSonrasiSeslendirme() const { return m_cevapSonrasiSeslendirme; }
    QString icerikDili() const { return m_icerikDili; }
    void setIcerikDili(const QString &dil);
    QStringList yapilarBlacklist() const { return m_yapilarBlacklist; }

    void updatePreset(SatzgliedPreset preset);
    Q_INVOKABLE void updatePresetAdi(const QString &ad);
    Q_INVOKABLE void toggleRol(const QString &rol);
    void updateSeciliTempuslar(QList<int> tempuslar);
    QCoro::Task<void> updateCeviriGoster(bool value);
    QCoro::Task<void> updateCevapSonrasiSeslendirme(bool value);
    /** The preset recommended for the current level. */
    SatzgliedPreset onerilenPreset() const { return onerilenPresetHesapla(m_seviye); }

    // Session -------------------------------------------------------------------------------
    const std::optional<SatzgliedSorusu> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    std::optional<QString> ceviri() const { return m_ceviri; }
    QString ceviriMetni() const { return m_ceviri.value_or(QString()); }
    QList<qint64> seciliGruplar() const { return m_seciliGruplar; }
    int cevaplananRol() const { return m_cevaplananBirim; }
    QList<SatzgliedCevapGecmisi> cevapGecmisi() const { return m_cevapGecmisi; }
    QList<AciklamaTipi> ddAciklamaTipleri() const;
    bool hariciOturum() const override { return m_harici.aktif(); }
    std::optional<int> hedefSoruSayisi() const { return m_harici.hedefSoruSayisi(); }

    Q_INVOKABLE void toggleToken(qint64 grup);
    Q_INVOKABLE void temizleSecim();
    QCoro::Task<void> cevapKontrol();
    /** The exam's check of the marked elements (no option to choose). */
    QCoro::Task<void> sinavCevabiniKontrolEt(int) override { return cevapKontrol(); }

    // Guided stages ----------------------------------------------------------------------------
    const std::optional<SatzgliedModCAsama> &modCAsama() const { return m_modCAsama; }

Q_SIGNALS:
    /**
     * An answer was checked while `cevapSonrasiSeslendirme` is on: the screen
     * reads \a cumle aloud with its speech service.
     */
    void cevapSonrasiSeslendirmeIstendi(const QString &cumle);

protected:
    void _hariciYedegiGeriYukle() override;
    void _uygulaEfektifSet() override;
    QJsonObject _ozellikHaritasi() const override;
    void _profilGirdisiUygula(const QJsonObject &map) override;
    void _sinavIcerikDili(const QString &dil) override { setIcerikDili(dil); }
    void _yereldenOku(PreferenceStore &store) override;
    QList<std::pair<QString, QJsonValue>> _yerelKopya() const override;
    void _yuklemeOncesi() override { m_secimKayitli = false; }
    void _yuklemeSonrasi() override;
    void _varsayilanlaraDon() override;
    void _soruyuBirak() override;
    void _secimiBirak() override { m_seciliGruplar.clear(); }
    void _gecmisiTemizle() override { m_cevapGecmisi.clear(); }
    void _cekimOncesi() override { m_ceviri.reset(); }
    QCoro::Task<std::optional<bool>> _soruCek(QString userId) override;
    void _soruGeldi() override;
    QCoro::Task<CumleGenelIlerleme> _genelIlerlemeGetir(QString userId) override;
    QCoro::Task<std::optional<AsamaAyari>> _asamaGetir(int asama) override;
    void _yedekAl(int hedef) override;
    QCoro::Task<std::optional<ModCMastery>> _modCMastery(int asama) override;
    QCoro::Task<void> _modCGecisYaz(int asama, int yuzde) override;

private:
    struct Yedek
    {
        QString seviye;
        QStringList roller;
        QList<int> tempuslar;
        QSet<QString> extrasBlacklist;
        QStringList yapilarBlacklist;
        QString calismaModu;
    };

    QCoro::Task<void> _loadCeviri(qint64 id, quint64 nesil);
    /** Writes one local key without waiting; a failure is ignored (the value stays in memory). */
    void _prefYaz(QString anahtar, QJsonValue value);

    SatzgliedService m_satzglied;
    /** The last load found a stored selection (the profile's entry or the device's roles, tenses or preset). */
    bool m_secimKayitli = false;

    SatzgliedPreset m_seciliPreset = SatzgliedPreset::baslangic;
    QStringList m_seciliRoller{QStringLiteral("sb"), QStringLiteral("fi")};
    bool m_ceviriGoster = false;
    bool m_cevapSonrasiSeslendirme = false;
    QString m_icerikDili = QStringLiteral("tr");
    QStringList m_yapilarBlacklist;

    std::optional<SatzgliedSorusu> m_soru;
    /** Grows with every question put in place: a translation of an older one is dropped. */
    quint64 m_soruNesli = 0;
    std::optional<QString> m_ceviri;
    QList<qint64> m_seciliGruplar;
    QList<SatzgliedCevapGecmisi> m_cevapGecmisi;
    HariciOturum<Yedek> m_harici;
    std::optional<SatzgliedModCAsama> m_modCAsama;
};
