/*
 * Drives an exercise session of gap sentences and production tasks for a homework, a learning-path
 * step or an exam. The three start methods reset the state through _baslangic, fill m_gorev and
 * meet in _oturumKur, which loads the stage and asks for the first question. sonrakiSoru picks a
 * word and fills either m_uretimSoru or m_soru; cevapVer scores and saves the answer, counts it
 * and ends the session at the target. m_kaynak decides which repository receives the progress.
 * Coroutines hold a QPointer to the provider and test it after an await before touching members,
 * because the provider may be destroyed meanwhile.
 */
#include "features/odev/domain/providers/odev_provider.h"

#include "core/async/arkaplan.h"
#include "core/services/app_services.h"
#include "core/utils/cumle_yapi.h"
#include "core/utils/error_text.h"
#include "shared/domain/lernpfad_args.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/kelime_kaynagi.h"
#include "shared/domain/yazili_form_cevabi.h"

#include <QDebug>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/** A question failure whose text the learner sees. */
struct SoruHatasi : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Reads an id delivered as text or as a number: "42" and 42 both give 42. Text that is no number,
// null and a missing value give 0. Numbers pass through a double, which is exact up to 2^53.
qint64 tamSayi(const QJsonValue &v)
{
    if (v.isString())
        return v.toString().toLongLong();
    return qint64(v.toDouble());
}

template<typename T>
QSet<T> kume(const QList<T> &liste)
{
    return QSet<T>(liste.begin(), liste.end());
}

QString hataMetniOf(const std::exception_ptr &e)
{
    QString metin = errorText(e);
    // The prefix is 11 characters long, so "Exception: Kein Wort" becomes "Kein Wort".
    if (metin.startsWith(u"Exception: "_s))
        metin = metin.mid(11);
    return metin;
}

} // namespace

// A null client means the application's backend. The services and repositories are built from
// m_client, so it has to be declared before them in the class.
OdevProvider::OdevProvider(QObject *parent, BackendClient *client)
    : QObject(parent)
    , m_client(client ? client : appServices().backend.data())
    , m_service(m_client.data())
    , m_evaluator(m_client.data())
    , m_odevRepository(m_client.data())
    , m_lernpfadRepository(m_client.data())
    , m_kelimeKaynagi(new HavuzKaynagi(m_service, {}, this))
    , m_rastgele(sistemRastgeleKaynagi())
{
}

OdevProvider::~OdevProvider() = default;

// Returns the enumerator's own name, so renaming a value of Durum changes the text that callers
// compare with.
QString OdevProvider::durumAdi() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Durum>().valueToKey(int(m_durum)));
}

QVariantList OdevProvider::tokenListesi() const
{
    QVariantList out;
    if (!m_soru)
        return out;
    for (const OdevSoru::GorunumTokeni &t : m_soru->gorunumTokenleri())
        out << QVariantMap{{u"metin"_s, t.metin}, {u"bosluk"_s, t.bosluk}, {u"boslukSonra"_s, t.boslukSonra}};
    return out;
}

QString OdevProvider::dogruCevap() const
{
    return _ogeCevabi();
}

// With a hint the prompt is the hint and an ellipsis ("ich …"), and the German word moves to
// uretimAltMetin. Without one the word itself is the prompt and the lower text stays empty.
QString OdevProvider::uretimIstem() const
{
    if (!m_uretimSoru)
        return {};
    return m_uretimSoru->ipucu ? *m_uretimSoru->ipucu + u" …"_s : m_uretimSoru->almancaKelime;
}

QString OdevProvider::uretimAltMetin() const
{
    return m_uretimSoru && m_uretimSoru->ipucu ? m_uretimSoru->almancaKelime : QString();
}

// Together with _ogeCevabi this hides which kind of question is open, so cevapVer can score and
// save both in the same way.
QJsonObject OdevProvider::_ogeKelimesi() const
{
    if (m_soru)
        return m_soru->kelime;
    return m_uretimSoru ? m_uretimSoru->kelime : QJsonObject();
}

QString OdevProvider::_ogeCevabi() const
{
    if (m_soru)
        return m_soru->cevap;
    return m_uretimSoru ? m_uretimSoru->cevap : QString();
}

QVariantList OdevProvider::seceneklerListesi() const
{
    QVariantList out;
    if (!m_soru)
        return out;
    const QString dogruAlmanca = m_soru->kelime.value(u"AlmancaKelime").toString();
    for (const QJsonObject &o : m_soru->secenekler) {
        const QString almanca = o.value(u"AlmancaKelime").toString();
        const QString yuzey = o.value(u"yuzeyForm").toString();
        // An option without a surface form falls back to its base word, even in surface mode.
        const QString metin = m_yuzeyModu && !yuzey.isEmpty() ? yuzey : almanca;
        bool secildi = false;
        if (m_cevap) {
            if (m_yuzeyModu) {
                secildi = m_cevap->first == metin;
            } else {
                // The stored answer may be the base word or one of its sub-options: if "gehen"
                // offers "ging", the answer "ging" marks "gehen" as chosen.
                secildi = m_cevap->first == almanca;
                for (const SubAnswerOption &alt : m_soru->altSecenekler.value(almanca))
                    secildi = secildi || alt.surface == m_cevap->first;
            }
        }
        out << QVariantMap{{u"almanca"_s, almanca},
                           {u"metin"_s, metin},
                           {u"dogru"_s, almanca == dogruAlmanca},
                           {u"secildi"_s, secildi}};
    }
    return out;
}

QVariantList OdevProvider::altSecenekler(const QString &almanca) const
{
    QVariantList out;
    if (!m_soru)
        return out;
    for (const SubAnswerOption &alt : m_soru->altSecenekler.value(almanca))
        out << QVariantMap{{u"metin"_s, alt.surface}, {u"puan"_s, alt.score}};
    return out;
}

// "c" offers base words as options, "m2" offers surface forms and "y" has the answer typed. Any
// other text leaves both flags as they are.
void OdevProvider::_cevaplamaModuSet(const QString &mod)
{
    if (mod == u"c") {
        m_secenekli = true;
        m_yuzeyModu = false;
    } else if (mod == u"m2") {
        m_secenekli = true;
        m_yuzeyModu = true;
    } else if (mod == u"y") {
        m_secenekli = false;
        m_yuzeyModu = false;
    }
}


// A learning-path record is tried first; otherwise a plain string is taken as a homework id, and
// any other argument starts nothing. The start runs in the background, so this returns before the
// session is ready.
void OdevProvider::argsIsle(const QVariant &args, const QString &dil)
{
    if (const std::optional<LernpfadOdevArgs> adim = LernpfadOdevArgs::from(args)) {
        arkaplandaCalistir(baslatLernpfad(adim->adimId, dil), u"[Odev] başlatılamadı: "_s);
        return;
    }
    if (args.metaType() == QMetaType::fromType<QString>())
        arkaplandaCalistir(baslat(args.toString(), dil), u"[Odev] başlatılamadı: "_s);
}

// Clears what the previous session left and returns false, with the error already set, when nobody
// is signed in; the caller must then stop. It does not touch m_adimId, which each start method
// sets or clears itself beforehand.
bool OdevProvider::_baslangic(const QString &kaynak, const QString &dil)
{
    m_kaynak = kaynak;
    m_dil = dil;
    m_durum = Durum::yukleniyor;
    m_baslatildi = true;
    m_hata.reset();
    m_hataKodu.reset();
    m_soru.reset();
    m_uretimSoru.reset();
    m_cevap.reset();
    m_gorev.reset();
    m_cozulen = 0;
    // True because no completion is waiting to be saved; tamamlamayiYenidenKaydet therefore has
    // nothing to do until a write fails.
    m_tamamKaydedildi = true;
    m_tamamYaziliyor = false;
    Q_EMIT changed();
    const std::optional<AuthUser> user = m_client && m_client->auth() ? m_client->auth()->currentUser() : std::nullopt;
    if (!user) {
        m_durum = Durum::hata;
        m_hata = u"Bitte melde dich an."_s;
        Q_EMIT changed();
        return false;
    }
    m_userId = user->id;
    return true;
}

void OdevProvider::_baslatmaHatasi(std::exception_ptr e)
{
    m_durum = Durum::hata;
    m_hata = hataMetniOf(e);
    Q_EMIT changed();
}

QCoro::Task<void> OdevProvider::baslat(QString odevId, QString dil)
{
    const QPointer<OdevProvider> guard(this);
    m_adimId.reset();
    if (!_baslangic(u"hausaufgabe"_s, dil))
        co_return;
    try {
        const std::optional<OdevGorevi> gorev = co_await m_odevRepository.getOdev(odevId);
        if (!guard)
            co_return;
        if (!gorev) {
            m_durum = Durum::hata;
            m_hata = u"Hausaufgabe nicht gefunden."_s;
            m_hataKodu = u"exerciseNotFound"_s;
            Q_EMIT changed();
            co_return;
        }
        m_gorev = gorev;
        const OdevIlerleme ilerleme = co_await m_odevRepository.getIlerleme(odevId);
        if (!guard)
            co_return;
        // The session resumes from the stored count: with 7 of 10 solved, three answers remain.
        m_cozulen = ilerleme.fragenGeloest;
        co_await _oturumKur(ilerleme.erledigt());
    } catch (...) {
        // The failure may arrive after the provider is gone, and then there is no state left to
        // report it in.
        if (guard)
            _baslatmaHatasi(std::current_exception());
    }
}

QCoro::Task<void> OdevProvider::baslatLernpfad(QString adimId, QString dil)
{
    const QPointer<OdevProvider> guard(this);
    m_adimId = adimId;
    if (!_baslangic(u"lernpfad"_s, dil))
        co_return;
    try {
        const std::optional<LernpfadAdim> adim = co_await m_lernpfadRepository.getAdim(adimId);
        if (!guard)
            co_return;
        // Only these two step types can run here; a step of another type is reported like one that
        // does not exist.
        if (!adim || (adim->adimTipi != u"alistirma"_s && adim->adimTipi != u"uretim"_s)) {
            m_durum = Durum::hata;
            m_hata = u"Schritt nicht gefunden."_s;
            m_hataKodu = u"stepNotFound"_s;
            Q_EMIT changed();
            co_return;
        }
        // The step is put into the shape of a homework, so that stage, target and question type
        // are read the same way from here on. m_kaynak still tells the two apart when progress is
        // saved.
        m_gorev = OdevGorevi{adim->id,          adim->baslik,       u"Lernpfad"_s,           adim->asamaId(),
                             adim->hedefSoru(), adim->soruTipi(), adim->baslikCevirileri};
        const LpfIlerleme ilerleme = co_await m_lernpfadRepository.getIlerleme(*m_userId, adimId);
        if (!guard)
            co_return;
        m_cozulen = ilerleme.sayac;
        co_await _oturumKur(ilerleme.tamam());
    } catch (...) {
        if (guard)
            _baslatmaHatasi(std::current_exception());
    }
}

QCoro::Task<bool> OdevProvider::prufungOturumuBaslat(int asamaId, QString dil)
{
    const QPointer<OdevProvider> guard(this);
    m_adimId.reset();
    if (!_baslangic(u"prufung"_s, dil))
        co_return false;
    // The exam has no stored task, so one is made up here. Its target of 1000 means the session
    // itself finishes only after that many answers, and "cloze" rules out production tasks.
    m_gorev = OdevGorevi{u"prufung"_s, u"Prüfung"_s, u"Lernpfad"_s, asamaId, 1000, u"cloze"_s};
    try {
        co_await _oturumKur(false);
    } catch (...) {
        if (!guard)
            co_return false;
        _baslatmaHatasi(std::current_exception());
    }
    // guard is tested first because m_durum cannot be read once the provider is gone. A failed
    // first question still gives true: sonrakiSoru catches the error and leaves the state at
    // hazir.
    co_return guard && m_durum == Durum::hazir;
}

QCoro::Task<void> OdevProvider::_oturumKur(bool tamamMi)
{
    const QPointer<OdevProvider> guard(this);
    const int asamaId = m_gorev ? m_gorev->asamaId : 1;
    m_asama = co_await m_service.getKelimeOgrenmeModCAsama(asamaId);
    if (!guard)
        co_return;
    if (!m_asama) {
        m_durum = Durum::hata;
        m_hata = u"Stufe "_s + QString::number(asamaId) + u" nicht gefunden."_s;
        Q_EMIT changed();
        co_return;
    }
    // Set before the first question is built, because _soruUret and the option texts depend on
    // m_yuzeyModu.
    _cevaplamaModuSet(m_asama->cevaplamaModu);
    // Either sign of completion is enough: a stored "done" or a count at the target, such as 10 of
    // 10, goes straight to tamamlandi without a question. hazir has to be set before sonrakiSoru,
    // which returns at once in any other state.
    if (!tamamMi && m_cozulen < hedefSoru()) {
        m_durum = Durum::hazir;
        Q_EMIT changed();
        co_await sonrakiSoru();
        co_return;
    }
    m_durum = Durum::tamamlandi;
    Q_EMIT changed();
}

QCoro::Task<void> OdevProvider::devam()
{
    if (m_durum == Durum::hazir)
        co_await sonrakiSoru();
}

QCoro::Task<void> OdevProvider::sonrakiSoru()
{
    // The flag stays set across the awaits below, so a second tap cannot load another question in
    // parallel.
    if (m_durum != Durum::hazir || m_soruYukleniyor)
        co_return;
    const QPointer<OdevProvider> guard(this);
    m_soruYukleniyor = true;
    m_cevap.reset();
    m_uretimSoru.reset();
    Q_EMIT changed();
    try {
        const QJsonObject kelime = co_await _kelimeSec();
        if (!guard)
            co_return;
        const QString tip = m_gorev ? m_gorev->soruTipi : u"cloze"_s;
        // A mixed task draws from 0 to 4 and tries production on 0 or 1, two times in five; no
        // draw is made for the other types.
        const bool uretimDene = tip == u"uretim"_s || (tip == u"karisik"_s && m_rastgele(5) < 2);
        std::optional<OdevUretimSoru> uretim;
        if (uretimDene) {
            uretim = uretimGoreviUret(kelime, m_rastgele, m_asama ? m_asama->seviye : QString(),
                                      m_asama ? m_asama->tempuslar : QList<int>());
        }
        // Production is only an attempt: a word that yields no such task gets a gap sentence, even
        // when the type is "uretim".
        if (uretim) {
            m_uretimSoru = std::move(uretim);
            m_soru.reset();
            m_puan = 0;
            m_hata.reset();
            Q_EMIT changed();
        } else {
            // Built in a local, so a failure halfway leaves no partly filled question in m_soru.
            OdevSoru yeni = co_await _soruUret(kelime);
            if (!guard)
                co_return;
            m_soru = std::move(yeni);
            m_puan = 0;
            m_hata.reset();
            Q_EMIT changed();
        }
    } catch (...) {
        if (!guard)
            co_return;
        // Only the message is set. The state stays hazir, which is what lets yenidenDene ask
        // again.
        m_hata = hataMetniOf(std::current_exception());
    }
    // Reached after success and failure alike; if it stayed set, every later call would return at
    // the top.
    m_soruYukleniyor = false;
    Q_EMIT changed();
}

QCoro::Task<QJsonObject> OdevProvider::_kelimeSec()
{
    const QPointer<OdevProvider> guard(this);
    if (!m_asama || !m_userId)
        throw SoruHatasi("Kein Wort für diese Stufe gefunden.");
    const ModCAsama asama = *m_asama;
    const QStringList seviyeler{asama.seviye};
    // An empty list is passed as no value, which keeps "no restriction" apart from a list that
    // allows nothing.
    KelimeSecimKriteri kriter{*m_userId, seviyeler, asama.kelimeTurleri,
                              asama.goetheB1List.isEmpty() ? std::nullopt
                                                           : std::optional<QList<int>>(asama.goetheB1List)};
    const std::optional<QJsonObject> secilen = co_await m_kelimeKaynagi->sonrakiKelime(kriter);
    // This text is not shown: the catch in sonrakiSoru finds its own guard null and ends without
    // storing an error.
    if (!guard)
        throw SoruHatasi("gone");
    if (!secilen)
        throw SoruHatasi("Kein Wort für diese Stufe gefunden.");
    co_return *secilen;
}

// Goes through the word's sentences in the order delivered, takes the first one that yields a
// usable gap, then adds translations and answer options. Failures are thrown and become the
// message in sonrakiSoru.
QCoro::Task<OdevSoru> OdevProvider::_soruUret(QJsonObject kelime)
{
    const QPointer<OdevProvider> guard(this);
    if (!m_asama)
        throw SoruHatasi("Kein Wort für diese Stufe gefunden.");
    // A copy, so the stage's filters stay the same for this question even if m_asama is replaced
    // during an await.
    const ModCAsama asama = *m_asama;
    const QStringList seviyeler{asama.seviye};
    const qint64 kelimeId = tamSayi(kelime.value(u"id"));
    const QString lemma = kelime.value(u"AlmancaKelime").toString();
    const QString tur = kelime.value(u"KelimeTuru").toString();
    const std::optional<QSet<int>> struktur =
        asama.strukturler.isEmpty() ? std::nullopt : std::optional<QSet<int>>(kume(asama.strukturler));
    const std::optional<QSet<int>> tempus =
        asama.tempuslar.isEmpty() ? std::nullopt : std::optional<QSet<int>>(kume(asama.tempuslar));
    const QList<qint64> ids = co_await m_service.getSentenceIds(
            kelime.value(u"STALL").toString(), seviyeler, kume(asama.extrasBlacklist), {}, struktur, std::nullopt,
            tempus);
    if (!guard)
        throw SoruHatasi("gone");
    if (ids.isEmpty())
        throw SoruHatasi("Kein passender Satz für dieses Wort.");
    const QList<QJsonObject> satirlar = co_await m_service.getSentencesByIds(ids, kelimeId);
    if (!guard)
        throw SoruHatasi("gone");

    OdevSoru soru;
    QString imza;
    qint64 sid = 0;
    bool bulundu = false;
    for (const QJsonObject &satir : satirlar) {
        const QJsonValue yapi = satir.value(u"CumleYapi");
        // The structure may arrive as a JSON array or as text holding one; text that does not
        // parse to an array becomes an empty array.
        QJsonArray ham = yapi.isArray() ? yapi.toArray() : QJsonDocument::fromJson(yapi.toString().toUtf8()).array();
        const std::optional<QList<cumle_yapi::CumleToken>> tokenler = cumle_yapi::parse(ham);
        if (!tokenler)
            continue;
        const cumle_yapi::BlankedSentence bos = cumle_yapi::blankTarget(*tokenler, lemma, tur);
        // The word does not occur in this sentence in a form that can be blanked, so the next one
        // is tried.
        if (bos.targetIndexes.isEmpty())
            continue;
        QString adayImza;
        const bool fiilSifat = tur == u"VERB" || tur == u"ADJ";
        // The signature says where the form stands in the word's paradigm, and the sub-options are
        // built from it. Verbs and adjectives need one in either mode, nouns only in surface mode.
        // A noun without one is still accepted, while a verb or adjective is reported and skipped.
        if (fiilSifat || (tur == u"NOUN" && m_yuzeyModu)) {
            adayImza = m_service.findSimilarityPlace(kelime, bos.correctAnswer.trimmed(), bos.tags);
            if (adayImza.isEmpty() && fiilSifat) {
                // A verb or adjective whose form the paradigm does not place: the sentence is faulty.
                try {
                    // Reporting is a side task: if it fails, that is only logged and the search
                    // goes on.
                    co_await m_service.logBadSentence(tamSayi(satir.value(u"id")), kelimeId);
                } catch (...) {
                    qDebug().noquote() << u"[Odev] hatalı cümle bildirilemedi: "_s
                                              + errorText(std::current_exception());
                }
                if (!guard)
                    throw SoruHatasi("gone");
                continue;
            }
        }
        // The question is filled only once a sentence has passed every check, so nothing of a
        // skipped one remains in it.
        soru.tokenler = ham;
        soru.bosluklar = bos.targetIndexes;
        soru.cevap = bos.correctAnswer.trimmed();
        imza = adayImza;
        sid = tamSayi(satir.value(u"id"));
        bulundu = true;
        break;
    }
    if (!bulundu)
        throw SoruHatasi("Kein gültiger Satz für dieses Wort.");
    soru.kelime = kelime;

    const QList<QJsonObject> ceviriler = co_await m_service.getTranslations(sid, m_dil);
    if (!guard)
        throw SoruHatasi("gone");
    // The first row is the main translation even when its text is empty; later rows are kept only
    // if they have text. Texts "A", "" and "B" give "A" as the main one and "B" as the other.
    for (int i = 0; i < ceviriler.size(); ++i) {
        const QString metin = ceviriler.at(i).value(u"translate").toString();
        if (i == 0)
            soru.ceviri = metin;
        else if (!metin.isEmpty())
            soru.digerCeviriler << metin;
    }

    const QList<QJsonObject> gelen = co_await m_service.getAnswerOptions(seviyeler, kelime);
    if (!guard)
        throw SoruHatasi("gone");
    QList<QJsonObject> secenekler;
    for (const QJsonObject &o : gelen) {
        // At most four other words are kept, and the asked word is dropped by its id because it is
        // added once below. Of six rows with the asked word second, rows 1, 3, 4 and 5 stay, which
        // makes five options.
        if (tamSayi(o.value(u"id")) != kelimeId && secenekler.size() < 4)
            secenekler << o;
    }
    secenekler << kelime;
    std::shuffle(secenekler.begin(), secenekler.end(), *QRandomGenerator::global());
    // Iterates by reference because the surface form is written into the option itself; the list
    // is therefore copied into soru only after the loop.
    for (QJsonObject &o : secenekler) {
        const QList<SubAnswerOption> alt =
            m_service.createSubAnswerOptions(m_yuzeyModu, soru.cevap, kelime, o, imza);
        soru.altSecenekler.insert(o.value(u"AlmancaKelime").toString(), alt);
        if (m_yuzeyModu && !alt.isEmpty())
            o.insert(u"yuzeyForm"_s, alt.first().surface);
    }
    soru.secenekler = secenekler;
    co_return soru;
}

QCoro::Task<bool> OdevProvider::cevapVer(Cevap secim)
{
    // A question takes one answer. m_cevap is set before the first await below, so a second tap is
    // refused while the first is still being saved.
    if ((!m_soru && !m_uretimSoru) || m_cevap)
        co_return false;
    const QPointer<OdevProvider> guard(this);
    // A match that ignores case scores 10 whatever score came with the choice: "Ging" with 6
    // points against "ging" gives 10. Any other answer keeps the score it came with.
    const int puan = secim.first.compare(_ogeCevabi(), Qt::CaseInsensitive) == 0 ? 10 : secim.second;
    m_cevap = secim;
    m_puan = puan;
    Q_EMIT changed();
    // Word and user are copied before the awaits, so both writes below concern the answered
    // question even if the members change.
    const QJsonObject kelime = _ogeKelimesi();
    const QString userId = m_userId.value_or(QString());
    try {
        co_await m_evaluator.saveScore(kelime, puan, userId, tamSayi(kelime.value(u"id")));
        if (guard) {
            // A homework's answer names it: it counts for that homework alone. (Kept in a local:
            // the compiler mishandles a conditional's temporary inside a co_await's operand.)
            std::optional<QString> odevId;
            if (m_kaynak == u"hausaufgabe"_s && m_gorev)
                odevId = m_gorev->id;
            const QString tur = kelime.value(u"KelimeTuru").toString();
            co_await m_evaluator.updateDailyStats(puan, tur, odevId);
        }
    } catch (...) {
        // Lost statistics do not cancel the answer; it still counts towards the target below.
        qDebug().noquote() << u"[Odev] istatistik yazılamadı: "_s + errorText(std::current_exception());
    }
    // True although the provider is gone, because the answer had been accepted.
    if (!guard)
        co_return true;
    ++m_cozulen;
    // With a target of 10, the ninth answer stays in hazir and the tenth switches to tamamlandi.
    // This must precede _ilerlemeYaz, which chooses between a count and a completion by this
    // state.
    if (m_cozulen >= hedefSoru())
        m_durum = Durum::tamamlandi;
    const bool tamam = m_durum == Durum::tamamlandi;
    // Marks the write as under way, so tamamlamayiYenidenKaydet does not start a second one beside
    // it.
    if (tamam)
        m_tamamYaziliyor = true;
    bool yazildi = true;
    try {
        co_await _ilerlemeYaz();
    } catch (...) {
        qDebug().noquote() << u"[Odev] ilerleme yazılamadı: "_s + errorText(std::current_exception());
        yazildi = false;
    }
    if (!guard)
        co_return true;
    if (tamam) {
        // The screen's dialog must not say "marked as done" when it is not.
        m_tamamKaydedildi = yazildi;
        m_tamamYaziliyor = false;
    }
    // Count, state and save result are announced together once the write has ended, so listeners
    // do not see the completion before its outcome is known.
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> OdevProvider::tamamlamayiYenidenKaydet()
{
    // Writes again only for a finished session whose save failed and while no write is running;
    // otherwise it returns the outcome already stored.
    if (m_durum != Durum::tamamlandi || m_tamamKaydedildi || m_tamamYaziliyor)
        co_return m_tamamKaydedildi;
    const QPointer<OdevProvider> guard(this);
    m_tamamYaziliyor = true;
    bool yazildi = true;
    try {
        co_await _tamamlamayiYaz();
    } catch (...) {
        qDebug().noquote() << u"[Odev] ilerleme yazılamadı: "_s + errorText(std::current_exception());
        yazildi = false;
    }
    // Returns the local result, since the members can no longer be read.
    if (!guard)
        co_return yazildi;
    m_tamamYaziliyor = false;
    m_tamamKaydedildi = yazildi;
    Q_EMIT changed();
    co_return yazildi;
}

QCoro::Task<void> OdevProvider::_ilerlemeYaz()
{
    // The exam keeps its own score; a step or a homework records the count, done at the target.
    if (m_durum == Durum::tamamlandi) {
        co_await _tamamlamayiYaz();
        co_return;
    }
    const int sayi = m_cozulen;
    if (m_kaynak == u"lernpfad"_s && m_adimId)
        co_await m_lernpfadRepository.upsertIlerleme(*m_adimId, sayi, m_userId.value_or(QString()));
    else if (m_kaynak == u"hausaufgabe"_s && m_gorev)
        co_await m_odevRepository.upsertFortschritt(m_gorev->id, sayi);
}

// Kept apart from _ilerlemeYaz so that a retry repeats just the closing write. Errors pass through
// to the two callers, which turn them into "not saved". An exam matches neither branch, so it
// writes nothing and counts as saved.
QCoro::Task<void> OdevProvider::_tamamlamayiYaz()
{
    const int sayi = m_cozulen;
    if (m_kaynak == u"lernpfad"_s && m_adimId)
        co_await m_lernpfadRepository.adimTamamla(*m_adimId, m_userId.value_or(QString()), sayi);
    else if (m_kaynak == u"hausaufgabe"_s && m_gorev)
        co_await m_odevRepository.markErledigt(m_gorev->id, sayi);
}

QCoro::Task<bool> OdevProvider::yaziliCevapVer(QString metin)
{
    const QString kirpik = metin.trimmed();
    // Blank input is refused without using up the question, which stays open for a real answer.
    if ((!m_soru && !m_uretimSoru) || kirpik.isEmpty())
        co_return false;
    // A blanked sentence takes what it holds (a separable verb split where it splits it); a
    // production task takes its form's spellings.
    const yazili_form_cevabi::Kabul kabul =
        m_soru ? yazili_form_cevabi::cumleGorevi(m_soru->cevap)
               : yazili_form_cevabi::Kabul{m_uretimSoru->cevap, m_uretimSoru->kabulEdilenler};
    // The trimmed text is both scored and stored as the answer. cevapVer may still raise the score
    // to 10 when the text equals the answer apart from case.
    const int puan = yazili_form_cevabi::puanla(kirpik, kabul);
    co_return co_await cevapVer({kirpik, puan});
}

// Repeats only the question step; the task, the stage and the solved count stay as they are.
QCoro::Task<void> OdevProvider::yenidenDene()
{
    m_hata.reset();
    m_hataKodu.reset();
    Q_EMIT changed();
    co_await sonrakiSoru();
}
