/*
 * Runs the load cycle that the list sheets inherit: mark loading, await the subclass's
 * satirlariOku(), store its rows or the error text, and emit changed() at the start and at the
 * end. The first run is queued on the event loop, because a base constructor cannot call the
 * subclass's read.
 */
#include "features/kurs/presentation/widgets/kurs_liste_sheet.h"

#include "app/app_state.h"
#include "l10n/catalogue.h"

#include <QTimer>

using namespace Qt::StringLiterals;

KursListeSheetDurumu::KursListeSheetDurumu(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // The first load starts once the sheet's own reads exist (after the subclass is made).
    QTimer::singleShot(0, this, [this] { auto task = _load(); });
}

QString KursListeSheetDurumu::hataMetni() const
{
    if (!m_hata)
        return {};
    const AppLocalizations *t = metinler();
    return t ? t->kursErrorWithMessage(*m_hata) : u"Error: "_s + *m_hata;
}

const AppLocalizations *KursListeSheetDurumu::metinler() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}

void KursListeSheetDurumu::yenile()
{
    // The flag starts as true, so a refresh before the queued first load is dropped too.
    if (m_yukleniyor)
        return;
    auto task = _load();
}

QCoro::Task<void> KursListeSheetDurumu::_load()
{
    QPointer<KursListeSheetDurumu> self(this);
    m_yukleniyor = true;
    m_hata.reset();
    Q_EMIT changed();
    try {
        const std::optional<QVariantList> satirlar = co_await satirlariOku();
        if (!self)
            co_return;
        // Without a value the old rows stay; a failed load keeps them as well, next to the error.
        if (satirlar)
            m_satirlar = *satirlar;
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_hata = QString::fromUtf8(e.what());
    }
    m_yukleniyor = false;
    Q_EMIT changed();
}
