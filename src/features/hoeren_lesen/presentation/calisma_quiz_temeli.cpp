/*
 * Drives the card quiz behind a quiz screen: cevapla and devam feed the quiz core, and the getters
 * build texts and lists from its state at each read. Changes of state are announced through the
 * single signal changed, on which the bound properties are read again. quizKur has to come before
 * answers count; after quizBirak there is no core, so bitti is true and the card list is empty.
 * Texts, saving and step evaluation come from the subclass through virtual calls.
 */
#include "features/hoeren_lesen/presentation/calisma_quiz_temeli.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/async/arkaplan.h"
#include "core/services/messenger.h"
#include "features/hoeren_lesen/domain/providers/calisma_oturum_temeli.h"
#include "l10n/catalogue.h"
#include "shared/presentation/yon_metni.h"

using namespace Qt::StringLiterals;

CalismaQuizTemeli::CalismaQuizTemeli(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
{
    // The getters build their texts in the current language, so a language change is passed on as
    // changed to have them read again.
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &CalismaQuizTemeli::changed);
}

CalismaQuizTemeli::~CalismaQuizTemeli() = default;

void CalismaQuizTemeli::quizKur(CalismaOturumTemeli *temel, QList<SecmeliSoru> sorular, QString basligaEk)
{
    // Cut the previous holder's signal first; setting up again on the same holder would otherwise
    // emit changed twice for each of its changes.
    disconnect(m_baglanti);
    m_temel = temel;
    m_quiz = std::make_unique<SecmeliQuizOturumu>(std::move(sorular));
    m_basligaEk = std::move(basligaEk);
    m_adimTamam = false;
    m_sonDogru = false;
    if (temel)
        m_baglanti = connect(temel, &CalismaOturumTemeli::changed, this, &CalismaQuizTemeli::changed);
    Q_EMIT changed();
}

void CalismaQuizTemeli::quizBirak()
{
    disconnect(m_baglanti);
    m_quiz.reset();
    m_temel = nullptr;
    m_basligaEk.clear();
    m_adimTamam = false;
    Q_EMIT changed();
}

const AppLocalizations *CalismaQuizTemeli::t() const
{
    return m_app ? m_app->catalogue()->current() : nullptr;
}

QString CalismaQuizTemeli::baslik() const
{
    return baslikMetni()(t()) + u" · "_s + yon::soldanSaga(m_basligaEk);
}

bool CalismaQuizTemeli::bitti() const
{
    return !m_quiz || m_quiz->bitti();
}

double CalismaQuizTemeli::ilerleme() const
{
    if (!m_quiz || m_quiz->soruSayisi() == 0)
        return 0.0;
    // The index counts from zero: of five questions the first gives 0.2 and the fifth 1.0. The
    // check above also keeps an empty quiz from dividing by zero.
    return double(m_quiz->index() + 1) / double(m_quiz->soruSayisi());
}

QString CalismaQuizTemeli::turEtiketi() const
{
    const SecmeliSoru *s = m_quiz ? m_quiz->soru() : nullptr;
    return s ? turAdi(s->tur)(t()) : QString();
}

// The question is filled in by the last arg call, so a "%1" inside its text is not taken for a
// placeholder.
QString CalismaQuizTemeli::soruSatiri() const
{
    const SecmeliSoru *s = m_quiz ? m_quiz->soru() : nullptr;
    if (!s)
        return QString();
    // The German question keeps its own order under a right-to-left interface.
    return u"%1/%2 — %3"_s.arg(m_quiz->index() + 1).arg(m_quiz->soruSayisi()).arg(yon::soldanSaga(s->frage));
}

QString CalismaQuizTemeli::kartMetni(const QString &, const QString &deger) const
{
    return yon::soldanSaga(deger);
}

QVariantList CalismaQuizTemeli::kartlar() const
{
    QVariantList out;
    const SecmeliSoru *s = m_quiz ? m_quiz->soru() : nullptr;
    if (!s)
        return out;
    // "deger" carries the raw value that cevapla expects back; "metin" is for display only and may
    // differ from it.
    for (const QString &deger : s->degerler)
        out.append(QVariantMap{{u"metin"_s, kartMetni(s->tur, deger)},
                               {u"deger"_s, deger},
                               {u"durum"_s, m_quiz->kartDurumu(deger)}});
    return out;
}

bool CalismaQuizTemeli::cevaplandi() const
{
    return m_quiz && m_quiz->cevaplandi();
}

QString CalismaQuizTemeli::geriBildirim() const
{
    if (!cevaplandi())
        return QString();
    // m_sonDogru keeps the previous answer's result until the next one, hence the cevaplandi check
    // first.
    return m_sonDogru ? dogruMetni()(t()) : yanlisMetni()(t());
}

QString CalismaQuizTemeli::aciklama() const
{
    const SecmeliSoru *s = m_quiz ? m_quiz->soru() : nullptr;
    return cevaplandi() && s ? s->erklaerung : QString();
}

int CalismaQuizTemeli::turToplami(const QString &tur) const
{
    return m_quiz ? m_quiz->toplam(tur) : 0;
}

QString CalismaQuizTemeli::turSkorlari() const
{
    if (!m_quiz)
        return QString();
    QStringList parcalar;
    for (const auto &[tur, ad] : turlar())
        parcalar << u"%1: %2/%3"_s.arg(ad(t())).arg(m_quiz->dogruSayisi(tur)).arg(turToplami(tur));
    return yon::satir(parcalar, t());
}

QVariantList CalismaQuizTemeli::yanlislar() const
{
    QVariantList out;
    if (!m_quiz)
        return out;
    const QString etiket = dogruCevapMetni()(t());
    for (const SecmeliQuizOturumu::Cevap &c : m_quiz->cevaplar()) {
        if (c.dogru)
            continue;
        // soruIndex points into sorular(). The row shows the right answer, not the one chosen.
        const SecmeliSoru &s = m_quiz->sorular().at(c.soruIndex);
        out.append(QVariantMap{{u"soru"_s, yon::soldanSaga(s.frage)},
                               {u"cevap"_s, etiket + u": "_s + yon::soldanSaga(s.dogruDeger)}});
    }
    return out;
}

void CalismaQuizTemeli::cevapla(const QString &deger)
{
    if (!m_quiz || !m_temel)
        return;
    // An empty result means the core did not take the answer, so nothing is announced or counted.
    const std::optional<bool> dogru = m_quiz->cevapla(deger);
    if (!dogru)
        return;
    m_sonDogru = *dogru;
    Q_EMIT changed();
    cevapSonrasi(*dogru);
}

void CalismaQuizTemeli::devam()
{
    if (!m_quiz)
        return;
    // True only when this step ends the quiz. Without a state holder the quiz still ends, but is
    // neither saved nor evaluated.
    const bool sonu = m_quiz->devam();
    Q_EMIT changed();
    if (!sonu || !m_temel)
        return;
    sonucKaydet(m_quiz->dogruSayisi(), m_quiz->soruSayisi());
    arkaplandaCalistir(_lpfDegerlendir(), etiket() + u" adım değerlendirme hatası: "_s);
}

QCoro::Task<void> CalismaQuizTemeli::_lpfDegerlendir()
{
    if (!m_temel || !m_quiz || !m_temel->lpfOturumAktif() || !m_temel->lpfAdimId() || !m_app)
        co_return;
    // This object or AppState may be destroyed while the evaluation is awaited, so both are
    // checked again before use.
    QPointer<CalismaQuizTemeli> self(this);
    QPointer<AppState> app = m_app;
    const bool tamam = co_await adimDegerlendir(*m_temel->lpfAdimId(), m_quiz->dogruSayisi(), m_quiz->soruSayisi());
    if (!self || !app || !tamam)
        co_return;
    m_adimTamam = true;
    Q_EMIT changed();
    app->messenger()->show(adimTamamMetni()(t()), Messenger::Info);
}

void CalismaQuizTemeli::metneDon()
{
    if (m_app)
        m_app->navigator()->pop();
}

void CalismaQuizTemeli::kutuphaneyeDon()
{
    if (m_app)
        m_app->navigator()->popUntil(rota());
}
