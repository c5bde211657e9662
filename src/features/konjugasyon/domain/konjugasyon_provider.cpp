/*
 * Runs the conjugation drill as a chain of coroutines. basla() or baslatAdim() opens a session
 * through _oturumAc(), _soruHazirla() finds a question, yaziliVer() or sikSec() scores the answer
 * through _cevapIsle(), and devam() fetches the next question or ends the run through _bitir().
 * m_durum tells the view the stage, and a set m_puan marks the current question as answered. The
 * object can be destroyed during an await, so code that uses members afterwards first checks a
 * QPointer guard.
 */
#include "features/konjugasyon/domain/konjugasyon_provider.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "shared/domain/lernpfad_args.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/kelime_kaynagi.h"

#include <QDebug>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

qint64 kelimeId(const QJsonObject &row)
{
    // The id may come as a string or as a number. A missing or non-numeric id becomes 0.
    const QJsonValue v = row.value(u"id"_s);
    return v.isString() ? v.toString().toLongLong() : qint64(v.toDouble());
}

// Takes the task by value so that it lives in this coroutine's frame; the callers drop the
// returned task, and an exception leaving it would reach nobody.
QCoro::Task<void> yakala(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[Konjugasyon] "_s + errorText(std::current_exception());
    }
}

} // namespace

// Members are initialised in the order of their declaration, so m_client has to stay declared
// before the service, evaluator and repository that are built from it.
KonjugasyonProvider::KonjugasyonProvider(QObject *parent, BackendClient *client)
    : QObject(parent)
    , m_client(client ? client : appServices().backend.data())
    , m_service(m_client.data())
    , m_evaluator(m_client.data())
    , m_repo(m_client.data())
    , m_kaynak(new HavuzKaynagi(m_service, {}, this))
    , m_rastgele(sistemRastgeleKaynagi())
{
}

KonjugasyonProvider::~KonjugasyonProvider() = default;

void KonjugasyonProvider::setKelimeKaynagi(KelimeKaynagi *kaynak)
{
    // Deferred deletion lets a call that is still on the stack of the old source return first. A
    // null source is accepted; _soruHazirla() then finds no word.
    if (m_kaynak)
        m_kaynak->deleteLater();
    m_kaynak = kaynak;
    if (m_kaynak)
        m_kaynak->setParent(this);
}

QString KonjugasyonProvider::durumAdi() const
{
    switch (m_durum) {
    case KonjugasyonDurum::secim:
        return u"secim"_s;
    case KonjugasyonDurum::hazirlaniyor:
        return u"hazirlaniyor"_s;
    case KonjugasyonDurum::hazir:
        return u"hazir"_s;
    case KonjugasyonDurum::hata:
        return u"hata"_s;
    case KonjugasyonDurum::bitti:
        return u"bitti"_s;
    }
    return {};
}

QVariantList KonjugasyonProvider::tempuslarListesi() const
{
    QVariantList list;
    for (int t : m_tempuslar)
        list << t;
    return list;
}

int KonjugasyonProvider::skorYuzde() const
{
    if (m_soruldu <= 0)
        return 0;
    // Each question is worth up to 10 points: in a free run, 25 points over 3 questions give 2500
    // / 30 = 83.3, shown as 83.
    return std::min(100, int(std::lround(m_puanToplam * 100.0 / (m_soruldu * 10.0))));
}

std::optional<QString> KonjugasyonProvider::oturumKullanicisi() const
{
    if (!m_client)
        return std::nullopt;
    const std::optional<AuthUser> user = m_client->auth()->currentUser();
    // A user without an id counts as not signed in, since the writes need the id.
    if (!user || user->id.isEmpty())
        return std::nullopt;
    return user->id;
}

void KonjugasyonProvider::seviyeSec(const QString &seviye)
{
    m_seviye = seviye;
    // A change of level replaces the tenses chosen before with the level's own set.
    m_tempuslar = seviye == u"A1" ? QList<int>{0, 2} : QList<int>{0, 1, 2};
    Q_EMIT changed();
}

void KonjugasyonProvider::tempusToggle(int tempus)
{
    // Keeps the list ascending and never takes out the last tense: toggling 1 on {0, 2} gives {0,
    // 1, 2}, while toggling 2 on {2} changes nothing.
    if (!m_tempuslar.contains(tempus)) {
        m_tempuslar << tempus;
        std::sort(m_tempuslar.begin(), m_tempuslar.end());
    } else if (m_tempuslar.size() >= 2) {
        m_tempuslar.removeAll(tempus);
    }
    Q_EMIT changed();
}

void KonjugasyonProvider::_hata(QString text, QString code)
{
    m_durum = KonjugasyonDurum::hata;
    m_hata = std::move(text);
    m_hataKodu = std::move(code);
    Q_EMIT changed();
}

QCoro::Task<void> KonjugasyonProvider::basla()
{
    const std::optional<QString> uid = oturumKullanicisi();
    if (!uid) {
        _hata(u"Bitte melde dich an."_s, u"login"_s);
        co_return;
    }
    // Kept for the run: later writes use this id and do not ask for the current user again.
    m_userId = uid;
    co_await _oturumAc();
}

QCoro::Task<void> KonjugasyonProvider::baslatAdim(QString adimId)
{
    // Announced before the first await, so the view shows the preparation while the step is being
    // fetched.
    m_durum = KonjugasyonDurum::hazirlaniyor;
    Q_EMIT changed();
    const std::optional<QString> uid = oturumKullanicisi();
    if (!uid) {
        _hata(u"Bitte melde dich an."_s, u"login"_s);
        co_return;
    }
    m_userId = uid;
    QPointer<KonjugasyonProvider> guard(this);
    const std::optional<LernpfadAdim> adim = co_await m_repo.getAdim(adimId);
    if (!guard)
        co_return;
    if (!adim) {
        _hata(u"Übung nicht gefunden."_s, u"exerciseNotFound"_s);
        co_return;
    }
    m_adimId = adim->id;
    m_seviye = adim->blok.isEmpty() ? u"A1"_s : adim->blok;
    m_tempuslar = adim->tempuslar();
    m_hedef = adim->hedefSoru();
    // Cleared before the read, so a failed read cannot leave the values of an earlier step behind.
    m_adimZatenTamam = false;
    m_adimSayac = 0;
    try {
        const LpfIlerleme ilerleme = co_await m_repo.getIlerleme(*uid, adim->id);
        if (!guard)
            co_return;
        m_adimZatenTamam = ilerleme.tamam();
        m_adimSayac = ilerleme.sayac;
    } catch (...) {
        // A failed read does not stop the start; the step then counts as not done, with a count of
        // zero.
        qDebug().noquote() << u"[Konjugasyon] lernpfad ilerleme okunamadı: "_s + errorText(std::current_exception());
        if (!guard)
            co_return;
    }
    // _oturumAc() sets m_soruldu to zero, so the stored count can only be put in after it has
    // returned.
    co_await _oturumAc();
    if (!guard)
        co_return;
    // The run continues the step's stored count (a step done before starts there too).
    m_soruldu = m_adimSayac;
    Q_EMIT changed();
}

QCoro::Task<void> KonjugasyonProvider::_oturumAc()
{
    // Clears what belongs to one run. The step, level, tenses, target and user stay, which lets
    // yenidenDene() call this directly to repeat a free run.
    m_durum = KonjugasyonDurum::hazirlaniyor;
    m_hata.reset();
    m_hataKodu.reset();
    m_kelimeYok = false;
    m_soruldu = m_dogru = m_puanToplam = 0;
    m_soru.reset();
    m_puan.reset();
    m_secilen.reset();
    m_kullanilanlar.clear();
    m_cogulCevaplari.clear();
    if (m_kaynak)
        m_kaynak->reset();
    Q_EMIT changed();
    co_await _soruHazirla();
}

QCoro::Task<void> KonjugasyonProvider::_soruHazirla()
{
    // When called from devam(), the state stays hazir and the answered question stays in place
    // until the next one is ready; m_yukleniyor alone marks the wait.
    m_yukleniyor = true;
    Q_EMIT changed();
    QPointer<KonjugasyonProvider> guard(this);
    // A word already used, or one that yields no question, costs one of five tries. A source
    // without a further row ends the search at once.
    for (int deneme = 0; deneme < 5; ++deneme) {
        if (!m_kaynak)
            break;
        KelimeSecimKriteri kriter;
        kriter.userId = m_userId.value_or(QString());
        kriter.seciliKelimeSeviyeleri = QStringList{m_seviye};
        kriter.seciliKelimeTurleri = QStringList{u"VERB"_s, u"NOUN"_s};
        const std::optional<QJsonObject> row = co_await m_kaynak->sonrakiKelime(kriter);
        if (!guard)
            co_return;
        if (!row)
            break;
        const qint64 id = kelimeId(*row);
        if (m_kullanilanlar.contains(id))
            continue;
        std::optional<KonjugasyonSorusu> soru =
            konjugasyonSorusuUret(m_cogulCevaplari, *row, m_rastgele, m_seviye, m_tempuslar);
        if (!soru)
            continue;
        // Recorded only once a question has come out, so a word that yielded none may be tried
        // again.
        m_kullanilanlar.insert(id);
        // Earlier plurals serve as wrong options for later nouns. The answer is added after its
        // own question has been built.
        if (soru->label == u"Plural")
            m_cogulCevaplari << soru->answer;
        m_soru = std::move(soru);
        // Has to be cleared together with the new question; a leftover score would make
        // yaziliVer() ignore the new answer.
        m_puan.reset();
        m_secilen.reset();
        m_yukleniyor = false;
        m_durum = KonjugasyonDurum::hazir;
        Q_EMIT changed();
        co_return;
    }
    m_yukleniyor = false;
    // Counts the answers of this run only. With 6 stored and 9 asked, 3 were given, so running out
    // of words ends the run normally. On a step's first load m_soruldu is still 0, which gives -6
    // and the error.
    const int buKosu = m_adimId ? m_soruldu - m_adimSayac : m_soruldu;
    if (buKosu <= 0) {
        m_kelimeYok = true;
        _hata(u"Keine passenden Wörter gefunden."_s, u"noWords"_s);
        co_return;
    }
    co_await _bitir();
}

QCoro::Task<void> KonjugasyonProvider::yaziliVer(QString text)
{
    const QString t = text.trimmed();
    // A set score means the question is already answered, so a second submission is dropped and
    // not counted twice.
    if (!m_soru || t.isEmpty() || m_puan)
        co_return;
    // The best match counts: if two accepted forms score 4 and 10, the answer gets 10. Without
    // accepted forms the answer itself is the measure.
    int puan = 0;
    for (const QString &kabul : m_soru->kabulEdilenler)
        puan = std::max(puan, AnswerEvaluator::evaluateWrittenAnswer(t, kabul));
    if (m_soru->kabulEdilenler.isEmpty())
        puan = AnswerEvaluator::evaluateWrittenAnswer(t, m_soru->answer);
    co_await _cevapIsle(puan);
}

QCoro::Task<void> KonjugasyonProvider::sikSec(QString option)
{
    if (!m_soru || !m_soru->coktanSecmeli() || m_secilen)
        co_return;
    // Set before the scoring starts, so a second tap during the writes is turned away by the check
    // above.
    m_secilen = option;
    co_await _cevapIsle(option == m_soru->answer ? 10 : 0);
}

QCoro::Task<void> KonjugasyonProvider::_cevapIsle(int puan)
{
    m_puan = puan;
    ++m_soruldu;
    m_puanToplam += puan;
    if (puan == 10)
        ++m_dogru;
    // The counters change and the view hears of it before any write, so the result does not wait
    // for the backend and a failed write does not take it back.
    Q_EMIT changed();
    // Copied before the first await, because devam() may replace the question while the writes are
    // still running.
    const QJsonObject row = m_soru ? m_soru->row : QJsonObject();
    const QString userId = m_userId.value_or(QString());
    QPointer<KonjugasyonProvider> guard(this);
    // Writes only counts below the target: with a target of 15, answers up to the 14th are stored
    // here, and the 15th is left to _bitir(), which also marks the step done.
    if (m_adimId && !m_adimZatenTamam && m_soruldu < m_hedef) {
        try {
            co_await m_repo.upsertIlerleme(*m_adimId, m_soruldu, userId);
        } catch (...) {
            qDebug().noquote() << u"[Konjugasyon] lernpfad ilerleme yazılamadı: "_s
                                      + errorText(std::current_exception());
        }
        if (!guard)
            co_return;
    }
    try {
        // A local copy, so the two calls below need nothing from this object if it is destroyed
        // meanwhile. They have their own try block, so a failed progress write does not keep the
        // statistics from being written.
        const AnswerEvaluator evaluator = m_evaluator;
        co_await evaluator.saveScore(row, puan, userId, kelimeId(row));
        co_await evaluator.updateDailyStats(puan, row.value(u"KelimeTuru"_s).toString());
    } catch (...) {
        qDebug().noquote() << u"[Konjugasyon] istatistik yazılamadı: "_s + errorText(std::current_exception());
    }
}

QCoro::Task<void> KonjugasyonProvider::devam()
{
    if (m_durum != KonjugasyonDurum::hazir)
        co_return;
    if (m_soruldu < m_hedef)
        co_await _soruHazirla();
    else
        co_await _bitir();
}

QCoro::Task<void> KonjugasyonProvider::_bitir()
{
    // Set before the write, so another devam() during it returns at once; the view is told only
    // after the write has ended or failed.
    m_durum = KonjugasyonDurum::bitti;
    QPointer<KonjugasyonProvider> guard(this);
    if (m_adimId && !m_adimZatenTamam) {
        const QString adimId = *m_adimId;
        const QString userId = m_userId.value_or(QString());
        const int soruldu = m_soruldu;
        try {
            // The count is below the target when the words ran out early; it is then stored
            // without marking the step done.
            if (soruldu >= m_hedef)
                co_await m_repo.adimTamamla(adimId, userId, soruldu);
            else
                co_await m_repo.upsertIlerleme(adimId, soruldu, userId);
        } catch (...) {
            qDebug().noquote() << u"[Konjugasyon] lernpfad ilerleme yazılamadı: "_s
                                      + errorText(std::current_exception());
        }
        if (!guard)
            co_return;
    }
    Q_EMIT changed();
}

void KonjugasyonProvider::ayarDon()
{
    // Also leaves learning-path mode, so a following basla() is a free run.
    m_adimId.reset();
    m_durum = KonjugasyonDurum::secim;
    Q_EMIT changed();
}

QCoro::Task<void> KonjugasyonProvider::yenidenDene()
{
    if (!m_adimId) {
        co_await _oturumAc();
        co_return;
    }
    // Copied before the reset; baslatAdim() sets the id again once the step has been found.
    const QString adimId = *m_adimId;
    m_adimId.reset();
    co_await baslatAdim(adimId);
}

void KonjugasyonProvider::acilis(const QVariant &arguments)
{
    // Arguments that are no LernpfadCalismaArgs start nothing, and the drill stays at the
    // selection.
    if (const std::optional<LernpfadCalismaArgs> args = LernpfadCalismaArgs::from(arguments))
        yakala(baslatAdim(args->adimId));
}

void KonjugasyonProvider::baslaDokun()
{
    yakala(basla());
}

void KonjugasyonProvider::yaziliDokun(const QString &text)
{
    yakala(yaziliVer(text));
}

void KonjugasyonProvider::sikDokun(const QString &option)
{
    yakala(sikSec(option));
}

void KonjugasyonProvider::devamDokun()
{
    yakala(devam());
}

void KonjugasyonProvider::yenidenDokun()
{
    yakala(yenidenDene());
}
