#include "features/hoeren_lesen/presentation/calisma_turu.h"
#include "shared/presentation/sure_metni.h"

#include "app/app_state.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "features/hoeren_lesen/presentation/calisma_istatistik_ekrani.h"
#include "l10n/app_localizations.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/** The category icons by order number; the reading column differs in 1 and 3. */
QString kategoriIkonuOrtak(int sira, bool lesen)
{
    switch (sira) {
    case 1: return lesen ? u"handshake"_s : u"record_voice_over"_s;
    case 2: return u"family_restroom"_s;
    case 3: return lesen ? u"apartment"_s : u"location_city"_s;
    case 4: return u"sports_esports"_s;
    case 5: return u"shopping_cart"_s;
    case 6: return u"health_and_safety"_s;
    case 7: return u"work"_s;
    case 8: return u"school"_s;
    case 9: return u"flight_takeoff"_s;
    case 10: return u"celebration"_s;
    case 11: return u"park"_s;
    case 12: return u"account_balance"_s;
    default: return lesen ? u"menu_book"_s : u"headphones"_s;
    }
}

/** What the two kinds share of the adapter: everything read through the same member names. */
template <class Provider>
class OrtakTur : public CalismaTuru
{
public:
    explicit OrtakTur(Provider *p)
        : m_p(p)
    {
    }

    CalismaOturumTemeli *temel() const override { return m_p; }
    bool kutuphaneYukleniyor() const override { return m_p->kutuphaneYukleniyor(); }
    std::optional<QString> kutuphaneHata() const override { return m_p->kutuphaneHata(); }
    std::optional<int> seciliKategoriId() const override { return m_p->seciliKategoriId(); }
    std::optional<QString> seciliSeviye() const override { return m_p->seciliSeviye(); }
    bool listeYukleniyor() const override { return m_p->listeYukleniyor(); }
    QCoro::Task<void> kutuphaneYukle() override { return m_p->kutuphaneYukle(); }
    QCoro::Task<void> prefsYukle() override { return m_p->prefsYukle(); }
    QCoro::Task<void> listeYukle(int kategoriId, std::optional<QString> seviye) override
    {
        return m_p->listeYukle(kategoriId, std::move(seviye));
    }
    void seviyeSec(std::optional<QString> seviye) override { m_p->seviyeSec(std::move(seviye)); }
    bool istatistikYukleniyor() const override { return m_p->istatistikYukleniyor(); }
    std::optional<QString> istatistikHata() const override { return m_p->istatistikHata(); }
    QCoro::Task<void> istatistikYukle() override { return m_p->istatistikYukle(); }

protected:
    QPointer<Provider> m_p;
};

class LesenTuru final : public OrtakTur<LesenCalismaProvider>
{
public:
    using OrtakTur::OrtakTur;

    QString rota() const override { return u"/lesen_calisma"_s; }
    QString icerikEkrani() const override { return u"LesenMetinScreen.qml"_s; }
    std::optional<QList<CalismaKategorisi>> kategoriler() const override
    {
        if (!m_p->kutuphane())
            return std::nullopt;
        QList<CalismaKategorisi> out;
        for (const LesenKategori &k : m_p->kutuphane()->kategoriler)
            out.append({k.id, k.baslik, k.sira, k.metinSayisi, k.okunan});
        return out;
    }
    std::optional<int> sonId() const override { return m_p->sonMetinId(); }
    std::optional<QString> sonBaslik() const override { return m_p->sonMetinBaslik(); }
    QList<CalismaListeOgesi> liste() const override
    {
        QList<CalismaListeOgesi> out;
        for (const LesenListeOgesi &o : m_p->liste())
            out.append({o.baslikId, o.konu, o.baslik, o.cefr, o.kelimeSayisi, 0.0, false, o.okundu, o.quizEnIyi,
                        o.quizToplam});
        return out;
    }
    bool kilitli() const override { return m_p->metinKilitli(); }
    QCoro::Task<bool> ac(int baslikId, QString, IcerikErisim erisim) override { return m_p->metinAc(baslikId, erisim); }

    KatalogMetni baslikMetni() const override { return {u"lesenTitle"_s, u"Okuma (Lesen)"_s}; }
    KatalogMetni tekrarDeneMetni() const override { return {u"lesenTekrarDene"_s, u"Tekrar dene"_s}; }
    KatalogMetni bosKutuphaneMetni() const override
    {
        return {u"lesenBosKutuphane"_s, u"İçerik henüz hazır değil"_s};
    }
    KatalogMetni devamBaslikMetni() const override { return {u"lesenDevamBaslik"_s, u"Kaldığın Yer"_s}; }
    KatalogMetni tumuMetni() const override { return {u"lesenTumu"_s, u"Tümü"_s}; }
    KatalogMetni bosListeMetni() const override { return {u"lesenBosListe"_s, u"Bu seviyede metin yok"_s}; }
    KatalogMetni bantMetni(bool guclendirme) const override
    {
        if (guclendirme)
            return {u"lpGuclendirmeHint"_s,
                    u"Seviye sonu okuma durağı — herhangi bir quiz tamamlar. İstediğin kadar çalış."_s};
        return {u"lpLesenStepHint"_s,
                u"Adımı tamamlamak için bir quizde %80 başarılı ol. İstediğin kadar metin okuyabilirsin."_s};
    }
    QString sayiMetni(const AppLocalizations *t, int n) const override
    {
        return t ? t->lesenMetinSayisi(n) : QString::number(n) + u" metin"_s;
    }
    QString kelimeSayisiMetni(const AppLocalizations *t, int n) const override
    {
        return t ? t->lesenKelimeSayisi(n) : QString::number(n) + u" kelime"_s;
    }
    QString quizSkorMetni(const AppLocalizations *t, int enIyi, int toplam) const override
    {
        return t ? t->lesenQuizSkor(enIyi, toplam) : u"Quiz: %1/%2"_s.arg(enIyi).arg(toplam);
    }
    QString kategoriIkonu(int sira) const override { return kategoriIkonuOrtak(sira, true); }
    QString turIkonu() const override { return u"menu_book"_s; }
    QString devamIkonu() const override { return u"bookmark"_s; }
    QString ogeBasligi(const CalismaListeOgesi &oge) const override { return oge.konu; }
    std::optional<CalismaIstatistigi> istatistik() const override
    {
        const std::optional<LesenIstatistik> &i = m_p->istatistik();
        if (!i)
            return std::nullopt;
        return CalismaIstatistigi{i->ozet.okunan,     i->ozet.toplamMetin, i->ozet.quizOran, i->ozet.cozulenSoru,
                                  i->ozet.okunanKelime, i->cefr,          i->kategoriler,    i->sonYediGun};
    }
    IstatistikMetinleri istatistikMetinleri() const override
    {
        return {{u"lesenIstatistikTitle"_s, u"Okuma İstatistikleri"_s},
                {u"lesenOkunanMetin"_s, u"Okunan metin"_s},
                {u"lesenSeviyeIlerleme"_s, u"Seviye ilerlemesi"_s},
                {u"lesenTemaDagilimi"_s, u"Tema dağılımı"_s},
                {u"lesenSonYediGun"_s, u"Son 7 gün"_s},
                {u"lesenQuizOrtalamasi"_s, u"Quiz ortalaması"_s},
                {u"lesenCozulenSoru"_s, u"Çözülen soru"_s},
                {u"lesenOkunanKelime"_s, u"Okunan kelime"_s},
                u"okunan"_s,
                u"okuma"_s};
    }
    QString ucuncuFigur(const AppLocalizations *, int deger) const override { return QString::number(deger); }
    QStringList ogeAltParcalari(const AppLocalizations *t, const CalismaListeOgesi &oge) const override
    {
        QStringList parcalar;
        if (!oge.baslik.isEmpty() && oge.baslik != oge.konu)
            parcalar << oge.baslik;
        parcalar << kelimeSayisiMetni(t, oge.kelimeSayisi);
        if (oge.quizEnIyi && oge.quizToplam)
            parcalar << quizSkorMetni(t, *oge.quizEnIyi, *oge.quizToplam);
        return parcalar;
    }
};

class HoerenTuru final : public OrtakTur<HoerenCalismaProvider>
{
public:
    using OrtakTur::OrtakTur;

    QString rota() const override { return u"/hoeren_calisma"_s; }
    QString icerikEkrani() const override { return u"HoerenOynaticiScreen.qml"_s; }
    std::optional<QList<CalismaKategorisi>> kategoriler() const override
    {
        if (!m_p->kutuphane())
            return std::nullopt;
        QList<CalismaKategorisi> out;
        for (const HoerenKategori &k : m_p->kutuphane()->kategoriler)
            out.append({k.id, k.baslik, k.sira, k.icerikSayisi, k.dinlenen});
        return out;
    }
    std::optional<int> sonId() const override { return m_p->sonIcerikId(); }
    std::optional<QString> sonBaslik() const override { return m_p->sonIcerikBaslik(); }
    QList<CalismaListeOgesi> liste() const override
    {
        QList<CalismaListeOgesi> out;
        for (const HoerenListeOgesi &o : m_p->liste())
            out.append({o.baslikId, o.konu, o.baslik, o.cefr, o.kelimeSayisi, o.duration, o.sesli, o.dinlendi,
                        o.quizEnIyi, o.quizToplam});
        return out;
    }
    bool kilitli() const override { return m_p->icerikKilitli(); }
    QCoro::Task<bool> ac(int baslikId, QString dil, IcerikErisim erisim) override
    {
        return m_p->icerikAc(baslikId, std::move(dil), erisim);
    }

    KatalogMetni baslikMetni() const override { return {u"hoerenTitle"_s, u"Dinleme (Hören)"_s}; }
    KatalogMetni tekrarDeneMetni() const override { return {u"hoerenTekrarDene"_s, u"Tekrar dene"_s}; }
    KatalogMetni bosKutuphaneMetni() const override
    {
        return {u"hoerenBosKutuphane"_s, u"İçerik henüz hazır değil"_s};
    }
    KatalogMetni devamBaslikMetni() const override { return {u"hoerenDevamBaslik"_s, u"Kaldığın Yer"_s}; }
    KatalogMetni tumuMetni() const override { return {u"hoerenTumu"_s, u"Tümü"_s}; }
    KatalogMetni bosListeMetni() const override { return {u"hoerenBosListe"_s, u"Bu seviyede içerik yok"_s}; }
    KatalogMetni bantMetni(bool guclendirme) const override
    {
        if (guclendirme)
            return {u"lpHoerenGuclendirmeHint"_s,
                    u"Seviye sonu dinleme durağı — herhangi bir quiz tamamlar. İstediğin kadar çalış."_s};
        return {u"lpHoerenStepHint"_s,
                u"Adımı tamamlamak için bir quizde %80 başarılı ol. İstediğin kadar içerik dinleyebilirsin."_s};
    }
    QString sayiMetni(const AppLocalizations *t, int n) const override
    {
        return t ? t->hoerenIcerikSayisi(n) : QString::number(n) + u" içerik"_s;
    }
    QString kelimeSayisiMetni(const AppLocalizations *t, int n) const override
    {
        return t ? t->hoerenKelimeSayisi(n) : QString::number(n) + u" kelime"_s;
    }
    QString quizSkorMetni(const AppLocalizations *t, int enIyi, int toplam) const override
    {
        return t ? t->hoerenQuizSkor(enIyi, toplam) : u"Quiz: %1/%2"_s.arg(enIyi).arg(toplam);
    }
    QString kategoriIkonu(int sira) const override { return kategoriIkonuOrtak(sira, false); }
    QString turIkonu() const override { return u"headphones"_s; }
    QString devamIkonu() const override { return u"headphones"_s; }
    QString ogeBasligi(const CalismaListeOgesi &oge) const override
    {
        return oge.baslik.isEmpty() ? oge.konu : oge.baslik;
    }
    std::optional<CalismaIstatistigi> istatistik() const override
    {
        const std::optional<HoerenIstatistik> &i = m_p->istatistik();
        if (!i)
            return std::nullopt;
        return CalismaIstatistigi{i->ozet.dinlenen,     i->ozet.toplamIcerik, i->ozet.quizOran, i->ozet.cozulenSoru,
                                  i->ozet.dinlenenSure, i->cefr,              i->kategoriler,   i->sonYediGun};
    }
    IstatistikMetinleri istatistikMetinleri() const override
    {
        return {{u"hoerenIstatistikTitle"_s, u"Dinleme İstatistikleri"_s},
                {u"hoerenDinlenenIcerik"_s, u"Dinlenen içerik"_s},
                {u"hoerenSeviyeIlerleme"_s, u"Seviye ilerlemesi"_s},
                {u"hoerenTemaDagilimi"_s, u"Tema dağılımı"_s},
                {u"hoerenSonYediGun"_s, u"Son 7 gün"_s},
                {u"hoerenQuizOrtalamasi"_s, u"Quiz ortalaması"_s},
                {u"hoerenCozulenSoru"_s, u"Çözülen soru"_s},
                {u"hoerenDinlenenSure"_s, u"Dinlenen süre"_s},
                u"dinlenen"_s,
                u"dinleme"_s};
    }
    QString ucuncuFigur(const AppLocalizations *t, int saniye) const override
    {
        return sure::yaklasik(saniye, t);
    }
    QStringList ogeAltParcalari(const AppLocalizations *t, const CalismaListeOgesi &oge) const override
    {
        QStringList parcalar{oge.konu};
        if (oge.duration > 0)
            parcalar << sure::yaklasik(oge.duration, t);
        parcalar << kelimeSayisiMetni(t, oge.kelimeSayisi);
        if (oge.quizEnIyi && oge.quizToplam)
            parcalar << quizSkorMetni(t, *oge.quizEnIyi, *oge.quizToplam);
        return parcalar;
    }
};

} // namespace

std::unique_ptr<CalismaTuru> CalismaTuru::lesen(LesenCalismaProvider *provider)
{
    return std::make_unique<LesenTuru>(provider);
}

std::unique_ptr<CalismaTuru> CalismaTuru::hoeren(HoerenCalismaProvider *provider)
{
    return std::make_unique<HoerenTuru>(provider);
}

std::unique_ptr<CalismaTuru> CalismaTuru::olustur(const QString &tur)
{
    AppState *app = AppState::instance();
    if (!app)
        return nullptr;
    if (tur == u"lesen"_s)
        return lesen(app->get<LesenCalismaProvider>());
    return hoeren(app->get<HoerenCalismaProvider>());
}
