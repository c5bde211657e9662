/*
 * Feeds the gallery page with a grouped list and the selected entry, and runs the demos that need
 * dialogs, sheets or snack bars. The selection is held as an id alone, and the entry's details are
 * looked up and translated again on each read. One signal covers the selection and the language,
 * so both make the page read its properties anew. The demos use the popups and messenger of the
 * AppState, and without one they do nothing.
 */
#include "features/profile/presentation/admin_ui_gallery_screen.h"

#include "app/app_state.h"
#include "core/services/messenger.h"
#include "core/services/popup_host.h"
#include "features/profile/presentation/ui_gallery/gallery_items.h"
#include "shared/presentation/widgets/dialogs/confirmation_dialog.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/presentation/widgets/icons/material_icon_helper.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include <QDateTime>
#include <cmath>

using namespace Qt::StringLiterals;

AdminUiGalleryController::AdminUiGalleryController(QObject *parent)
    : AdminUiGalleryController(AppState::instance(), parent)
{
}

// Needs at least one gallery item, because the first one's id becomes the selection.
AdminUiGalleryController::AdminUiGalleryController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_secili(galleryItems().first().id)
{
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &AdminUiGalleryController::changed);
}

// Null without an AppState, so the title, description and label functions called with it may
// receive null.
const AppLocalizations *AdminUiGalleryController::texts() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}

// A cleared selection and an id that matches no item both give an empty map.
QVariantMap AdminUiGalleryController::seciliOge() const
{
    const GalleryItem *item = galleryItem(m_secili);
    if (!item)
        return {};
    return {{u"id"_s, item->id},
            {u"title"_s, item->title(texts())},
            {u"description"_s, item->description(texts())},
            {u"icon"_s, item->icon},
            {u"demo"_s, item->demo}};
}

QVariantList AdminUiGalleryController::liste() const
{
    QList<GalleryCategory> kategoriler = galleryCategories();
    // The stable sort keeps categories of equal rank in the order they were given.
    std::stable_sort(kategoriler.begin(), kategoriler.end(), [](GalleryCategory a, GalleryCategory b) {
        return galleryCategoryRank(a) < galleryCategoryRank(b);
    });
    QVariantList list;
    for (const GalleryCategory kategori : kategoriler) {
        QVariantList ogeler;
        for (const GalleryItem &item : galleryItems()) {
            if (item.category != kategori)
                continue;
            ogeler.append(QVariantMap{{u"tur"_s, u"oge"_s},
                                      {u"id"_s, item.id},
                                      {u"title"_s, item.title(texts())},
                                      {u"icon"_s, item.icon}});
        }
        // The header is added only after this check, so a category without items leaves no bare
        // heading.
        if (ogeler.isEmpty())
            continue;
        list.append(QVariantMap{{u"tur"_s, u"baslik"_s},
                                {u"icon"_s, galleryCategoryIcon(kategori)},
                                {u"label"_s, galleryCategoryLabel(kategori)(texts())}});
        // Appending a list to a list adds its elements, so the result stays flat: a category with
        // two items gives three rows, the header and then both items.
        list.append(ogeler);
    }
    return list;
}

void AdminUiGalleryController::sec(const QString &id)
{
    m_secili = id;
    Q_EMIT changed();
}

void AdminUiGalleryController::secimiTemizle()
{
    m_secili.clear();
    Q_EMIT changed();
}

// The slider counts from 0 and the text from 1: position 0 gives 1, 1.6 rounds to 2 and gives 3,
// and 4 gives 5. The range is not checked here.
QString AdminUiGalleryController::adimMetni(double position) const
{
    const int adim = int(std::lround(position)) + 1;
    return KatalogMetni{u"galleryStepCurrent"_s, u"Adım"_s}(texts()) + u": "_s + QString::number(adim) + u" / 5"_s;
}

// The sign comes before the number, as Turkish writes it: 0.68 gives "%68".
QString AdminUiGalleryController::yuzdeMetni(double value)
{
    return u"%"_s + QString::number(std::lround(value * 100));
}

// Works on a copy, so the caller must store the result. With {A1, B1}, the code B1 gives {A1} and
// C1 gives {A1, B1, C1}; repeated copies of a code all go at once.
QStringList AdminUiGalleryController::degistir(const QStringList &set, const QString &code)
{
    QStringList out = set;
    if (out.contains(code))
        out.removeAll(code);
    else
        out.append(code);
    return out;
}

QString AdminUiGalleryController::ikonGlifi(const QString &text)
{
    return MaterialIconHelper::resolve(text.trimmed());
}

// Dropping the task does not cancel it: the coroutine runs on by itself until the dialog is
// answered.
void AdminUiGalleryController::diyalogAc(bool tehlikeli)
{
    auto task = _diyalogAc(tehlikeli);
    Q_UNUSED(task);
}

QCoro::Task<void> AdminUiGalleryController::_diyalogAc(bool tehlikeli)
{
    // Guarded pointers, because the controller or the AppState can be destroyed while the dialog
    // is open. Both are tested again after the await, before any text or snack bar is used.
    QPointer<AdminUiGalleryController> self(this);
    QPointer<AppState> app = m_app;
    if (!app)
        co_return;
    ConfirmationDialog::Options options;
    QString baslik;
    QString mesaj;
    if (tehlikeli) {
        baslik = KatalogMetni{u"galleryDialogDelTitle"_s, u"Kalıcı olarak sil?"_s}(texts());
        mesaj = KatalogMetni{u"galleryDialogDelMessage"_s, u"Bu işlem geri alınamaz."_s}(texts());
        options.icon = u"delete"_s;
        options.confirmText = KatalogMetni{u"galleryDialogDelete"_s, u"Sil"_s}(texts());
        options.destructive = true;
    } else {
        baslik = KatalogMetni{u"galleryDialogTitle"_s, u"Oturumu kapat?"_s}(texts());
        mesaj = KatalogMetni{u"galleryDialogMessage"_s, u"Kaydedilmemiş değişiklikler kaybolabilir."_s}(texts());
        options.icon = u"help_outline"_s;
    }
    const std::optional<bool> cevap = co_await ConfirmationDialog::show(*app->popups(), mesaj, baslik, options);
    if (!self || !app)
        co_return;
    // A dialog closed without an answer counts as a refusal.
    const bool onay = cevap.value_or(false);
    // Refusing the destructive dialog shows nothing, whereas refusing the normal one shows the
    // cancelled message.
    if (tehlikeli) {
        if (onay)
            SnackBarHelper::error(*app->messenger(), KatalogMetni{u"galleryDialogDeleted"_s, u"Silindi"_s}(texts()));
    } else if (onay) {
        SnackBarHelper::success(*app->messenger(), KatalogMetni{u"galleryDialogConfirmed"_s, u"Onaylandı"_s}(texts()));
    } else {
        SnackBarHelper::info(*app->messenger(), KatalogMetni{u"galleryDialogCancelled"_s, u"İptal edildi"_s}(texts()));
    }
}

void AdminUiGalleryController::istatistikSheetiAc()
{
    if (!m_app)
        return;
    // Fixed sample figures, with nothing computed from them here. The session counts agree with
    // each other: 32 correct, 7 partial and 9 wrong make 48. Keep that sum when changing one of
    // them.
    QuizStatsData data;
    data.title = u"Demo Oturumu"_s;
    data.sessionTotal = 48;
    data.sessionCorrect = 32;
    data.sessionPartial = 7;
    data.sessionWrong = 9;
    data.sessionAccuracy = 0.73;
    data.overallAccuracy = 0.68;
    data.criteriaAccuracy = 0.71;
    data.averageScore = 6.8;
    data.answeredCount = 124;
    data.poolSize = 200;
    data.currentReason = KelimeSecimNedeni::gelisim;
    data.wordTypeLabels = {u"İsim"_s, u"Fiil"_s};
    data.levelLabels = {u"A2"_s, u"B1"_s};
    data.goetheB1 = false;
    data.showCriteriaAccuracy = true;
    QuizStatsSheet::show(*m_app->popups(), data);
}

void AdminUiGalleryController::sonCevaplarAc()
{
    if (!m_app)
        return;
    // Read once, so the ages of the three samples are measured from the same moment.
    const QDateTime simdi = QDateTime::currentDateTime();
    // The prompt doubles as the correct answer. An age of 2 minutes is stored as 120 seconds
    // before now.
    auto kayit = [&](const QString &soru, const QString &verilen, int puan, int dakikaOnce) {
        AnswerHistoryItem item;
        item.prompt = soru;
        item.correctAnswer = soru;
        item.userAnswer = verilen;
        item.score = puan;
        item.time = simdi.addSecs(-60 * dakikaOnce);
        return item;
    };
    SonCevaplarSheet::show(*m_app->popups(), {kayit(u"der Apfel"_s, u"die Apfel"_s, 0, 2),
                                              kayit(u"die Schule"_s, u"die Schule"_s, 10, 5),
                                              kayit(u"das Kind"_s, u"der Kind"_s, 7, 9)});
}
