/*
 * Derives the home band's face, texts and progress from the daily tour's provider, and decides
 * what a tap opens. The band stores no tour state: each getter asks the provider afresh, and the
 * provider's or catalogue's signal is passed on as changed(). An active preset and a remaining
 * step together decide between the three faces, and dokun() follows the same split, so what the
 * band says and what a tap does stay in step.
 */
#include "features/gunluk_calisma/presentation/widgets/gunluk_calisma_bandi.h"

#include "app/app_state.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "features/gunluk_calisma/presentation/gunluk_calisma_acici.h"
#include "l10n/catalogue.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

/** A tap's task: whatever fails is logged, never left to end the process. */
QCoro::Task<void> guvenli(QCoro::Task<void> task)
{
    try {
        // The task is already running when it arrives here; awaiting it is what brings its
        // exception into this try block.
        co_await std::move(task);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[GunlukCalisma] tur hatası: "_s + QString::fromUtf8(e.what());
    }
}

} // namespace

GunlukCalismaBandiDurumu::GunlukCalismaBandiDurumu(QObject *parent)
    : GunlukCalismaBandiDurumu(AppState::instance(), parent)
{
}

GunlukCalismaBandiDurumu::GunlukCalismaBandiDurumu(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // Without an application state nothing is connected, and the getters settle on a hidden band
    // with empty text and progress 0.0.
    if (!m_app)
        return;
    connect(provider(), &GunlukCalismaProvider::changed, this, &GunlukCalismaBandiDurumu::changed);
    connect(m_app->catalogue(), &Catalogue::languageChanged, this, &GunlukCalismaBandiDurumu::changed);
}

GunlukCalismaProvider *GunlukCalismaBandiDurumu::provider() const
{
    return m_app ? m_app->get<GunlukCalismaProvider>() : nullptr;
}

bool GunlukCalismaBandiDurumu::tamam() const
{
    // The preset check comes first because a missing step alone does not mean done: without a
    // preset there is no tour to finish.
    GunlukCalismaProvider *p = provider();
    return p && p->aktifPreset() && !p->siradakiAdim();
}

bool GunlukCalismaBandiDurumu::gorunur() const
{
    GunlukCalismaProvider *p = provider();
    return p && !p->yukleniyor();
}

QString GunlukCalismaBandiDurumu::yuz() const
{
    GunlukCalismaProvider *p = provider();
    if (!p || !p->aktifPreset())
        return u"baslat"_s;
    return tamam() ? u"tamam"_s : u"devam"_s;
}

QString GunlukCalismaBandiDurumu::ikon() const
{
    GunlukCalismaProvider *p = provider();
    if (tamam())
        return u"emoji_events"_s;
    if (p && p->turBaslamis())
        return u"play_circle"_s;
    return u"event_repeat"_s;
}

QString GunlukCalismaBandiDurumu::metin() const
{
    GunlukCalismaProvider *p = provider();
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    if (!p || !t)
        return {};
    if (!p->aktifPreset())
        return t->gcBandStart();
    if (tamam())
        return t->gcBandDone();
    // The module the band opens: the next one whose exercise exists, else the next one at all.
    std::optional<GcAdim> sonraki = siradakiAcilabilirAdim(*p, m_app->routes());
    // If step A has no exercise but a later step B has, the band names B. If no remaining step can
    // be opened, it names A, and uyari() supplies the warning beside it.
    if (!sonraki)
        sonraki = p->siradakiAdim();
    return t->gcBandResume(modulAdi(t, sonraki ? sonraki->rota : QString()), p->toplamCozulen(), p->toplamHedef());
}

QString GunlukCalismaBandiDurumu::uyari() const
{
    GunlukCalismaProvider *p = provider();
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    // The warning needs a tour that is under way with no step left that can be opened; one such
    // step is enough to keep it empty.
    if (!p || !t || !p->aktifPreset() || tamam() || siradakiAcilabilirAdim(*p, m_app->routes()))
        return {};
    return t->gcModuleUnavailable();
}

bool GunlukCalismaBandiDurumu::cubukGorunur() const
{
    GunlukCalismaProvider *p = provider();
    return p && p->aktifPreset().has_value();
}

double GunlukCalismaBandiDurumu::ilerleme() const
{
    GunlukCalismaProvider *p = provider();
    return p ? gcOran(p->toplamCozulen(), p->toplamHedef()) : 0.0;
}

void GunlukCalismaBandiDurumu::dokun()
{
    GunlukCalismaProvider *p = provider();
    if (!p)
        return;
    // The tour runs only in the "devam" state. The other two faces lead to the sheet, where a
    // preset is chosen or a finished tour is started again.
    if (!p->aktifPreset() || tamam())
        guvenli(gunlukCalismaSheetAc(m_app, this));
    else
        guvenli(gunlukCalismaTurunuAc(m_app, this));
}
