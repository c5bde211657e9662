/*
 * Turns the state holder's current state into the strings, colours and maps the view binds to, and
 * passes typed answers back to it. The game getters keep no copy: they read through provider()
 * when asked and fall back to a neutral value while none is bound. oyunDegisti() carries texts the
 * other way, from the state holder to konus(). The similarity and hint displays are the state kept
 * here, and their changes go out as displayChanged, apart from the game's own changed.
 */
#include "features/kelime_yazma/presentation/screens/kelime_yazma_game_screen.h"

#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"
#include "l10n/app_localizations.h"
#include "shared/presentation/katalog_metni.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Rounds to the nearest whole percent instead of cutting off: 0.856 gives 86.
int yuzde(double oran)
{
    return int(std::lround(oran * 100.0));
}

} // namespace

KelimeYazmaGameController::KelimeYazmaGameController(QObject *parent)
    : KelimeOyunuEkrani(u"[KyGame]"_s, u"∞"_s, parent)
{
}

KelimeYazmaGameController::~KelimeYazmaGameController() = default;

KelimeYazmaProvider *KelimeYazmaGameController::provider() const
{
    // The cast is unchecked, so the object bound through oyunuBagla() has to be a
    // KelimeYazmaProvider; setProvider() ensures that by its parameter type.
    return static_cast<KelimeYazmaProvider *>(oyun());
}

void KelimeYazmaGameController::setProvider(KelimeYazmaProvider *provider)
{
    oyunuBagla(provider);
}

void KelimeYazmaGameController::oyunDegisti()
{
    // The state holder's one-shot texts: the word of a new question first, else the answer's.
    if (KelimeYazmaProvider *p = provider()) {
        QString text = p->takeSpeechOnLoad();
        // The answer's text is not asked for while a question's word is there, so one change hands
        // over one text at most.
        if (text.isEmpty())
            text = p->takeSpeechAfterAnswer();
        konus(text);
    }
}

QString KelimeYazmaGameController::alan() const
{
    if (!provider())
        return u"waiting"_s;
    // The order of the tests decides: a pause wins over a missing question, and a running batch
    // fetch hides even a question that is already there.
    if (provider()->paused())
        return u"paused"_s;
    if (!provider()->hasQuestion() || provider()->batchFetchRunning())
        return u"waiting"_s;
    return provider()->lastResult() == KySonuc::none ? u"question"_s : u"feedback"_s;
}

QString KelimeYazmaGameController::_resolveError(const QString &hata, const AppLocalizations *texts)
{
    if (hata == u"notEnoughWordsError")
        return KatalogMetni{u"notEnoughWordsError"_s, u"Bu filtreler için yeterli kelime bulunamadı."_s}(texts);
    // Any other error text is shown unchanged.
    return hata;
}

QString KelimeYazmaGameController::soruDegeri() const
{
    if (!provider())
        return {};
    if (provider()->endless())
        return QString::number(provider()->solvedCount());
    // The index counts from zero, so index 0 of 10 questions reads "1/10". An endless game has no
    // total and shows the solved count alone.
    return u"%1/%2"_s.arg(provider()->currentIndex() + 1).arg(provider()->questionCount());
}

QString KelimeYazmaGameController::soruEtiketi() const
{
    if (!provider())
        return {};
    const AppLocalizations *texts = katalog();
    if (!texts)
        return u"Soru"_s;
    const int toplam = provider()->endless() ? provider()->solvedCount() : provider()->questionCount();
    return texts->questionLabel(provider()->currentIndex() + 1, toplam);
}

QString KelimeYazmaGameController::sureRengi(int kalan, int toplam)
{
    // Multiplying avoids the truncation of an integer division: with 30 seconds, 7 left gives 28 <
    // 30 and red, 8 left gives 32 and orange. A total of zero stays orange.
    return toplam > 0 && kalan * 4 < toplam ? u"red"_s : u"orange"_s;
}

QString KelimeYazmaGameController::cubukRengi(int kalan, int toplam)
{
    // With 30 seconds, 15 left is green, 14 is orange (28 < 30, but 56 >= 30) and 7 is red (28 <
    // 30). Without a time limit the bar colour stays green.
    if (toplam <= 0 || kalan * 2 >= toplam)
        return u"green"_s;
    return kalan * 4 >= toplam ? u"orange"_s : u"red"_s;
}

QString KelimeYazmaGameController::zamanRengi() const
{
    return provider() ? sureRengi(provider()->remainingSeconds(), provider()->totalSeconds()) : u"orange"_s;
}

bool KelimeYazmaGameController::zamanCubuguVar() const
{
    return provider() && !provider()->endless() && provider()->totalSeconds() > 0;
}

QString KelimeYazmaGameController::zamanCubuguRengi() const
{
    return provider() ? cubukRengi(provider()->remainingSeconds(), provider()->totalSeconds()) : u"green"_s;
}

QVariantMap KelimeYazmaGameController::soru() const
{
    if (!provider() || !provider()->currentQuestion())
        return {};
    const KelimeSorusu &s = *provider()->currentQuestion();
    return {{u"id"_s, s.id},
            {u"almanca"_s, s.almanca},
            {u"ceviri"_s, s.ceviri},
            {u"artikel"_s, s.artikel},
            {u"dogruCevap"_s, s.dogruCevap()},
            {u"artikelRozeti"_s, s.artikelGosterilir()}};
}

QString KelimeYazmaGameController::sonuc() const
{
    if (!provider())
        return u"none"_s;
    switch (provider()->lastResult()) {
    case KySonuc::correct:
        return u"correct"_s;
    case KySonuc::partial:
        return u"partial"_s;
    case KySonuc::wrong:
        return u"wrong"_s;
    // Leaves the switch for the shared return below.
    case KySonuc::none:
        break;
    }
    return u"none"_s;
}

QString KelimeYazmaGameController::sonucBasligi() const
{
    if (!provider())
        return {};
    const AppLocalizations *texts = katalog();
    switch (provider()->lastResult()) {
    case KySonuc::correct:
        return KatalogMetni{u"correct"_s, u"Mükemmel!"_s}(texts);
    case KySonuc::partial:
        // The similarity of the answer, not the evaluator's score.
        return texts ? texts->partialCorrect(yuzde(provider()->lastSimilarity())) : u"Neredeyse!"_s;
    case KySonuc::wrong:
        return KatalogMetni{u"incorrect"_s, u"Yanlış"_s}(texts);
    case KySonuc::none:
        break;
    }
    return {};
}

QString KelimeYazmaGameController::comboMetni() const
{
    // A single correct answer is no combo yet; the text starts at two.
    if (!provider() || provider()->combo() < 2)
        return {};
    const AppLocalizations *texts = katalog();
    return texts ? texts->comboBadge(provider()->combo()) : u"Combo x"_s + QString::number(provider()->combo());
}

QString KelimeYazmaGameController::benzerlikMetni() const
{
    const AppLocalizations *texts = katalog();
    // Uses the displayed value, not a fresh evaluation, so the text and gosterilenBenzerlik agree.
    const int oran = yuzde(m_gosterilen);
    return texts ? texts->similarity(oran) : u"Benzerlik: "_s + QString::number(oran) + u"%"_s;
}

QVariantList KelimeYazmaGameController::kacirilanlar() const
{
    QVariantList out;
    if (!provider())
        return out;
    for (const KyKacirilanKelime &k : provider()->missedWords())
        out << QVariantMap{{u"dogruCevap"_s, k.dogruCevap}, {u"ceviri"_s, k.ceviri}, {u"yazilan"_s, k.yazilan}};
    return out;
}

bool KelimeYazmaGameController::gonder(const QString &text)
{
    const QString cevap = text.trimmed();
    if (cevap.isEmpty())
        return false;
    // The result only tells that the text was not blank; it does not depend on a bound state
    // holder or on how the answer scored.
    if (provider())
        provider()->cevapGonder(cevap);
    // The similarity belonged to the text just sent, so it goes back to zero for the next one.
    if (m_gosterilen != 0) {
        m_gosterilen = 0;
        Q_EMIT displayChanged();
    }
    return true;
}

void KelimeYazmaGameController::metinDegisti(const QString &text)
{
    // While the display is off, typing costs no evaluation.
    if (!m_benzerlik || !provider() || !provider()->currentQuestion())
        return;
    const QString t = text.trimmed().toLower();
    if (t.isEmpty()) {
        // An emptied field goes straight to zero without the threshold below, which would leave a
        // value of 0.01 or less standing.
        if (m_gosterilen != 0) {
            m_gosterilen = 0;
            Q_EMIT displayChanged();
        }
        return;
    }
    // Redrawn only when the value moves visibly: typing does not rebuild the view on every key.
    const double yeni = KelimeYazmaProvider::degerlendir(t, *provider()->currentQuestion()).benzerlik;
    // Compares with the value last shown, not the last computed, so small steps add up: from 0.50,
    // a move to 0.505 is skipped, but a further one to 0.515 is shown.
    if (std::abs(yeni - m_gosterilen) > 0.01) {
        m_gosterilen = yeni;
        Q_EMIT displayChanged();
    }
}

void KelimeYazmaGameController::benzerlikDegistir()
{
    m_benzerlik = !m_benzerlik;
    // Switching off clears the value, so switching on again starts at zero until the next
    // metinDegisti() call; the typed text is not kept here.
    if (!m_benzerlik)
        m_gosterilen = 0;
    Q_EMIT displayChanged();
}

void KelimeYazmaGameController::ipucuDegistir()
{
    m_ipucu = !m_ipucu;
    Q_EMIT displayChanged();
}
