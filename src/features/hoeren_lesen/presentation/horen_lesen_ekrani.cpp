/*
 * Presents one listen-or-read task to QML by turning the state of its HorenLesenGorevProvider into
 * ready texts, flags and tile maps. The getters keep no copy of that state: they read the provider
 * anew, and its changed signal, like a language change, is passed on so that bindings read them
 * again. acilis starts the task with the route's argument; after that, taps arrive through sec and
 * the provider judges them. When an answer completes a passed set, secYap announces it, stops the
 * provider and pops the screen. Without an AppState the texts fall back to German and nothing is
 * announced or popped.
 */
#include "features/hoeren_lesen/presentation/horen_lesen_ekrani.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/async/arkaplan.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

using namespace Qt::StringLiterals;

HorenLesenController::HorenLesenController(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
    , m_gorev(new HorenLesenGorevProvider(nullptr, this))
{
    connect(m_gorev, &HorenLesenGorevProvider::changed, this, &HorenLesenController::changed);
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &HorenLesenController::changed);
}

const AppLocalizations *HorenLesenController::t() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}

QString HorenLesenController::baslik() const
{
    // German in every interface language.
    return m_gorev->dinlemeMi() ? u"Hören"_s : u"Lesen"_s;
}

QString HorenLesenController::durum() const
{
    // The order decides which state wins: loading hides both failures, and a missing argument is
    // reported before invalid content. Only when none of the three applies does the screen show
    // the task.
    if (m_gorev->yukleniyor())
        return u"yukleniyor"_s;
    if (m_gorev->argumanEksik())
        return u"argumanEksik"_s;
    if (!m_gorev->icerikGecerli())
        return u"icerikYok"_s;
    return u"gorev"_s;
}

QString HorenLesenController::durumMetni() const
{
    const AppLocalizations *texts = t();
    // Tells only the missing argument apart; in every other state the text is the one for missing
    // content, so it makes sense only together with durum().
    if (m_gorev->argumanEksik())
        return texts ? texts->lpLoadError() : u"Beim Laden ist ein Fehler aufgetreten."_s;
    return texts ? texts->lpStepContentMissing() : u"Inhalte für diesen Schritt sind noch nicht verfügbar."_s;
}

QString HorenLesenController::icerikBasligi() const
{
    return m_gorev->icerik() ? m_gorev->icerik()->baslik : QString();
}

bool HorenLesenController::dinleme() const
{
    return m_gorev->dinlemeMi();
}

bool HorenLesenController::sesVar() const
{
    return m_gorev->sesVar();
}

bool HorenLesenController::caliyor() const
{
    return m_gorev->caliyor();
}

QString HorenLesenController::oynatMetni() const
{
    const AppLocalizations *texts = t();
    return texts ? texts->hlListen() : u"Abspielen"_s;
}

QString HorenLesenController::transkriptBasligi() const
{
    const AppLocalizations *texts = t();
    return texts ? texts->hlShowTranscript() : u"Transkript zeigen"_s;
}

QString HorenLesenController::transkript() const
{
    // Missing content and content without a transcript both give an empty string, so QML cannot
    // tell the two apart here.
    return m_gorev->icerik() ? m_gorev->icerik()->transkript.value_or(QString()) : QString();
}

QString HorenLesenController::metin() const
{
    return m_gorev->icerik() ? m_gorev->icerik()->metin.value_or(QString()) : QString();
}

QVariantList HorenLesenController::sorular() const
{
    QVariantList out;
    if (!m_gorev->icerik())
        return out;
    const AppLocalizations *texts = t();
    const QList<HorenLesenSoru> &sorular = m_gorev->icerik()->sorular;
    for (int i = 0; i < sorular.size(); ++i) {
        const HorenLesenSoru &s = sorular.at(i);
        // The list position is the question's identity: the same index goes to cevap here and
        // comes back from the tile through sec, so the order of this list must match the
        // provider's. No value means unanswered.
        const std::optional<QString> secilen = m_gorev->cevap(i);
        const QStringList degerler = s.degerler();
        QVariantList kutucuklar;
        for (const QString &deger : degerler) {
            QString metin = deger;
            // Only true/false values are translated for display; "d" becomes the true label and
            // anything else the false one. Multiple-choice options are shown as they are, and
            // "deger" keeps the raw value that sec needs.
            if (!s.mcqMu())
                metin = deger == u"d"_s ? (texts ? texts->hlTrue() : u"Richtig"_s)
                                        : (texts ? texts->hlFalse() : u"Falsch"_s);
            QString durum = u"duz"_s;
            // Until the question is answered all tiles stay "duz". Afterwards the right tile is
            // marked whatever was chosen, and a wrong choice is marked as well: with "d" right and
            // "f" chosen, "d" gets "dogru" and "f" gets "yanlis".
            if (secilen && deger == s.dogru)
                durum = u"dogru"_s;
            else if (secilen && deger == *secilen)
                durum = u"yanlis"_s;
            kutucuklar.append(QVariantMap{
                {u"metin"_s, metin}, {u"deger"_s, deger}, {u"durum"_s, durum}, {u"dogru"_s, deger == s.dogru}});
        }
        out.append(QVariantMap{{u"baslik"_s, QString::number(i + 1) + u". "_s + s.soru},
                               {u"cevapli"_s, secilen.has_value()},
                               {u"kutucuklar"_s, kutucuklar}});
    }
    return out;
}

bool HorenLesenController::sonucGorunur() const
{
    return m_gorev->tumuCevaplandi();
}

QString HorenLesenController::sonucMetni() const
{
    if (!m_gorev->icerik())
        return QString();
    // With 3 right answers out of 4 questions this gives "3/4 ✓".
    return u"%1/%2 ✓"_s.arg(m_gorev->dogruSayisi()).arg(m_gorev->icerik()->sorular.size());
}

bool HorenLesenController::sonucTam() const
{
    return m_gorev->gecti();
}

QString HorenLesenController::tekrarMetni() const
{
    const AppLocalizations *texts = t();
    return texts ? texts->odevRetry() : u"Erneut versuchen"_s;
}

void HorenLesenController::acilis(const QVariant &arguments)
{
    arkaplandaCalistir(m_gorev->baslat(arguments), u"[HorenLesen] açılış hatası: "_s);
}

void HorenLesenController::sec(int index, const QString &deger)
{
    arkaplandaCalistir(secYap(index, deger), u"[HorenLesen] cevap hatası: "_s);
}

// Takes the value by copy because the coroutine may outlive the caller's string; a reference could
// dangle once it suspends.
QCoro::Task<void> HorenLesenController::secYap(int index, QString deger)
{
    QPointer<HorenLesenController> self(this);
    const bool gecti = co_await m_gorev->cevapla(index, std::move(deger));
    // The screen may be destroyed while the answer is processed, so self is tested before any
    // member is touched again. A false result leaves the screen open.
    if (!self || !gecti)
        co_return;
    if (m_app) {
        const AppLocalizations *texts = t();
        SnackBarHelper::success(*m_app->messenger(), texts ? texts->hlDone() : u"Aufgabe geschafft! 🎉"_s);
    }
    m_gorev->durdur();
    // Popping comes last, since it may end the life of this controller; self is tested once more
    // because the calls above could already have done so.
    if (self && m_app)
        m_app->navigator()->pop();
}

void HorenLesenController::oynatDurdur()
{
    m_gorev->oynatDurdur();
}

void HorenLesenController::tekrarDene()
{
    m_gorev->tekrarDene();
}
