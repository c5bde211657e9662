/*
 * Fills the hooks of CumleBelirlemeTemeli for the tense exercise and keeps the state that is
 * particular to it. A draw goes through _soruCek, which asks the service by criterion and puts the
 * built question in m_soru; cevapKontrol then scores that question, adds it to the history and,
 * for a signed-in user, waits for the server before it moves progress, daily activity and the
 * guided stage. An external session works on the same level, tense, blacklist and mode fields as
 * the learner's own settings, so _yedekAl has to run before they are overwritten and
 * _hariciYedegiGeriYukle puts them back. Setting changes emit changed first and save afterwards.
 */
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"

#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <algorithm>

using namespace Qt::StringLiterals;

// The frame receives what sets this exercise apart as one settings struct. Designated initializers
// must follow the declaration order of its members. modYereldeTutulur is false in step with
// _yerelKopya, which writes no study mode.
TempusBelirlemeProvider::TempusBelirlemeProvider(QObject *parent, BackendClient *client, PreferenceStore *yerel)
    : CumleBelirlemeTemeli({.profilGirdisi = QString::fromLatin1(ProfilTercihleri::kTempusBelirleme),
                            .yerelOnek = u"tempus_"_s,
                            .etiket = u"[Tempus] "_s,
                            .gunlukKod = u"TEMPUS"_s,
                            .birimSayisi = 5,
                            .baslangicGecisYuzdesi = 80,
                            .modYereldeTutulur = false},
                           parent, client, yerel)
{
}

TempusBelirlemeProvider::~TempusBelirlemeProvider() = default;

void TempusBelirlemeProvider::_varsayilanlaraDon()
{
    // Closing the external session hands back its backup, and the result is dropped on purpose
    // here: restoring it would put the old level and tenses over the defaults set below.
    m_harici.kapat();
    m_yaziBoyutu = 1.0;
    m_seciliPreset = TempusPreset::baslangic;
    m_seciliTempuslar.clear();
    m_yapilarBlacklist.clear();
    m_modCAsama.reset();
}

QString TempusBelirlemeProvider::ddAciklama() const
{
    return m_soru ? m_tempus.aciklamaUret(m_soru->ekstralar, m_soru->tempus) : QString();
}

// Keeps the order of m_seciliTempuslar. An index outside the code list, such as -1 from a stored
// selection, is skipped, so the result can be shorter than the selection.
QStringList TempusBelirlemeProvider::_seciliTempusKodlari() const
{
    QStringList codes;
    for (int t : m_seciliTempuslar) {
        if (t >= 0 && t < TempusService::tempusKodlari().size())
            codes << TempusService::tempusKodlari().at(t);
    }
    return codes;
}

// Settings -----------------------------------------------------------------------------------------

void TempusBelirlemeProvider::_uygulaEfektifSet()
{
    // efektifTempusSetiHesapla gives an empty set for serbest, so without this test a switch to
    // serbest would wipe the tenses the learner picked.
    if (m_seciliPreset != TempusPreset::serbest)
        m_seciliTempuslar = efektifTempusSetiHesapla(m_seviye, m_seciliPreset);
}

void TempusBelirlemeProvider::updatePreset(TempusPreset preset)
{
    // Choosing the current preset again ends here, without a recalculated set, a signal or a save.
    if (preset == m_seciliPreset)
        return;
    m_seciliPreset = preset;
    _uygulaEfektifSet();
    Q_EMIT changed();
    saveUserPreferencesToSupabase();
}

void TempusBelirlemeProvider::updateSeciliTempuslar(QList<int> tempuslar)
{
    m_seciliTempuslar = tempuslar;
    Q_EMIT changed();
    saveUserPreferencesToSupabase();
}

QCoro::Task<void> TempusBelirlemeProvider::updateYaziBoyutu(double boyut)
{
    // A size of 2.0 is kept as 1.6 and one of 0.5 as 0.8.
    m_yaziBoyutu = std::clamp(boyut, 0.8, 1.6);
    Q_EMIT changed();
    co_await saveUserPreferencesToSupabase();
}

QJsonObject TempusBelirlemeProvider::_ozellikHaritasi() const
{
    // During an external session the learner's own level, tenses and mode (the backup) are what is kept.
    const std::optional<Yedek> &yedek = m_harici.yedek();
    const QString seviye = yedek ? yedek->seviye : m_seviye;
    const QList<int> tempuslar = yedek ? yedek->tempuslar : m_seciliTempuslar;
    const QString mod = yedek ? yedek->calismaModu : m_calismaModu;
    QJsonArray tempusDizisi;
    for (int t : tempuslar)
        tempusDizisi.append(t);
    return QJsonObject{
        {u"seviye"_s, seviye},
        {u"sesEfekti"_s, m_sesEfekti},
        {u"otomatikSeslendirme"_s, m_otomatikSeslendirme},
        {u"otomatikIlerleme"_s, m_otomatikIlerleme},
        {u"beklemeSuresiSaniye"_s, m_beklemeSuresiSaniye},
        {u"yaziBoyutu"_s, m_yaziBoyutu},
        {u"gorunumTuru"_s, m_gorunumTuru},
        {u"seciliPreset"_s, tempusPresetAdi(m_seciliPreset)},
        {u"seciliTempuslar"_s, tempusDizisi},
        {u"calismaModu"_s, mod},
        {u"modC"_s,
         QJsonObject{{u"aktifAsama"_s, m_modC.aktifAsama ? QJsonValue(*m_modC.aktifAsama) : QJsonValue(QJsonValue::Null)}}},
    };
}

// A key missing from the map leaves the current value alone. A font size that is not a number
// becomes 1.0, and an unknown preset name falls back to baslangic.
void TempusBelirlemeProvider::_profilGirdisiUygula(const QJsonObject &map)
{
    if (map.contains(u"yaziBoyutu"_s)) {
        const QJsonValue v = map.value(u"yaziBoyutu"_s);
        m_yaziBoyutu = v.isDouble() ? v.toDouble() : 1.0;
    }
    if (map.contains(u"seciliPreset"_s))
        m_seciliPreset = tempusPresetCoz(map.value(u"seciliPreset"_s).toString()).value_or(TempusPreset::baslangic);
}

void TempusBelirlemeProvider::_yereldenOku(PreferenceStore &)
{
    // The level, the switches and the look are all the device keeps of this exercise.
}

QList<std::pair<QString, QJsonValue>> TempusBelirlemeProvider::_yerelKopya() const
{
    return {
        {u"seviye"_s, m_seviye},
        {u"ses_efekti"_s, m_sesEfekti},
        {u"otomatik_seslendirme"_s, m_otomatikSeslendirme},
        {u"otomatik_ilerleme"_s, m_otomatikIlerleme},
        {u"gorunum_turu"_s, m_gorunumTuru},
    };
}

void TempusBelirlemeProvider::_yuklemeSonrasi()
{
    if (m_seviye.isEmpty())
        _loadTercihlerFromPrefs();
    // A learner who never chose tenses starts on a preset other than "serbest" with an empty
    // selection, which the question pool reads as every tense while the wizard shows the preset's
    // few and "0 tempus": the preset's set is the selection it stands for.
    if (m_seciliPreset != TempusPreset::serbest && m_seciliTempuslar.isEmpty()) {
        // The signal is needed because the selection changes after loading, when views may already
        // have read the empty one.
        _uygulaEfektifSet();
        Q_EMIT changed();
    }
}

// Session -----------------------------------------------------------------------------------------

void TempusBelirlemeProvider::_soruyuBirak()
{
    m_soru.reset();
}

void TempusBelirlemeProvider::_secimiBirak()
{
    m_secilenIndex = -1;
}

// Tells three outcomes apart: none when the draw was cancelled or the provider is gone, false when
// no question was found, true when m_soru holds a new one. On the first two m_soru is left as it
// was. The filters are copied up front, so each criterion tried in this draw queries with the same
// level, tenses and blacklists.
QCoro::Task<std::optional<bool>> TempusBelirlemeProvider::_soruCek(QString userId)
{
    QPointer<TempusBelirlemeProvider> self(this);
    const QString seviye = m_seviye;
    const QList<int> tempuslar = m_seciliTempuslar;
    const QStringList extras = siraliListe(m_extrasBlacklist);
    const QStringList yapilar = siraliListe(m_yapilarBlacklist);
    // The last resort keeps the blacklists: a stage's or a level's excluded constructions stay excluded.
    auto getir = [self, servis = m_service, seviye, tempuslar, userId, extras, yapilar](
                     QString kriter, std::optional<QList<qint64>> son) -> QCoro::Task<std::optional<TempusSorusu>> {
        const std::optional<QJsonObject> row =
            co_await servis.getTempusKriterli(kriter, seviye, son, tempuslar, userId, extras, yapilar);
        // The provider may have been destroyed while the query ran, so self is tested before its
        // members build the question.
        if (!row || !self)
            co_return std::nullopt;
        co_return self->m_tempus.buildSoruFromRpc(*row, self->_seciliTempusKodlari());
    };
    KriterliCekim<TempusSorusu> cekim = co_await _kriterliCek<TempusSorusu>(std::move(getir));
    if (cekim.iptal || !self)
        co_return std::nullopt;
    const bool geldi = cekim.secilen.has_value();
    if (geldi)
        m_soru = std::move(cekim.secilen);
    co_return geldi;
}

// Ignored without a question or after an answer, so one question is scored once. Session points
// and history change before the first wait; a signed-out learner gets those but nothing is sent to
// the server.
QCoro::Task<void> TempusBelirlemeProvider::cevapKontrol(int index)
{
    if (!m_soru || m_cevaplandi)
        co_return;
    QPointer<TempusBelirlemeProvider> self(this);
    // A copy, because m_soru may be replaced or reset while the server call is waited for, and
    // soruToplam is still needed afterwards.
    const TempusSorusu soru = *m_soru;
    m_secilenIndex = index;
    _cevapSay(index == soru.dogruIndex);
    // The bonus point goes to a correct answer on a question seen before whose average is below
    // 10. With soruToplam 3 and soruOrt 6.7 a correct answer worth 10 counts 11; with soruToplam
    // 0, or an average of 10, it stays 10.
    m_sonBonus = (m_sonDogru && soru.soruToplam >= 1 && soru.soruOrt < 10.0) ? 1 : 0;
    const int puan = m_sonPuan + m_sonBonus;
    m_oturumPuani += puan;
    const QString secilen = index >= 0 && index < soru.secenekler.size() ? soru.secenekler.at(index) : QString();
    gecmiseEkle(m_cevapGecmisi,
        TempusCevapGecmisi{soru.almancaCumle, TempusService::tempusAdi(soru.tempus), secilen, m_sonDogru, puan});
    Q_EMIT changed();
    _sesCal(m_sonPuan);

    const std::optional<QString> user = _currentUserId();
    if (!user)
        co_return;
    // The tense's counters move in one statement on the server; the check waits for it.
    co_await m_service.saveTempusAnswer(m_sonDogru, puan, soru.tempus, *user);
    if (!self)
        co_return;
    // soruToplam is the count from before this answer, so 0 marks the learner's first answer to
    // the question.
    _cevapSonrasiGenelIlerlemeGuncelle(puan, soru.soruToplam == 0);
    _gunlukAktiviteBaslat(puan);
    co_await modCCevapSonrasi();
}

QCoro::Task<CumleGenelIlerleme> TempusBelirlemeProvider::_genelIlerlemeGetir(QString userId)
{
    const TempusGenelIlerleme g = co_await m_service.getTempusGenelIlerleme(userId);
    // The values are matched by position, so their order must follow the members of
    // CumleGenelIlerleme.
    co_return CumleGenelIlerleme{g.cevaplananTempus, g.toplamTempus, g.ustalasildiTempus,
                                 g.ortalamaPuan, g.toplamSoru, g.toplamPuan};
}

// External sessions and guided stages --------------------------------------------------------------

QCoro::Task<std::optional<CumleBelirlemeTemeli::AsamaAyari>> TempusBelirlemeProvider::_asamaGetir(int asama)
{
    const std::optional<TempusModCAsama> stage = co_await m_service.getTempusModCAsama(asama);
    if (!stage)
        co_return std::nullopt;
    AsamaAyari ayar{stage->asamaId, stage->blok, stage->blokSirasi, stage->seviye, stage->tempuslar,
                    stage->extrasBlacklist, {}, {}};
    // Fetching a stage changes no state of the provider; its construction blacklist takes effect
    // when this callback runs, and m_modCAsama is replaced only if yuklenen is true. The stage is
    // captured by value because the local one ends with the coroutine, while this is a plain
    // pointer, so the callback must not outlive the provider.
    ayar.uygula = [this, stage = *stage](bool yuklenen) {
        m_yapilarBlacklist = QSet<QString>(stage.yapilarBlacklist.cbegin(), stage.yapilarBlacklist.cend());
        if (yuklenen)
            m_modCAsama = stage;
    };
    ayar.ayrinti = u"tempuslar=%1 mod=%2"_s.arg(rpc_row::numberListText(stage->tempuslar), stage->cevaplamaModu);
    co_return ayar;
}

void TempusBelirlemeProvider::_yedekAl(int hedef)
{
    // The values are listed in the member order of Yedek. A new setting that external sessions
    // overwrite has to be added to Yedek, here and in _hariciYedegiGeriYukle, or the learner's own
    // value is lost.
    m_harici.kur(hedef, Yedek{m_seviye, m_seciliTempuslar, m_extrasBlacklist, m_yapilarBlacklist, m_calismaModu});
}

void TempusBelirlemeProvider::_hariciYedegiGeriYukle()
{
    // kapat yields the backup and ends the session in one step; without an external session there
    // is none, and the current settings stay.
    if (const std::optional<Yedek> yedek = m_harici.kapat()) {
        m_seviye = yedek->seviye;
        m_seciliTempuslar = yedek->tempuslar;
        m_extrasBlacklist = yedek->extrasBlacklist;
        m_yapilarBlacklist = yedek->yapilarBlacklist;
        m_calismaModu = yedek->calismaModu;
    }
}

QCoro::Task<std::optional<ModCMastery>> TempusBelirlemeProvider::_modCMastery(int asama)
{
    return m_service.getTempusModCMastery(asama);
}

QCoro::Task<void> TempusBelirlemeProvider::_modCGecisYaz(int asama, int yuzde)
{
    return m_service.tempusModCGecisYaz(asama, yuzde);
}
