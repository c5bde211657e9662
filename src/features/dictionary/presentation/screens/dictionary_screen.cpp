/*
 * Runs a dictionary search from typed text and gives the view its state and result rows. Typed
 * text waits on a single-shot timer, while the opening query, clearing and a reload of the words
 * go straight to the same search step. That step turns a guest away with a sheet, and otherwise
 * stores the trimmed query together with its results. The body state is worked out from these
 * fields on each read, so every change ends in the one `changed` signal. An initial query must be
 * set before the start call, which is what searches it.
 */
#include "features/dictionary/presentation/screens/dictionary_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "platform/backend/auth_client.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/data/services/markdown_tooltip_parser.h"
#include "shared/providers/dictionary_provider.h"
#include "l10n/app_localizations.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/guest_lock_sheet/guest_lock_sheet.h"

DictionaryScreenController::DictionaryScreenController(QObject *parent)
    : DictionaryScreenController(AppState::instance(), [] { return AuthRepository::misafirMi(); }, parent)
{
}

// Both dependencies may be missing: without an app nothing is loaded or searched, and an empty
// guest function counts as a member.
DictionaryScreenController::DictionaryScreenController(AppState *app, std::function<bool()> misafir, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_misafir(std::move(misafir))
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kBeklemeMs);
    connect(&m_debounce, &QTimer::timeout, this, [this]() { _runSearch(m_metin); });
    if (m_app) {
        // The starting flags are read before connecting, so that the first notification is
        // compared with the real state and not with defaults.
        m_sozlukYuklu = m_app->get<DictionaryProvider>()->isLoaded();
        m_sozlukYukleniyor = m_app->get<DictionaryProvider>()->isLoading();
        connect(m_app->get<DictionaryProvider>(), &DictionaryProvider::changed, this, [this]() {
            // The words (re)loaded: a query typed meanwhile found nothing, either in the empty
            // list (a new version) or in the other content language's words, which stay loaded
            // while the new language's load (a language change). It is searched again in the
            // words now there.
            const DictionaryProvider *sozluk = m_app->get<DictionaryProvider>();
            const bool yuklu = sozluk->isLoaded();
            // Two cases count as a fresh load: not loaded before and loaded now, or loaded
            // throughout while loading goes from true to false. A notification with loaded true
            // and loading false both before and after is only passed on.
            const bool yeniYuklendi = yuklu && (!m_sozlukYuklu || (m_sozlukYukleniyor && !sozluk->isLoading()));
            m_sozlukYuklu = yuklu;
            m_sozlukYukleniyor = sozluk->isLoading();
            // With the timer running, its timeout will search the current text anyway, so
            // searching here would do the work twice.
            if (yeniYuklendi && !misafirMi() && !m_metin.trimmed().isEmpty() && !m_debounce.isActive())
                _runSearch(m_metin);
            else
                Q_EMIT changed();
        });
        // Type labels are looked up in the current catalogue when the rows are read, so a language
        // change only needs the view to read them again.
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &DictionaryScreenController::changed);
    }
    // A guest who signs up (or in) from the members-only view gets the dictionary at once, with
    // what was typed meanwhile searched; the screen does not wait for the next keystroke.
    m_misafirGorunumu = misafirMi();
    // The previous guest state was stored just above, so only the step from guest to member
    // triggers a search; other sign-in events just refresh the view.
    if (BackendClient *backend = appServices().backend.data(); backend && backend->auth()) {
        backend->auth()->onAuthStateChange(this, [this](const AuthEvent &) {
            const bool misafir = misafirMi();
            const bool uyeOldu = m_misafirGorunumu && !misafir;
            m_misafirGorunumu = misafir;
            if (uyeOldu && !m_metin.trimmed().isEmpty() && !m_debounce.isActive())
                _runSearch(m_metin);
            else
                Q_EMIT changed();
        });
    }
}

bool DictionaryScreenController::misafirMi() const
{
    return m_misafir && m_misafir();
}

void DictionaryScreenController::rotaGirdisi(QObject *routeEntry)
{
    if (auto *entry = qobject_cast<RouteEntry *>(routeEntry)) {
        const QVariant argument = entry->arguments();
        // An argument of another type leaves the query as it is.
        if (argument.typeId() == QMetaType::QString)
            setInitialQuery(argument.toString());
    }
}

void DictionaryScreenController::setInitialQuery(const QString &query)
{
    m_initialQuery = query;
    m_metin = query;
    Q_EMIT changed();
}

void DictionaryScreenController::baslat()
{
    if (!m_initialQuery.trimmed().isEmpty())
        _runSearch(m_initialQuery);
}

void DictionaryScreenController::_onChanged(const QString &text)
{
    // The same text reported again while its search is pending must not restart the wait. Once the
    // timer has fired, the same text starts a new one.
    if (text == m_metin && m_debounce.isActive())
        return;
    m_metin = text;
    Q_EMIT changed();
    // Starting a running timer restarts it, so a search runs only after a full interval without a
    // change.
    m_debounce.start();
}

void DictionaryScreenController::temizle()
{
    // Clearing takes effect at once, so the pending search is dropped and the empty query is run
    // directly.
    m_debounce.stop();
    m_metin.clear();
    _runSearch(QString());
}

void DictionaryScreenController::_runSearch(const QString &text)
{
    const QString q = text.trimmed();
    if (misafirMi()) {
        // The flag stays set until the sheet closes, so further typing by a guest does not stack a
        // second sheet. Blank text opens none.
        if (!q.isEmpty() && !m_guestSheetOpen && m_app) {
            m_guestSheetOpen = true;
            const AppLocalizations *texts = m_app->catalogue()->current();
            QPointer<DictionaryScreenController> self(this);
            // Everything the coroutine needs is passed as a parameter, because parameters live in
            // its frame across the wait, whereas captures would end with this temporary lambda.
            [](QPointer<DictionaryScreenController> self, PopupHost *host, QString title,
               QString body) -> QCoro::Task<void> {
                co_await GuestLockSheet::show(*host, title, body);
                // The screen may have been destroyed while the sheet was open, hence the guarded
                // pointer.
                if (self)
                    self->m_guestSheetOpen = false;
            }(self, m_app->popups(), KatalogMetni{QStringLiteral("guestDictLockTitle"), QStringLiteral("Members only")}(texts),
              KatalogMetni{QStringLiteral("guestDictLockBody"),
                           QStringLiteral("The dictionary is available to registered members. Sign up free to unlock "
                                          "it.")}(texts));
        }
        Q_EMIT changed();
        return;
    }
    if (q.isEmpty()) {
        m_sorgu.clear();
        m_results.clear();
        m_searching = false;
        Q_EMIT changed();
        return;
    }
    m_searching = true;
    Q_EMIT changed();
    // The search returns its list directly, so the searching flag is true only for handlers that
    // run during the signal just above.
    m_results = m_app ? m_app->get<DictionaryProvider>()->search(q) : QList<DictionaryEntry>();
    m_sorgu = q;
    m_searching = false;
    Q_EMIT changed();
}

QString DictionaryScreenController::govde() const
{
    // The order matters: the guest state hides everything else, and a missing word list comes
    // before any statement about results.
    if (misafirMi())
        return QStringLiteral("guest");
    if (!m_app || !m_app->get<DictionaryProvider>()->isLoaded())
        return QStringLiteral("loading");
    // This tests the last searched query, not the typed text, so earlier results stay visible
    // while the timer runs.
    if (m_sorgu.isEmpty())
        return QStringLiteral("empty");
    if (m_searching)
        return QStringLiteral("searching");
    if (m_results.isEmpty())
        return QStringLiteral("none");
    return QStringLiteral("list");
}

QString DictionaryScreenController::basSozcuk(const QString &word, const QString &pos)
{
    // A capital marks a noun in German, each part of one joined by hyphens too (E-Mail,
    // Vier-Tage-Woche): "haben" and "haarig" keep their small letter.
    if (word.isEmpty() || pos.compare(QLatin1String("noun"), Qt::CaseInsensitive) != 0)
        return word;
    QString shown = word;
    // A letter is raised at the start or straight after a hyphen: the noun "vier-tage-woche"
    // becomes "Vier-Tage-Woche", and letters already large stay so.
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (i == 0 || shown.at(i - 1) == u'-')
            shown[i] = shown.at(i).toUpper();
    return shown;
}

QString DictionaryScreenController::typeLabel(const QString &pos, const AppLocalizations *texts)
{
    const QString p = pos.toLower();
    if (p.isEmpty())
        return {};
    struct Label
    {
        QStringList codes;
        const char *key;
        const char *fallback;
    };
    static const Label labels[] = {
        {{QStringLiteral("noun")}, "noun", "Noun"},
        {{QStringLiteral("verb")}, "verb", "Verb"},
        {{QStringLiteral("adjective"), QStringLiteral("adj")}, "adjective", "Adjective"},
        {{QStringLiteral("adverb"), QStringLiteral("adv")}, "adverb", "Adverb"},
        {{QStringLiteral("preposition"), QStringLiteral("prep")}, "preposition", "Preposition"},
        {{QStringLiteral("conjunction"), QStringLiteral("conj")}, "conjunction", "Conjunction"},
    };
    // Full names and short codes share one label: "ADJ" is lowered to "adj" and gives the text for
    // "adjective".
    for (const Label &label : labels)
        if (label.codes.contains(p))
            return KatalogMetni{QString::fromLatin1(label.key), QString::fromLatin1(label.fallback)}(texts);
    // An unknown type is shown as it came, with its own capitals.
    return pos;
}

QVariantList DictionaryScreenController::sonuclar() const
{
    const AppLocalizations *texts = m_app ? m_app->catalogue()->current() : nullptr;
    QVariantList list;
    for (const DictionaryEntry &e : m_results)
        list.append(QVariantMap{{QStringLiteral("word"), basSozcuk(e.word, e.pos)},
                                {QStringLiteral("label"), typeLabel(e.pos, texts)},
                                {QStringLiteral("html"), markdown_tooltip::markdownToHtml(e.translation)},
                                {QStringLiteral("exact"), e.isExact}});
    return list;
}
