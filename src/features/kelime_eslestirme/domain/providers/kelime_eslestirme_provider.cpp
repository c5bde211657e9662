/*
 * Runs the word-matching game in stages cut from one list of pairs. Loading fills the list and
 * opens a stage; a choice on each side triggers the comparison, which ends in a match, a short
 * input lock after a mistake, the next stage or the end of the game. The stage holds indices into
 * the list, starting at the read position, beside a shuffled copy of the translations. Work that
 * finishes later carries the number of the game it was started for and is dropped once another
 * game is running.
 */
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"

#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// How long input stays locked after a wrong pair, with both choices still visible.
constexpr int kKilitMs = 400;
// A nominal figure for the endless mode: _sonrakiTur does not compare the stage with it there.
constexpr int kSonsuzTurSayisi = 99;
// An endless game fetches this many stages' worth of pairs at a time.
constexpr int kSonsuzCarpan = 10;

template<typename T>
void karistir(QList<T> &list)
{
    std::shuffle(list.begin(), list.end(), *QRandomGenerator::global());
}

} // namespace

KelimeCifti KelimeCifti::fromSatir(const KelimeCiftiSatiri &satir)
{
    return {satir.value(u"id"_s), satir.value(u"almanca"_s), satir.value(u"ceviri"_s), false};
}

KelimeEslestirmeProvider::KelimeEslestirmeProvider(QObject *parent)
    : KelimeEslestirmeProvider(std::make_unique<OyunRepository>(appServices().backend),
                               std::make_unique<KelimeEslestirmeSkorService>(appServices().backend), nullptr, parent)
{
}

KelimeEslestirmeProvider::KelimeEslestirmeProvider(std::unique_ptr<OyunRepository> repository,
                                                   std::unique_ptr<KelimeEslestirmeSkorService> skor, OyunSaati *saat,
                                                   QObject *parent)
    : KelimeOyunuTemeli({u"[KeProvider]"_s, true, true, false}, std::move(skor), saat, parent)
    , m_repository(std::move(repository))
{
}

KelimeEslestirmeProvider::~KelimeEslestirmeProvider() = default;

QList<KelimeCifti> KelimeEslestirmeProvider::turCiftleri() const
{
    QList<KelimeCifti> out;
    for (int i : m_turIndeksleri)
        out << m_ciftler.at(i);
    return out;
}

int KelimeEslestirmeProvider::kelimeHedefi() const
{
    if (endless())
        return m_okumaKonumu + int(m_turIndeksleri.size());
    // Limited by the list, so the target is 0 until the pairs have arrived, whatever stage count
    // is still set.
    return std::min(m_stageCount * ciftSayisi, int(m_ciftler.size()));
}

void KelimeEslestirmeProvider::oyunuSifirla()
{
    m_lastResult = MatchResult::none;
    m_okunacak.clear();
    m_wrongAlmanca.clear();
    m_selectedAlmanca.clear();
    m_selectedCeviri.clear();
    m_kacirilanlar.clear();
    m_ciftler.clear();
    // Emptied together with the pair list, because these are indices into it and at() must not
    // meet one past the end.
    m_turIndeksleri.clear();
    m_turCevirileri.clear();
    m_currentStage = 1;
    m_okumaKonumu = 0;
}

QCoro::Task<void> KelimeEslestirmeProvider::kelimeleriYukle(quint64 oyun)
{
    const QPointer<KelimeEslestirmeProvider> guard(this);
    const int adet = endless() ? ciftSayisi * kSonsuzCarpan : ciftSayisi * turSayisiAyari;
    const QList<KelimeCiftiSatiri> satirlar = co_await m_repository->getKelimeCiftleri(dil, kelimeTuru, seviye, adet);
    // The object may be gone after the wait, so the guard has to be tested before any member is
    // read. A result for an earlier game is dropped without touching the state of the new one.
    if (!guard || oyun != m_oyun)
        co_return;
    if (satirlar.size() < ciftSayisi) {
        // The text is a key followed by the number of pairs found, such as
        // notEnoughWordsCountError:3.
        m_errorText = u"notEnoughWordsCountError:"_s + QString::number(satirlar.size());
        m_loading = false;
        bildir();
        co_return;
    }
    m_ciftler.clear();
    for (const KelimeCiftiSatiri &satir : satirlar)
        m_ciftler << KelimeCifti::fromSatir(satir);
    karistir(m_ciftler);
    if (endless())
        m_stageCount = kSonsuzTurSayisi;
    else
        m_stageCount = std::clamp(int(satirlar.size()) / std::max(ciftSayisi, 1), 1, std::max(turSayisiAyari, 1));
    _turYukle();
}

void KelimeEslestirmeProvider::_turYukle()
{
    m_turIndeksleri.clear();
    m_turCevirileri.clear();
    // The stage may be shorter than usual when an endless refill brings too little: with 12 pairs,
    // position 10 and 5 per stage, it holds indices 10 and 11.
    const int son = std::min(int(m_ciftler.size()), m_okumaKonumu + ciftSayisi);
    for (int i = m_okumaKonumu; i < son; ++i) {
        m_turIndeksleri << i;
        m_turCevirileri << m_ciftler.at(i).ceviri;
    }
    // Only the translations are shuffled; the indices keep the list's order, so the two columns do
    // not line up.
    karistir(m_turCevirileri);
}

// Returns an index into the whole pair list, not a place within the stage, or -1. If two pairs
// share the text the first one is taken, which is why a refill leaves out such duplicates.
int KelimeEslestirmeProvider::_ilkIndeks(bool almanca, const QString &text) const
{
    for (int i : m_turIndeksleri) {
        const KelimeCifti &cift = m_ciftler.at(i);
        if ((almanca ? cift.almanca : cift.ceviri) == text)
            return i;
    }
    return -1;
}

void KelimeEslestirmeProvider::almancaSec(const QString &text)
{
    // A choice during an endless refill would land on a stage that is about to go.
    if (!m_playing || m_paused || m_girisKilidi || m_loading)
        return;
    const int i = _ilkIndeks(true, text);
    if (i < 0 || m_ciftler.at(i).eslesti)
        return;
    // A second choice on the same side replaces the first. The comparison starts as soon as the
    // other side is chosen too, in either order.
    m_selectedAlmanca = text;
    if (!m_selectedCeviri.isEmpty())
        _eslestir();
    else
        bildir();
}

// The counterpart of almancaSec for the translation side, with the same conditions, so that
// neither side accepts input while the other is blocked.
void KelimeEslestirmeProvider::ceviriSec(const QString &text)
{
    if (!m_playing || m_paused || m_girisKilidi || m_loading)
        return;
    const int i = _ilkIndeks(false, text);
    if (i < 0 || m_ciftler.at(i).eslesti)
        return;
    m_selectedCeviri = text;
    if (!m_selectedAlmanca.isEmpty())
        _eslestir();
    else
        bildir();
}

void KelimeEslestirmeProvider::_eslestir()
{
    const int almancaCifti = _ilkIndeks(true, m_selectedAlmanca);
    const int ceviriCifti = _ilkIndeks(false, m_selectedCeviri);
    if (almancaCifti < 0 || ceviriCifti < 0)
        return;
    ++m_attempts;
    // The ids decide, not the texts. Both lookups give the same pair when the choices belong
    // together.
    if (m_ciftler.at(almancaCifti).id == m_ciftler.at(ceviriCifti).id) {
        KelimeCifti &cift = m_ciftler[almancaCifti];
        cift.eslesti = true;
        m_lastResult = MatchResult::correct;
        m_okunacak = cift.almanca;
        m_wrongAlmanca.clear();
        dogruSay();
        m_selectedAlmanca.clear();
        m_selectedCeviri.clear();
        const bool hepsi = std::all_of(m_turIndeksleri.cbegin(), m_turIndeksleri.cend(),
                                       [this](int i) { return m_ciftler.at(i).eslesti; });
        if (hepsi)
            _sonrakiTur();
        else
            bildir();
        return;
    }
    m_lastResult = MatchResult::wrong;
    m_okunacak.clear();
    m_wrongAlmanca = m_selectedAlmanca;
    // The pair of the German word is recorded with its own translation, not with the one chosen
    // wrongly, and only once however often it is missed.
    const KelimeCifti &kacan = m_ciftler.at(almancaCifti);
    const KacirilanKelime kelime{kacan.almanca, kacan.ceviri};
    if (!m_kacirilanlar.contains(kelime))
        m_kacirilanlar << kelime;
    yanlisSay();
    // The lock is set before the notification, so the page sees the mistake and the lock together.
    // The choices stay until _kilitBitti clears them.
    m_girisKilidi = true;
    bildir();
    bekle(kKilitMs, [this](quint64 oyun) { _kilitBitti(oyun); });
}

void KelimeEslestirmeProvider::_kilitBitti(quint64 oyun)
{
    // The wait may outlast its game; a late call must not unlock or end a newer one.
    if (!guncel(oyun) || !m_playing)
        return;
    m_selectedAlmanca.clear();
    m_selectedCeviri.clear();
    m_lastResult = MatchResult::none;
    m_wrongAlmanca.clear();
    m_girisKilidi = false;
    // The lives are checked only after the delay, so the last wrong pair is still shown before the
    // game ends.
    if (m_livesLeft > 0)
        bildir();
    else
        _oyunuBitir();
}

void KelimeEslestirmeProvider::_sonrakiTur()
{
    // The position moves on before the refill check, so whatever lies behind it is unplayed. With
    // 52 pairs at 5 per stage, position 50 leaves 2 pairs, too few for a stage, and the endless
    // game fetches more.
    m_okumaKonumu += ciftSayisi;
    if (endless()) {
        if (m_okumaKonumu + ciftSayisi > m_ciftler.size()) {
            // The lambda captures nothing on purpose: parameters are copied into the coroutine's
            // frame, while captures would die with the temporary lambda at its first suspension.
            // Nobody awaits the task, so exceptions are caught inside it.
            [](QPointer<KelimeEslestirmeProvider> self, quint64 oyun) -> QCoro::Task<void> {
                try {
                    if (self)
                        co_await self->_ekKelimeCekVeTurYukle(oyun);
                } catch (...) {
                    qDebug().noquote() << u"[KeProvider] Ek kelime çekme hatası: "_s + ::errorText(std::current_exception());
                }
            }(this, m_oyun);
            return;
        }
    } else if (m_currentStage >= m_stageCount || m_okumaKonumu + ciftSayisi > m_ciftler.size()) {
        _oyunuBitir();
        return;
    }
    m_selectedAlmanca.clear();
    m_selectedCeviri.clear();
    ++m_currentStage;
    _turYukle();
    bildir();
}

// Fetches more pairs for an endless game and then opens the next stage. A failed fetch counts as
// an empty one: leftover pairs are still played, and without any the game ends.
QCoro::Task<void> KelimeEslestirmeProvider::_ekKelimeCekVeTurYukle(quint64 oyun)
{
    const QPointer<KelimeEslestirmeProvider> guard(this);
    m_loading = true;
    bildir();
    QList<KelimeCiftiSatiri> satirlar;
    try {
        satirlar = co_await m_repository->getKelimeCiftleri(dil, kelimeTuru, seviye, ciftSayisi * kSonsuzCarpan);
    } catch (...) {
        if (guard)
            qDebug().noquote() << u"[KeProvider] Ek kelime çekme hatası: "_s + ::errorText(std::current_exception());
    }
    if (!guard || oyun != m_oyun)
        co_return;
    // The pairs left over from the list join the new ones in the next stage: a new pair with the
    // same German text or translation as one of them would make a right pair look wrong.
    QSet<QString> almancalar, ceviriler;
    // Only unplayed pairs are compared, so a word from an earlier stage may come back. Played
    // pairs stay in the list, which keeps the read position valid.
    for (int i = m_okumaKonumu; i < m_ciftler.size(); ++i) {
        almancalar.insert(m_ciftler.at(i).almanca);
        ceviriler.insert(m_ciftler.at(i).ceviri);
    }
    for (const KelimeCiftiSatiri &satir : std::as_const(satirlar)) {
        const KelimeCifti cift = KelimeCifti::fromSatir(satir);
        if (almancalar.contains(cift.almanca) || ceviriler.contains(cift.ceviri))
            continue;
        // Accepted pairs join the sets as well, so that two new pairs cannot clash with each other
        // either.
        almancalar.insert(cift.almanca);
        ceviriler.insert(cift.ceviri);
        m_ciftler << cift;
    }
    m_loading = false;
    // The player may have ended the game while the words were coming.
    if (!m_playing) {
        bildir();
        co_return;
    }
    // Nothing further to play: the game ends rather than show an empty stage.
    if (m_okumaKonumu >= m_ciftler.size()) {
        _oyunuBitir();
        co_return;
    }
    m_selectedAlmanca.clear();
    m_selectedCeviri.clear();
    // The stage number rises only now that there is something to play; the read position was
    // already advanced in _sonrakiTur and must not move again.
    ++m_currentStage;
    _turYukle();
    bildir();
}
