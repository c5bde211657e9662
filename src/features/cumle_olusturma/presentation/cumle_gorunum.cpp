/*
 * Turns the state of a sentence-building provider into plain strings, maps and strip data for a
 * view, and turns taps and key presses into calls on that provider. The provider's change signal
 * is re-emitted here, so readers compute their values afresh instead of caching them. Typed
 * letters are held as a small buffer that points at a bank word by matching, and tapping a word
 * clears that buffer. Checking, moving on and reading aloud run as coroutines that log their own
 * exceptions. Speech needs its initialisation to finish first; until then read requests do
 * nothing.
 */
#include "cumle_gorunum.h"

#include "app/app_state.h"
#include "core/utils/error_text.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "shared/presentation/widgets/session_strip.h"
#include "shared/presentation/yuzde_metni.h"

#include <QDebug>
#include <QTimer>
#include <QtMath>

#include <QCoro/QCoroTimer>

using namespace Qt::StringLiterals;

namespace {

void gorunumLogu(const QString &text)
{
    qDebug().noquote() << u"[CumleOlusturma] "_s + text;
}

// Keeps the order and the length of the list, so an index into the result is also a valid index
// into the provider's list. Dropping blank entries here would make taps move the wrong word.
QStringList tokenMetinleri(const QList<KelimeToken> &tokenlar)
{
    QStringList out;
    for (const KelimeToken &t : tokenlar)
        out << t.metin.trimmed();
    return out;
}

} // namespace

CumleGorunum::CumleGorunum(QObject *parent)
    : QObject(parent)
{
    if (AppState *app = AppState::instance())
        setProvider(app->get<CumleOlusturmaProvider>());
}

CumleOlusturmaProvider *CumleGorunum::provider() const
{
    return m_provider;
}

void CumleGorunum::setProvider(CumleOlusturmaProvider *provider)
{
    // Setting the same provider again must not add a second connection, or each change would be
    // announced twice.
    if (m_provider == provider)
        return;
    disconnect(m_baglanti);
    m_provider = provider;
    if (m_provider) {
        m_baglanti = connect(m_provider, &CumleOlusturmaProvider::changed, this, [this] {
            // Typed letters belong to the bank they were typed against.
            if (!m_yazilan.isEmpty() && isaretliIndex() < 0)
                yaziTemizle();
            Q_EMIT changed();
        });
    }
    Q_EMIT changed();
}

QVariantMap CumleGorunum::soru() const
{
    if (!m_provider || !m_provider->soru())
        return {};
    const CumleSorusu &s = *m_provider->soru();
    QStringList ceviriler;
    // Empty translations are left out, so positions in this list need not match those in the
    // provider's list.
    for (const CumleCevirisi &c : m_provider->ceviriler()) {
        if (!c.translate.isEmpty())
            ceviriler << c.translate;
    }
    return {{u"almancaCumle"_s, s.almancaCumle},
            {u"dogruCumle"_s, m_provider->gosterilenCumle()},
            {u"duzey"_s, s.duzey},
            {u"ceviriler"_s, ceviriler}};
}

QStringList CumleGorunum::cumleAlani() const
{
    return m_provider ? tokenMetinleri(m_provider->kullaniciKelimeleri()) : QStringList();
}

QStringList CumleGorunum::kelimeBankasi() const
{
    return m_provider ? tokenMetinleri(m_provider->kelimeBankasi()) : QStringList();
}

QVariant CumleGorunum::seritVerisi() const
{
    SessionStripData d;
    if (!m_provider)
        return QVariant::fromValue(d);
    d.mode = m_provider->calismaModu() == u"rehberli"_s ? CalismaModu::rehberli : CalismaModu::serbest;
    d.questionNo = soruNumarasi(m_provider->cevaplanan(), m_provider->misafir());
    d.correctCount = m_provider->dogruSayisi();
    d.wrongCount = m_provider->yanlisSayisi();
    d.numberOnly = m_provider->misafir();
    if (m_provider->modCAsama())
        d.stageBlock = m_provider->modCAsama()->blok;
    if (m_provider->aktifAsama())
        d.stageNo = *m_provider->aktifAsama();
    d.stageCount = 12;
    d.mastery = m_provider->ustalasildiYuzde();
    d.threshold = m_provider->gecisYuzdesi();
    d.isLoading = false;
    return QVariant::fromValue(d);
}

QString CumleGorunum::sonucTuru() const
{
    return sonucTuruOf(m_provider ? m_provider->sonPuan() : 0);
}

QString CumleGorunum::dogrulukMetni() const
{
    return m_provider ? dogrulukMetniOf(m_provider->dogruSayisi(), m_provider->cevaplanan()) : dogrulukMetniOf(0, 0);
}

// Computed from the current bank on each call, so it cannot go stale when words move; -1 when no
// letters are typed or nothing matches.
int CumleGorunum::isaretliIndex() const
{
    return eslesenIndex(kelimeBankasi(), m_yazilan);
}

// Members see the plain count. Guests see a number that wraps in blocks of 30: 30 answers give 30,
// 31 give 1, and 0 stays 0.
int CumleGorunum::soruNumarasi(int cevaplanan, bool misafir)
{
    if (!misafir)
        return cevaplanan;
    return cevaplanan > 0 ? ((cevaplanan - 1) % 30) + 1 : 0;
}

// 10 or more is right, 5 to 9 is partly right, and anything lower is wrong.
QString CumleGorunum::sonucTuruOf(int puan)
{
    if (puan >= 10)
        return u"dogru"_s;
    return puan >= 5 ? u"kismen"_s : u"yanlis"_s;
}

QString CumleGorunum::dogrulukMetniOf(int dogru, int cevaplanan)
{
    // With no answers the rate is 0, which avoids dividing by zero; 2 right of 3 gives 66.67,
    // rounded to 67.
    const int oran = cevaplanan > 0 ? qRound(double(dogru) * 100.0 / double(cevaplanan)) : 0;
    return yuzde::metin(oran);
}

int CumleGorunum::eslesenIndex(const QStringList &kelimeler, const QString &yazilan)
{
    // An empty text counts as the beginning of any word, so without this test the prefix pass
    // would mark the first one.
    if (yazilan.isEmpty())
        return -1;
    // A word typed in full wins over a longer one it begins ("die" before "dieser"), and
    // among words that differ only in case the one typed as it is written ("ich" before
    // "Ich" when the bank holds both).
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int i = 0; i < kelimeler.size(); ++i) {
            if (kelimeler.at(i).compare(yazilan, cs) == 0)
                return i;
        }
    }
    // Only reached when no word equals the text; the first word in bank order wins. With "dieser"
    // and "die" in the bank, "di" gives 0, while "die" was already found at 1 above.
    for (int i = 0; i < kelimeler.size(); ++i) {
        if (kelimeler.at(i).startsWith(yazilan, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void CumleGorunum::kelimeEkle(int bankaIndex)
{
    yaziTemizle();
    if (m_provider && !m_provider->cevaplandi())
        m_provider->kelimeEkleIndex(bankaIndex);
}

void CumleGorunum::kelimeCikar(int index)
{
    yaziTemizle();
    if (m_provider && !m_provider->cevaplandi())
        m_provider->kelimeCikar(index);
}

void CumleGorunum::kontrol()
{
    kontrolGorevi();
}

QCoro::Task<void> CumleGorunum::kontrolGorevi()
{
    try {
        // The order is only checked once every bank word is placed, and only once per question.
        if (!m_provider || !m_provider->soru() || m_provider->cevaplandi() || !m_provider->kelimeBankasi().isEmpty())
            co_return;
        yaziTemizle();
        // Either object can be destroyed while the check is awaited, so both are tested again
        // before any member is used.
        QPointer<CumleGorunum> self(this);
        QPointer<CumleOlusturmaProvider> provider = m_provider;
        co_await provider->cevapKontrol();
        if (!self || !provider)
            co_return;
        Q_EMIT kontrolEdildi();
        // A scored sentence is read aloud on its own when the learner asked for it.
        if (provider->cevaplandi() && provider->otomatikSeslendirme()) {
            // Passing this object as the timer's context drops the pending read if the view is
            // destroyed first.
            QTimer::singleShot(m_otomatikOkumaMs, this, [self] {
                if (self)
                    self->_oku();
            });
        }
    } catch (...) {
        gorunumLogu(u"cevap kontrol hata: "_s + errorText(std::current_exception()));
    }
}

void CumleGorunum::sonraki()
{
    sonrakiGorevi();
}

QCoro::Task<void> CumleGorunum::sonrakiGorevi()
{
    try {
        if (!m_provider || !m_provider->cevaplandi())
            co_return;
        // In this mode nothing is fetched here; whoever receives the signal has to move the
        // session on.
        if (m_sonrakiDisarida) {
            Q_EMIT sonrakiIstendi();
            co_return;
        }
        co_await m_provider->sonrakiSoru();
    } catch (...) {
        gorunumLogu(u"sonraki soru hata: "_s + errorText(std::current_exception()));
    }
}

// Returns true when the key was consumed, false when the caller may still handle it. After an
// answer only Return and Enter count, and they move to the next sentence.
bool CumleGorunum::tus(int key, const QString &text)
{
    if (!m_provider || !m_provider->soru())
        return false;
    if (m_provider->cevaplandi()) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            sonraki();
            return true;
        }
        return false;
    }
    const QStringList banka = kelimeBankasi();
    switch (key) {
    case Qt::Key_Backspace:
        // Backspace first shortens the typed letters; only with none left does it take back the
        // last placed word.
        if (!m_yazilan.isEmpty()) {
            m_yazilan.chop(1);
            Q_EMIT yaziChanged();
        } else if (!m_provider->kullaniciKelimeleri().isEmpty()) {
            kelimeCikar(int(m_provider->kullaniciKelimeleri().size()) - 1);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (isaretliIndex() >= 0) {
            // The index is worked out before the call, which matters because kelimeEkle clears the
            // letters it depends on.
            kelimeEkle(isaretliIndex());
            return true;
        }
        // Enter checks the sentence once the bank is empty; Space never does.
        if (key != Qt::Key_Space && banka.isEmpty()) {
            kontrol();
            return true;
        }
        return key == Qt::Key_Space && !m_yazilan.isEmpty();
    default:
        break;
    }
    // Digits pick by position while no letters are typed: 3 places index 2. A digit beyond the
    // bank is consumed without effect.
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && m_yazilan.isEmpty()) {
        const int index = key - Qt::Key_1;
        if (index < banka.size())
            kelimeEkle(index);
        return true;
    }
    if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace())
        return false;
    // If the longer text matches nothing, matching restarts from the new letter alone. With "Haus"
    // and "geht", typing "ha" then "g" leaves "g"; a following "x" clears everything.
    QString aday = m_yazilan + text;
    if (eslesenIndex(banka, aday) < 0)
        aday = eslesenIndex(banka, text) >= 0 ? text : QString();
    if (aday.isEmpty()) {
        yaziTemizle();
        return true;
    }
    m_yazilan = aday;
    Q_EMIT yaziChanged();
    // A word typed in full that begins no other bank word is placed at once; otherwise Space or
    // Enter places the word the letters point at.
    int uyan = 0;
    // Counts the words that the letters begin. With "die" and "dieser" the text "die" counts 2 and
    // waits, as do two copies of "die"; a lone "die" is placed immediately.
    for (const QString &k : banka) {
        if (k.startsWith(m_yazilan, Qt::CaseInsensitive))
            ++uyan;
    }
    const int index = isaretliIndex();
    if (uyan == 1 && banka.at(index).compare(m_yazilan, Qt::CaseInsensitive) == 0)
        kelimeEkle(index);
    return true;
}

void CumleGorunum::yaziTemizle()
{
    if (m_yazilan.isEmpty())
        return;
    m_yazilan.clear();
    Q_EMIT yaziChanged();
}

void CumleGorunum::setTts(TtsService *tts)
{
    m_tts = tts;
}

TtsService *CumleGorunum::tts()
{
    // Created on first use and owned by this object; a service given through setTts is used as it
    // is, without taking ownership.
    if (!m_tts)
        m_tts = new TtsService(this);
    return m_tts;
}

void CumleGorunum::ttsHazirla()
{
    ttsHazirlaGorevi();
}

QCoro::Task<void> CumleGorunum::ttsHazirlaGorevi()
{
    QPointer<CumleGorunum> self(this);
    try {
        co_await tts()->init();
        if (!self)
            co_return;
        // Set only after initialisation succeeds; if it throws, the flag is not set and okuGorevi
        // keeps returning early.
        m_ttsHazir = true;
        gorunumLogu(u"TTS init tamamlandi"_s);
    } catch (...) {
        gorunumLogu(u"TTS init HATASI: "_s + errorText(std::current_exception()));
    }
}

void CumleGorunum::konusmayiDurdur()
{
    m_okunuyor = false;
    // Uses the member directly, so stopping does not create a service just to silence it.
    if (m_tts)
        m_tts->stopSpeaking();
}

void CumleGorunum::_oku()
{
    okuGorevi();
}

QCoro::Task<void> CumleGorunum::okuGorevi()
{
    // m_okunuyor keeps a second read from starting while one is in progress.
    if (!m_ttsHazir || m_okunuyor || !m_provider || !m_provider->soru())
        co_return;
    QPointer<CumleGorunum> self(this);
    QPointer<CumleOlusturmaProvider> provider(m_provider);
    m_okunuyor = true;
    try {
        co_await tts()->stop();
        if (!self || !provider) {
            if (self)
                m_okunuyor = false;
            co_return;
        }
        provider->setTtsCalisiyor(true);
        // Read after the wait for stop(), since the question may have changed or gone meanwhile.
        const QString cumle = provider->soru() ? provider->soru()->almancaCumle : QString();
        // Started without being awaited, so the length of the speech does not hold up the window
        // below. The lambda captures nothing and takes its values as parameters, which the
        // coroutine keeps alive after the lambda object is gone.
        [](QPointer<TtsService> tts, QString metin) -> QCoro::Task<void> {
            try {
                if (!tts)
                    co_return;
                co_await tts->speakGerman(metin);
                gorunumLogu(u"speakGerman bitti"_s);
            } catch (...) {
                gorunumLogu(u"speakGerman hata: "_s + errorText(std::current_exception()));
            }
        }(QPointer<TtsService>(tts()), cumle);
        // The flag stays on for a fixed window, whatever the speech does.
        co_await QCoro::sleepFor(std::chrono::milliseconds(m_okumaPenceresiMs));
        if (!self)
            co_return;
        if (provider)
            provider->setTtsCalisiyor(false);
        m_okunuyor = false;
    } catch (...) {
        gorunumLogu(u"_oku hata: "_s + errorText(std::current_exception()));
        if (!self)
            co_return;
        // Without this reset a failed read would leave the guard at the top blocking later reads.
        m_okunuyor = false;
        if (provider)
            provider->setTtsCalisiyor(false);
    }
}
