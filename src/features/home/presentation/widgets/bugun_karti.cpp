/*
 * Works out what the today card shows from the day's question count, the streak and the daily
 * goal. The statistics, the goal and the language each trigger yenidenHesapla(), which recomputes
 * all displayed values, applies the confetti rule and ends with changed(). For an active learner
 * without a goal it also starts dunuOku(), which fetches yesterday's count once and then triggers
 * another evaluation.
 */
#include "features/home/presentation/widgets/bugun_karti.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "shared/presentation/kategori_tanimlari.h"
#include "shared/providers/gunluk_hedef_provider.h"
#include "shared/data/services/istatistik_service.h"
#include "shared/providers/istatistik_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>

HomepageBugunKartiDurumu::HomepageBugunKartiDurumu(QObject *parent)
    : HomepageBugunKartiDurumu(AppState::instance(),
                               AppState::instance() ? AppState::instance()->istatistikProvider() : nullptr,
                               AppState::instance() ? AppState::instance()->get<GunlukHedefProvider>()
                                                    : new GunlukHedefProvider,
                               parent)
{
}

HomepageBugunKartiDurumu::HomepageBugunKartiDurumu(AppState *app, IstatistikProvider *stats,
                                                   GunlukHedefProvider *hedef, QObject *parent, Bugun bugun)
    : QObject(parent)
    , m_app(app)
    , m_stats(stats)
    , m_hedef(hedef)
    , m_bugun(bugun ? std::move(bugun) : Bugun([] { return QDate::currentDate(); }))
{
    // Taking over a parentless holder ties its lifetime to the card. One that already has a parent
    // is left with its owner.
    if (!m_hedef->parent())
        m_hedef->setParent(this);
    if (m_stats)
        connect(m_stats, &IstatistikProvider::changed, this, &HomepageBugunKartiDurumu::yenidenHesapla);
    connect(m_hedef, &GunlukHedefProvider::changed, this, &HomepageBugunKartiDurumu::yenidenHesapla);
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &HomepageBugunKartiDurumu::yenidenHesapla);
    // The first evaluation gives the card a valid line at once. The load is started last, with the
    // signal already connected, so that its notifications reach the card.
    yenidenHesapla();
    m_hedef->yukleBaslat();
}

HomepageBugunKartiDurumu::~HomepageBugunKartiDurumu()
{
    // No notification of the goal reaches the card once it is going.
    if (m_hedef)
        disconnect(m_hedef, nullptr, this, nullptr);
}

void HomepageBugunKartiDurumu::acKapa()
{
    // The flip comes first because the changed() at the end of the evaluation also announces the
    // new `acik`.
    m_acik = !m_acik;
    yenidenHesapla();
}

void HomepageBugunKartiDurumu::yenidenHesapla()
{
    const AppLocalizations *texts = m_app ? m_app->catalogue()->current() : nullptr;
    int bugun = 0;
    const bool yuklendi = m_stats && m_stats->yuklendi();
    const int streak = m_stats ? m_stats->streak() : 0;
    if (m_stats)
        for (const GunlukCalismaKaydi &kayit : m_stats->bugunAktivite())
            bugun += kayit.calismaSayi;
    const std::optional<int> hedef = m_hedef ? m_hedef->hedef() : std::nullopt;
    const bool hedefYukleniyor = !m_hedef || m_hedef->yukleniyor();
    // Meeting the goal exactly counts: 20 questions against a goal of 20 is reached, 19 is not.
    // Without a goal this is false.
    const bool ulasildi = hedef && bugun >= *hedef;
    // A streak alone makes a learner active, even with no question today. Before the statistics
    // are loaded nobody counts as active.
    const bool aktif = yuklendi && (streak > 0 || bugun > 0);

    // While the goal is (re)loaded, for a new account say, the last state is no longer its own:
    // the first evaluation afterwards only records it again.
    if (hedefYukleniyor)
        m_oncekiUlasildi.reset();
    if (yuklendi && !hedefYukleniyor) {
        // The burst needs a recorded "not reached" followed by "reached". With a goal of 20, going
        // from 18 to 21 fires it; a card whose first evaluation already sees 25 only records the
        // state. The flag limits it to one burst for the life of the card, even if the goal is
        // raised and met again.
        if (m_oncekiUlasildi.has_value() && !*m_oncekiUlasildi && ulasildi && !m_konfetiGosterildi) {
            m_konfetiGosterildi = true;
            Q_EMIT konfetiIste();
        }
        m_oncekiUlasildi = ulasildi;
    }

    m_ulasildi = ulasildi;
    m_hedefSorusu = !hedef && aktif;
    if (!hedef) {
        m_renk = QStringLiteral("secondary");
        if (!yuklendi) {
            m_metin = KatalogMetni{QStringLiteral("lpTodayShort"), QStringLiteral("Heute")}(texts);
        } else if (aktif) {
            // Reads yesterday at most once at a time, and not again once a count is stored. This
            // is also what ends the cycle, since dunuOku() calls this method when it finishes.
            if (!m_dunSoru && !m_dunOkunuyor) {
                auto task = dunuOku();
                Q_UNUSED(task);
            }
            // Yesterday's count is named only when there is one: a learner who did nothing
            // yesterday (or whose count is still being read) gets the plain line.
            const int dun = m_dunSoru.value_or(0);
            if (dun > 0 && texts)
                m_metin = texts->bugunKartiDun(dun);
            else
                m_metin = KatalogMetni{QStringLiteral("bugunKartiAktif"), QStringLiteral("Schon aktiv — Ziel setzen?")}(texts);
        } else {
            m_metin = KatalogMetni{QStringLiteral("bugunKartiIlkAdim"), QStringLiteral("Ersten Schritt machen")}(texts);
        }
    } else if (ulasildi) {
        m_renk = QStringLiteral("success");
        m_metin = texts ? texts->tzReached(bugun, *hedef)
                        : QStringLiteral("Tagesziel erreicht! 🎉 (%1/%2)").arg(bugun).arg(*hedef);
    } else {
        m_renk = QStringLiteral("default");
        m_metin = texts ? texts->tzProgress(bugun, *hedef)
                        : QStringLiteral("Tagesziel: %1 / %2 Fragen").arg(bugun).arg(*hedef);
    }
    Q_EMIT changed();
}

void HomepageBugunKartiDurumu::hedefAyarla()
{
    if (m_app)
        m_app->navigator()->pushNamed(QStringLiteral("/ayarlar"), QStringLiteral("gunlukHedef"));
}

// Sums yesterday's rows and evaluates the card again. Without a signed-in user it leaves with
// nothing stored, so a later evaluation may try again.
QCoro::Task<void> HomepageBugunKartiDurumu::dunuOku()
{
    // The statistics holder keeps today's rows only: yesterday's count comes from the
    // daily activity of yesterday.
    QPointer<HomepageBugunKartiDurumu> self(this);
    BackendClient *client = appServices().backend;
    const std::optional<AuthUser> user = client ? client->auth()->currentUser() : std::nullopt;
    if (!user)
        co_return;
    // Set before the first suspension, so evaluations that run during the wait do not start a
    // second read.
    m_dunOkunuyor = true;
    int toplam = 0;
    try {
        // The same day is passed as both start and end, which limits the query to yesterday.
        // Taking it from m_bugun() keeps it in line with a date function supplied by the caller.
        const QDate dun = m_bugun().addDays(-1);
        const QList<GunlukCalismaSatiri> satirlar =
            co_await IstatistikService(client).fetchGunlukCalisma(dun, dun, user->id);
        for (const GunlukCalismaSatiri &satir : satirlar)
            toplam += satir.kayit.calismaSayi;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[Istatistik] dünkü etkinlik okunamadı: ") + QString::fromUtf8(e.what());
    }
    // The card may have been destroyed during the wait, so members are touched only after this
    // check.
    if (!self)
        co_return;
    m_dunOkunuyor = false;
    // A failed read ends here too, with the total still 0. It is stored like a real zero, so the
    // card keeps the plain line and does not ask again.
    m_dunSoru = toplam;
    yenidenHesapla();
}
