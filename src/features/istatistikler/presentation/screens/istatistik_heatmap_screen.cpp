/*
 * Serves the calendar page from the app-wide statistics and keeps only the chosen period itself. A
 * change in the statistics or of the language is passed on as this object's own signal, after
 * which the page reads the properties again and gets them freshly computed. A period choice and
 * the first frame both start a load for the current period, while a tapped day is handed on to the
 * statistics, where the selection lives.
 */
#include "features/istatistikler/presentation/screens/istatistik_heatmap_screen.h"

#include "app/app_state.h"
#include "shared/providers/istatistik_provider.h"
#include "features/istatistikler/presentation/istatistik_etiketleri.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/presentation/sayi_metni.h"

using namespace Qt::StringLiterals;

IstatistikHeatmapController::IstatistikHeatmapController(QObject *parent)
    : IstatistikHeatmapController(AppState::instance(), parent)
{
}

IstatistikHeatmapController::IstatistikHeatmapController(AppState *app, QObject *parent, Saat saat)
    : QObject(parent)
    , m_app(app)
    , m_saat(std::move(saat))
{
    if (!m_app)
        return;
    connect(m_app->istatistikProvider(), &IstatistikProvider::changed, this, &IstatistikHeatmapController::changed);
    connect(m_app->catalogue(), &Catalogue::languageChanged, this, &IstatistikHeatmapController::changed);
}

IstatistikProvider *IstatistikHeatmapController::provider() const
{
    return m_app ? m_app->istatistikProvider() : nullptr;
}

QDate IstatistikHeatmapController::baslangic() const
{
    // The day comes from the injected clock when there is one, else from the system, so a fixed
    // clock gives a repeatable period start.
    const QDate bugun = m_saat ? m_saat().date() : QDate::currentDate();
    return IstatistikProvider::_donemBaslangici(bugun, m_ay);
}

bool IstatistikHeatmapController::yukleniyor() const
{
    const IstatistikProvider *p = provider();
    return p && p->yukleniyor();
}

QVariantMap IstatistikHeatmapController::veri() const
{
    const IstatistikProvider *p = provider();
    return p ? p->heatmapDataVariant() : QVariantMap();
}

QDateTime IstatistikHeatmapController::seciliGun() const
{
    const IstatistikProvider *p = provider();
    return p ? p->seciliGunVariant() : QDateTime();
}

QString IstatistikHeatmapController::seciliGunMetni() const
{
    const QDateTime gun = seciliGun();
    if (!gun.isValid())
        return {};
    const QDate d = gun.date();
    return sayi::kisaTarih(d);
}

QVariantMap IstatistikHeatmapController::detaySatiri(const AppLocalizations *t, const GunlukCalismaKaydi &kayit)
{
    const QString sayi = QString::number(kayit.calismaSayi);
    // The rate is scaled by ten and shown with one decimal: 0.85 gives 8.5. The local variable
    // sayi does not hide the namespace, because a name before :: is looked up without regard to
    // variables.
    const QString ortalama = sayi::ondalik(kayit.calismaOran * 10, 1, t);
    return {{u"etiket"_s, IstatistikEtiketleri::takvimTurAdi(t, kayit.kelimeTur)},
            {u"soru"_s, t ? t->questionsSuffix(sayi) : sayi + u" questions"_s},
            {u"ortalama"_s, t ? t->avgScore(ortalama) : u"Avg: "_s + ortalama}};
}

QVariantList IstatistikHeatmapController::detaySatirlari() const
{
    QVariantList out;
    const IstatistikProvider *p = provider();
    if (!p || !p->seciliGun())
        return out;
    // m_app needs no check of its own here: provider() is non-null only while m_app is.
    const AppLocalizations *t = m_app->catalogue()->current();
    for (const GunlukCalismaKaydi &kayit : p->seciliGunDetay())
        out.append(detaySatiri(t, kayit));
    return out;
}

void IstatistikHeatmapController::ilkKare()
{
    if (IstatistikProvider *p = provider())
        p->heatmapYukle(m_ay);
}

void IstatistikHeatmapController::donemSec(int ay)
{
    if (ay == m_ay || (ay != 3 && ay != 6 && ay != 12))
        return;
    m_ay = ay;
    // The new first day is announced before the load starts, so the page moves to the new period
    // without waiting for its counts.
    Q_EMIT changed();
    if (IstatistikProvider *p = provider())
        p->heatmapYukle(m_ay);
}

void IstatistikHeatmapController::gunSec(const QDateTime &gun)
{
    if (IstatistikProvider *p = provider(); p && gun.isValid())
        p->gunSec(gun);
}
