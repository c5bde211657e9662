#pragma once

#include "features/hoeren_lesen/domain/providers/calisma_oturum_temeli.h"
#include "shared/domain/icerik_erisim.h"
#include "shared/presentation/katalog_metni.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class AppLocalizations;
class HoerenCalismaProvider;
class LesenCalismaProvider;

/** A library category as the screens show it, whatever the kind. */
struct CalismaKategorisi
{
    int id = 0;
    QString baslik;
    int sira = 0;
    int sayi = 0;  ///< contents (listening) or texts (reading)
    int biten = 0; ///< listened or read
};

/** A list item as the screens show it, whatever the kind. */
struct CalismaListeOgesi
{
    int baslikId = 0;
    QString konu;
    QString baslik;
    QString cefr;
    int kelimeSayisi = 0;
    double duration = 0.0; ///< listening only
    bool sesli = false;    ///< listening only
    bool tamam = false;    ///< listened or read
    std::optional<int> quizEnIyi;
    std::optional<int> quizToplam;
};

/** The statistics of either kind as their screen shows them. */
struct CalismaIstatistigi
{
    int biten = 0;         ///< titles listened to or read
    int toplam = 0;        ///< titles in the library
    double quizOran = 0.0; ///< mean quiz result, 0.0 to 1.0
    int cozulenSoru = 0;
    int ucuncuDeger = 0;   ///< seconds listened (listening) or words read (reading)
    QList<QJsonObject> cefr;
    QList<QJsonObject> kategoriler;
    QList<QJsonObject> sonYediGun;
};

/** The library and list texts where the two kinds differ. */
struct KutuphaneMetinleri
{
    KatalogMetni baslik;
    KatalogMetni tekrarDene;
    KatalogMetni bosKutuphane;
    KatalogMetni devamBaslik; ///< the last-content card's title
    KatalogMetni tumu;        ///< the level chip of all levels
    KatalogMetni bosListe;
};

/** The texts and row keys where the two statistics screens differ. */
struct IstatistikMetinleri
{
    KatalogMetni baslik;
    KatalogMetni ozet;
    KatalogMetni seviye;
    KatalogMetni tema;
    KatalogMetni sonYediGun;
    KatalogMetni quizOrtalamasi;
    KatalogMetni cozulenSoru;
    KatalogMetni ucuncu;
    QString bitenAnahtari; ///< "dinlenen" or "okunan" in the level and category rows
    QString gunAnahtari;   ///< "dinleme" or "okuma" in the day rows
};

/**
 * One kind of practice (listening or reading) as the library and list screens use it: the
 * app-wide state holder behind it, read through kind-free records, the opening of a content,
 * and the texts, icons and screens where the two kinds differ. The screens are written once
 * over this; each kind gives only its own state holder and names.
 */
class CalismaTuru
{
public:
    virtual ~CalismaTuru() = default;

    /** "lesen" or "hoeren" (anything else is listening). */
    static std::unique_ptr<CalismaTuru> olustur(const QString &tur);
    static std::unique_ptr<CalismaTuru> lesen(LesenCalismaProvider *provider);
    static std::unique_ptr<CalismaTuru> hoeren(HoerenCalismaProvider *provider);

    virtual CalismaOturumTemeli *temel() const = 0;
    /** The library's route ("/lesen_calisma" or "/hoeren_calisma"). */
    virtual QString rota() const = 0;
    /** The QML file of the content screen (reader or player), pushed after an opening. */
    virtual QString icerikEkrani() const = 0;

    virtual bool kutuphaneYukleniyor() const = 0;
    virtual std::optional<QString> kutuphaneHata() const = 0;
    /** None while no library is held. */
    virtual std::optional<QList<CalismaKategorisi>> kategoriler() const = 0;
    virtual std::optional<int> sonId() const = 0;
    virtual std::optional<QString> sonBaslik() const = 0;
    virtual std::optional<int> seciliKategoriId() const = 0;
    virtual std::optional<QString> seciliSeviye() const = 0;
    virtual bool listeYukleniyor() const = 0;
    virtual QList<CalismaListeOgesi> liste() const = 0;
    /** The last opening was refused as locked. */
    virtual bool kilitli() const = 0;

    virtual QCoro::Task<void> kutuphaneYukle() = 0;
    virtual QCoro::Task<void> prefsYukle() = 0;
    virtual QCoro::Task<void> listeYukle(int kategoriId, std::optional<QString> seviye) = 0;
    virtual void seviyeSec(std::optional<QString> seviye) = 0;
    /** Opens a content; listening in \a dil. True when it opened. */
    virtual QCoro::Task<bool> ac(int baslikId, QString dil, IcerikErisim erisim) = 0;

    // Texts and looks where the kinds differ.
    virtual KutuphaneMetinleri kutuphaneMetinleri() const = 0;
    virtual KatalogMetni bantMetni(bool guclendirme) const = 0;
    virtual QString sayiMetni(const AppLocalizations *t, int n) const = 0;
    virtual QString kelimeSayisiMetni(const AppLocalizations *t, int n) const = 0;
    virtual QString quizSkorMetni(const AppLocalizations *t, int enIyi, int toplam) const = 0;
    /** The icon of a category by its order number (1–12), or the kind's own icon. */
    virtual QString kategoriIkonu(int sira) const = 0;
    /** The kind's own icon (headphones or an open book). */
    virtual QString turIkonu() const = 0;
    /** The last-content card's icon. */
    virtual QString devamIkonu() const = 0;
    /** The title row and the subtitle parts of a list item. */
    virtual QString ogeBasligi(const CalismaListeOgesi &oge) const = 0;
    virtual QStringList ogeAltParcalari(const AppLocalizations *t, const CalismaListeOgesi &oge) const = 0;

    // The statistics screen.
    /** None while no statistics were loaded. */
    virtual std::optional<CalismaIstatistigi> istatistik() const = 0;
    virtual bool istatistikYukleniyor() const = 0;
    virtual std::optional<QString> istatistikHata() const = 0;
    virtual QCoro::Task<void> istatistikYukle() = 0;
    virtual IstatistikMetinleri istatistikMetinleri() const = 0;
    /** The summary's third figure: listening time in minutes, or words read. */
    virtual QString ucuncuFigur(const AppLocalizations *t, int deger) const = 0;
};
