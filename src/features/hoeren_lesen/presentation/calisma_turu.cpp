/*
 * Adapts the reading and the listening state holder to one interface, so that the same library,
 * list and statistics screens can work with either. A template forwards the calls whose member
 * names the two providers share, and two final classes add what differs: content ids, opening,
 * texts and icons. The kayit overloads convert the providers' own records into the shared ones at
 * each read, so callers get copies and have to read again after a change. Adapters come from the
 * factory functions at the end and do not own their provider.
 */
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
    // A number outside 1 to 12, such as 0 or 13, falls to the default, which gives the same icon
    // as the kind's turIkonu.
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

// The kinds' records as the screens show them.
CalismaKategorisi kayit(const LesenKategori &k)
{
    // The kayit overloads fill their records by position, so the order here must follow the fields
    // of the struct. For reading, metinSayisi becomes sayi and okunan becomes biten.
    return {k.id, k.baslik, k.sira, k.metinSayisi, k.okunan};
}

CalismaKategorisi kayit(const HoerenKategori &k)
{
    return {k.id, k.baslik, k.sira, k.icerikSayisi, k.dinlenen};
}

CalismaListeOgesi kayit(const LesenListeOgesi &o)
{
    // Reading has no audio; 0.0 and false hold the places of duration and sesli so that okundu
    // lands in tamam.
    return {o.baslikId, o.konu, o.baslik, o.cefr, o.kelimeSayisi, 0.0, false, o.okundu, o.quizEnIyi, o.quizToplam};
}

CalismaListeOgesi kayit(const HoerenListeOgesi &o)
{
    return {o.baslikId, o.konu,  o.baslik,   o.cefr,      o.kelimeSayisi,
            o.duration, o.sesli, o.dinlendi, o.quizEnIyi, o.quizToplam};
}

CalismaIstatistigi kayit(const LesenIstatistik &i)
{
    // The fifth value, ucuncuDeger, is a number of words here but seconds in the listening
    // overload. Only the ucuncuFigur of the same kind formats it correctly.
    return {i.ozet.okunan,       i.ozet.toplamMetin, i.ozet.quizOran, i.ozet.cozulenSoru,
            i.ozet.okunanKelime, i.cefr,             i.kategoriler,   i.sonYediGun};
}

CalismaIstatistigi kayit(const HoerenIstatistik &i)
{
    return {i.ozet.dinlenen,     i.ozet.toplamIcerik, i.ozet.quizOran, i.ozet.cozulenSoru,
            i.ozet.dinlenenSure, i.cefr,              i.kategoriler,   i.sonYediGun};
}

/** The kind's count texts of the catalogue, and the unit its contents are counted in without one. */
struct SayiMetinleri
{
    // Pointers to catalogue methods let the template call texts that are named differently for
    // each kind. They are called on the catalogue passed in, so they need one that is not null;
    // icerikBirimi serves the case without.
    QString (AppLocalizations::*icerik)(qint64) const;
    QString icerikBirimi;
    QString (AppLocalizations::*kelime)(qint64) const;
    QString (AppLocalizations::*quizSkor)(qint64, qint64) const;
};

/** What the two kinds share of the adapter: everything read through the same member names. */
template <class Provider>
class OrtakTur : public CalismaTuru
{
public:
    /**
     * \a onek is the kind's catalogue prefix ("lesen" or "hoeren"); the title's and the empty
     * list's fallbacks are the kind's own.
     */
    OrtakTur(Provider *p, QString onek, QString baslikYedegi, QString bosListeYedegi, SayiMetinleri sayilar)
        : m_p(p)
        , m_onek(std::move(onek))
        , m_baslikYedegi(std::move(baslikYedegi))
        , m_bosListeYedegi(std::move(bosListeYedegi))
        , m_sayilar(std::move(sayilar))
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
    std::optional<CalismaIstatistigi> istatistik() const override
    {
        // Nothing loaded is told apart from loaded statistics that are all zero: the first gives
        // no value, the second a filled record.
        if (!m_p->istatistik())
            return std::nullopt;
        return kayit(*m_p->istatistik());
    }
    std::optional<QList<CalismaKategorisi>> kategoriler() const override
    {
        // No value means that no library is held, while an empty list means a library without
        // categories.
        if (!m_p->kutuphane())
            return std::nullopt;
        QList<CalismaKategorisi> out;
        // The element type picks the kayit overload, so a provider with a new record type needs an
        // overload of its own.
        for (const auto &k : m_p->kutuphane()->kategoriler)
            out.append(kayit(k));
        return out;
    }
    QList<CalismaListeOgesi> liste() const override
    {
        QList<CalismaListeOgesi> out;
        for (const auto &o : m_p->liste())
            out.append(kayit(o));
        return out;
    }
    QString sayiMetni(const AppLocalizations *t, int n) const override
    {
        // Without a catalogue the number is joined with the kind's unit: 12 gives "12 metin" for
        // reading and "12 içerik" for listening.
        return t ? (t->*m_sayilar.icerik)(n) : QString::number(n) + QLatin1Char(' ') + m_sayilar.icerikBirimi;
    }
    QString kelimeSayisiMetni(const AppLocalizations *t, int n) const override
    {
        return t ? (t->*m_sayilar.kelime)(n) : QString::number(n) + u" kelime"_s;
    }
    QString quizSkorMetni(const AppLocalizations *t, int enIyi, int toplam) const override
    {
        // The fallback for a best result of 7 out of 10 is "Quiz: 7/10".
        return t ? (t->*m_sayilar.quizSkor)(enIyi, toplam) : u"Quiz: %1/%2"_s.arg(enIyi).arg(toplam);
    }
    KutuphaneMetinleri kutuphaneMetinleri() const override
    {
        // Keys are the kind's prefix plus the suffix given here, so "Title" becomes "lesenTitle"
        // or "hoerenTitle". The entries are positional and must keep the order of
        // KutuphaneMetinleri.
        return {metin(u"Title"_s, m_baslikYedegi),
                metin(u"TekrarDene"_s, u"Tekrar dene"_s),
                metin(u"BosKutuphane"_s, u"İçerik henüz hazır değil"_s),
                metin(u"DevamBaslik"_s, u"Kaldığın Yer"_s),
                metin(u"Tumu"_s, u"Tümü"_s),
                metin(u"BosListe"_s, m_bosListeYedegi)};
    }

protected:
    /** The kind's text of the catalogue: its prefix followed by \a sonek. */
    KatalogMetni metin(const QString &sonek, const QString &yedek) const { return {m_onek + sonek, yedek}; }
    /** The statistics texts both kinds word alike, with the kind's row keys. */
    IstatistikMetinleri ortakIstatistikMetinleri(QString bitenAnahtari, QString gunAnahtari) const
    {
        // Leaves baslik, ozet and ucuncu unset; each kind's istatistikMetinleri has to fill these
        // three before returning the record.
        IstatistikMetinleri m;
        m.seviye = metin(u"SeviyeIlerleme"_s, u"Seviye ilerlemesi"_s);
        m.tema = metin(u"TemaDagilimi"_s, u"Tema dağılımı"_s);
        m.sonYediGun = metin(u"SonYediGun"_s, u"Son 7 gün"_s);
        m.quizOrtalamasi = metin(u"QuizOrtalamasi"_s, u"Quiz ortalaması"_s);
        m.cozulenSoru = metin(u"CozulenSoru"_s, u"Çözülen soru"_s);
        // These are field names in the JSON rows, which kayit passes on unchanged, and not texts
        // for display. A changed name would no longer find its value in the rows.
        m.bitenAnahtari = std::move(bitenAnahtari);
        m.gunAnahtari = std::move(gunAnahtari);
        return m;
    }

    // Does not own the provider and turns null when that is destroyed. The forwarding calls
    // dereference it unchecked, so the adapter must not be used beyond the provider's life.
    QPointer<Provider> m_p;

private:
    QString m_onek;
    QString m_baslikYedegi;
    QString m_bosListeYedegi;
    SayiMetinleri m_sayilar;
};

class LesenTuru final : public OrtakTur<LesenCalismaProvider>
{
public:
    // The braces fill SayiMetinleri by position: content count, unit, word count, quiz score. Both
    // count methods have the same signature, so swapping them would still compile.
    explicit LesenTuru(LesenCalismaProvider *p)
        : OrtakTur(p, u"lesen"_s, u"Okuma (Lesen)"_s, u"Bu seviyede metin yok"_s,
                   {&AppLocalizations::lesenMetinSayisi, u"metin"_s, &AppLocalizations::lesenKelimeSayisi,
                    &AppLocalizations::lesenQuizSkor})
    {
    }

    QString rota() const override { return u"/lesen_calisma"_s; }
    QString icerikEkrani() const override { return u"LesenMetinScreen.qml"_s; }
    std::optional<int> sonId() const override { return m_p->sonMetinId(); }
    std::optional<QString> sonBaslik() const override { return m_p->sonMetinBaslik(); }
    bool kilitli() const override { return m_p->metinKilitli(); }
    // The language is left unnamed because metinAc takes none; only listening passes it on.
    QCoro::Task<bool> ac(int baslikId, QString, IcerikErisim erisim) override { return m_p->metinAc(baslikId, erisim); }

    KatalogMetni bantMetni(bool guclendirme) const override
    {
        // The keys are written out in full because they begin with "lp" and so cannot be built by
        // metin(), which puts the kind's prefix in front. The 80% is only wording here; no limit
        // is applied in this class.
        if (guclendirme)
            return {u"lpGuclendirmeHint"_s,
                    u"Seviye sonu okuma durağı — herhangi bir quiz tamamlar. İstediğin kadar çalış."_s};
        return {u"lpLesenStepHint"_s,
                u"Adımı tamamlamak için bir quizde %80 başarılı ol. İstediğin kadar metin okuyabilirsin."_s};
    }
    QString kategoriIkonu(int sira) const override { return kategoriIkonuOrtak(sira, true); }
    QString turIkonu() const override { return u"menu_book"_s; }
    QString devamIkonu() const override { return u"bookmark"_s; }
    QString ogeBasligi(const CalismaListeOgesi &oge) const override { return oge.konu; }
    IstatistikMetinleri istatistikMetinleri() const override
    {
        IstatistikMetinleri m = ortakIstatistikMetinleri(u"okunan"_s, u"okuma"_s);
        m.baslik = metin(u"IstatistikTitle"_s, u"Okuma İstatistikleri"_s);
        m.ozet = metin(u"OkunanMetin"_s, u"Okunan metin"_s);
        m.ucuncu = metin(u"OkunanKelime"_s, u"Okunan kelime"_s);
        return m;
    }
    QString ucuncuFigur(const AppLocalizations *, int deger) const override { return QString::number(deger); }
    QStringList ogeAltParcalari(const AppLocalizations *t, const CalismaListeOgesi &oge) const override
    {
        QStringList parcalar;
        // ogeBasligi already shows the topic as the row's title, so a title equal to it would
        // appear twice. With topic "Reise" and title "Reise" the subtitle starts with the word
        // count.
        if (!oge.baslik.isEmpty() && oge.baslik != oge.konu)
            parcalar << oge.baslik;
        parcalar << kelimeSayisiMetni(t, oge.kelimeSayisi);
        // Tests whether both values are present, not whether they are above zero, so a best result
        // of 0 out of 5 is still shown.
        if (oge.quizEnIyi && oge.quizToplam)
            parcalar << quizSkorMetni(t, *oge.quizEnIyi, *oge.quizToplam);
        return parcalar;
    }
};

class HoerenTuru final : public OrtakTur<HoerenCalismaProvider>
{
public:
    explicit HoerenTuru(HoerenCalismaProvider *p)
        : OrtakTur(p, u"hoeren"_s, u"Dinleme (Hören)"_s, u"Bu seviyede içerik yok"_s,
                   {&AppLocalizations::hoerenIcerikSayisi, u"içerik"_s, &AppLocalizations::hoerenKelimeSayisi,
                    &AppLocalizations::hoerenQuizSkor})
    {
    }

    QString rota() const override { return u"/hoeren_calisma"_s; }
    QString icerikEkrani() const override { return u"HoerenOynaticiScreen.qml"_s; }
    std::optional<int> sonId() const override { return m_p->sonIcerikId(); }
    std::optional<QString> sonBaslik() const override { return m_p->sonIcerikBaslik(); }
    bool kilitli() const override { return m_p->icerikKilitli(); }
    QCoro::Task<bool> ac(int baslikId, QString dil, IcerikErisim erisim) override
    {
        return m_p->icerikAc(baslikId, std::move(dil), erisim);
    }

    KatalogMetni bantMetni(bool guclendirme) const override
    {
        // As in reading, the full keys bypass the prefix of metin(). The reinforcing stop has a
        // text of its own because there any finished quiz counts, whatever its score.
        if (guclendirme)
            return {u"lpHoerenGuclendirmeHint"_s,
                    u"Seviye sonu dinleme durağı — herhangi bir quiz tamamlar. İstediğin kadar çalış."_s};
        return {u"lpHoerenStepHint"_s,
                u"Adımı tamamlamak için bir quizde %80 başarılı ol. İstediğin kadar içerik dinleyebilirsin."_s};
    }
    QString kategoriIkonu(int sira) const override { return kategoriIkonuOrtak(sira, false); }
    QString turIkonu() const override { return u"headphones"_s; }
    QString devamIkonu() const override { return u"headphones"_s; }
    QString ogeBasligi(const CalismaListeOgesi &oge) const override
    {
        // The title heads the row here, unlike in reading, and the topic steps in only when the
        // title is empty.
        return oge.baslik.isEmpty() ? oge.konu : oge.baslik;
    }
    IstatistikMetinleri istatistikMetinleri() const override
    {
        IstatistikMetinleri m = ortakIstatistikMetinleri(u"dinlenen"_s, u"dinleme"_s);
        m.baslik = metin(u"IstatistikTitle"_s, u"Dinleme İstatistikleri"_s);
        m.ozet = metin(u"DinlenenIcerik"_s, u"Dinlenen içerik"_s);
        m.ucuncu = metin(u"DinlenenSure"_s, u"Dinlenen süre"_s);
        return m;
    }
    QString ucuncuFigur(const AppLocalizations *t, int saniye) const override
    {
        // The value arrives in seconds, as kayit took it from dinlenenSure, and is turned into an
        // approximate duration text.
        return sure::yaklasik(saniye, t);
    }
    QStringList ogeAltParcalari(const AppLocalizations *t, const CalismaListeOgesi &oge) const override
    {
        QStringList parcalar{oge.konu};
        // A duration of 0 stands for an unknown or missing length, so that part is left out
        // instead of showing an empty time.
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
    // The provider is handed on without a check and stays the caller's; it must outlive the use of
    // the adapter.
    return std::make_unique<LesenTuru>(provider);
}

std::unique_ptr<CalismaTuru> CalismaTuru::hoeren(HoerenCalismaProvider *provider)
{
    return std::make_unique<HoerenTuru>(provider);
}

std::unique_ptr<CalismaTuru> CalismaTuru::olustur(const QString &tur)
{
    // Without AppState there are no providers to fetch, so the result is null and callers have to
    // test it before use.
    AppState *app = AppState::instance();
    if (!app)
        return nullptr;
    // The comparison is exact and case-sensitive, so "Lesen" with a capital letter would give the
    // listening kind.
    if (tur == u"lesen"_s)
        return lesen(app->get<LesenCalismaProvider>());
    return hoeren(app->get<HoerenCalismaProvider>());
}
