/*
 * Drives the library screen and the category list of either kind over the state holder `m_tur`,
 * which both screens share. Opening the library starts the loads and sets up a learning-path or
 * daily-study session from the route argument; the list reads the path session for its level and
 * chips, and leaving the library closes whichever session is active. Contents open through
 * `m_tur->ac()`, and a success pushes the kind's content page. The coroutines guard themselves
 * with a `QPointer`, because the controller may be destroyed while they wait.
 */
#include "features/hoeren_lesen/presentation/calisma_kutuphane_ekrani.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/async/arkaplan.h"
#include "shared/domain/lernpfad_args.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "shared/presentation/widgets/guest_lock_sheet/guest_lock_sheet.h"
#include "shared/presentation/yon_metni.h"
#include "shared/providers/locale_provider.h"
#include "shared/domain/hesap_degisimi.h"

using namespace Qt::StringLiterals;

namespace {

const QString kListeEkrani = u"CalismaListeScreen.qml"_s;

/** The route argument of a library step, whichever kind's record it is. */
std::optional<LernpfadLesenArgs> lpfArgs(const QVariant &arguments)
{
    // The reading record is tried first; a listening record is copied into the same type, so that
    // the caller handles a single one. A field added to both records must be copied here too, or
    // it keeps its default for listening.
    if (std::optional<LernpfadLesenArgs> a = LernpfadLesenArgs::from(arguments))
        return a;
    if (std::optional<LernpfadHoerenArgs> h = LernpfadHoerenArgs::from(arguments)) {
        LernpfadLesenArgs a;
        a.adimId = h->adimId;
        a.blok = h->blok;
        a.guclendirme = h->guclendirme;
        a.hedefSoru = h->hedefSoru;
        a.seviyeKilit = h->seviyeKilit;
        a.baslikId = h->baslikId;
        return a;
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<void> misafirKilitSheetiGoster(AppState *app)
{
    if (!app)
        co_return;
    const AppLocalizations *t = app->catalogue()->current();
    const QString baslik = KatalogMetni{u"guestV2ExitTitle"_s, u"Keep going?"_s}(t);
    const QString mesaj =
        KatalogMetni{u"guestV2ExitBody"_s, u"Sign up free: all levels, dictionary and your progress saved."_s}(t);
    co_await GuestLockSheet::show(*app->popups(), baslik, mesaj);
}

// The library ------------------------------------------------------------------------------

CalismaKutuphaneController::CalismaKutuphaneController(QObject *parent)
    : CalismaTuruEkrani(parent)
{
    // The library stays open across an account change (a guest signing up from its banner): it
    // shows the new account's library, guest banner and statistics button at once.
    if (HesapDegisimi *degisim = HesapDegisimi::of(static_cast<BackendClient *>(nullptr))) {
        // `this` as the context object ends the connection together with the controller, so the
        // lambda never runs on a destroyed one.
        connect(degisim, &HesapDegisimi::degisti, this, [this, degisim] {
            // No one signed in (a session that ended): nothing to ask until the next account comes.
            if (m_tur && degisim->kimlik().kullanici)
                arkaplandaCalistir(m_tur->kutuphaneYukle());
            // Emitted even when nobody is signed in, because the guest state and the statistics
            // button depend on the account and not only on the reloaded library.
            Q_EMIT changed();
        });
    }
}

QString CalismaKutuphaneController::icerikDili() const
{
    return m_app ? m_app->localeProvider()->contentLanguage() : u"tr"_s;
}

QString CalismaKutuphaneController::baslik() const
{
    return m_tur ? m_tur->kutuphaneMetinleri().baslik(t()) : QString();
}

YuklemeDurumu CalismaKutuphaneController::yukleme() const
{
    if (!m_tur)
        return {};
    const std::optional<QList<CalismaKategorisi>> kategoriler = m_tur->kategoriler();
    const std::optional<QString> hata = m_tur->kutuphaneHata();
    // An unset list means that nothing was loaded yet, an empty one that the load found no
    // categories; the two are passed separately so that the empty text does not stand in for a
    // pending load. The stored error text itself is the message here.
    return YuklemeDurumu::belirle({.yukleniyor = m_tur->kutuphaneYukleniyor(),
                                   .icerikVar = kategoriler.has_value(),
                                   .icerikBos = kategoriler && kategoriler->isEmpty(),
                                   .hataVar = hata.has_value()},
                                  hata.value_or(QString()), m_tur->kutuphaneMetinleri().tekrarDene(t()));
}

QString CalismaKutuphaneController::bosMetni() const
{
    return m_tur ? m_tur->kutuphaneMetinleri().bosKutuphane(t()) : QString();
}

double CalismaKutuphaneController::oran(int biten, int sayi)
{
    // Guards the division for an empty category. Above that the result is clamped: 3 of 4 gives
    // 0.75, and 5 of 4 gives 1.0 instead of overfilling the bar.
    if (sayi < 1)
        return 0.0;
    return std::clamp(double(biten) / double(sayi), 0.0, 1.0);
}

QVariantList CalismaKutuphaneController::kategoriler() const
{
    QVariantList out;
    if (!m_tur)
        return out;
    // Before the first load the categories are unset, and the loop then runs over an empty list.
    for (const CalismaKategorisi &k : m_tur->kategoriler().value_or(QList<CalismaKategorisi>{}))
        out.append(QVariantMap{{u"id"_s, k.id},
                               {u"baslik"_s, k.baslik},
                               {u"ikon"_s, m_tur->kategoriIkonu(k.sira)},
                               {u"sayiMetni"_s, m_tur->sayiMetni(t(), k.sayi)},
                               {u"oran"_s, oran(k.biten, k.sayi)}});
    return out;
}

bool CalismaKutuphaneController::sonVar() const
{
    return m_tur && m_tur->sonId().has_value();
}

QString CalismaKutuphaneController::sonBaslik() const
{
    return m_tur ? m_tur->sonBaslik().value_or(QString()) : QString();
}

QString CalismaKutuphaneController::devamBaslik() const
{
    return m_tur ? m_tur->kutuphaneMetinleri().devamBaslik(t()) : QString();
}

QString CalismaKutuphaneController::devamIkonu() const
{
    return m_tur ? m_tur->devamIkonu() : QString();
}

bool CalismaKutuphaneController::misafir() const
{
    return m_tur && m_tur->temel() && m_tur->temel()->misafirMi();
}

KutuphaneBantlari CalismaKutuphaneController::bantlar() const
{
    KutuphaneBantlari b;
    const CalismaOturumTemeli *temel = m_tur ? m_tur->temel() : nullptr;
    if (temel && temel->hariciOturumAktif()) {
        b.gcAktif = true;
        // The session's starting value plus its running counter: a start of 4 and a counter of 3
        // show 7.
        b.gcCozulen = temel->hariciBaslangic() + temel->hariciSayac();
        b.gcHedef = temel->hariciHedef().value_or(1);
    }
    if (temel && temel->lpfOturumAktif()) {
        b.lpfAktif = true;
        b.lpfGuclendirme = temel->lpfGuclendirme();
    }
    if (m_tur) {
        // Must come after the path block, since text and icon depend on `lpfGuclendirme`. Both are
        // filled without a path session too; `lpfAktif` tells whether one is running.
        b.bantMetni = m_tur->bantMetni(b.lpfGuclendirme)(t());
        b.bantIkonu = b.lpfGuclendirme ? u"verified_user"_s : m_tur->turIkonu();
    }
    return b;
}

bool CalismaKutuphaneController::istatistikGorunur() const
{
    return m_tur && m_tur->temel() && m_tur->temel()->oturumVar() && !m_tur->temel()->misafirMi();
}

QString CalismaKutuphaneController::istatistikIpucu() const
{
    // Takes the catalogue key of the statistics screen's title but brings its own fallback text.
    return m_tur ? KatalogMetni{m_tur->istatistikMetinleri().baslik.anahtar, u"İstatistikler"_s}(t()) : QString();
}

void CalismaKutuphaneController::istatistikAc()
{
    // The kind travels along as "tur", so that the pushed screen works on the same kind as this
    // one.
    if (m_app)
        m_app->navigator()->pushPage(u"CalismaIstatistikScreen.qml"_s, QVariantMap{{u"tur"_s, tur()}});
}

void CalismaKutuphaneController::acilis(const QVariant &arguments)
{
    arkaplandaCalistir(acilisYap(arguments), u"[Kutuphane] açılış hatası: "_s);
}

// The argument is taken by value because the coroutine must own it across its suspension; a
// reference could outlive the caller's variable.
QCoro::Task<void> CalismaKutuphaneController::acilisYap(QVariant arguments)
{
    if (!m_tur)
        co_return;
    QPointer<CalismaKutuphaneController> self(this);
    // Neither load is awaited, so the session below is set up without waiting for their results.
    arkaplandaCalistir(m_tur->kutuphaneYukle());
    arkaplandaCalistir(m_tur->prefsYukle());
    CalismaOturumTemeli *temel = m_tur->temel();
    if (const std::optional<LernpfadLesenArgs> lpf = lpfArgs(arguments)) {
        // An empty block means that the step sets no level; the session then gets none instead of
        // an empty string.
        const std::optional<QString> seviye = lpf->blok.isEmpty() ? std::nullopt : std::optional<QString>(lpf->blok);
        temel->lpfOturumKur(lpf->adimId, lpf->guclendirme, seviye, lpf->seviyeKilit);
        if (lpf->baslikId) {
            // A step's content is requested with full access, for guests too, and a refusal shows
            // no lock sheet on this path.
            const bool acildi = co_await m_tur->ac(*lpf->baslikId, icerikDili(), IcerikErisim::full);
            // `self` has to be tested first: if the controller died during the wait, reading the
            // member `m_app` would already be invalid.
            if (self && acildi && m_app)
                m_app->navigator()->pushPage(m_tur->icerikEkrani());
        }
    } else if (const std::optional<GunlukCalismaArgs> gc = GunlukCalismaArgs::from(arguments)) {
        // Reached only when the argument is no learning-path record, so one opening sets up at
        // most one session.
        temel->hariciOturumKur(gc->cozulen, gc->hedefSoru);
    }
}

void CalismaKutuphaneController::tekrarDene()
{
    // Repeats the library load alone; the preferences and the session from the opening stay as
    // they are.
    if (m_tur)
        arkaplandaCalistir(m_tur->kutuphaneYukle());
}

void CalismaKutuphaneController::kategoriAc(int kategoriId)
{
    if (m_app)
        m_app->navigator()->pushPage(kListeEkrani, QVariantMap{{u"tur"_s, tur()}, {u"kategoriId"_s, kategoriId}});
}

void CalismaKutuphaneController::sonuAc()
{
    arkaplandaCalistir(sonuAcYap(), u"[Kutuphane] açma hatası: "_s);
}

QCoro::Task<void> CalismaKutuphaneController::sonuAcYap()
{
    // Without a last content there is nothing to open; the check also allows the dereference of
    // `sonId()` below.
    if (!m_tur || !m_tur->sonId())
        co_return;
    QPointer<CalismaKutuphaneController> self(this);
    // Read once before the wait, so that the decision about the lock sheet matches the access
    // level the opening was requested with, even if the account changes meanwhile.
    const bool misafirMi = misafir();
    const bool acildi =
        co_await m_tur->ac(*m_tur->sonId(), icerikDili(), misafirMi ? IcerikErisim::misafir : IcerikErisim::full);
    if (!self || !m_app)
        co_return;
    // The sheet appears only if the holder reports a lock and the request was a guest's; any other
    // failure leaves the screen unchanged here.
    if (acildi)
        m_app->navigator()->pushPage(m_tur->icerikEkrani());
    else if (m_tur->kilitli() && misafirMi)
        co_await misafirKilitSheetiGoster(m_app);
}

void CalismaKutuphaneController::ayrilirken()
{
    if (!m_tur || !m_tur->temel())
        return;
    CalismaOturumTemeli *temel = m_tur->temel();
    // Each session is tested on its own, so leaving without one does nothing.
    if (temel->hariciOturumAktif())
        temel->hariciOturumuKapat();
    if (temel->lpfOturumAktif())
        temel->lpfOturumuKapat();
}

// The list ---------------------------------------------------------------------------------

CalismaListeController::CalismaListeController(QObject *parent)
    : CalismaTuruEkrani(parent)
{
}

std::optional<CalismaKategorisi> CalismaListeController::kategori() const
{
    if (!m_tur || !m_tur->seciliKategoriId())
        return std::nullopt;
    // The selected id may be missing from the loaded categories, or they may not be loaded yet;
    // both give no category, and the title and lock rule then use their defaults.
    for (const CalismaKategorisi &k : m_tur->kategoriler().value_or(QList<CalismaKategorisi>{}))
        if (k.id == *m_tur->seciliKategoriId())
            return k;
    return std::nullopt;
}

QString CalismaListeController::baslik() const
{
    if (const std::optional<CalismaKategorisi> k = kategori())
        return k->baslik;
    if (!m_tur)
        return QString();
    // The short title: "Okuma" / "Dinleme" without the German name in brackets.
    const KatalogMetni metin = m_tur->kutuphaneMetinleri().baslik;
    // Only the fallback is shortened, at the first " (": "Okuma (Lesen)" becomes "Okuma". The
    // catalogue key is passed on unchanged.
    return KatalogMetni{metin.anahtar, metin.yedek.section(u" ("_s, 0, 0)}(t());
}

bool CalismaListeController::ciplerGorunur() const
{
    // The chips disappear only while an active path session locks the level; a path session
    // without the lock leaves them available.
    return !(m_tur && m_tur->temel() && m_tur->temel()->lpfOturumAktif() && m_tur->temel()->lpfSeviyeKilit());
}

QVariantList CalismaListeController::cipler() const
{
    QVariantList out;
    if (!m_tur)
        return out;
    const std::optional<QString> secili = m_tur->seciliSeviye();
    // The "all" chip carries an empty level, which `seviyeSec()` turns back into no filter. It is
    // the selected one as long as no level is set.
    out.append(QVariantMap{{u"etiket"_s, m_tur->kutuphaneMetinleri().tumu(t())}, {u"seviye"_s, QString()}, {u"secili"_s, !secili}});
    // An unset `secili` equals no string, so none of the level chips is marked while "all" is.
    for (const QString &s : {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s})
        out.append(QVariantMap{{u"etiket"_s, s}, {u"seviye"_s, s}, {u"secili"_s, secili == s}});
    return out;
}

bool CalismaListeController::yukleniyor() const
{
    return m_tur && m_tur->listeYukleniyor();
}

QString CalismaListeController::bosMetni() const
{
    return m_tur ? m_tur->kutuphaneMetinleri().bosListe(t()) : QString();
}

bool CalismaListeController::kilitliMi(bool misafir, bool seviyeSecili, int index, int kategoriSira)
{
    // A chosen level lifts the lock before the guest state is looked at; without one, the item's
    // position and the category's order number decide.
    if (seviyeSecili)
        return false;
    return icerikDersKilitli(misafir ? IcerikErisim::misafir : IcerikErisim::full, index, kategoriSira);
}

QVariantList CalismaListeController::ogeler() const
{
    QVariantList out;
    if (!m_tur)
        return out;
    const bool misafir = m_tur->temel() && m_tur->temel()->misafirMi();
    const bool seviyeSecili = m_tur->seciliSeviye().has_value();
    // An unknown category counts as order number 0 in the lock rule.
    const int sira = kategori() ? kategori()->sira : 0;
    const QList<CalismaListeOgesi> liste = m_tur->liste();
    // The row number is also the index given to the lock rule and the one `ogeAc()` expects, so
    // rows must keep the order of the holder's list.
    for (int i = 0; i < liste.size(); ++i) {
        const CalismaListeOgesi &o = liste.at(i);
        out.append(QVariantMap{{u"baslikId"_s, o.baslikId},
                               {u"baslik"_s, m_tur->ogeBasligi(o)},
                               {u"alt"_s, yon::satir(m_tur->ogeAltParcalari(t(), o), t())},
                               {u"cefr"_s, o.cefr},
                               {u"kilitli"_s, kilitliMi(misafir, seviyeSecili, i, sira)},
                               {u"tamam"_s, o.tamam},
                               {u"sesli"_s, o.sesli}});
    }
    return out;
}

void CalismaListeController::acilis(const QVariant &kategoriId)
{
    if (!m_tur || !kategoriId.isValid())
        return;
    CalismaOturumTemeli *temel = m_tur->temel();
    // A level is handed over only from an active path session; otherwise the list is loaded with
    // none.
    const std::optional<QString> seviye = temel && temel->lpfOturumAktif() ? temel->lpfSeviye() : std::nullopt;
    arkaplandaCalistir(m_tur->listeYukle(kategoriId.toInt(), seviye));
}

void CalismaListeController::seviyeSec(const QString &seviye)
{
    if (m_tur)
        m_tur->seviyeSec(seviye.isEmpty() ? std::nullopt : std::optional<QString>(seviye));
}

void CalismaListeController::ogeAc(int index)
{
    arkaplandaCalistir(ogeAcYap(index), u"[Kutuphane] açma hatası: "_s);
}

QCoro::Task<void> CalismaListeController::ogeAcYap(int index)
{
    if (!m_tur)
        co_return;
    // The rows are built anew at the moment of the tap, so the lock state is current. The list may
    // have become shorter since it was drawn, hence the range check.
    const QVariantList ogeler = this->ogeler();
    if (index < 0 || index >= ogeler.size())
        co_return;
    const QVariantMap oge = ogeler.at(index).toMap();
    const bool misafir = m_tur->temel() && m_tur->temel()->misafirMi();
    // A locked row goes straight to the sheet and never asks the holder to open the content.
    if (oge.value(u"kilitli"_s).toBool()) {
        co_await misafirKilitSheetiGoster(m_app);
        co_return;
    }
    QPointer<CalismaListeController> self(this);
    const QString dil = m_app ? m_app->localeProvider()->contentLanguage() : u"tr"_s;
    const bool acildi = co_await m_tur->ac(oge.value(u"baslikId"_s).toInt(), dil,
                                           misafir ? IcerikErisim::misafir : IcerikErisim::full);
    // Checked before `m_app` is used again, as the list may have been closed while the content was
    // loading.
    if (!self || !m_app)
        co_return;
    // A guest can still be refused by the holder although the row was not marked as locked; the
    // sheet covers that case too.
    if (acildi)
        m_app->navigator()->pushPage(m_tur->icerikEkrani());
    else if (m_tur->kilitli() && misafir)
        co_await misafirKilitSheetiGoster(m_app);
}
