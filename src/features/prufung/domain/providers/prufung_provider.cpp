/*
 * Runs an exam made of sections, each with one motor and a planned number of questions. baslat
 * loads the step and its earlier progress, then _bolumBaslat prepares the first question of the
 * current section. From there control alternates between an answer method, which records points
 * through _puanKaydet, and devam, which fetches the next question or moves on; past the last
 * section _bitir computes and stores the result. The provider may be destroyed while a coroutine
 * is suspended, so members are touched after an await only once a QPointer guard has been checked.
 * The m_ilerliyor flag keeps devam, retry and skip from overlapping.
 */
#include "features/prufung/domain/providers/prufung_provider.h"

#include "core/async/arkaplan.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "shared/domain/harici_cumle_motoru.h"
#include "shared/domain/prufung_plani.h"
#include "shared/domain/sinav_kelime_motoru.h"
#include "shared/domain/yazili_form_cevabi.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QMetaEnum>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Accepts an id as a JSON string or a number, so "42" and 42 compare equal in the set of seen ids.
// Missing or unparsable values become 0; numbers pass through a double and are exact up to 2^53.
qint64 tamSayi(const QJsonValue &v)
{
    if (v.isString())
        return v.toString().toLongLong();
    return qint64(v.toDouble());
}

/** The word's articles as the tiles name them: the content stores "der", the tiles read "Der". */
QStringList artikelleri(const QJsonObject &satir)
{
    // Static, so the pattern is compiled once and not for each question.
    static const QRegularExpression bosluk(u"\\s+"_s);
    QStringList out;
    // "der  DIE" becomes "Der" and "Die": runs of whitespace count as one separator. A missing
    // field gives an empty list.
    for (const QString &a : satir.value(u"KelimeArtikel").toString().split(bosluk, Qt::SkipEmptyParts))
        out << a.left(1).toUpper() + a.mid(1).toLower();
    return out;
}

} // namespace

// Members are initialized in the order the class declares them, not in the order written here.
// m_client must therefore be declared before the repository and services built from it,
// m_kelimeNesne before m_kelimeP, and m_service and m_rastgele before m_kelimeKaynagi.
PrufungProvider::PrufungProvider(QObject *tempus, QObject *satzglied, QObject *cumle, QObject *parent,
                                 BackendClient *client, RastgeleKaynak rastgele, const KelimeMotoruYapici &kelimeMotoru)
    : QObject(parent)
    , m_tempus(tempus)
    , m_satzglied(satzglied)
    , m_cumle(cumle)
    , m_client(client ? client : appServices().backend.data())
    , m_repo(m_client.data())
    , m_service(m_client.data())
    , m_evaluator(m_client.data())
    , m_artikelService(m_client.data())
    , m_rastgele(rastgele ? std::move(rastgele) : sistemRastgeleKaynagi())
    , m_kelimeNesne(kelimeMotoru ? kelimeMotoru(this, m_client.data()) : nullptr)
    , m_kelimeP(qobject_cast<SinavKelimeMotoru *>(m_kelimeNesne))
    , m_kelimeKaynagi(new HavuzKaynagi(m_service, m_rastgele, this))
{
    // A running sentence section follows its engine (a question arrives, or none can be found).
    for (QObject *motor : {tempus, satzglied, cumle}) {
        // An engine may be null. The string-based connect is needed because the static type is
        // plain QObject, which has no changed() signal; the name is checked only at run time.
        if (motor)
            connect(motor, SIGNAL(changed()), this, SLOT(_yanMotorDegisti()));
    }
}

void PrufungProvider::_yanMotorDegisti()
{
    // sender() is meaningful only while a signal is being delivered, so this slot must not be
    // called directly. The engine is mapped to its name so that changes from one whose section is
    // not open are dropped.
    const QObject *motor = sender();
    const QString ad = motor == m_tempus ? u"tempus"_s : motor == m_satzglied ? u"satzglied"_s : u"cumle"_s;
    if (m_acikYanMotorlar.contains(ad))
        Q_EMIT changed();
}

// dispose returns early on a second call, so an explicit call before destruction does no harm.
PrufungProvider::~PrufungProvider() { dispose(); }

QString PrufungProvider::durumAdi() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Durum>().valueToKey(int(m_durum)));
}

// The end of the exam is tested first, because past the last section there is no active component
// to ask.
QString PrufungProvider::bolumEtiketi() const { return bolumBitti() ? QString() : prufungBolumEtiketi(aktifBilesen().motor); }

QString PrufungProvider::ilerlemeMetni() const
{
    // The counts span the whole exam, not the current section: with sections of 5 and 3 questions
    // and 6 answers the text ends in "6/8".
    const QString sayilar = QString::number(toplamCevaplanan()) + u'/' + QString::number(toplamPlanlanan());
    const QString etiket = bolumEtiketi();
    // Past the last section there is no label: no separator before the counts then.
    return etiket.isEmpty() ? sayilar : etiket + u" · "_s + sayilar;
}

int PrufungProvider::toplamPlanlanan() const
{
    // Skipped sections still count: if the second of two sections with 5 and 3 questions is passed
    // over, the total remains 8 and the answered count ends at 5.
    int n = 0;
    for (const PrufungBilesen &b : m_bilesenler)
        n += b.soru;
    return n;
}

QList<PrufungAlanSonucu> PrufungProvider::alanSonuclari() const
{
    // The list follows the component order. Points are stored by motor name, so a section that was
    // skipped appears with an empty list instead of being left out.
    QList<PrufungAlanSonucu> out;
    for (const PrufungBilesen &b : m_bilesenler)
        out << PrufungAlanSonucu{b.motor, m_puanlar.value(b.motor)};
    return out;
}

QList<PrufungAlanSonucu> PrufungProvider::zayifAlanlar() const
{
    QList<PrufungAlanSonucu> out;
    // Uses the same threshold that _bitir applies to the overall result.
    for (const PrufungAlanSonucu &a : alanSonuclari()) {
        if (a.zayif(m_esik))
            out << a;
    }
    return out;
}

QVariantList PrufungProvider::alanlarListesi() const
{
    QVariantList out;
    for (const PrufungAlanSonucu &a : alanSonuclari()) {
        // A motor without a label is listed under its raw name, so the row does not lose its
        // caption.
        const QString etiket = prufungBolumEtiketi(a.motor);
        out << QVariantMap{{u"motor"_s, a.motor},
                           {u"etiket"_s, etiket.isEmpty() ? a.motor : etiket},
                           {u"dogru"_s, a.dogru()},
                           {u"adet"_s, int(a.puanlar.size())},
                           {u"yuzde"_s, a.yuzde()},
                           {u"zayif"_s, a.zayif(m_esik)}};
    }
    return out;
}

QString PrufungProvider::artikelKelime() const
{
    return m_artikelSoru ? m_artikelSoru->value(u"AlmancaKelime").toString() : QString();
}

// The same helper feeds the check in artikelCevapVer, so the articles shown and the articles
// accepted have one spelling.
QStringList PrufungProvider::artikelDogrular() const { return m_artikelSoru ? artikelleri(*m_artikelSoru) : QStringList(); }

QVariantMap PrufungProvider::uretimSoruHaritasi() const
{
    // An empty map stands for "no question", which spares the caller a separate flag.
    if (!m_uretimSoru)
        return {};
    return {{u"etiket"_s, m_uretimSoru->etiket},
            {u"kelime"_s, m_uretimSoru->almancaKelime},
            {u"ipucu"_s, m_uretimSoru->ipucu.value_or(QString())},
            {u"cevap"_s, m_uretimSoru->cevap}};
}

// Start ----------------------------------------------------------------------------------------

QCoro::Task<void> PrufungProvider::baslat(LernpfadPrufungArgs args, QString dil)
{
    const QPointer<PrufungProvider> guard(this);
    // Arguments and language are kept before anything can fail, because yenidenDene repeats the
    // start from them.
    m_args = args;
    m_dil = dil;
    m_durum = Durum::yukleniyor;
    m_hataMesaji.reset();
    m_hataKodu.reset();
    Q_EMIT changed();

    // Progress is stored per user, so without a signed-in user the start ends here, before any
    // read.
    const std::optional<AuthUser> user = m_client && m_client->auth() ? m_client->auth()->currentUser() : std::nullopt;
    if (!user) {
        _hata(u"Bitte melde dich an."_s, u"login"_s);
        co_return;
    }
    m_userId = user->id;

    std::optional<LernpfadAdim> adim;
    try {
        adim = co_await m_repo.getAdim(args.adimId);
    } catch (...) {
        // A failing read ends in the error state with a retry, not in an endless load.
        const QString metin = errorText(std::current_exception());
        if (!guard)
            co_return;
        qDebug().noquote() << u"[Prufung] adım okunamadı: "_s + metin;
        _hata(metin, u"loadFailed"_s);
        co_return;
    }
    if (!guard)
        co_return;
    // Stays empty if reading the components throws, so that case joins the missing step and the
    // non-exam step in the one "examNotFound" check below.
    QList<PrufungBilesen> bilesenler;
    try {
        if (adim && adim->prufungMu())
            bilesenler = adim->prufungBilesenler();
    } catch (const std::exception &e) {
        // Components that are not a list of maps: the step is no exam this app can run.
        qDebug().noquote() << u"[Prufung] bileşenler okunamadı: "_s + QString::fromUtf8(e.what());
    }
    if (!adim || !adim->prufungMu() || bilesenler.isEmpty()) {
        _hata(u"Abschlusstest nicht gefunden."_s, u"examNotFound"_s);
        co_return;
    }
    // The exam's data is taken over only after the step has passed the checks above; an empty
    // block falls back to "A1".
    m_adimId = adim->id;
    m_blok = adim->blok.isEmpty() ? u"A1"_s : adim->blok;
    m_esik = adim->prufungEsik();
    m_bilesenler = bilesenler;

    // The earlier state decides in _bitir whether and what to write. A failed read is only logged:
    // the exam can be taken without it, and both members then keep the values they had.
    try {
        const LpfIlerleme ilerleme = co_await m_repo.getIlerleme(*m_userId, *m_adimId);
        if (!guard)
            co_return;
        m_oncekiTamam = ilerleme.tamam();
        m_oncekiSayac = ilerleme.sayac;
    } catch (...) {
        if (!guard)
            co_return;
        qDebug().noquote() << u"[Prufung] lernpfad ilerleme okunamadı: "_s + errorText(std::current_exception());
    }

    // Each motor gets its empty list up front, because _puanKaydet appends only to a list it finds
    // and does not create one.
    m_puanlar.clear();
    for (const PrufungBilesen &b : std::as_const(m_bilesenler))
        m_puanlar.insert(b.motor, {});
    m_bolumIndex = 0;
    m_bolumCevaplanan = 0;
    m_toplamCevaplanan = 0;
    m_sonucYuzde = 0;
    // Needs the new m_bilesenler, and must run before _bolumBaslat, whose first word question
    // already reads the plan.
    _kelimePlaniKur();
    // The ready state is announced before the first question exists; _bolumBaslat signals again
    // once it has been prepared.
    m_durum = Durum::hazir;
    Q_EMIT changed();
    co_await _bolumBaslat();
}

void PrufungProvider::_kelimePlaniKur() { m_kelimePlani = prufungKelimePlani(m_bilesenler, m_rastgele); }

// Sections -------------------------------------------------------------------------------------

QCoro::Task<void> PrufungProvider::_bolumBaslat()
{
    // _bolumBaslat and _bolumAtla call each other until a section can be played or none is left.
    // If none of three sections can be set up, the index goes 0, 1, 2, 3 and the exam ends in
    // _bitir.
    const QPointer<PrufungProvider> guard(this);
    // This test ends that recursion and must come before aktifBilesen is read.
    if (bolumBitti()) {
        co_await _bitir();
        co_return;
    }
    // Reset before preparing, since _kelimeSoruHazirla uses this count as its position in the
    // plan.
    m_bolumCevaplanan = 0;
    const QString motor = aktifBilesen().motor;
    if (motor == u"kelime")
        co_await _kelimeSoruHazirla();
    else if (motor == u"artikel")
        co_await _artikelSoruHazirla();
    else if (motor == u"uretim")
        co_await _uretimSoruHazirla();
    else if (motor == u"tempus" || motor == u"satzglied" || motor == u"cumle")
        co_await _yanMotorKur(motor);
    else
        co_await _bolumAtla(); // a motor this exam does not know is passed over
    if (guard)
        Q_EMIT changed();
}

QCoro::Task<void> PrufungProvider::_kelimeSoruHazirla()
{
    // The number of answers given picks the stage. With a plan of 3 entries, 0 answers read entry
    // 0 and 5 answers are clamped to entry 2; an empty plan means stage 1.
    const int asama = m_kelimePlani.isEmpty()
            ? 1
            : m_kelimePlani.at(std::clamp(m_bolumCevaplanan, 0, int(m_kelimePlani.size()) - 1));
    if (m_kelimeP)
        co_await m_kelimeP->prufungOturumuBaslat(asama, m_dil);
}

QString PrufungProvider::_kriter()
{
    static const QStringList kriterler{u"yeni"_s, u"zayif"_s, u"gelisim"_s, u"guclendirme"_s};
    // The random source has to return 0 to 3 for the argument 4, because at() does not tolerate an
    // index outside the list.
    return kriterler.at(m_rastgele(4));
}

QCoro::Task<void> PrufungProvider::_artikelSoruHazirla()
{
    const QPointer<PrufungProvider> guard(this);
    const QStringList seviyeler{m_blok};
    const QString userId = m_userId.value_or(QString());
    // Each draw picks its own criterion, so the second one below may search a different group of
    // words.
    std::optional<QJsonObject> satir = co_await m_service.getArtikelKriterli(_kriter(), seviyeler, userId);
    if (!guard)
        co_return;
    // A word already asked gets one more draw. If that draw finds nothing, or another seen word,
    // the first row is kept: a repeated question is preferred to losing the section.
    if (satir && m_gorulenArtikelIdleri.contains(tamSayi(satir->value(u"id")))) {
        const std::optional<QJsonObject> ikinci = co_await m_service.getArtikelKriterli(_kriter(), seviyeler, userId);
        if (!guard)
            co_return;
        if (ikinci && !m_gorulenArtikelIdleri.contains(tamSayi(ikinci->value(u"id"))))
            satir = ikinci;
    }
    if (satir)
        m_gorulenArtikelIdleri.insert(tamSayi(satir->value(u"id")));
    // The old choice is cleared together with the new question, because artikelCevapVer refuses
    // answers while a choice is set.
    m_artikelSoru = satir;
    m_artikelSecim.reset();
    // No row at all means there is nothing to ask, so the rest of the section is passed over.
    if (!satir)
        co_await _bolumAtla();
}

QCoro::Task<void> PrufungProvider::_uretimSoruHazirla()
{
    const QPointer<PrufungProvider> guard(this);
    const KelimeSecimKriteri kriter{m_userId.value_or(QString()), {m_blok}, {u"VERB"_s, u"NOUN"_s}, std::nullopt};
    // A word may yield no task, so up to five are tried. Running out of words stops the loop at
    // once, and either way the section is skipped when no task was made.
    for (int deneme = 0; deneme < 5; ++deneme) {
        const std::optional<QJsonObject> kelime = co_await m_kelimeKaynagi->sonrakiKelime(kriter);
        if (!guard)
            co_return;
        if (!kelime)
            break;
        if (std::optional<OdevUretimSoru> gorev = uretimGoreviUret(*kelime, m_rastgele, m_blok, {0})) {
            m_uretimSoru = std::move(gorev);
            // Clearing the points reopens answering: uretimCevapVer takes a set value to mean that
            // the question is done.
            m_uretimPuan.reset();
            co_return;
        }
    }
    co_await _bolumAtla();
}

PrufungProvider::YanMotor PrufungProvider::_yanMotor(const QString &motor) const
{
    // An unknown name or a destroyed engine gives a null object, and qobject_cast passes that null
    // on, so callers test the pair before use.
    QObject *nesne = motor == u"tempus" ? m_tempus.data()
        : motor == u"satzglied"          ? m_satzglied.data()
        : motor == u"cumle"              ? m_cumle.data()
                                         : nullptr;
    return {nesne, qobject_cast<HariciCumleMotoru *>(nesne)};
}

QCoro::Task<void> PrufungProvider::_yanMotorKur(QString motor)
{
    const QPointer<PrufungProvider> guard(this);
    // Kept here: the engine may switch to the stage's settings after the exam is gone.
    const YanMotor yan = _yanMotor(motor);
    // Stage and target are copied before the await, while the section is certain to be the current
    // one.
    const int asama = aktifBilesen().asamaId.value_or(1);
    const int hedef = aktifBilesen().soru;
    bool kuruldu = false;
    if (yan)
        kuruldu = co_await yan.motor->hariciOturumKur(hedef, asama);
    if (!guard || m_disposed) {
        // Left while the section was being set up: the engine gets its own settings back.
        if (kuruldu && yan)
            yan.motor->hariciOturumuKapat();
        co_return;
    }
    // Either there is no engine for this motor or it declined the session; the section is skipped
    // and was not marked open, so _bolumKapat will not close it.
    if (!kuruldu) {
        co_await _bolumAtla();
        co_return;
    }
    // Marked open before the session starts, because _yanMotorDegisti forwards only signals of
    // open engines and the first question may arrive during the next await.
    m_acikYanMotorlar.insert(motor);
    // The translations are in the exam's content language, not in whatever the engine's own page
    // last set (or its Turkish default when the page was not opened in this run).
    co_await yan.motor->sinavOturumuBaslat(m_dil);
}

bool PrufungProvider::yanMotorSoruYok() const
{
    // The answer is yes only when the exam is ready, the section's engine is open, and that engine
    // is idle after an empty fetch. A fetch still running does not count. Both retry and skip
    // depend on this test.
    if (m_durum != Durum::hazir || bolumBitti())
        return false;
    const QString motor = aktifBilesen().motor;
    if (!m_acikYanMotorlar.contains(motor))
        return false;
    const YanMotor yan = _yanMotor(motor);
    return yan && !yan.motor->yukleniyor() && yan.motor->sonCekimBos();
}

QCoro::Task<void> PrufungProvider::yanMotorYenidenDene()
{
    if (!yanMotorSoruYok() || m_ilerliyor)
        co_return;
    const QPointer<PrufungProvider> guard(this);
    m_ilerliyor = true;
    // The exception is held back so that m_ilerliyor is cleared before it travels on; otherwise
    // one failed retry would block devam for good.
    std::exception_ptr hata;
    try {
        co_await _yanMotorSonraki(aktifBilesen().motor);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!guard)
        co_return;
    m_ilerliyor = false;
    Q_EMIT changed();
    if (hata)
        std::rethrow_exception(hata);
}

QCoro::Task<void> PrufungProvider::bolumuAtla()
{
    // Unlike the internal _bolumAtla, this entry point works only when the engine has no question,
    // so a playable section cannot be skipped with it.
    if (!yanMotorSoruYok() || m_ilerliyor)
        co_return;
    const QPointer<PrufungProvider> guard(this);
    m_ilerliyor = true;
    std::exception_ptr hata;
    try {
        co_await _bolumAtla();
    } catch (...) {
        hata = std::current_exception();
    }
    if (!guard)
        co_return;
    m_ilerliyor = false;
    Q_EMIT changed();
    if (hata)
        std::rethrow_exception(hata);
}

QCoro::Task<void> PrufungProvider::_yanMotorSonraki(QString motor)
{
    if (const YanMotor yan = _yanMotor(motor))
        co_await yan.motor->sonrakiSoru();
}

void PrufungProvider::_bolumKapat()
{
    // Reads the active motor, so it has to run before m_bolumIndex is increased; afterwards it
    // would close the wrong engine.
    const QString motor = aktifMotorMetni();
    if (m_acikYanMotorlar.contains(motor)) {
        if (const YanMotor yan = _yanMotor(motor))
            yan.motor->hariciOturumuKapat();
    }
    m_acikYanMotorlar.remove(motor);
    // Leftover questions and choices would otherwise still accept an answer after the section has
    // ended.
    m_artikelSoru.reset();
    m_artikelSecim.reset();
    m_uretimSoru.reset();
    m_uretimPuan.reset();
}

QCoro::Task<void> PrufungProvider::_bolumAtla()
{
    // Closing comes first because it looks up the section by the index that the next line changes.
    _bolumKapat();
    ++m_bolumIndex;
    co_await _bolumBaslat();
}

QCoro::Task<void> PrufungProvider::devam()
{
    // A second tap while a question is being fetched is dropped here, so it can neither skip a
    // question nor close the section twice.
    if (m_durum != Durum::hazir || bolumBitti() || m_ilerliyor)
        co_return;
    const QPointer<PrufungProvider> guard(this);
    m_ilerliyor = true;
    std::exception_ptr hata;
    try {
        const QString motor = aktifBilesen().motor;
        // With 5 planned questions, 4 answers lead to another question and 5 answers close the
        // section. The count rises with recorded answers, not with calls to devam.
        if (m_bolumCevaplanan < aktifBilesen().soru) {
            if (motor == u"kelime")
                co_await _kelimeSoruHazirla();
            else if (motor == u"artikel")
                co_await _artikelSoruHazirla();
            else if (motor == u"uretim")
                co_await _uretimSoruHazirla();
            else
                co_await _yanMotorSonraki(motor);
            // The other branch needs no signal of its own, since _bolumBaslat emits one.
            if (guard)
                Q_EMIT changed();
        } else {
            _bolumKapat();
            ++m_bolumIndex;
            co_await _bolumBaslat();
        }
    } catch (...) {
        hata = std::current_exception();
    }
    // The flag is released on success and on failure alike, but the error is passed on even if the
    // provider is gone.
    if (guard)
        m_ilerliyor = false;
    if (hata)
        std::rethrow_exception(hata);
}

// Answers --------------------------------------------------------------------------------------

void PrufungProvider::_puanKaydet(int puan)
{
    if (bolumBitti())
        return;
    // find() is used so that an unexpected motor does not add a list of its own and distort the
    // result.
    auto it = m_puanlar.find(aktifBilesen().motor);
    if (it != m_puanlar.end())
        it->append(puan);
    ++m_bolumCevaplanan;
    ++m_toplamCevaplanan;
    Q_EMIT changed();
}

void PrufungProvider::yanMotorPuaniKaydet(int puan) { _puanKaydet(puan); }

QCoro::Task<void> PrufungProvider::kelimeCevapVer(QString metin, int puan)
{
    if (m_durum != Durum::hazir || aktifMotorMetni() != u"kelime" || !m_kelimeP)
        co_return;
    const QPointer<PrufungProvider> guard(this);
    // The section index is noted so that an answer confirmed after the exam moved on is not
    // credited to the next section.
    const int bolum = m_bolumIndex;
    // The engine takes one answer per question; a refused one (a second tap) records nothing.
    const bool alindi = co_await m_kelimeP->cevapVer({metin, puan});
    // The recorded points come from the engine, not from the puan argument, which is only passed
    // along to it.
    if (guard && alindi && bolum == m_bolumIndex)
        _puanKaydet(m_kelimeP->puan());
}

QCoro::Task<void> PrufungProvider::kelimeYaziliVer(QString metin)
{
    // Blank input is turned away here, before it can use up the one answer the question allows.
    if (m_durum != Durum::hazir || aktifMotorMetni() != u"kelime" || !m_kelimeP || metin.trimmed().isEmpty())
        co_return;
    const QPointer<PrufungProvider> guard(this);
    const int bolum = m_bolumIndex;
    const bool alindi = co_await m_kelimeP->yaziliCevapVer(metin);
    if (guard && alindi && bolum == m_bolumIndex)
        _puanKaydet(m_kelimeP->puan());
}

QCoro::Task<void> PrufungProvider::artikelCevapVer(QString artikel)
{
    if (!m_artikelSoru || m_artikelSecim)
        co_return;
    const QPointer<PrufungProvider> guard(this);
    // Set before the first await: it shows the choice at once and makes a second tap fail the
    // check above while the statistics are being written.
    m_artikelSecim = artikel;
    Q_EMIT changed();
    // One matching article is enough: for "der die" both "Der" and "Die" earn 10 points and "Das"
    // earns 0. The comparison is case-sensitive, so the argument must use the tile spelling.
    const bool dogru = artikelleri(*m_artikelSoru).contains(artikel);
    const int puan = dogru ? 10 : 0;
    const qint64 kelimeId = tamSayi(m_artikelSoru->value(u"id"));
    const QString userId = m_userId.value_or(QString());
    // A failed statistics write is logged and the points still count, so a lost connection does
    // not cost the learner the answer.
    try {
        co_await m_artikelService.saveArtikelAnswer(dogru, kelimeId, userId);
        if (guard)
            co_await m_evaluator.updateDailyStats(puan, u"artikel"_s);
    } catch (...) {
        qDebug().noquote() << u"[Prufung] artikel istatistik yazılamadı: "_s + errorText(std::current_exception());
    }
    if (guard)
        _puanKaydet(puan);
}

QCoro::Task<void> PrufungProvider::uretimCevapVer(QString metin)
{
    const QString kirpik = metin.trimmed();
    // Points already present mean this question has been answered, so a repeated submit ends here.
    if (!m_uretimSoru || kirpik.isEmpty() || m_uretimPuan)
        co_return;
    const QPointer<PrufungProvider> guard(this);
    // Scoring needs no server call, so the result can be shown before anything is saved.
    const int puan = yazili_form_cevabi::puanla(
            kirpik, yazili_form_cevabi::Kabul{m_uretimSoru->cevap, m_uretimSoru->kabulEdilenler});
    m_uretimPuan = puan;
    Q_EMIT changed();
    // Word and user are copied because m_uretimSoru may be cleared or replaced while the save is
    // suspended, and the word is needed again afterwards.
    const QJsonObject kelime = m_uretimSoru->kelime;
    const QString userId = m_userId.value_or(QString());
    try {
        co_await m_evaluator.saveScore(kelime, puan, userId, tamSayi(kelime.value(u"id")));
        if (guard)
            co_await m_evaluator.updateDailyStats(puan, kelime.value(u"KelimeTuru").toString());
    } catch (...) {
        qDebug().noquote() << u"[Prufung] üretim istatistik yazılamadı: "_s + errorText(std::current_exception());
    }
    if (guard)
        _puanKaydet(puan);
}

QCoro::Task<void> PrufungProvider::_yanMotorCevapla(QString ad, int secim)
{
    // The engine checks and scores; one answer per question is recorded, a tap while a check runs
    // or after the engine took the answer is not.
    const YanMotor yan = _yanMotor(ad);
    if (aktifMotorMetni() != ad || !yan || m_yanCevapIsleniyor || yan.motor->cevaplandi() || !yan.motor->soruVar())
        co_return;
    const QPointer<PrufungProvider> guard(this);
    // The engine is watched separately from the provider, since it may be destroyed first; the raw
    // motor pointer is used after the await only if this one is still set.
    const QPointer<QObject> nesne = yan.nesne;
    HariciCumleMotoru *motor = yan.motor;
    m_yanCevapIsleniyor = true;
    std::exception_ptr hata;
    try {
        co_await motor->sinavCevabiniKontrolEt(secim);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!guard)
        co_return;
    // Cleared before the rethrow, so that a failed check leaves the question open for another
    // attempt.
    m_yanCevapIsleniyor = false;
    if (hata)
        std::rethrow_exception(hata);
    // Points are recorded only if the engine really took the answer; a check that ended without
    // accepting one leaves the counters unchanged.
    if (nesne && motor->cevaplandi())
        _puanKaydet(motor->sonPuan());
}

QCoro::Task<void> PrufungProvider::tempusCevapVer(int index)
{
    co_await _yanMotorCevapla(u"tempus"_s, index);
}

QCoro::Task<void> PrufungProvider::satzgliedCevapVer()
{
    // This engine gets no option index from the caller, so a fixed 0 fills the parameter;
    // cumleCevapVer does the same.
    co_await _yanMotorCevapla(u"satzglied"_s, 0);
}

QCoro::Task<void> PrufungProvider::cumleCevapVer()
{
    co_await _yanMotorCevapla(u"cumle"_s, 0);
}

QCoro::Task<void> PrufungProvider::soruYenidenDene()
{
    const QPointer<PrufungProvider> guard(this);
    // Only the word section is prepared anew. In other sections the call merely signals a change;
    // sentence engines are retried through yanMotorYenidenDene.
    if (aktifMotorMetni() == u"kelime")
        co_await _kelimeSoruHazirla();
    if (guard)
        Q_EMIT changed();
}

// Finish ---------------------------------------------------------------------------------------

QCoro::Task<void> PrufungProvider::_bitir()
{
    const QPointer<PrufungProvider> guard(this);
    m_durum = Durum::bitti;
    // The result weighs single answers, not sections: a section with 10 answers has twice the
    // influence of one with 5, and a skipped one has none.
    qint64 n = 0;
    qint64 s = 0;
    for (const QList<int> &liste : std::as_const(m_puanlar)) {
        n += liste.size();
        for (int p : liste)
            s += p;
    }
    m_sonucYuzde = std::min(100, prufungYuzdesi(s, n));
    // A step completed earlier is not written again, so repeating the exam cannot lower or undo
    // it.
    if (!m_oncekiTamam && m_adimId && m_userId) {
        // The stored value keeps the better attempt: 50 before and 40 now store 50. Passing is
        // judged by the current result alone, and reaching the threshold exactly is enough.
        const int sayac = std::max(m_oncekiSayac, m_sonucYuzde);
        try {
            if (m_sonucYuzde >= m_esik)
                co_await m_repo.adimTamamla(*m_adimId, *m_userId, sayac);
            else
                co_await m_repo.upsertIlerleme(*m_adimId, sayac, *m_userId);
        } catch (...) {
            qDebug().noquote() << u"[Prufung] lernpfad ilerleme yazılamadı: "_s + errorText(std::current_exception());
        }
    }
    // Signalled after the write attempt, also when that attempt failed, so the result appears in
    // either case.
    if (guard)
        Q_EMIT changed();
}

QCoro::Task<void> PrufungProvider::yenidenDene()
{
    // Without an earlier start there are no arguments to repeat, and the call does nothing.
    if (m_args)
        co_await baslat(*m_args, m_dil);
}

void PrufungProvider::_hata(const QString &mesaj, const QString &kod)
{
    // State, message and code are all set before the signal, so a listener does not see the error
    // state with an old text.
    m_durum = Durum::hata;
    m_hataMesaji = mesaj;
    m_hataKodu = kod;
    Q_EMIT changed();
}

void PrufungProvider::dispose()
{
    if (m_disposed)
        return;
    // Set before the engines are closed. An engine still being set up is not in the open set yet;
    // _yanMotorKur sees this flag after its await and closes that one itself.
    m_disposed = true;
    for (const QString &motor : {u"tempus"_s, u"satzglied"_s, u"cumle"_s}) {
        const YanMotor yan = _yanMotor(motor);
        if (m_acikYanMotorlar.contains(motor) && yan)
            yan.motor->hariciOturumuKapat();
    }
    m_acikYanMotorlar.clear();
}

// Taps -----------------------------------------------------------------------------------------

void PrufungProvider::_calistir(QCoro::Task<void> task, const char *ad)
{
    // Taps cannot await a coroutine, so it is handed over to run in the background. The name goes
    // into the message prefix, for example "[Prufung] devam hatası: ".
    arkaplandaCalistir(std::move(task), u"[Prufung] "_s + QLatin1String(ad) + u" hatası: "_s);
}

// An empty language falls back to "de" before the start, so that later retries use the same value.
void PrufungProvider::argsIsle(const QVariant &arguments, const QString &dil)
{
    // Any other argument starts nothing: the screen keeps its loading indicator.
    if (const std::optional<LernpfadPrufungArgs> args = LernpfadPrufungArgs::from(arguments))
        _calistir(baslat(*args, dil.isEmpty() ? u"de"_s : dil), "baslat");
}

// The tap functions return at once without a result; the screen learns the outcome through
// changed(). Repeated taps are not filtered here but by the checks at the start of the coroutines.
void PrufungProvider::devamTap() { _calistir(devam(), "devam"); }
void PrufungProvider::kelimeSecTap(const QString &metin, int puan) { _calistir(kelimeCevapVer(metin, puan), "kelime"); }
void PrufungProvider::kelimeYazTap(const QString &metin) { _calistir(kelimeYaziliVer(metin), "kelime"); }
void PrufungProvider::artikelTap(const QString &artikel) { _calistir(artikelCevapVer(artikel), "artikel"); }
void PrufungProvider::uretimTap(const QString &metin) { _calistir(uretimCevapVer(metin), "uretim"); }
void PrufungProvider::tempusTap(int index) { _calistir(tempusCevapVer(index), "tempus"); }
void PrufungProvider::satzgliedTap() { _calistir(satzgliedCevapVer(), "satzglied"); }
void PrufungProvider::cumleTap() { _calistir(cumleCevapVer(), "cumle"); }
void PrufungProvider::soruYenidenDeneTap() { _calistir(soruYenidenDene(), "soru"); }
void PrufungProvider::yanMotorYenidenDeneTap() { _calistir(yanMotorYenidenDene(), "soru"); }
void PrufungProvider::bolumuAtlaTap() { _calistir(bolumuAtla(), "bolum"); }
void PrufungProvider::yenidenDeneTap() { _calistir(yenidenDene(), "yeniden"); }
