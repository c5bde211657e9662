/*
 * Drives one audio player for the content the provider has open and turns provider, player and
 * dictionary events into the screen's notify signals. baslat() starts sesiKur(), which loads into
 * a local player and, only on success, hands it to m_oynatici, connects its signals, starts the
 * position timer and registers the close hook. After that, seeks and player reports meet in
 * m_konum, from which the active cue, the label and the slider value are worked out at each read.
 * kapat() is the common way out for the close hook, a playback error and the destructor. Settings
 * are written to the provider and read back from it.
 */
#include "features/hoeren_lesen/presentation/hoeren_oynatici_ekrani.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/async/arkaplan.h"
#include "core/async/sinyal_bekleme.h"
#include "shared/providers/dictionary_provider.h"
#include "shared/presentation/widgets/word_meaning/word_meaning_dialog.h"
#include "features/hoeren_lesen/domain/oynatici/hoeren_oynatici_kurallari.h"
#include "features/hoeren_lesen/presentation/analizli_metin.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "platform/audio/audio_output_status.h"
#include "platform/audio/audio_player.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/providers/locale_provider.h"

#include <QDebug>
#include <algorithm>
#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/** Runs the close action of the screen behind \a ekran, if it is still there. */
QCoro::Task<void> kapatmaKancasi(QPointer<HoerenOynaticiController> ekran)
{
    if (ekran)
        co_await ekran->oynaticiyiKapat();
}

/** Waits until \a oynatici has left loading (loaded, failed or stopped), at most \a sinir. */
QCoro::Task<void> yuklenmeyiBekle(AudioPlayer *oynatici, std::chrono::milliseconds sinir)
{
    // One fixed deadline covers all the waits: with a limit of 15 s and a state change after 4 s,
    // the next wait gets at most 11 s.
    const auto bitis = std::chrono::steady_clock::now() + sinir;
    // The state is read again after each wake-up, because a change from Idle to Loading is not yet
    // the end. Running out of time is not reported; the caller has to look at the state itself.
    while (oynatici->state() == AudioPlayer::State::Loading || oynatici->state() == AudioPlayer::State::Idle) {
        const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(bitis - std::chrono::steady_clock::now());
        if (kalan <= 0ms)
            co_return;
        auto degisti = sinyaliBekle(oynatici, &AudioPlayer::stateChanged, kalan);
        co_await degisti;
    }
}

} // namespace

HoerenOynaticiController::HoerenOynaticiController(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
{
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, [this]() {
            Q_EMIT changed();
            Q_EMIT metinChanged();
        });
    // Meanings follow the dictionary: the text is built again when a load ends (a content
    // language changed while the text was open).
    if (m_app)
        connect(m_app->get<DictionaryProvider>(), &DictionaryProvider::changed, this, [this]() {
            DictionaryProvider *sozluk = m_app ? m_app->get<DictionaryProvider>() : nullptr;
            // Changes reported in the middle of a load are skipped, since each metinChanged makes
            // the view build all its paragraphs again.
            if (sozluk && !sozluk->isLoading())
                Q_EMIT metinChanged();
        });
    // The timer runs from the end of sesiKur() until kapat(), also while paused; those ticks write
    // nothing, because oynatDuraklat() has already written the position at the pause.
    connect(&m_kayitZamanlayici, &QTimer::timeout, this, [this]() {
        if (m_caliyor && m_provider)
            arkaplandaCalistir(m_provider->dinlemeKonumuYaz(m_konum, false));
    });
    setProvider(m_app ? m_app->get<HoerenCalismaProvider>() : nullptr);
}

HoerenOynaticiController::~HoerenOynaticiController()
{
    // Set before kapat() runs, so that it does not emit changed() from an object that is being
    // destroyed.
    m_kapandi = true;
    if (m_provider) {
        // This has to come before kapat(), which empties m_oynatici. Without a player there is no
        // listening position worth writing, and m_konum may still be its initial 0.
        if (m_oynatici)
            arkaplandaCalistir(m_provider->dinlemeKonumuYaz(m_konum, false));
        if (m_kanca)
            m_provider->oynaticiKaydiSil(m_kanca);
    }
    kapat();
}

// Ends the old provider's signal and then calls saglayiciDegisti() directly, because a provider
// that already has its content open need not emit again. Null is allowed and leaves the screen in
// the "bos" state.
void HoerenOynaticiController::setProvider(HoerenCalismaProvider *provider)
{
    disconnect(m_baglanti);
    m_provider = provider;
    if (provider)
        m_baglanti = connect(provider, &HoerenCalismaProvider::changed, this, &HoerenOynaticiController::saglayiciDegisti);
    saglayiciDegisti();
}

void HoerenOynaticiController::saglayiciDegisti()
{
    // The cue list is a model of the view: it is replaced only when another content is open.
    const std::optional<int> id = m_provider && m_provider->icerik() ? std::optional<int>(m_provider->icerik()->baslikId)
                                                                     : std::nullopt;
    // The second half catches subtitles that arrive later for the same title: title 7 opened
    // without cues leaves the list empty, and the next change that brings cues fills it. Other
    // changes, such as a new speed, leave the list untouched. A set id also means that m_provider
    // and its content are not null.
    if (id != m_cueBaslikId || (id && m_cueler.isEmpty() && !m_provider->icerik()->altyazi.isEmpty())) {
        m_cueBaslikId = id;
        m_cueler.clear();
        if (id)
            for (const HoerenCue &c : m_provider->icerik()->altyazi)
                m_cueler.append(QVariantMap{{u"s"_s, c.s}, {u"e"_s, c.e}, {u"text"_s, c.text}});
        Q_EMIT cuelerChanged();
    }
    Q_EMIT changed();
    Q_EMIT metinChanged();
    Q_EMIT konumChanged();
}

const AppLocalizations *HoerenOynaticiController::t() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}

// What the screen shows ---------------------------------------------------------------------

QString HoerenOynaticiController::durum() const
{
    if (!m_provider)
        return u"bos"_s;
    // Loading is tested before content, so content the provider still holds while it fetches
    // something else is reported as "yukleniyor".
    if (m_provider->icerikYukleniyor())
        return u"yukleniyor"_s;
    return m_provider->icerik() ? u"icerik"_s : u"bos"_s;
}

QString HoerenOynaticiController::bosMetni() const
{
    if (m_provider && m_provider->icerikHata())
        return *m_provider->icerikHata();
    return KatalogMetni{u"hoerenBosKutuphane"_s, u"İçerik hazır değil"_s}(t());
}

QString HoerenOynaticiController::baslik() const
{
    if (!m_provider || !m_provider->icerik())
        return QString();
    const HoerenIcerik &c = *m_provider->icerik();
    return c.baslik.isEmpty() ? c.konu : c.baslik;
}

QString HoerenOynaticiController::cefr() const
{
    return m_provider && m_provider->icerik() ? m_provider->icerik()->cefr : QString();
}

void HoerenOynaticiController::setSekme(int sekme)
{
    if (sekme == m_sekme || sekme < 0 || sekme > 2)
        return;
    m_sekme = sekme;
    Q_EMIT changed();
    if (m_sekme == 2)
        ceviriIste();
}

QString HoerenOynaticiController::dinleMesaji() const
{
    // The missing output only refines m_sesHatasi, so the pair is tested before the general
    // failure. After the close hook has taken the player no flag is set, and the message is empty
    // just as it is during loading.
    if (m_oynatici)
        return QString();
    if (m_sesHatasi && m_sesCikisiYok)
        return KatalogMetni{u"hoerenSesCikisiYok"_s,
                            u"Ses çıkışı yok: kayıt çalınamıyor. Metni ve çevirisini diğer sekmelerde okuyabilirsin."_s}(t());
    if (m_sesHatasi)
        return KatalogMetni{u"hoerenSesYuklenemedi"_s, u"Ses yüklenemedi"_s}(t());
    if (m_sesYok)
        return KatalogMetni{u"hoerenSesYok"_s, u"Bu içerikte ses dosyası yok"_s}(t());
    return QString();
}

QString HoerenOynaticiController::konumEtiketi() const
{
    return hoeren_oynatici::saatEtiketi(m_konum, m_sure);
}

QString HoerenOynaticiController::sureEtiketi() const
{
    return hoeren_oynatici::saatEtiketi(m_sure, m_sure);
}

double HoerenOynaticiController::sliderDeger() const
{
    // Clamped because position and length arrive in separate reports, and a position may lie
    // slightly past the length known so far.
    return m_sure > 0 ? std::clamp(m_konum, 0.0, m_sure) : 0.0;
}

double HoerenOynaticiController::sliderMax() const
{
    // With no length yet the range is 0 to 1 instead of empty, and sliderDeger() stays at 0 within
    // it.
    return m_sure > 0 ? m_sure : 1.0;
}

int HoerenOynaticiController::aktifIndex() const
{
    if (!m_provider || !m_provider->icerik())
        return -1;
    return hoeren_oynatici::aktifCueIndex(m_provider->icerik()->altyazi, m_konum);
}

// The result points into the provider's own cue list, so it must be used at once and not kept
// across a change of content. It is null when no cue is current.
const HoerenCue *HoerenOynaticiController::tekCue() const
{
    const int i = aktifIndex();
    if (i < 0)
        return nullptr;
    const QList<HoerenCue> &cues = m_provider->icerik()->altyazi;
    return &cues.at(std::clamp(i, 0, int(cues.size()) - 1));
}

QString HoerenOynaticiController::tekCueMetni() const
{
    const HoerenCue *c = tekCue();
    return c ? c->text : QString();
}

// Without a provider the settings still have values for the view: list mode, speed 1.0, colours on
// and meaning hints on.
bool HoerenOynaticiController::altyaziListeModu() const
{
    return !m_provider || m_provider->altyaziListeModu();
}

double HoerenOynaticiController::hiz() const
{
    return m_provider ? m_provider->oynatmaHizi() : 1.0;
}

QString HoerenOynaticiController::hizEtiketi() const
{
    return hoeren_oynatici::hizEtiketi(hiz());
}

bool HoerenOynaticiController::renkliMetin() const
{
    return !m_provider || m_provider->renkliMetin();
}

bool HoerenOynaticiController::kelimeAnlamIpucu() const
{
    return !m_provider || m_provider->kelimeAnlamIpucu();
}

QVariantList HoerenOynaticiController::paragraflar() const
{
    if (!m_provider || !m_provider->icerik())
        return {};
    const HoerenIcerik &c = *m_provider->icerik();
    // A temizMetin of nothing but white space counts as missing; the trimming is only for this
    // test and does not change the text that is used.
    const QString duz = c.temizMetin.trimmed().isEmpty() ? c.metin : c.temizMetin;
    DictionaryProvider *sozluk = m_app ? m_app->get<DictionaryProvider>() : nullptr;
    analizli_metin::AnlamBulucu bul;
    // Until the dictionary is loaded the finder stays empty and the paragraphs are built without
    // it. The dictionary connection made in the constructor has them built again when the load
    // ends.
    if (sozluk && sozluk->isLoaded())
        bul = [sozluk](const QString &kelime, const QString &pos) { return sozluk->getTranslationSpan(kelime, pos); };
    return analizli_metin::paragraflar(analizli_metin::cumleler(c.analiz), paragraflaraBol(duz), c.baslik,
                                       m_provider->renkliMetin(), m_provider->kelimeAnlamIpucu(), bul);
}

QStringList HoerenOynaticiController::ceviriParagraflari() const
{
    if (!m_provider || !m_provider->icerik() || !m_provider->icerik()->ceviri)
        return {};
    return paragraflaraBol(*m_provider->icerik()->ceviri);
}

bool HoerenOynaticiController::ceviriYukleniyor() const
{
    return m_provider && m_provider->ceviriYukleniyor();
}

int HoerenOynaticiController::soruSayisi() const
{
    if (!m_provider || !m_provider->icerik())
        return 0;
    // These are the same lists that hoerenQuizSorulari() joins, so the number on the button
    // matches the quiz: 5, 4 and 3 questions give 12. A new question list has to be added in both
    // places.
    const HoerenIcerik &c = *m_provider->icerik();
    return int(c.quizLueckentext.size() + c.quizRf.size() + c.quizMc.size());
}

QString HoerenOynaticiController::quizMetni() const
{
    const int n = soruSayisi();
    return t() ? t()->hoerenQuizeBasla(n) : u"Quiz (%1)"_s.arg(n);
}

// The audio ----------------------------------------------------------------------------------

void HoerenOynaticiController::baslat()
{
    // The flag is not reset, so a second call does nothing even after a failed load; trying again
    // takes a new controller.
    if (m_baslatildi)
        return;
    m_baslatildi = true;
    arkaplandaCalistir(sesiKur(), u"[Hoeren] ses hatası: "_s);
}

QCoro::Task<void> HoerenOynaticiController::sesiKur()
{
    // Set here as well because sesiKur() is public and can be awaited directly; a later baslat()
    // must not load a second player.
    m_baslatildi = true;
    if (!m_provider)
        co_return;
    const std::optional<QString> url = m_provider->icerikSesUrl();
    if (!url) {
        m_sesYok = true;
        Q_EMIT changed();
        co_return;
    }
    // The screen can be destroyed during the waits below. The player therefore stays a local of
    // this coroutine, and no member is touched after a wait until self has been checked.
    QPointer<HoerenOynaticiController> self(this);
    auto oynatici = std::make_unique<AudioPlayer>();
    bool tamam = oynatici->load(QUrl(*url));
    if (tamam) {
        co_await yuklenmeyiBekle(oynatici.get(), 15s);
        // The length may follow the loaded file by a moment.
        if (oynatici->state() == AudioPlayer::State::Paused && oynatici->duration() <= 0) {
            auto uzunluk = sinyaliBekle(oynatici.get(), &AudioPlayer::durationChanged, 1000ms);
            co_await uzunluk;
        }
        // A loaded file rests in Paused. A player that is still Loading when the 15 s are over
        // counts as failed, like one that reported an error.
        tamam = oynatici->state() == AudioPlayer::State::Paused || oynatici->state() == AudioPlayer::State::Playing;
    }
    // self is tested first, since m_provider is itself a member and must not be read once the
    // object is gone.
    if (!self || !m_provider)
        co_return; // the player dies with this frame
    if (!tamam) {
        qDebug().noquote() << u"[Hoeren] ses yüklenemedi: "_s + *url;
        m_sesHatasi = true;
        m_sesCikisiYok = AudioOutputStatus::instance().missing();
        Q_EMIT changed();
        co_return;
    }
    // Milliseconds become seconds: 183500 gives 183.5. If the length is still unknown this is 0,
    // and the durationChanged handler below fills it in later.
    m_sure = double(oynatici->duration()) / 1000.0;
    m_oynatici = std::move(oynatici);
    AudioPlayer *p = m_oynatici.get();
    // The connections are kept so that kapat() can cut them before it stops the player; otherwise
    // a signal sent during the stop could still move the position or record an end.
    m_oynaticiBaglantilari = {
        connect(p, &AudioPlayer::positionChanged, this,
                [this](qint64 ms) {
                    // At the end the audio stays at its length; the last frame's time does not move it back.
                    if (m_oynatici && m_oynatici->state() == AudioPlayer::State::Completed)
                        return;
                    double saniye = double(ms) / 1000.0;
                    // While a seek is under way the player may still report where it came from, or
                    // the coarse point it decodes from; those times would move the shown cue. The
                    // first time at the target (or just after it while playing) ends the wait, at
                    // the latest one second after the seek. A time a little short of or past the
                    // target while paused is the player's rounding to a whole audio frame: the
                    // position stays where the learner moved it, so a cue boundary chosen with
                    // "→" or "←" does not flip back to the cue before it.
                    if (m_seekHedefi >= 0.0) {
                        // Negative means the report lies before the target. A seek to 12.5 s
                        // answered by 12.48 gives -0.02, and if that counts as arrived, 12.5 is
                        // shown and the cue does not change.
                        const double fark = saniye - m_seekHedefi;
                        const bool hedefte = hoeren_oynatici::seekHedefinde(fark, m_caliyor);
                        if (!hedefte && m_seekZamani.elapsed() < 1000)
                            return;
                        if (hedefte && (fark < 0.0 || !m_caliyor))
                            saniye = m_seekHedefi;
                        // Paused, the target stays: a later report of the same landing point keeps it.
                        if (m_caliyor || !hedefte)
                            m_seekHedefi = -1.0;
                    }
                    konumAyarla(saniye);
                }),
        connect(p, &AudioPlayer::durationChanged, this,
                [this](qint64 ms) {
                    // A report of 0 is ignored so that a length already known is not lost.
                    if (ms > 0) {
                        m_sure = double(ms) / 1000.0;
                        Q_EMIT changed();
                    }
                }),
        connect(p, &AudioPlayer::completed, this, &HoerenOynaticiController::sonaErdi),
        // Playback that fails after loading (no sound output answers, a broken stream) ends the
        // player as a failed load does; queued, because the player is still in its signal.
        connect(
            p, &AudioPlayer::errorOccurred, this,
            [this](const QString &mesaj) {
                qDebug().noquote() << u"[Hoeren] ses çalınamadı: "_s + mesaj;
                // Both flags are set before kapat(), because kapat() emits changed() itself and
                // dinleMesaji() must have its reason by then.
                m_sesHatasi = true;
                m_sesCikisiYok = AudioOutputStatus::instance().missing();
                kapat();
                Q_EMIT changed();
            },
            Qt::QueuedConnection),
    };
    m_kayitZamanlayici.start(m_kayitAraligi);
    QPointer<HoerenOynaticiController> ekran(this);
    // The hook holds only a QPointer, so it does not keep the screen alive and does nothing once
    // the screen is gone. m_kanca keeps the same object so that the destructor can withdraw
    // exactly this hook.
    m_kanca = std::make_shared<std::function<QCoro::Task<void>()>>([ekran]() { return kapatmaKancasi(ekran); });
    m_provider->setAktifOynaticiKancasi(m_kanca);
    // A stored speed of 1.0 needs no call; the tolerance absorbs rounding in the stored double.
    if (std::abs(m_provider->oynatmaHizi() - 1.0) > 1e-9)
        p->setSpeed(m_provider->oynatmaHizi());
    Q_EMIT changed();
    Q_EMIT konumChanged();
}

void HoerenOynaticiController::konumAyarla(double saniye)
{
    m_konum = saniye;
    Q_EMIT konumChanged();
}

void HoerenOynaticiController::sonaErdi()
{
    // The end of the audio: the listening is completed, and the button offers play again.
    m_caliyor = false;
    // The last report can fall short of the end: 182.9 of 183.5 would leave the slider just before
    // its end. With an unknown length the position stays as it was.
    if (m_sure > 0)
        m_konum = m_sure;
    Q_EMIT changed();
    Q_EMIT konumChanged();
    if (m_provider)
        arkaplandaCalistir(m_provider->dinlemeSonaErdi());
}

void HoerenOynaticiController::oynatDuraklat()
{
    if (!m_oynatici)
        return;
    if (m_caliyor) {
        m_oynatici->pause();
        m_caliyor = false;
        Q_EMIT changed();
        // Written at once, because the timer skips its ticks as soon as m_caliyor is false.
        if (m_provider)
            arkaplandaCalistir(m_provider->dinlemeKonumuYaz(m_konum, hoeren_oynatici::sonaYakin(m_konum, m_sure)));
        return;
    }
    // After the end the audio plays again from its start.
    if (m_oynatici->state() == AudioPlayer::State::Completed)
        seek(0.0);
    // The seek to the start has to come before this, so that playback does not resume at the end;
    // its pending target then filters late reports of the old position.
    m_oynatici->resume();
    m_caliyor = true;
    Q_EMIT changed();
}

void HoerenOynaticiController::seek(double saniye)
{
    if (!m_oynatici)
        return;
    // Rounded and not cut off: 1.005 times 1000 is slightly below 1005 as a double, and a plain
    // cast would make it 1004 ms.
    m_oynatici->seek(std::llround(saniye * 1000.0));
    m_seekHedefi = saniye;
    m_seekZamani.start();
    // The position moves without waiting for the player, so a second quick press of a cue or skip
    // button starts from the new place and not from the old one again.
    konumAyarla(saniye);
}

void HoerenOynaticiController::geriSar()
{
    seek(hoeren_oynatici::geriSarHedefi(m_konum, m_sure));
}

void HoerenOynaticiController::ileriSar()
{
    seek(hoeren_oynatici::ileriSarHedefi(m_konum, m_sure));
}

void HoerenOynaticiController::hizDongusu()
{
    hiziUygula(hoeren_oynatici::sonrakiHiz(hiz()));
}

void HoerenOynaticiController::hiziUygula(double deger)
{
    // The player is set directly, because saglayiciDegisti() does not pass a changed speed on to
    // it. Without a player the value still reaches the provider, and sesiKur() applies it after
    // the load.
    if (m_oynatici)
        m_oynatici->setSpeed(deger);
    if (m_provider)
        arkaplandaCalistir(m_provider->oynatmaHiziAyarla(deger));
}

void HoerenOynaticiController::altyaziModuDegistir()
{
    altyaziListeModuAyarla(!altyaziListeModu());
}

void HoerenOynaticiController::altyaziListeModuAyarla(bool deger)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->altyaziListeModuAyarla(deger));
}

void HoerenOynaticiController::renkliMetinAyarla(bool deger)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->renkliMetinAyarla(deger));
}

void HoerenOynaticiController::anlamIpucuAyarla(bool deger)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->anlamIpucuAyarla(deger));
}

void HoerenOynaticiController::cueSec(int index)
{
    // The row is looked up in the provider's cues and not in m_cueler, so the index is checked
    // against that list.
    if (!m_provider || !m_provider->icerik() || index < 0 || index >= m_provider->icerik()->altyazi.size())
        return;
    seek(m_provider->icerik()->altyazi.at(index).s);
}

void HoerenOynaticiController::cueOnceki()
{
    if (const HoerenCue *c = tekCue())
        seek(hoeren_oynatici::oncekiCueHedefi(*c));
}

void HoerenOynaticiController::cueBasi()
{
    if (const HoerenCue *c = tekCue())
        seek(c->s);
}

void HoerenOynaticiController::cueSonraki()
{
    // Going to the end of this cue, and not to the start of the next, means the last cue needs no
    // special case.
    if (const HoerenCue *c = tekCue())
        seek(c->e);
}

void HoerenOynaticiController::ceviriIste()
{
    // setSekme() calls this on each switch to the translation tab, so a running request or an
    // existing translation ends it here. A translation that yields no paragraphs counts as
    // missing.
    if (!m_provider || !m_provider->icerik() || m_provider->ceviriYukleniyor() || !ceviriParagraflari().isEmpty())
        return;
    const QString dil = m_app ? m_app->localeProvider()->contentLanguage() : u"tr"_s;
    if (dil == u"de"_s)
        return;
    arkaplandaCalistir(m_provider->ceviriDiliGetir(dil));
}

void HoerenOynaticiController::ayarlarAc()
{
    // The pointers are passed as arguments and not captured: arguments are kept in the coroutine's
    // frame, while captures would be lost with the temporary lambda once the coroutine is
    // suspended.
    if (m_app)
        arkaplandaCalistir(
            [](QPointer<AppState> app, QPointer<HoerenOynaticiController> self) -> QCoro::Task<void> {
                const QString sheet = u"HoerenAyarSheet.qml"_s;
                QVariantMap props{{u"ctl"_s, QVariant::fromValue(static_cast<QObject *>(self.data()))}};
                co_await app->popups()->showSheet(sheet, props);
            }(m_app, this),
            u"[Hoeren] ayar sheet hatası: "_s);
}

void HoerenOynaticiController::quizAc()
{
    if (m_app && soruSayisi() > 0)
        m_app->navigator()->pushPage(u"HoerenQuizScreen.qml"_s);
}

void HoerenOynaticiController::kelimeAc(const QString &kelime, const QString &pos)
{
    if (m_app)
        arkaplandaCalistir(showWordMeaningDialog(*m_app, kelime, pos), u"[Hoeren] kelime dialog hatası: "_s);
}

QCoro::Task<void> HoerenOynaticiController::oynaticiyiKapat()
{
    kapat();
    co_return;
}

// Can be called repeatedly: without a player the connection list is empty, nothing is stopped and
// no signal is sent.
void HoerenOynaticiController::kapat()
{
    m_kayitZamanlayici.stop();
    for (const QMetaObject::Connection &c : std::as_const(m_oynaticiBaglantilari))
        disconnect(c);
    m_oynaticiBaglantilari.clear();
    // Moved into a local first, so that m_oynatici is already null while the player stops and is
    // destroyed, and anything that asks oynaticiVar() meanwhile gets false.
    std::unique_ptr<AudioPlayer> oynatici = std::move(m_oynatici);
    if (oynatici)
        oynatici->stop();
    // Remembered before reset(), which makes the pointer null.
    const bool vardi = oynatici != nullptr;
    oynatici.reset();
    m_caliyor = false;
    if (vardi && !m_kapandi)
        Q_EMIT changed();
}
