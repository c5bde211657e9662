/*
 * Runs the vocabulary exercise as a loop of coroutines. soruGetir guards against parallel loads
 * and calls soruUret, which picks a word, finds a sentence, builds the options and then sets the
 * question's fields together. An answer goes through _secimiIsle to _cevabiKaydet, which scores
 * and stores it, and on to the result sheet, whose closing fetches the next question. m_isLoading
 * blocks a second fetch and m_result a second answer. The view can vanish at any co_await, so a
 * QPointer guard and m_disposed are tested before its members are used again.
 */
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/services/app_services.h"
#include "core/utils/cumle_yapi.h"
#include "core/utils/error_text.h"
#include "core/utils/ordered_json.h"
#include "core/utils/stall_codec.h"
#include "core/utils/yeni_deger.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/domain/kelime_secim_hesap.h"
#include "features/kelime_ogrenme_v2/domain/modc_gosterim_hesap.h"
#include "features/kelime_ogrenme_v2/domain/v2_answer_history_item.h"
#include "l10n/catalogue.h"
#include "shared/data/services/sfx_service.h"
#include "shared/domain/rpc_row.h"
#include "shared/presentation/exercise_scaffold/cevap_sonrasi_ses.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/providers/locale_provider.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QJsonDocument>
#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <exception>

namespace {

const QString kRota = QString::fromLatin1(KelimeOgrenmeV2Provider::kRota);

QString hataBicimi(const QString &message)
{
    return QStringLiteral("Exception: ") + message;
}

QStringList tumSeviyeler()
{
    return {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
            QStringLiteral("B2"), QStringLiteral("C1"), QStringLiteral("C2")};
}

template<typename T>
QSet<T> kumeOlarak(const QList<T> &list)
{
    return QSet<T>(list.begin(), list.end());
}

// Suspends the calling coroutine without blocking the event loop. The timer lives in the
// coroutine's frame, so it lasts until the wait is over.
QCoro::Task<void> bekle(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

} // namespace

// The text is held twice: what() carries the "Exception: " prefix, while message() gives the bare
// text that soruGetir logs.
_NoSentenceException::_NoSentenceException(const QString &message)
    : std::runtime_error(hataBicimi(message).toStdString())
    , m_message(message)
{
}

_SoruHatasi::_SoruHatasi(const QString &message)
    : std::runtime_error(hataBicimi(message).toStdString())
{
}

// Weights by tense code, adding up to 100. Read with the codes of tempusEtiketi, Präsens has 40,
// Perfekt 30, Präteritum 15, Futur I 10 and Plusquamperfekt 5.
QMap<int, int> QuestionViewWidgetState::tempusAgirliklari()
{
    return {{0, 40}, {2, 30}, {1, 15}, {4, 10}, {3, 5}};
}

// The code is the position in the list, so reordering the names would mislabel sentences. An
// unknown code gives an empty text, on which metaChips drops the chip.
QString QuestionViewWidgetState::tempusEtiketi(int code)
{
    static const QStringList etiketler{QStringLiteral("Präsens"), QStringLiteral("Präteritum"),
                                       QStringLiteral("Perfekt"), QStringLiteral("Plusquamperfekt"),
                                       QStringLiteral("Futur I")};
    return code >= 0 && code < etiketler.size() ? etiketler.at(code) : QString();
}

QString QuestionViewWidgetState::strukturEtiketi(int code)
{
    static const QStringList etiketler{QStringLiteral("Aussagesatz"), QStringLiteral("Verneinung"),
                                       QStringLiteral("W-Frage"),     QStringLiteral("Ja/Nein-Frage"),
                                       QStringLiteral("Imperativ"),   QStringLiteral("Nebensatz"),
                                       QStringLiteral("Relativsatz"), QStringLiteral("Konjunktiv II")};
    return code >= 0 && code < etiketler.size() ? etiketler.at(code) : QString();
}

// Takes the collaborators from the running app; without an app the provider is null, and the
// getters fall back to their defaults.
QuestionViewWidgetState::QuestionViewWidgetState(QObject *parent)
    : QuestionViewWidgetState(AppState::instance(),
                              AppState::instance() ? AppState::instance()->get<KelimeOgrenmeV2Provider>() : nullptr,
                              appServices().backend.data(), nullptr, nullptr, parent)
{
}

QuestionViewWidgetState::QuestionViewWidgetState(AppState *app, KelimeOgrenmeV2Provider *provider,
                                                 BackendClient *client, SfxService *sfx, TtsService *tts,
                                                 QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_provider(provider)
    , m_client(client)
    , m_questionService(client)
    , m_answerEvaluator(client)
    , m_ttsService(tts ? tts : new TtsService(this))
    , m_sfxService(sfx ? sfx : new SfxService(this))
{
    m_callbacks.onSpeak = [this] { speak(); };
    m_callbacks.onSpeakTranslation = [this] { speakTranslation(); };
    m_callbacks.onNext = [this] { yeniSoruGetir(); };
    m_callbacks.onMainAnswer = [this](const QVariantMap &option) { anaCevapSecildi(option); };
    m_callbacks.onWrittenAnswer = [this] { yazarakCevapla(); };
    // Services passed in are taken over as children too, so they are deleted with this view and
    // the caller must not delete them.
    m_ttsService->setParent(this);
    m_sfxService->setParent(this);
    m_sfxService->setEnabled(true);
    connect(m_ttsService, &TtsService::changed, this, &QuestionViewWidgetState::changed);
    if (m_provider) {
        // The sound setting is applied and the filters are compared before changed is sent on,
        // since one provider signal stands for any of its changes.
        connect(m_provider, &KelimeOgrenmeV2Provider::changed, this, [this] {
            sesEfektiniUygula();
            filtreDegisimiKontrol();
            Q_EMIT changed();
        });
    }
    // Initialisation runs by itself; the first request waits for it.
    auto init = [](QPointer<TtsService> tts) -> QCoro::Task<void> {
        try {
            if (tts)
                co_await tts->init();
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("[V2] TTS başlatılamadı: ") + QString::fromUtf8(e.what());
        }
    };
    // The pointer goes in as a parameter because a coroutine copies its parameters into its frame,
    // whereas a capture would stay in the lambda object, which ends with the constructor.
    init(m_ttsService);
}

QuestionViewWidgetState::~QuestionViewWidgetState()
{
    dispose();
}

// May be called early by the owner and runs again from the destructor; the flag makes the second
// call do nothing. It is set before the services are closed, so whatever they trigger already sees
// the view as disposed.
void QuestionViewWidgetState::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_ttsService)
        m_ttsService->dispose();
    if (m_sfxService)
        m_sfxService->dispose();
}

void QuestionViewWidgetState::setGunlukArgs(const QVariant &args)
{
    m_gunlukArgs = args;
    // The old tour is dropped first, so arguments that cannot be read leave the view without a
    // tour. The callback reads the session's question count when it is called, not now.
    m_gunlukTur.reset();
    if (const std::optional<GunlukCalismaArgs> a = GunlukCalismaArgs::from(args)) {
        m_gunlukTur.emplace(m_app ? m_app->gunlukTur() : nullptr, kRota, *a,
                            [this] { return m_provider ? m_provider->oturumSoruSayisi() : 0; });
    }
    Q_EMIT gunlukArgsChanged();
}

void QuestionViewWidgetState::setAnswerText(const QString &text)
{
    if (yeniDeger(m_answerText, text))
        Q_EMIT answerTextChanged();
}

QString QuestionViewWidgetState::metin(QStringView key, const QString &fallback) const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    if (!t)
        return fallback;
    return t->text(key).value_or(fallback);
}

void QuestionViewWidgetState::hataGoster(const QString &text)
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    const QString shown = t ? t->kursErrorWithMessage(text) : QStringLiteral("Error: ") + text;
    if (m_app)
        SnackBarHelper::error(*m_app->messenger(), shown, 5000);
}

// --- Read access --------------------------------------------------------------------------------------------

QVariantList QuestionViewWidgetState::targetIndexList() const
{
    QVariantList out;
    for (int i : m_targetIndexes)
        out << i;
    return out;
}

bool QuestionViewWidgetState::isSpeaking() const
{
    return m_ttsService && m_ttsService->isSpeaking();
}

QVariantList QuestionViewWidgetState::optionList() const
{
    // Each option goes to QML as a map and comes back whole to anaCevapSecildi.
    QVariantList out;
    for (const QJsonObject &o : m_options)
        out << o.toVariantMap();
    return out;
}

QVariant QuestionViewWidgetState::selectedAnswerValue() const
{
    return m_selectedAnswer ? QVariant(*m_selectedAnswer) : QVariant();
}

QString QuestionViewWidgetState::selectionReason() const
{
    return m_provider ? m_provider->secimNedeniAdi() : QStringLiteral("yeni");
}

bool QuestionViewWidgetState::isGoetheB1() const
{
    return rpc_row::text(m_word.value(u"GoetheB1")) == u"1";
}

double QuestionViewWidgetState::fontScale() const
{
    return m_provider ? m_provider->yaziBoyutu() : 1.0;
}

bool QuestionViewWidgetState::isMultipleChoice() const
{
    // Without a provider the view shows multiple choice, the same default that _buildData hands
    // on.
    return !m_provider || m_provider->cevaplamaCoktanSecme();
}

bool QuestionViewWidgetState::grammarColoring() const
{
    return !m_provider || m_provider->gramerRenklendirme();
}

QString QuestionViewWidgetState::look() const
{
    return m_provider ? m_provider->gorunumTuruAdi() : QStringLiteral("klasik");
}

// Copies the current question and display settings into one value; later changes do not reach it,
// so it has to be built again after changed.
QuestionViewData QuestionViewWidgetState::_buildData() const
{
    QuestionViewData d;
    d.tokens = tokenList();
    d.targetIndexes = m_targetIndexes;
    d.isLoading = m_isLoading;
    d.isSpeaking = isSpeaking();
    d.translation = m_translation;
    d.otherTranslations = m_otherTranslations;
    d.correctAnswer = m_correctAnswer;
    d.options = optionList();
    d.selectedAnswer = m_selectedAnswer;
    d.dontKnowText = m_dontKnowText;
    d.result = m_result;
    d.selectionReason = m_provider ? m_provider->secimNedeni() : KelimeSecimNedeni::yeni;
    d.isGoetheB1 = isGoetheB1();
    d.fontScale = fontScale();
    d.isMultipleChoice = isMultipleChoice();
    d.grammarColoring = grammarColoring();
    return d;
}

QString QuestionViewWidgetState::contentLanguage() const
{
    return m_app ? m_app->localeProvider()->contentLanguage() : QStringLiteral("tr");
}

// A chip appears when the sentence has a code and the code has a name, so the list holds none, one
// or two entries.
QVariantList QuestionViewWidgetState::metaChips() const
{
    QVariantList out;
    if (m_sentenceTempus && !tempusEtiketi(*m_sentenceTempus).isEmpty())
        out << QVariantMap{{QStringLiteral("text"), tempusEtiketi(*m_sentenceTempus)},
                           {QStringLiteral("icon"), QStringLiteral("schedule")}};
    if (m_sentenceStruktur && !strukturEtiketi(*m_sentenceStruktur).isEmpty())
        out << QVariantMap{{QStringLiteral("text"), strukturEtiketi(*m_sentenceStruktur)},
                           {QStringLiteral("icon"), QStringLiteral("account_tree")}};
    return out;
}

QVariantMap QuestionViewWidgetState::sessionStrip() const
{
    QVariantMap d;
    if (!m_provider)
        return d;
    const KelimeOgrenmeV2Provider &p = *m_provider;
    const int n = p.oturumSoruSayisi();
    // Guests get a fixed set of keys: the counter restarts after each 30 questions and the correct
    // and wrong counts stay at 0. Pool and stage figures are left out.
    if (p.misafirModu()) {
        d.insert(QStringLiteral("mode"), QStringLiteral("serbest"));
        d.insert(QStringLiteral("questionNo"), n);
        d.insert(QStringLiteral("correctCount"), 0);
        d.insert(QStringLiteral("wrongCount"), 0);
        d.insert(QStringLiteral("label"), kelime_secim_hesap::misafirBlokEtiketi(n));
        d.insert(QStringLiteral("isLoading"), false);
        d.insert(QStringLiteral("numberOnly"), true);
        return d;
    }
    d.insert(QStringLiteral("mode"), p.calismaModuMetni());
    d.insert(QStringLiteral("questionNo"), n);
    d.insert(QStringLiteral("correctCount"), p.oturumDogru());
    d.insert(QStringLiteral("wrongCount"), p.oturumYanlis());
    // Pool figures below 1 are left out instead of being sent as 0, so a reader has to test for
    // the key.
    if (p.ddSoruToplamKelimeSayisi() >= 1)
        d.insert(QStringLiteral("poolTotal"), p.ddSoruToplamKelimeSayisi());
    if (p.cevaplananSayisi() >= 1) {
        d.insert(QStringLiteral("poolAnswered"), p.cevaplananSayisi());
        d.insert(QStringLiteral("poolAccuracy"), p.ortalamaOran());
    }
    if (const auto asama = p.modCAsama()) {
        d.insert(QStringLiteral("stageBlock"), asama->blok);
        d.insert(QStringLiteral("stageNo"), asama->blokSirasi);
        // The count is found when the block's text is one of the six level names; otherwise the
        // stage is shown without a total.
        if (const auto sayi = modc_gosterim_hesap::blokAsamaSayisi(asama->blok))
            d.insert(QStringLiteral("stageCount"), *sayi);
    }
    d.insert(QStringLiteral("mastery"), p.modCMasteryYuzde());
    if (const auto esik = p.modCGecisYuzdesi())
        d.insert(QStringLiteral("threshold"), *esik);
    d.insert(QStringLiteral("shownPercent"), p.ddModCGosterilenYuzde());
    d.insert(QStringLiteral("isLoading"), p.genelIlerlemeYukleniyor());
    d.insert(QStringLiteral("numberOnly"), false);
    return d;
}

// --- Start and filter changes ------------------------------------------------------------------------------

void QuestionViewWidgetState::sesEfektiniUygula()
{
    // Does nothing after dispose, because provider signals can still arrive while the view is
    // being closed.
    if (m_sfxService && m_provider && !m_disposed)
        m_sfxService->setEnabled(m_provider->sesEfekti());
}

// Runs once. The current filter generation is noted before the first load, so filters set earlier
// do not count as a change. Before this call filtreDegisimiKontrol does nothing.
void QuestionViewWidgetState::start()
{
    if (m_started || m_disposed)
        return;
    m_started = true;
    sesEfektiniUygula();
    if (m_provider)
        m_sonFiltreNesli = m_provider->filtreNesli();
    _startInitial();
}

QCoro::Task<void> QuestionViewWidgetState::_startInitial()
{
    const QPointer<QuestionViewWidgetState> guard(this);
    try {
        if (m_disposed || !m_provider)
            co_return;
        const std::optional<QString> userId = m_provider->currentUserId();
        if (m_provider->calismaModuDegeri() == CalismaModu::rehberli && userId) {
            QPointer<KelimeOgrenmeV2Provider> provider = m_provider;
            // The result is not used here: a question is fetched below whether or not the stage
            // could be loaded.
            co_await provider->modCAsamaYukle(*userId);
            if (!guard || m_disposed || !provider)
                co_return;
            // Loading the stage may have moved the filter generation. Taking it again keeps
            // filtreDegisimiKontrol from fetching another question for the same change.
            m_sonFiltreNesli = provider->filtreNesli();
            co_await provider->modCMasteryKontrol(*userId);
            if (!guard)
                co_return;
        }
        if (!m_disposed)
            co_await soruGetir(0);
    } catch (const std::exception &e) {
        // Nobody awaits this task, so an exception has to end here.
        qDebug().noquote() << QStringLiteral("[V2] başlangıç hatası: ") + QString::fromUtf8(e.what());
    }
}

void QuestionViewWidgetState::filtreDegisimiKontrol()
{
    // A change noticed during a load is not marked as seen, so a later provider signal still finds
    // the generations different and fetches then.
    if (!m_started || m_disposed || m_isLoading || !m_provider)
        return;
    if (m_provider->filtreNesli() == m_sonFiltreNesli)
        return;
    // Marked before the fetch is queued, so several signals for one generation queue a single
    // fetch.
    m_sonFiltreNesli = m_provider->filtreNesli();
    // Queued for the next turn of the event loop, so the fetch does not start inside the
    // provider's signal. The context object drops the call if the view is deleted first.
    QTimer::singleShot(0, this, [this] {
        if (!m_disposed)
            yeniSoruGetir();
    });
}

// --- Fetching a question ---------------------------------------------------------------------------------------

void QuestionViewWidgetState::yeniSoruGetir()
{
    soruGetir(0);
}

// Loads a question and retries for guests. Failures are carried out of the handlers as an
// exception_ptr because C++ does not allow co_await inside a catch block, and the retry has to
// await again.
QCoro::Task<void> QuestionViewWidgetState::soruGetir(int deneme)
{
    const QPointer<QuestionViewWidgetState> guard(this);
    // Filter changes, the next button and a closing sheet can all ask for a question; whoever
    // comes during a load is turned away.
    if (m_isLoading)
        co_return;
    m_isLoading = true;
    Q_EMIT changed();
    while (true) {
        std::exception_ptr failure;
        bool cumlesiz = false;
        QString cumlesizMesaj;
        try {
            co_await soruUret();
        } catch (const _NoSentenceException &e) {
            failure = std::current_exception();
            cumlesiz = true;
            cumlesizMesaj = e.message();
        } catch (...) {
            failure = std::current_exception();
        }
        // Comes before any member is read, since the view may have been deleted while soruUret was
        // suspended.
        if (!guard)
            co_return;
        // Starting from 0 this allows three retries, four attempts in all. Other errors, an empty
        // id list among them, are shown at once, as is a word without a usable sentence for a
        // signed-in learner.
        if (failure && cumlesiz && deneme < 3 && !m_disposed && m_provider && m_provider->misafirModu()) {
            qDebug().noquote() << QStringLiteral("[V2] Misafir cümlesiz kelime atlandı (deneme ")
                    + QString::number(deneme + 1) + QStringLiteral("): ") + cumlesizMesaj;
            ++deneme;
            continue;
        }
        if (failure && !m_disposed)
            hataGoster(errorText(failure));
        break;
    }
    if (m_disposed)
        co_return;
    // Reached after a failure as well, so the next button works again after an error message.
    m_isLoading = false;
    Q_EMIT changed();
    // The tutorial is requested at most once per view, in the classic look and with a sentence on
    // display. Another look leaves the flag unset, so a later question can still ask for it.
    if (!m_tutorialChecked && !m_tokens.isEmpty() && m_provider
        && m_provider->gorunumTuru() == SoruGorunumTuru::klasik) {
        m_tutorialChecked = true;
        QTimer::singleShot(0, this, [this] {
            if (!m_disposed)
                Q_EMIT tutorialRequested(true);
        });
    }
}

// Builds one question in local variables and copies them to the members at the end, so a failure
// on the way leaves the former question in place. It throws for anything the learner should be
// told, and returns quietly when the view or the provider has gone.
QCoro::Task<void> QuestionViewWidgetState::soruUret()
{
    const QPointer<QuestionViewWidgetState> guard(this);
    QPointer<KelimeOgrenmeV2Provider> provider = m_provider;
    if (!provider)
        throw _SoruHatasi(QStringLiteral("no state holder"));

    const std::optional<QString> userId = provider->currentUserId();
    if (!userId)
        throw _SoruHatasi(metin(u"pleaseLoginFirst", QStringLiteral("Please log in first.")));
    // Read anew for each question, because this text is also the key by which the answer code
    // recognises the option.
    m_dontKnowText = metin(u"iDontKnow", QStringLiteral("bilmiyorum"));

    // 1. The word.
    const QList<int> goethe = provider->seciliKelimeGoethe();
    const QStringList seviyeler = provider->seciliKelimeSeviyeleri();
    const QStringList turler = provider->seciliKelimeTurleri();
    const std::optional<QJsonObject> secilen = co_await provider->yenidenDoldurVeSec(goethe, seviyeler, *userId, turler);
    if (!guard || !provider)
        co_return;
    if (!secilen) {
        // No word came back: with a pool that is not empty the selection itself failed, while a
        // count of 0 means the filters match nothing.
        if (provider->ddSoruToplamKelimeSayisi() != 0)
            throw _SoruHatasi(metin(u"wordSelectionFailed", QStringLiteral("Word could not be selected.")));
        throw _SoruHatasi(metin(u"noWordsMatchFilter",
                                QStringLiteral("No words match these filters. Try different types or levels.")));
    }
    const QJsonObject word = *secilen;
    const qint64 kelimeId = rpc_row::looseInt(word.value(u"id"));
    const QString lemma = rpc_row::text(word.value(u"AlmancaKelime"));
    const QString kelimeTuru = word.value(u"KelimeTuru").toString();
    const QString stall = word.value(u"STALL").toString();
    const bool modal = provider->modalModu();

    // 2. Candidate sentence ids.
    QList<qint64> ids;
    // Modal mode asks for A1 sentences by word id; the sentence filters of the other branch are
    // not applied.
    if (modal) {
        const QStringList a1{QStringLiteral("A1")};
        ids = co_await m_questionService.getModalCumleIdleri(a1, kelimeId);
    } else {
        // With a word list selected, sentences of all six levels are allowed; otherwise they
        // follow the level filter.
        const QStringList levels = provider->seciliListe() ? tumSeviyeler() : provider->seciliKelimeSeviyeleri();
        const QList<int> struktur = provider->seciliStrukturler();
        const QList<int> tempus = provider->seciliTempuslar();
        // An empty selection is passed as no set at all, which keeps it apart from a set without
        // members.
        const std::optional<QSet<int>> strukturSet =
            struktur.isEmpty() ? std::nullopt : std::optional<QSet<int>>(kumeOlarak(struktur));
        const std::optional<QSet<int>> tempusSet =
            tempus.isEmpty() ? std::nullopt : std::optional<QSet<int>>(kumeOlarak(tempus));
        const std::optional<QMap<int, int>> agirlik =
            provider->tempusAgirlikAktif() ? std::optional<QMap<int, int>>(tempusAgirliklari()) : std::nullopt;
        const QSet<QString> extras = provider->extrasBlacklist();
        const QSet<QString> prateritum = provider->seciliPrateritumTurleri();
        ids = co_await m_questionService.getSentenceIds(stall, levels, extras, prateritum, strukturSet, agirlik,
                                                        tempusSet);
    }
    if (!guard || !provider)
        co_return;
    // Thrown as _SoruHatasi, so soruGetir shows it without trying another word.
    if (ids.isEmpty())
        throw _SoruHatasi(metin(u"noSentenceForWord", QStringLiteral("No suitable sentence found for this word.")));

    // 3. The sentences, and the first usable one.
    const QList<QJsonObject> rows = co_await m_questionService.getSentencesByIds(ids, kelimeId);
    if (!guard || !provider)
        co_return;
    const QString gecersiz = metin(u"noValidSentenceForWord", QStringLiteral("No valid sentence found for this word."));
    if (rows.isEmpty())
        throw _NoSentenceException(gecersiz);

    const bool altSiksiz = provider->altSiksizMod();
    std::optional<QJsonArray> tokens;
    cumle_yapi::BlankedSentence bos;
    qint64 sid = 0;
    QString imza;
    for (const QJsonObject &row : rows) {
        const qint64 adaySid = rpc_row::looseInt(row.value(u"id"));
        const QJsonValue yapiDegeri = row.value(u"CumleYapi");
        QJsonArray ham;
        std::optional<QList<cumle_yapi::CumleToken>> parsed;
        // The structure may come as a JSON array or as text holding one. Either way ham keeps the
        // raw tokens for display, while parsed serves the search for the target.
        if (yapiDegeri.isArray()) {
            ham = yapiDegeri.toArray();
            parsed = cumle_yapi::parse(ham);
        } else {
            parsed = cumle_yapi::parse(yapiDegeri.toString());
            if (parsed)
                ham = QJsonDocument::fromJson(yapiDegeri.toString().toUtf8()).array();
        }
        // A sentence that cannot be read, or that does not hold the word, cannot be asked.
        if (!parsed)
            continue;
        const cumle_yapi::BlankedSentence aday = cumle_yapi::blankTarget(*parsed, lemma, kelimeTuru, modal);
        if (aday.targetIndexes.isEmpty())
            continue;
        QString adayImza;
        const bool fiilSifat = kelimeTuru == u"VERB" || kelimeTuru == u"ADJ";
        // Verbs and adjectives need the place found here to form their options. Nouns need it just
        // in the mode without sub-options, and a noun is still used when nothing is found.
        if (fiilSifat || (kelimeTuru == u"NOUN" && altSiksiz)) {
            adayImza = m_questionService.findSimilarityPlace(word, aday.correctAnswer.trimmed(), aday.tags);
            if (adayImza.isEmpty() && fiilSifat) {
                // The row is logged as unusable and the next one is tried; the wait is followed by
                // the usual checks, since the loop goes on using the provider.
                co_await m_questionService.logBadSentence(adaySid, kelimeId);
                if (!guard || !provider)
                    co_return;
                continue;
            }
        }
        // The first usable row wins, so the order in which the service returns the rows decides.
        tokens = ham;
        bos = aday;
        sid = adaySid;
        imza = adayImza;
        break;
    }
    // Rows came back but none could be used, which is the case soruGetir retries for guests.
    if (!tokens)
        throw _NoSentenceException(gecersiz);
    if (m_disposed)
        co_return;

    // 4. The translation.
    const QString dil = contentLanguage();
    const QList<QJsonObject> ceviriler = co_await m_questionService.getTranslations(sid, dil);
    if (!guard || !provider)
        co_return;
    QString ceviri;
    QStringList digerleri;
    for (int i = 0; i < ceviriler.size(); ++i) {
        const QJsonValue t = ceviriler.at(i).value(u"translate");
        const QString metni = t.isString() ? t.toString() : QString();
        // The first row is the main translation even when its text is empty; of the rest, empty
        // texts are dropped.
        if (i == 0)
            ceviri = metni;
        else if (!metni.isEmpty())
            digerleri << metni;
    }

    // 5. The options.
    QList<QJsonObject> secenekler;
    // Options come from the service unless a list is selected and list mode is on; then they are
    // drawn from the list itself.
    if (!provider->seciliListe() || !provider->listeModu()) {
        const QStringList levels = provider->seciliKelimeSeviyeleri();
        const QList<QJsonObject> gelen = co_await m_questionService.getAnswerOptions(levels, word);
        if (!guard || !provider)
            co_return;
        for (const QJsonObject &o : gelen) {
            // The asked word is added separately below, so it is removed here to keep it from
            // appearing twice. At most four others remain, which makes five options with the word.
            if (rpc_row::looseInt(o.value(u"id")) != kelimeId)
                secenekler << o;
        }
        secenekler = secenekler.mid(0, 4);
    } else {
        secenekler = provider->getListeIciSiklar(word);
    }
    secenekler << word;
    std::shuffle(secenekler.begin(), secenekler.end(), *QRandomGenerator::global());
    // Added after the shuffle so that it stays last. The id -1 marks an entry that is no word of
    // the pool.
    if (provider->cevaplamaCoktanSecme() && provider->bilmiyorumGoster())
        secenekler << QJsonObject{{QStringLiteral("AlmancaKelime"), m_dontKnowText}, {QStringLiteral("id"), -1}};

    // 6. The inflected sub-options.
    const QString dogru = bos.correctAnswer.trimmed();
    QMap<QString, QList<SubAnswerOption>> altSecenekler;
    // Sub-options are stored under the option's AlmancaKelime, the same text _anaCevapSecildi
    // looks up. The loop works on references because yuzeyForm is written into the options
    // themselves.
    for (QJsonObject &o : secenekler) {
        const QString almanca = o.value(u"AlmancaKelime").toString();
        if (almanca == m_dontKnowText) {
            altSecenekler.insert(almanca, {SubAnswerOption{m_dontKnowText, 0}});
            continue;
        }
        const QList<SubAnswerOption> alt =
            m_questionService.createSubAnswerOptions(altSiksiz, dogru, word, o, imza);
        altSecenekler.insert(almanca, alt);
        // In this mode the first form is the one that will be scored, so the option carries it
        // along as its surface form.
        if (altSiksiz && !alt.isEmpty())
            o.insert(QStringLiteral("yuzeyForm"), alt.first().surface);
    }
    // The last exit before the question's members change. From here to questionLoaded nothing
    // suspends, so no other code runs between the assignments and sees a mix of two questions.
    if (!guard || m_disposed)
        co_return;

    // 7. Apply.
    m_tokens = *tokens;
    m_targetIndexes = bos.targetIndexes;
    m_speechText = bos.speechText;
    m_correctAnswer = dogru;
    m_word = word;
    m_sentenceId = sid;
    // Cleared first, so a sentence without an entry or without these codes does not keep the chips
    // of the one before.
    m_sentenceTempus.reset();
    m_sentenceStruktur.reset();
    if (const auto giris = _decodeCurrentSentenceEntry(stall, sid)) {
        if (giris->value(QStringLiteral("tempus")).isValid())
            m_sentenceTempus = giris->value(QStringLiteral("tempus")).toInt();
        if (giris->value(QStringLiteral("struktur")).isValid())
            m_sentenceStruktur = giris->value(QStringLiteral("struktur")).toInt();
    }
    m_translation = ceviri;
    m_otherTranslations = digerleri.join(QLatin1Char('\n'));
    m_options = secenekler;
    m_subOptions = altSecenekler;
    // Clearing the result opens the question for an answer again; while it is set, both ways of
    // answering return at once.
    m_selectedAnswer.reset();
    m_result.reset();
    m_bonus = 0;
    m_answerText.clear();
    Q_EMIT answerTextChanged();
    Q_EMIT changed();
    Q_EMIT questionLoaded();

    // 8. Speech, then the focus of the written answer.
    auto sonra = [](QPointer<QuestionViewWidgetState> self) -> QCoro::Task<void> {
        co_await bekle(100);
        if (!self || self->m_disposed)
            co_return;
        try {
            co_await self->_handleAutomaticSpeech();
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("[V2] seslendirme hatası: ") + QString::fromUtf8(e.what());
        }
        // Runs after the speech has ended or failed, since the handler above keeps an exception
        // from skipping it. Only the written form has a field to focus.
        if (self && !self->m_disposed && self->m_provider && !self->m_provider->cevaplamaCoktanSecme())
            Q_EMIT self->focusAnswerRequested();
    };
    // Not awaited, so soruGetir can finish and clear the loading flag while the sentence is still
    // being spoken.
    sonra(this);
}

// Searches the arrays inside the word's STALL object for the entry of this sentence and returns
// the first match. Tense and structure are put in only when the entry has them, which is why
// soruUret tests isValid. Text that is not a JSON object gives none.
std::optional<QVariantMap> QuestionViewWidgetState::_decodeCurrentSentenceEntry(const QString &stall, qint64 sentenceId)
{
    const std::optional<OrderedJson> json = OrderedJson::parse(stall);
    if (!json || !json->isObject())
        return std::nullopt;
    for (const OrderedJson::Member &member : json->members()) {
        if (!member.second.isArray())
            continue;
        for (const OrderedJson &element : member.second.elements()) {
            // An element that cannot be decoded is passed over, so one bad entry does not hide the
            // others.
            const std::optional<stall_codec::StallEntry> entry = stall_codec::decodeEntry(element);
            if (!entry || entry->cid != sentenceId)
                continue;
            QVariantMap out;
            out.insert(QStringLiteral("cid"), entry->cid);
            if (entry->tempus)
                out.insert(QStringLiteral("tempus"), *entry->tempus);
            if (entry->struktur)
                out.insert(QStringLiteral("struktur"), *entry->struktur);
            return out;
        }
    }
    return std::nullopt;
}

// --- Speech ---------------------------------------------------------------------------------------------------

QCoro::Task<void> QuestionViewWidgetState::_handleAutomaticSpeech()
{
    const QPointer<QuestionViewWidgetState> guard(this);
    if (m_disposed || !m_provider || !m_ttsService)
        co_return;
    const bool soru = m_provider->otomatikSeslendirme();
    const bool ceviri = m_provider->otomatikCeviriSeslendirme();
    if (!soru && !ceviri)
        co_return;
    const QString dil = contentLanguage();
    QPointer<TtsService> tts = m_ttsService;
    // Ends speech still running from before, so the new question does not follow behind it.
    co_await tts->stop();
    if (!guard || !tts || m_disposed)
        co_return;
    // The texts are copied into the list in speaking order, so the loop does not depend on the
    // members while it waits. An empty text is not queued.
    QList<std::pair<bool, QString>> liste; // (German?, text)
    const bool soruVar = soru && !m_speechText.isEmpty();
    const bool ceviriVar = ceviri && !m_translation.isEmpty();
    if (m_provider->seslendirmeSirasi() == SeslendirmeSirasi::onceSoru) {
        if (soruVar)
            liste.append({true, m_speechText});
        if (ceviriVar)
            liste.append({false, m_translation});
    } else {
        if (ceviriVar)
            liste.append({false, m_translation});
        if (soruVar)
            liste.append({true, m_speechText});
    }
    for (const auto &[almanca, metni] : liste) {
        // Checked before each text, as the view may have closed while the one before was being
        // spoken.
        if (!guard || !tts || m_disposed)
            co_return;
        if (almanca)
            co_await tts->speakGerman(metni);
        else
            co_await tts->speakTranslation(metni, dil);
    }
}

void QuestionViewWidgetState::speak()
{
    _speakAsync();
}

QCoro::Task<void> QuestionViewWidgetState::_speakAsync()
{
    // The button starts this task without awaiting it, so exceptions are logged here instead of
    // being lost.
    try {
        if (m_ttsService && !m_speechText.isEmpty())
            co_await m_ttsService->speakGerman(m_speechText);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2] seslendirme hatası: ") + QString::fromUtf8(e.what());
    }
}

void QuestionViewWidgetState::speakTranslation()
{
    _speakTranslationAsync();
}

QCoro::Task<void> QuestionViewWidgetState::_speakTranslationAsync()
{
    const QPointer<QuestionViewWidgetState> guard(this);
    try {
        if (!m_ttsService || m_translation.isEmpty())
            co_return;
        QPointer<TtsService> tts = m_ttsService;
        // Text and language are copied before the wait, because a new question could replace the
        // members while speech is stopping.
        const QString text = m_translation;
        const QString dil = contentLanguage();
        co_await tts->stop();
        if (guard && tts && !m_disposed)
            co_await tts->speakTranslation(text, dil);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2] seslendirme hatası: ") + QString::fromUtf8(e.what());
    }
}

// Opens the tutorial on request with false, where the automatic one in soruGetir sends true. It
// can be repeated, as it does not look at the flag for the first showing.
void QuestionViewWidgetState::showTutorial()
{
    QTimer::singleShot(0, this, [this] {
        if (!m_disposed)
            Q_EMIT tutorialRequested(false);
    });
}

// --- Answering ---------------------------------------------------------------------------------------------------

void QuestionViewWidgetState::anaCevapSecildi(const QVariantMap &option)
{
    _anaCevapSecildi(QJsonObject::fromVariantMap(option));
}

// Takes the option by value because the coroutine outlives the caller's map. It settles which form
// and score the tap stands for, asking for a sub-option where needed, and passes them to
// _secimiIsle.
QCoro::Task<void> QuestionViewWidgetState::_anaCevapSecildi(QJsonObject option)
{
    const QPointer<QuestionViewWidgetState> guard(this);
    try {
        // m_result is set once an answer has been scored, so taps after that are ignored until
        // soruUret clears it.
        if (m_result || !m_provider)
            co_return;
        const QString w = option.value(u"AlmancaKelime").toString();
        // Set before anything is awaited, so the tapped option is marked at once, even while the
        // sub-option sheet is open.
        m_selectedAnswer = w;
        Q_EMIT changed();
        if (w == m_dontKnowText) {
            co_await _secimiIsle(m_dontKnowText, 0);
            co_return;
        }
        const QList<SubAnswerOption> alt = m_subOptions.value(w);
        // With one form, or in the mode without sub-options, there is nothing to choose and the
        // first form is scored. A word without forms counts as itself with 0 points.
        if (m_provider->altSiksizMod() || alt.size() <= 1) {
            if (alt.isEmpty())
                co_await _secimiIsle(w, 0);
            else
                co_await _secimiIsle(alt.first().surface, alt.first().score);
            co_return;
        }
        std::optional<SubAnswerOption> secim;
        // A selector set on the view replaces the sheet, which lets the flow run without an app.
        if (m_altCevapSecici) {
            secim = co_await m_altCevapSecici(w, alt);
        } else if (m_app) {
            QVariantList satirlar;
            for (const SubAnswerOption &s : alt)
                satirlar << QVariantMap{{QStringLiteral("surface"), s.surface}, {QStringLiteral("score"), s.score}};
            QPointer<PopupHost> popups = m_app->popups();
            const QVariantMap props{{QStringLiteral("word"), w},
                                    {QStringLiteral("subOptions"), satirlar},
                                    {QStringLiteral("look"), look()}};
            const QVariant sonuc = co_await popups->showSheet(QStringLiteral("V2AltCevapSheet.qml"), props);
            // A sheet closed without a choice returns no map with a surface, so secim stays empty.
            if (sonuc.canConvert<QVariantMap>() && sonuc.toMap().contains(QStringLiteral("surface"))) {
                const QVariantMap m = sonuc.toMap();
                secim = SubAnswerOption{m.value(QStringLiteral("surface")).toString(),
                                        m.value(QStringLiteral("score")).toInt()};
            }
        }
        if (!guard || m_disposed)
            co_return;
        // Nothing was chosen: the mark is removed and, as no result was set, the question stays
        // open for another tap.
        if (!secim) {
            m_selectedAnswer.reset();
            Q_EMIT changed();
            co_return;
        }
        co_await _secimiIsle(secim->surface, secim->score);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2] cevap hatası: ") + QString::fromUtf8(e.what());
    }
}

void QuestionViewWidgetState::yazarakCevapla()
{
    _yazarakCevapla();
}

QCoro::Task<void> QuestionViewWidgetState::_yazarakCevapla()
{
    try {
        // Blanks around the text are ignored, and an empty entry is not counted as an answer.
        const QString metni = m_answerText.trimmed();
        if (metni.isEmpty() || m_result)
            co_return;
        co_await _secimiIsle(metni, AnswerEvaluator::evaluateWrittenAnswer(metni, m_correctAnswer));
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2] cevap hatası: ") + QString::fromUtf8(e.what());
    }
}

// Scores one answer, shows it, and then stores it step by step. Returns the score without the
// bonus, or none when the question was already answered or the view or provider has gone, in which
// case no sheet may follow. etki notes each step in m_etkiGunlugu in the order it happens.
QCoro::Task<std::optional<int>> QuestionViewWidgetState::_cevabiKaydet(QString cevap, int puan)
{
    const QPointer<QuestionViewWidgetState> guard(this);
    QPointer<KelimeOgrenmeV2Provider> provider = m_provider;
    if (m_result || !provider)
        co_return std::nullopt;
    m_etkiGunlugu.clear();

    // An answer equal to the correct one apart from case gets 10, whatever score came with the
    // option.
    const int skor = cevap.toLower() == m_correctAnswer.toLower() ? 10 : puan;
    const QJsonObject word = m_word;
    const qint64 soruToplam = rpc_row::looseInt(word.value(u"soru_toplam"));
    const double soruOrt = rpc_row::looseReal(word.value(u"soru_ort"));
    // The bonus needs a full score on a word that was asked before and whose average is still
    // below 10. A word asked for the first time gets none.
    m_bonus = (skor == 10 && soruToplam > 0 && soruOrt < 10) ? 1 : 0;
    // Keeps the stored score on the 0..10 scale: 10 with the bonus is stored as 10.
    const int kayitli = std::clamp(skor + m_bonus, 0, 10);
    // Set before the first wait, so a second tap during the writes finds the question answered. It
    // holds the score without the bonus.
    m_result = std::make_pair(cevap, skor);
    Q_EMIT changed();

    if (m_sfxService) {
        etki(QStringLiteral("sound"));
        auto cal = [](QPointer<SfxService> sfx, int skor) -> QCoro::Task<void> {
            try {
                if (sfx)
                    co_await sfx->playForScore(skor);
            } catch (...) {
            }
        };
        // Played alongside the writes without being awaited; a sound that fails must not hold up
        // or end the storing of the answer.
        cal(m_sfxService, skor);
    }

    V2AnswerHistoryItem item;
    item.maskedSentence = V2AnswerHistoryItem::maskele(m_tokens, m_targetIndexes);
    item.userAnswer = cevap;
    item.correctAnswer = m_correctAnswer;
    item.score = kayitli;
    item.answeredAt = QDateTime::currentDateTime();
    item.tokens = m_tokens;
    provider->addAnswer(item);
    etki(QStringLiteral("history"));

    // The tour counts the answer only in an external session, and before the writes, so its count
    // does not wait for them.
    if (m_gunlukTur && provider->hariciOturum() && m_app) {
        m_gunlukTur->cevapYaz();
        etki(QStringLiteral("dailyTour"));
    }

    // The answer's writes belong to the learner, not to this view: they run to their end even
    // when the view goes away meanwhile, so nothing below touches the view without its guard.
    const std::optional<QString> userId = provider->currentUserId();
    if (userId && !provider->misafirModu()) {
        // A copy in the coroutine's frame, because the member goes with the view while the writes
        // below go on.
        const AnswerEvaluator evaluator = m_answerEvaluator;
        const qint64 kelimeId = rpc_row::looseInt(word.value(u"id"));
        // The writes are awaited one after another: the word's score, the daily figures, then the
        // stage check. The word and the user id are local copies, so they stay valid without the
        // view.
        co_await evaluator.saveScore(word, kayitli, *userId, kelimeId);
        if (guard)
            etki(QStringLiteral("wordStats"));
        // Made before the wait: GCC 12 destroys a temporary of a conditional expression
        // inside co_await twice.
        const QJsonValue tur = word.value(u"KelimeTuru");
        const QString kategori = tur.isString() ? tur.toString() : QString();
        co_await evaluator.updateDailyStats(kayitli, kategori);
        if (guard)
            etki(QStringLiteral("dailyStats"));
        if (!provider)
            co_return std::nullopt;
        if (provider->calismaModuDegeri() == CalismaModu::rehberli) {
            // Comes after the score has been saved, and in guided mode alone.
            co_await provider->modCCevapSonrasi(*userId);
            if (guard)
                etki(QStringLiteral("stageCheck"));
        }
    }
    if (!provider)
        co_return std::nullopt;
    if (!provider->misafirModu()) {
        // Count and average are those read before this answer; a count of 0 tells the provider the
        // word is new. Taking them after an update would count the change wrongly.
        provider->cevapSonrasiIlerlemeGuncelle(kayitli, soruToplam == 0, soruOrt);
        if (guard)
            etki(QStringLiteral("progress"));
    }
    // The answer is stored by now; none just tells _secimiIsle that there is no view left to show
    // a sheet.
    if (!guard || m_disposed)
        co_return std::nullopt;
    co_return skor;
}

// Joins the two halves of an answer: the sheet opens after _cevabiKaydet has finished its writes,
// and not at all when it returns none.
QCoro::Task<void> QuestionViewWidgetState::_secimiIsle(QString cevap, int puan)
{
    const QPointer<QuestionViewWidgetState> guard(this);
    const std::optional<int> skor = co_await _cevabiKaydet(cevap, puan);
    if (!guard || !skor || m_disposed)
        co_return;
    etki(QStringLiteral("sheet"));
    co_await _showResultSheet(*skor);
}

// Shows the result, waits until the sheet is closed and then either ends the daily tour or loads
// the next question. The exercise moves on from here, so an early return stops the loop.
QCoro::Task<void> QuestionViewWidgetState::_showResultSheet(int puan)
{
    const QPointer<QuestionViewWidgetState> guard(this);
    QPointer<KelimeOgrenmeV2Provider> provider = m_provider;
    if (!provider)
        co_return;
    if (provider->cevapSonrasiSeslendirme() && !m_correctAnswer.isEmpty()) {
        // The sound played at the answer; the correct answer follows once the writes are done.
        CevapSonrasiSes ses;
        ses.seslendir = true;
        ses.gecikme = std::chrono::milliseconds(400);
        ses.etiket = QStringLiteral("[V2] ");
        ses.calistir(0, m_correctAnswer, nullptr, m_ttsService.data(),
                     [](std::chrono::milliseconds ms) { return bekle(int(ms.count())); });
    }

    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    QVariantMap girdiler;
    girdiler.insert(QStringLiteral("score"), puan);
    girdiler.insert(QStringLiteral("bonus"), m_bonus);
    girdiler.insert(QStringLiteral("userAnswer"), m_result ? m_result->first : QString());
    girdiler.insert(QStringLiteral("correctAnswer"), m_correctAnswer);
    girdiler.insert(QStringLiteral("fontScale"), provider->yaziBoyutu());
    // Count and average come from the word as it was fetched, thus from before this answer.
    girdiler.insert(QStringLiteral("previousCount"), int(rpc_row::looseInt(m_word.value(u"soru_toplam"))));
    girdiler.insert(QStringLiteral("previousAverage"), rpc_row::looseReal(m_word.value(u"soru_ort")));
    girdiler.insert(QStringLiteral("averagedScore"), puan + m_bonus);
    girdiler.insert(QStringLiteral("waitSeconds"), provider->beklemeSuresiSaniye());
    girdiler.insert(QStringLiteral("continueLabel"), metin(u"lpContinue", QStringLiteral("DEVAM ET")));
    girdiler.insert(QStringLiteral("look"), look());
    Q_UNUSED(t)

    if (m_sonucSayfasi) {
        co_await m_sonucSayfasi(girdiler);
    } else if (m_app) {
        QPointer<PopupHost> popups = m_app->popups();
        // Suspends until the sheet is closed; m_sonucSayfasi above stands in for it in the same
        // way when it is set.
        co_await popups->showSheet(QStringLiteral("V2ResultSheet.qml"), girdiler);
    }
    if (!guard)
        co_return;
    if (m_ttsService) {
        try {
            // Ends the spoken answer before the next question speaks. A failure is swallowed,
            // since it should not keep the next question from coming.
            co_await m_ttsService->stop();
        } catch (...) {
        }
    }
    if (!guard || m_disposed || !provider)
        co_return;
    // With the tour's goal reached no further question is fetched; the finished one stays on
    // display while the page closes.
    if (m_gunlukTur && provider->hariciOturum() && m_gunlukTur->hedefte()) {
        _gcHedefiTamamla();
        co_return;
    }
    co_await soruGetir(0);
}

void QuestionViewWidgetState::_gcHedefiTamamla()
{
    if (!m_app || !m_provider || !m_gunlukTur)
        return;
    // When tamamla returns false the page is left open and nothing else happens.
    if (!m_gunlukTur->tamamla())
        return;
    // The tour's session closes (and ends) once the page has gone (the screen's dispose): the
    // page leaves on the finished question.
    m_app->navigator()->pop();
}
