/*
 * Shows today's answered questions against the daily goal and runs the sheet that sets or removes
 * that goal. The band combines two sources: the goal from its provider, and today's count and the
 * weak spots, which its host sets as properties. A tap creates a separate state object for the
 * sheet, handing it the same provider and a copy of the weak spots, from which one recommendation
 * is picked. Saving and removing both go through yaz(), and the provider's changed() signal then
 * refreshes the band. Where no catalogue is available, the texts fall back to fixed German
 * wording.
 */
#include "features/gunluk_calisma/presentation/widgets/gunluk_hedef_bandi.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "core/utils/yeni_deger.h"
#include "shared/providers/gunluk_hedef_provider.h"
#include "features/gunluk_calisma/presentation/gunluk_calisma_acici.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/kelime_turu_etiketi.h"

#include <QDebug>
#include <QJSEngine>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const AppLocalizations *bantKatalogu(AppState *app)
{
    return app ? app->catalogue()->current() : nullptr;
}

/** The sheet of the goal: its state lives until QML has let go of it. */
QCoro::Task<void> _hedefSheetAc(QPointer<AppState> app, QPointer<GunlukHedefProvider> hedef, QVariantList zayif)
{
    // The arguments are held by value in the coroutine, so the band that started it may go away
    // while the sheet is open.
    if (!app || !hedef)
        co_return;
    auto *durum = new GunlukHedefSheetDurumu(app, hedef, zayif);
    // The object has no parent and is handed to QML, whose garbage collector could otherwise
    // delete it while this coroutine still needs it.
    QJSEngine::setObjectOwnership(durum, QJSEngine::CppOwnership);
    try {
        const QVariantMap properties{{u"durum"_s, QVariant::fromValue(durum)}};
        co_await app->popups()->showSheet(u"GunlukHedefSheet.qml"_s, properties);
    } catch (const std::exception &e) {
        // Catching here lets a failed sheet still reach the deleteLater() below, so its state
        // object is not leaked.
        qDebug().noquote() << u"[GunlukHedef] hedef penceresi hatası: "_s + QString::fromUtf8(e.what());
    }
    // Deletion waits for the event loop, so calls into the object that are still on the stack can
    // finish first.
    durum->deleteLater();
}

} // namespace

std::optional<QVariantMap> gunlukHedefOnerisi(const QVariantList &zayifNoktalar)
{
    std::optional<QVariantMap> best;
    int bestCount = 0;
    for (const QVariant &entry : zayifNoktalar) {
        const QVariantMap spot = entry.toMap();
        const int count = spot.value(u"sayi"_s).toInt();
        // The strict comparison keeps the first of equals: counts 4, 9, 9 give the second entry.
        // The test for an empty best lets a list whose counts are all 0, or missing and so read as
        // 0, still give its first entry.
        if (!best || count > bestCount) {
            best = spot;
            bestCount = count;
        }
    }
    return best;
}

QString gunlukHedefOneriMetni(const AppLocalizations *t, const QVariantMap &oneri)
{
    const QString etiket = zayifNoktaEtiketi(t, oneri.value(u"tip"_s).toString(), oneri.value(u"etiket"_s).toString());
    const QString detay = oneri.value(u"detay"_s).toString();
    const QString modul = _modulEtiketi(t, oneri.value(u"rota"_s).toString());
    if (!t)
        return u"Schwäche erkannt: „"_s + etiket + u"“ ("_s + detay + u"). Übe besonders: "_s + modul + u"."_s;
    return t->tzRecBody(etiket, detay, modul);
}

QString _modulEtiketi(const AppLocalizations *t, const QString &rota)
{
    // Without a catalogue the route is not looked at, so every weak spot gets this one label.
    if (!t)
        return u"Wörter lernen"_s;
    if (rota == u"/anlamdan_kelimeye_calisma"_s)
        return t->tzModBul();
    if (rota == u"/tempus_belirleme_calisma"_s)
        return t->tzModTempus();
    if (rota == u"/cumle_ogesi_belirleme_calisma"_s)
        return t->tzModSatzglied();
    if (rota == u"/artikel_calisma"_s)
        return t->tzModArtikel();
    if (rota == u"/cumle_siralama_calisma"_s)
        return t->tzModSaetze();
    return t->tzModKelime();
}

GunlukHedefBandiDurumu::GunlukHedefBandiDurumu(QObject *parent)
    : GunlukHedefBandiDurumu(AppState::instance(),
                             AppState::instance() ? AppState::instance()->get<GunlukHedefProvider>() : nullptr, parent)
{
}

// A provider passed in stays with its owner. With none, the band makes its own as a child, which
// is deleted together with the band.
GunlukHedefBandiDurumu::GunlukHedefBandiDurumu(AppState *app, GunlukHedefProvider *hedef, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_hedef(hedef ? hedef : new GunlukHedefProvider(this))
{
    connect(m_hedef, &GunlukHedefProvider::changed, this, &GunlukHedefBandiDurumu::changed);
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &GunlukHedefBandiDurumu::changed);
}

void GunlukHedefBandiDurumu::setBugunSoru(int value)
{
    if (yeniDeger(m_bugunSoru, value))
        Q_EMIT changed();
}

void GunlukHedefBandiDurumu::setZayifNoktalar(const QVariantList &value)
{
    if (yeniDeger(m_zayifNoktalar, value))
        Q_EMIT changed();
}

bool GunlukHedefBandiDurumu::gorunur() const
{
    return m_hedef && !m_hedef->yukleniyor();
}

bool GunlukHedefBandiDurumu::hedefVar() const
{
    return m_hedef && m_hedef->hedef().has_value();
}

bool GunlukHedefBandiDurumu::ulasildi() const
{
    // hedefVar() must come first, as it guards the dereference of both the provider and the
    // optional. Reaching the goal exactly counts: with a goal of 20, 19 is not enough and 20 is.
    return hedefVar() && m_bugunSoru >= *m_hedef->hedef();
}

QString GunlukHedefBandiDurumu::ikon() const
{
    // A reached goal also satisfies hedefVar(), so it has to be tested first.
    if (ulasildi())
        return u"emoji_events"_s;
    return hedefVar() ? u"outlined_flag"_s : u"add_circle_outline"_s;
}

QString GunlukHedefBandiDurumu::metin() const
{
    const AppLocalizations *t = bantKatalogu(m_app);
    if (!hedefVar()) {
        return t ? t->tzSetup() : u"Tagesziel festlegen — täglich Aufgaben lösen"_s;
    }
    const int goal = *m_hedef->hedef();
    if (ulasildi()) {
        return t ? t->tzReached(m_bugunSoru, goal)
                 : u"Tagesziel erreicht! 🎉 ("_s + QString::number(m_bugunSoru) + u"/"_s + QString::number(goal)
                + u")"_s;
    }
    return t ? t->tzProgress(m_bugunSoru, goal)
             : u"Tagesziel: "_s + QString::number(m_bugunSoru) + u" / "_s + QString::number(goal) + u" Fragen"_s;
}

double GunlukHedefBandiDurumu::ilerleme() const
{
    return hedefVar() ? gcOran(m_bugunSoru, *m_hedef->hedef()) : 0.0;
}

void GunlukHedefBandiDurumu::baslat()
{
    if (m_hedef)
        m_hedef->yukleBaslat();
}

void GunlukHedefBandiDurumu::sheetAc()
{
    _hedefSheetAc(m_app, m_hedef, m_zayifNoktalar);
}

// The recommendation is computed once here, which is what allows oneriVar to be a constant
// property; only its wording follows the language later.
GunlukHedefSheetDurumu::GunlukHedefSheetDurumu(AppState *app, GunlukHedefProvider *hedef,
                                               const QVariantList &zayifNoktalar, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_hedef(hedef)
    , m_oneri(gunlukHedefOnerisi(zayifNoktalar))
    , m_secim(hedef && hedef->hedef() ? *hedef->hedef() : 20)
{
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &GunlukHedefSheetDurumu::changed);
}

QVariantList GunlukHedefSheetDurumu::secenekler()
{
    return {10, 20, 30, 50};
}

bool GunlukHedefSheetDurumu::hedefVar() const
{
    return m_hedef && m_hedef->hedef().has_value();
}

QString GunlukHedefSheetDurumu::oneriMetni() const
{
    if (!m_oneri)
        return {};
    return gunlukHedefOneriMetni(bantKatalogu(m_app), *m_oneri);
}

QString GunlukHedefSheetDurumu::oneriIpucu() const
{
    if (!m_oneri)
        return {};
    const AppLocalizations *t = bantKatalogu(m_app);
    const QString modul = _modulEtiketi(t, m_oneri->value(u"rota"_s).toString());
    return t ? t->tzRecHint(modul) : u"Vorschlag: 20 Fragen täglich mit Fokus auf "_s + modul + u"."_s;
}

PopupRequest *GunlukHedefSheetDurumu::request() const
{
    return m_request;
}

void GunlukHedefSheetDurumu::setRequest(PopupRequest *request)
{
    if (yeniDeger(m_request, request))
        Q_EMIT changed();
}

void GunlukHedefSheetDurumu::secimYap(int soru)
{
    if (yeniDeger(m_secim, soru))
        Q_EMIT changed();
}

void GunlukHedefSheetDurumu::oneriUygula()
{
    // The same 20 stands in the fallback text of oneriIpucu(), so the two must change together.
    secimYap(20);
}

void GunlukHedefSheetDurumu::kaydetBaslat()
{
    kaydet();
}

void GunlukHedefSheetDurumu::kaldirBaslat()
{
    kaldir();
}

QCoro::Task<void> GunlukHedefSheetDurumu::kaydet()
{
    // The choice is passed by value, so picking another number while the save runs does not alter
    // what is written.
    return yaz(m_secim);
}

QCoro::Task<void> GunlukHedefSheetDurumu::kaldir()
{
    // An empty optional stands for having no goal, so removal is a save of nothing.
    return yaz(std::nullopt);
}

QCoro::Task<void> GunlukHedefSheetDurumu::yaz(std::optional<int> yeni)
{
    // One write at a time: save and remove share this flag, so pressing either while the other
    // runs does nothing.
    if (m_mesgul || !m_hedef)
        co_return;
    QPointer<GunlukHedefSheetDurumu> self(this);
    QPointer<GunlukHedefProvider> hedef = m_hedef;
    m_mesgul = true;
    Q_EMIT changed();
    co_await hedef->kaydet(yeni);
    // The sheet's state may be gone after the wait, so this comes before any use of its members.
    if (!self)
        co_return;
    m_mesgul = false;
    Q_EMIT changed();
    // The request is looked up only now, since it may have gone away during the save.
    if (m_request)
        m_request->close(true);
}
