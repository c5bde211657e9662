/*
 * Runs the number drill: the chosen levels feed a question generator, each question is spoken
 * after a short pause, and an answer is scored, counted and sent to the statistics service. A
 * session cycles through _yeniSoru(), cevapGonder() and sheetKapandi(), with m_cevaplandi and
 * m_sheetAcik keeping one question from being answered twice. Backend and speech work runs in
 * coroutines that nobody waits for, so the code after a suspension checks a QPointer guard before
 * it touches the controller. acilis() has to run first, because it decides between daily tour,
 * guest and normal use.
 */
#include "features/sayi_ogrenme_v2/presentation/sayi_v2_ekrani.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "core/services/konusma_servisi.h"
#include "core/utils/error_text.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "platform/backend/backend_client.h"
#include "shared/presentation/yuzde_metni.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>
#include <QCoro/QCoroTimer>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Runs a task to its end without a waiting caller and logs its exception instead of passing it on.
// Both parameters are taken by value so that they live in the coroutine frame after the caller has
// returned.
QCoro::Task<void> sessizce(QCoro::Task<void> task, QString ad)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[SayiV2] "_s + ad + u" hatası: "_s + errorText(std::current_exception());
    }
}

} // namespace

// A free function so that _oturumuBaslat() can pass it to std::remove_if as the predicate.
bool sayiSeviyeMisafirKilitli(int level)
{
    return level > 2;
}

SayiV2EkraniController::SayiV2EkraniController(QObject *parent)
    : WizardAdimlari(2, parent)
    , m_client(appServices().backend)
    , m_prefs(appServices().preferences)
    , m_rastgele(sistemRastgeleKaynagi())
{
    m_servis.emplace(m_client.data(), m_prefs);
    // The wizard's start signal leads into the session, so the view needs no call of its own after
    // the last step.
    connect(this, &WizardAdimlari::baslat, this, &SayiV2EkraniController::_oturumuBaslat);
}

// A destructor cannot suspend, so the stop request is started here and not awaited.
SayiV2EkraniController::~SayiV2EkraniController()
{
    if (m_tts)
        sessizce(m_tts->stop(), u"tts stop"_s);
}

// Belongs before yukle(): emplace destroys the previous service, which a running load would still
// be using.
void SayiV2EkraniController::setBaglam(BackendClient *client, PreferenceStore *prefs, RastgeleKaynak rastgele,
                                       GunlukTurKaydi *tur)
{
    m_client = client;
    m_prefs = prefs;
    m_servis.emplace(client, prefs);
    // An empty source keeps the present one. Otherwise both users of chance change together, so
    // that the choice of level and the generated question draw from the same source.
    if (rastgele) {
        m_rastgele = rastgele;
        m_uretici = SayiUreteci(rastgele);
    }
    m_tur = tur;
    // Remembers that a tour was given even if it is null, so _gcArgsIsle() does not fall back to
    // the one of AppState.
    m_turVerildi = true;
}

QVariantList SayiV2EkraniController::seciliSeviyeler() const
{
    QVariantList list;
    for (int s : m_secili)
        list << s;
    return list;
}

// Keys are the level numbers as text, since a QVariantMap only takes string keys. Levels without
// answers are left out.
QVariantMap SayiV2EkraniController::rozetler() const
{
    QVariantMap map;
    for (int level = 1; level <= 8; ++level) {
        const QString rozet = seviyeRozeti(level);
        if (!rozet.isEmpty())
            map.insert(QString::number(level), rozet);
    }
    return map;
}

QVariantList SayiV2EkraniController::kilitliSeviyeler() const
{
    QVariantList list;
    for (int level = 1; level <= 8; ++level) {
        if (seviyeKilitli(level))
            list << level;
    }
    return list;
}

// Multiplying by 100.0 keeps the division in floating point: 2 correct of 3 gives 66.67 and so 67.
int SayiV2EkraniController::isabet() const
{
    return m_cevaplanan > 0 ? int(std::lround(m_dogru * 100.0 / m_cevaplanan)) : 0;
}

int SayiV2EkraniController::performansToplam() const
{
    if (!m_soru)
        return 0;
    const auto it = m_istatistik.constFind(m_soru->seviye);
    return it == m_istatistik.constEnd() ? 0 : it->soruToplam;
}

QString SayiV2EkraniController::performansOrt() const
{
    if (!m_soru)
        return {};
    const auto it = m_istatistik.constFind(m_soru->seviye);
    return it == m_istatistik.constEnd() ? QString() : QString::number(it->soruOrt, 'f', 1);
}

// The test value wins over the session. Without a client or a signed-in user the answer is false,
// so nothing is locked.
bool SayiV2EkraniController::misafirMi() const
{
    if (m_misafirMi)
        return *m_misafirMi;
    if (!m_client)
        return false;
    const std::optional<AuthUser> user = m_client->auth()->currentUser();
    return user && user->isAnonymous;
}

// Both values are stored only after both loads have succeeded, so a failure in either leaves the
// old preference and statistics in place, and the view is notified once.
QCoro::Task<void> SayiV2EkraniController::yukle()
{
    QPointer<SayiV2EkraniController> guard(this);
    if (!m_tts && appServices().konusmaServisi) {
        m_tts = appServices().konusmaServisi(this);
        if (m_tts) {
            // The lambda captures nothing and gets its pointers as parameters, because parameters
            // are copied into the coroutine frame while captures would vanish with the temporary
            // lambda. Loading goes on without waiting for speech; if init() throws, m_ttsHazir
            // stays false and _oku() stays silent.
            [](QPointer<SayiV2EkraniController> self, QPointer<KonusmaServisi> tts) -> QCoro::Task<void> {
                try {
                    co_await tts->init();
                    if (self)
                        self->m_ttsHazir = true;
                } catch (...) {
                    qDebug().noquote() << u"[SayiV2] TTS init hatası: "_s + errorText(std::current_exception());
                }
            }(guard, m_tts);
        }
    }
    const bool pad = co_await m_servis->padTercihiniYukle();
    if (!guard)
        co_return;
    const QMap<int, SayiSeviyeIstatistikV2> istatistik = co_await m_servis->istatistikleriYukle();
    if (!guard)
        co_return;
    m_padGoster = pad;
    m_istatistik = istatistik;
    Q_EMIT changed();
}

void SayiV2EkraniController::acilis(const QVariant &arguments)
{
    sessizce(yukle(), u"yükleme"_s);
    // The route argument comes before the guest check, because a daily tour leaves guest mode off
    // and with it the level locks and the held back action.
    _gcArgsIsle(arguments);
    if (!m_gcArgs && misafirMi())
        m_misafir = true;
    Q_EMIT changed();
}

void SayiV2EkraniController::_gcArgsIsle(const QVariant &arguments)
{
    const std::optional<GunlukCalismaArgs> args = GunlukCalismaArgs::from(arguments);
    if (!args)
        return;
    m_gcArgs = args;
    GunlukTurKaydi *tur = m_tur;
    // AppState is asked only when setBaglam() has not supplied a tour.
    if (!m_turVerildi) {
        AppState *app = AppState::instance();
        tur = app ? app->gunlukTur() : nullptr;
    }
    // The callback reads the counter at the time of each call, so the report sees the current
    // number of answers, not the one at opening.
    m_gunlukTur.emplace(tur, kRota, *args, [this] { return m_cevaplanan; });
    Q_EMIT changed();
}

// A locked level returns before the selection is touched. Otherwise the tap toggles the level, and
// only 1 to 8 can be added, which keeps the list free of duplicates and foreign levels.
bool SayiV2EkraniController::seviyeDokun(int level)
{
    if (seviyeKilitli(level))
        return true;
    if (m_secili.contains(level))
        m_secili.removeAll(level);
    else if (level >= 1 && level <= 8)
        m_secili << level;
    Q_EMIT changed();
    return false;
}

// With 7 correct of 9 the share is 77.8 and the badge shows 78. The check for at least one answer
// also keeps the division away from zero.
QString SayiV2EkraniController::seviyeRozeti(int level) const
{
    const auto it = m_istatistik.constFind(level);
    if (it == m_istatistik.constEnd() || it->soruToplam < 1)
        return {};
    return yuzde::metin(std::lround(it->soruDogru * 100.0 / it->soruToplam));
}

// Only the first step, the choice of levels, can block; later steps always let the learner go on.
bool SayiV2EkraniController::_canNext() const
{
    return adim() >= 1 || !m_secili.isEmpty();
}

// The English text stands in when there is no application state or catalogue to take a translation
// from.
QString SayiV2EkraniController::_engelMetni() const
{
    AppState *app = AppState::instance();
    const AppLocalizations *t = app && app->catalogue() ? app->catalogue()->current() : nullptr;
    return t ? t->selectAtLeastOneLevel() : u"Select at least one level"_s;
}

void SayiV2EkraniController::_oturumuBaslat()
{
    // A level may have been chosen before guest mode was switched on, so the selection is filtered
    // again: 1, 2, 5 becomes 1, 2. If nothing is left, no session starts.
    if (m_misafir) {
        m_secili.erase(std::remove_if(m_secili.begin(), m_secili.end(), sayiSeviyeMisafirKilitli), m_secili.end());
    }
    if (m_secili.isEmpty()) {
        Q_EMIT changed();
        return;
    }
    m_oturumAktif = true;
    m_cevaplanan = m_dogru = m_yanlis = 0;
    m_cevaplandi = false;
    m_sheetAcik = false;
    m_gecmis.clear();
    m_sonAnahtarlar.clear();
    _yeniSoru();
    // A flag left from earlier speech would make _oku() refuse the first question.
    m_konusuyor = false;
    Q_EMIT changed();
    gecikmeliOku(true);
}

void SayiV2EkraniController::_yeniSoru()
{
    if (m_secili.isEmpty())
        return;
    const RastgeleKaynak &zar = m_rastgele;
    SayiSorusuV2 soru;
    // Tries up to ten draws to avoid the last five category and answer pairs. The tenth is kept
    // even if it repeats, so a small pool of questions cannot cause an endless loop. The source
    // must return an index below the number it is given.
    for (int deneme = 0; deneme < 10; ++deneme) {
        const int level = m_secili.at(zar(int(m_secili.size())));
        soru = m_uretici.generateForLevel(level);
        if (!m_sonAnahtarlar.contains(soru.kategori + u'|' + soru.cevap))
            break;
    }
    m_soru = soru;
    // The new key goes to the end and the oldest leaves at the front: after a sixth question the
    // first one may come up again.
    m_sonAnahtarlar << soru.kategori + u'|' + soru.cevap;
    while (m_sonAnahtarlar.size() > kSonAnahtarSiniri)
        m_sonAnahtarlar.removeFirst();
    m_cevaplandi = false;
    m_puan = 0;
    m_bonus = 0;
    m_yazilan.clear();
    Q_EMIT alaniTemizle();
}

void SayiV2EkraniController::gecikmeliOku(bool odakla)
{
    QPointer<SayiV2EkraniController> guard(this);
    // With this as context object the timer is dropped when the controller is destroyed. The
    // question is read when the timer fires, so whichever is current then is spoken.
    QTimer::singleShot(kKonusmaGecikmesi, this, [guard, odakla] {
        if (!guard)
            return;
        guard->oku();
        if (odakla)
            Q_EMIT guard->odakIstegi();
    });
}

void SayiV2EkraniController::oku()
{
    sessizce(_oku(), u"_oku"_s);
}

QCoro::Task<void> SayiV2EkraniController::_oku()
{
    // A call during speech is dropped, not queued, and without a question there is nothing to say.
    if (!m_ttsHazir || !m_tts || m_konusuyor || !m_soru)
        co_return;
    QPointer<SayiV2EkraniController> guard(this);
    QPointer<KonusmaServisi> tts = m_tts;
    // Copied because m_soru can be replaced or reset while the coroutine is suspended.
    const QString metin = m_soru->metin;
    // Set before the first suspension, so a second call in the meantime is turned away.
    m_konusuyor = true;
    Q_EMIT changed();
    try {
        co_await tts->stop();
        if (!guard) {
            co_return;
        }
        if (tts)
            co_await tts->speakGerman(metin);
    } catch (...) {
        qDebug().noquote() << u"[SayiV2] _oku hatası: "_s + errorText(std::current_exception());
    }
    if (!guard)
        co_return;
    // Also reached after a caught speech error; otherwise one failure would block all later
    // reading.
    m_konusuyor = false;
    Q_EMIT changed();
}

bool SayiV2EkraniController::cevapGonder(const QString &text)
{
    const QString cevap = text.trimmed();
    // Refused input changes nothing: blank text, a question already answered, a sheet still open
    // or no question at all.
    if (cevap.isEmpty() || m_cevaplandi || m_sheetAcik || !m_soru)
        return false;
    const SayiSorusuV2 soru = *m_soru;
    // Both sides go through the same normalisation for the category, so differences in notation
    // that it evens out do not count as mistakes.
    const bool dogruMu = sayiV2NormalizeCevap(cevap, soru.kategori) == sayiV2NormalizeCevap(soru.cevap, soru.kategori);
    m_yazilan = cevap;
    m_puan = dogruMu ? 10 : 0;
    m_cevaplandi = true;
    ++m_cevaplanan;
    if (dogruMu)
        ++m_dogru;
    else
        ++m_yanlis;
    answerHistoryEkle(m_gecmis, AnswerHistoryItem{soru.metin, cevap, soru.cevap, m_puan, QDateTime::currentDateTime()});
    // The bonus follows the statistics as loaded, not the answers of this visit.
    const auto it = m_istatistik.constFind(soru.seviye);
    // One extra point for a correct answer at a level whose loaded average is below 10. With 4
    // answers averaging 7.5 it is 1; a level without statistics gives 0.
    m_bonus = dogruMu && it != m_istatistik.constEnd() && it->soruToplam > 0 && it->soruOrt < 10 ? 1 : 0;

    // Saving runs on its own while the sheet opens. The level statistics get the plain points, the
    // daily ones below get points plus bonus, for example 10 and 11.
    [](SayiV2Servisi *servis, bool dogruMu, SayiSorusuV2 soru, int puan) -> QCoro::Task<void> {
        co_await servis->istatistikKaydet(dogruMu, soru.kategori, puan, soru.seviye);
    }(&*m_servis, dogruMu, soru, m_puan);
    [](SayiV2Servisi *servis, QString kategori, int puan) -> QCoro::Task<void> {
        co_await servis->gunlukIstatistikGuncelle(kategori, puan);
    }(&*m_servis, soru.kategori, m_puan + m_bonus);

    // Comes after the counter was raised, because the tour's callback reads m_cevaplanan.
    if (m_gunlukTur)
        m_gunlukTur->cevapYaz();
    m_sheetAcik = true;
    Q_EMIT changed();
    Q_EMIT sonucGoster();
    return true;
}

void SayiV2EkraniController::sheetKapandi()
{
    // Cleared first, as cevapGonder() refuses every answer while it is set.
    m_sheetAcik = false;
    if (m_tts)
        sessizce(m_tts->stop(), u"tts stop"_s);
    // Checked before a new question is drawn, so a finished tour closes without showing another
    // one.
    if (m_gunlukTur && m_gunlukTur->hedefte()) {
        _gcHedefiTamamla();
        return;
    }
    _yeniSoru();
    Q_EMIT changed();
    // The field takes the keyboard with the pad shown too: digits typed on the keyboard are
    // the answer, not lost until the learner finds the field.
    Q_EMIT odakIstegi();
    gecikmeliOku(false);
}

void SayiV2EkraniController::_gcHedefiTamamla()
{
    // The tour is completed before the close request, since the view may react to that signal at
    // once.
    if (m_gunlukTur)
        m_gunlukTur->tamamla();
    Q_EMIT changed();
    Q_EMIT kapatIstegi();
}

// Clearing the question also silences a delayed reading that is still pending. The counters stay
// until the next start, and the statistics are loaded again because answers do not change the map
// held here.
void SayiV2EkraniController::_oturumuBitir()
{
    m_konusuyor = false;
    if (m_tts)
        sessizce(m_tts->stop(), u"tts stop"_s);
    m_oturumAktif = false;
    m_soru.reset();
    m_cevaplandi = false;
    Q_EMIT changed();
    sessizce(_istatistikleriTazele(), u"istatistik"_s);
}

// The old map stays visible until the new one has arrived, and remains if loading fails.
QCoro::Task<void> SayiV2EkraniController::_istatistikleriTazele()
{
    QPointer<SayiV2EkraniController> guard(this);
    const QMap<int, SayiSeviyeIstatistikV2> yeni = co_await m_servis->istatistikleriYukle();
    if (!guard)
        co_return;
    m_istatistik = yeni;
    Q_EMIT changed();
}

// The view switches at once; a failed save is only logged.
void SayiV2EkraniController::padAyarla(bool goster)
{
    m_padGoster = goster;
    Q_EMIT changed();
    sessizce(m_servis->padTercihiniKaydet(goster), u"pad"_s);
}

void SayiV2EkraniController::otomatikAyarla(bool acik)
{
    m_otomatik = acik;
    Q_EMIT changed();
}

void SayiV2EkraniController::gecikmeKaydir(double saniye)
{
    // Rounds first, then limits to 1 to 10: 2.6 becomes 3, 0.3 becomes 1 and 14 becomes 10.
    m_gecikme = std::clamp(int(std::lround(saniye)), 1, 10);
    Q_EMIT changed();
}

void SayiV2EkraniController::gecmisiGoster()
{
    if (AppState *app = AppState::instance())
        SonCevaplarSheet::show(*app->popups(), m_gecmis);
}

// True at most once per controller, and only from the tenth answer of a held session on. After
// that the same call returns false and the view may close.
bool SayiV2EkraniController::misafirGeriIstegi()
{
    if (!geriTutuluyor() || m_cevaplanan < 10 || m_misafirUyarisiGosterildi)
        return false;
    m_misafirUyarisiGosterildi = true;
    return true;
}

void SayiV2EkraniController::ayrilirken()
{
    if (m_tts)
        sessizce(m_tts->stop(), u"tts stop"_s);
    if (m_gunlukTur)
        sessizce(m_gunlukTur->ayrilirken(), u"kaydet"_s);
}
