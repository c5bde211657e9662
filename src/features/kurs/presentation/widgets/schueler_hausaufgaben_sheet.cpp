/*
 * Shows the student's homework as cards, opens the exercise behind a card and marks homework as
 * done. satirlariOku() keeps the loaded homework in m_odevler and builds the card maps from it;
 * the cards carry only an id, which bul() later turns back into the homework. Opening records the
 * first visit, closes the sheet and then pushes the module's route. Marking as done writes to the
 * repository and loads the list again.
 */
#include "features/kurs/presentation/widgets/schueler_hausaufgaben_sheet.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "app/route_table.h"
#include "core/services/popup_host.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QDebug>

using namespace Qt::StringLiterals;

QString SchuelerHausaufgabenSheet::component()
{
    return u"SchuelerHausaufgabenSheet.qml"_s;
}

QCoro::Task<bool> SchuelerHausaufgabenSheet::show(PopupHost &host)
{
    co_await host.showSheet(component());
    co_return false;
}

bool SchuelerHausaufgabenSheet::gecikti(const SchuelerHausaufgabe &h, const QDateTime &simdi)
{
    // The comparison is strict and uses the time of day: with a due time of 5 March 00:00,
    // homework is overdue at 09:00 on that same day.
    return h.faelligAm && *h.faelligAm < simdi && !h.erledigt();
}

int SchuelerHausaufgabenSheet::_hedefSoru(const SchuelerHausaufgabe &h)
{
    const QJsonValue v = h.parameter ? h.parameter->value(u"hedef_soru"_s) : QJsonValue();
    // Without parameters v is a null value, so a missing object, a missing key and a null all give
    // 20.
    return v.isNull() || v.isUndefined() ? 20 : SchuelerHausaufgabenRepository::_int(v, 20);
}

QVariantMap SchuelerHausaufgabenSheet::kart(const SchuelerHausaufgabe &h, const QDateTime &simdi, bool destekleniyor)
{
    QString tarih;
    if (h.faelligAm)
        tarih = u"%1.%2."_s.arg(h.faelligAm->date().day()).arg(h.faelligAm->date().month());
    // Only the key's presence counts: with a null "hedef_soru" and 3 solved questions the card
    // shows "3/20".
    const bool hedefVar = h.parameter && h.parameter->contains(u"hedef_soru"_s);
    return {
        {u"id"_s, h.id},
        {u"titel"_s, h.titel},
        {u"kursName"_s, h.kursName},
        {u"modulLabel"_s, SchuelerHausaufgabenRepository::modulLabel(h.modul)},
        {u"desteklenmiyor"_s, !destekleniyor},
        {u"ilerleme"_s, hedefVar ? u"%1/%2"_s.arg(h.fragenGeloest).arg(_hedefSoru(h)) : QString()},
        {u"tarih"_s, tarih},
        {u"gecikti"_s, gecikti(h, simdi)},
        {u"bitti"_s, h.erledigt()},
    };
}

SchuelerHausaufgabenSheetController::SchuelerHausaufgabenSheetController(QObject *parent)
    : SchuelerHausaufgabenSheetController(AppState::instance(), SchuelerHausaufgabenRepository(), parent)
{
}

SchuelerHausaufgabenSheetController::SchuelerHausaufgabenSheetController(AppState *app,
                                                                         SchuelerHausaufgabenRepository repository,
                                                                         QObject *parent)
    : KursListeSheetDurumu(app, parent)
    , m_repository(std::move(repository))
{
}

// Filters the rows on each read and keeps their order. A row without "bitti" would count as open,
// since an invalid QVariant converts to false.
QVariantList SchuelerHausaufgabenSheetController::acikSatirlar() const
{
    QVariantList out;
    for (const QVariant &v : m_satirlar)
        if (!v.toMap().value(u"bitti"_s).toBool())
            out.append(v);
    return out;
}

QVariantList SchuelerHausaufgabenSheetController::bittiSatirlar() const
{
    QVariantList out;
    for (const QVariant &v : m_satirlar)
        if (v.toMap().value(u"bitti"_s).toBool())
            out.append(v);
    return out;
}

PopupRequest *SchuelerHausaufgabenSheetController::request() const
{
    return m_request;
}

void SchuelerHausaufgabenSheetController::setRequest(PopupRequest *request)
{
    m_request = request;
    Q_EMIT changed();
}

bool SchuelerHausaufgabenSheetController::destekleniyor(const QString &modul) const
{
    // The known-module test comes first, so modulRoute() is asked only about known modules.
    // Without an app state that test alone decides.
    return SchuelerHausaufgabenRepository::modulBilinen(modul)
           && (!m_app || m_app->routes().contains(SchuelerHausaufgabenRepository::modulRoute(modul)));
}

QCoro::Task<std::optional<QVariantList>> SchuelerHausaufgabenSheetController::satirlariOku()
{
    QPointer<SchuelerHausaufgabenSheetController> self(this);
    const QList<SchuelerHausaufgabe> odevler = co_await m_repository.loadOpenAssignments();
    // This check must come before the write to m_odevler; the base class's own check runs only
    // after this coroutine has returned.
    if (!self)
        co_return std::nullopt;
    m_odevler = odevler;
    // One clock reading serves the whole list, so the cards are all judged against the same
    // moment.
    const QDateTime simdi = m_saat();
    QVariantList kartlar;
    for (const SchuelerHausaufgabe &h : odevler)
        kartlar.append(SchuelerHausaufgabenSheet::kart(h, simdi, destekleniyor(h.modul)));
    co_return kartlar;
}

std::optional<SchuelerHausaufgabe> SchuelerHausaufgabenSheetController::bul(const QString &id) const
{
    for (const SchuelerHausaufgabe &h : m_odevler)
        if (h.id == id)
            return h;
    return std::nullopt;
}

void SchuelerHausaufgabenSheetController::openAssignment(const QString &id)
{
    auto task = _openAssignment(id);
}

void SchuelerHausaufgabenSheetController::markDone(const QString &id)
{
    auto task = _markDone(id);
}

QCoro::Task<void> SchuelerHausaufgabenSheetController::_openAssignment(QString id)
{
    // bul() returns a copy, so h stays valid if a reload replaces m_odevler during the wait below.
    const std::optional<SchuelerHausaufgabe> h = bul(id);
    if (!h)
        co_return;
    // A module the app cannot open stays in the list with its mark; nothing is recorded.
    if (!destekleniyor(h->modul)) {
        if (m_app)
            SnackBarHelper::warning(*m_app->messenger(),
                                    KatalogMetni{u"lpExerciseNotFound"_s, u"Exercise not found."_s}(metinler()));
        co_return;
    }
    QPointer<SchuelerHausaufgabenSheetController> self(this);
    // Only homework not yet begun is recorded as opened; with status "offen" and one solved
    // question this step is skipped.
    if (h->status == u"offen"_s && h->fragenGeloest == 0) {
        try {
            co_await m_repository.markGeoeffnet(h->id);
        } catch (const std::exception &e) {
            // A failed record is only logged: the exercise opens all the same.
            qDebug().noquote() << u"markGeoeffnet: "_s + QString::fromUtf8(e.what());
        }
        if (!self)
            co_return;
    }
    const QString rota = SchuelerHausaufgabenRepository::modulRoute(h->modul);
    // The optional tells "no argument could be made" from an empty QVariant, which is still
    // pushed.
    std::optional<QVariant> args;
    try {
        args = SchuelerHausaufgabenRepository::argsUret(*h);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"argsUret: "_s + QString::fromUtf8(e.what());
    }
    // Closing and pushing go together; without an argument nothing is pushed.
    QPointer<AppState> app = m_app;
    // From here on only local values are used after close(), so the push works even if closing the
    // sheet deletes this controller.
    if (m_request)
        m_request->close();
    if (args && app)
        app->navigator()->pushNamed(rota, *args);
}

QCoro::Task<void> SchuelerHausaufgabenSheetController::_markDone(QString id)
{
    QPointer<SchuelerHausaufgabenSheetController> self(this);
    try {
        co_await m_repository.markErledigt(id);
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        // The rows stay as they were; the error goes to a message and not to m_hata, so the list
        // remains visible.
        const QString mesaj = QString::fromUtf8(e.what());
        const AppLocalizations *t = metinler();
        if (m_app)
            SnackBarHelper::error(*m_app->messenger(), t ? t->kursErrorWithMessage(mesaj) : u"Error: "_s + mesaj);
        co_return;
    }
    if (!self)
        co_return;
    // Called directly, because yenile() would drop the reload while another load is running.
    co_await _load();
}
