/*
 * Opens the my-courses sheet and supplies its rows: the base class's load calls satirlariOku(),
 * which hands on the repository's result unchanged, a missing one included.
 */
#include "features/kurs/presentation/widgets/meine_kurse_sheet.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"

using namespace Qt::StringLiterals;

QString MeineKurseSheet::component()
{
    return u"MeineKurseSheet.qml"_s;
}

QCoro::Task<void> MeineKurseSheet::show(PopupHost &host)
{
    co_await host.showSheet(component());
}

MeineKurseSheetController::MeineKurseSheetController(QObject *parent)
    : MeineKurseSheetController(AppState::instance(), KursRepository(), parent)
{
}

MeineKurseSheetController::MeineKurseSheetController(AppState *app, KursRepository repository, QObject *parent)
    : KursListeSheetDurumu(app, parent)
    , m_repository(std::move(repository))
{
}

QCoro::Task<std::optional<QVariantList>> MeineKurseSheetController::satirlariOku()
{
    const QString yedek = KatalogMetni{u"kursLehrkraftFallback"_s, u"Teacher"_s}(metinler());
    co_return co_await m_repository.meineKurse(yedek);
}
