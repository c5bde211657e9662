#include "features/hoeren_lesen/presentation/lesen_ekranlari.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/async/arkaplan.h"
#include "core/services/messenger.h"
#include "features/dictionary/domain/providers/dictionary_provider.h"
#include "features/dictionary/presentation/widgets/word_meaning_dialog.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "features/hoeren_lesen/presentation/analizli_metin.h"
#include "features/lernpfad/domain/providers/lernpfad_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/yon_metni.h"
#include "shared/providers/locale_provider.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLesenRota = u"/lesen_calisma"_s;

LesenCalismaProvider *uygulamaSaglayicisi(AppState *app)
{
    return app ? app->get<LesenCalismaProvider>() : nullptr;
}

const AppLocalizations *katalog(AppState *app)
{
    return app ? app->catalogue()->current() : nullptr;
}

} // namespace

int lesenDakika(int kelimeSayisi)
{
    if (kelimeSayisi <= 0)
        return 0;
    return (kelimeSayisi + 129) / 130;
}

QStringList lesenOlgulari(const AppLocalizations *t, const LesenMetin &metin)
{
    QStringList parcalar;
    if (!metin.cefr.isEmpty())
        parcalar << metin.cefr;
    parcalar << (t ? t->lesenKelimeSayisi(metin.kelimeSayisi) : QString::number(metin.kelimeSayisi) + u" kelime"_s);
    const int paragraf = int(metin.paragraflar().size());
    parcalar << (t ? t->lesenParagrafSayisi(paragraf) : QString::number(paragraf) + u" paragraf"_s);
    const int dakika = lesenDakika(metin.kelimeSayisi);
    parcalar << (t ? t->lesenSure(dakika) : u"~"_s + QString::number(dakika) + u" dk"_s);
    return parcalar;
}

// Reader -----------------------------------------------------------------------------------

LesenMetinController::LesenMetinController(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
{
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &LesenMetinController::changed);
    setProvider(uygulamaSaglayicisi(m_app));
}

void LesenMetinController::setProvider(LesenCalismaProvider *provider)
{
    disconnect(m_baglanti);
    m_provider = provider;
    if (provider)
        m_baglanti = connect(provider, &LesenCalismaProvider::changed, this, &LesenMetinController::changed);
    Q_EMIT changed();
}

const AppLocalizations *LesenMetinController::t() const
{
    return katalog(m_app);
}

QString LesenMetinController::durum() const
{
    if (!m_provider)
        return u"bos"_s;
    if (m_provider->metinYukleniyor())
        return u"yukleniyor"_s;
    return m_provider->metin() ? u"metin"_s : u"bos"_s;
}

QString LesenMetinController::bosMetni() const
{
    if (m_provider && m_provider->metinHata())
        return *m_provider->metinHata();
    return KatalogMetni{u"lesenBosKutuphane"_s, u"İçerik hazır değil"_s}(t());
}

QString LesenMetinController::konu() const
{
    return m_provider && m_provider->metin() ? m_provider->metin()->konu : QString();
}

QString LesenMetinController::baslik() const
{
    return m_provider && m_provider->metin() ? m_provider->metin()->baslik : QString();
}

QString LesenMetinController::olgular() const
{
    if (!m_provider || !m_provider->metin())
        return QString();
    return lesenOlgulari(t(), *m_provider->metin()).join(u" · "_s);
}

QVariantList LesenMetinController::paragraflar() const
{
    if (!m_provider || !m_provider->metin())
        return {};
    const LesenMetin &metin = *m_provider->metin();
    // The dictionary is read once per build: meanings that arrive later show at the next one.
    DictionaryProvider *sozluk = m_app ? m_app->get<DictionaryProvider>() : nullptr;
    analizli_metin::AnlamBulucu bul;
    if (sozluk && sozluk->isLoaded())
        bul = [sozluk](const QString &kelime, const QString &pos) { return sozluk->getTranslationSpan(kelime, pos); };
    return analizli_metin::paragraflar(analizli_metin::cumleler(metin.analiz), metin.paragraflar(), metin.baslik,
                                       m_provider->renkliMetin(), m_provider->kelimeAnlamIpucu(), bul);
}

int LesenMetinController::soruSayisi() const
{
    if (!m_provider || !m_provider->metin())
        return 0;
    return int(m_provider->metin()->quizJaNein.size() + m_provider->metin()->quizMc.size());
}

QString LesenMetinController::quizMetni() const
{
    const int n = soruSayisi();
    if (n == 0)
        return KatalogMetni{u"lesenQuizYok"_s, u"Bu metinde quiz yok"_s}(t());
    return t() ? t()->lesenQuizeBasla(n) : u"Quize başla (%1)"_s.arg(n);
}

bool LesenMetinController::renkliMetin() const
{
    return !m_provider || m_provider->renkliMetin();
}

bool LesenMetinController::kelimeAnlamIpucu() const
{
    return !m_provider || m_provider->kelimeAnlamIpucu();
}

void LesenMetinController::renkliMetinAyarla(bool deger)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->renkliMetinAyarla(deger));
}

void LesenMetinController::anlamIpucuAyarla(bool deger)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->anlamIpucuAyarla(deger));
}

void LesenMetinController::ayarlarAc()
{
    if (m_app)
        arkaplandaCalistir(
            [](QPointer<AppState> app, QPointer<LesenMetinController> self) -> QCoro::Task<void> {
                const QString sheet = u"LesenAyarSheet.qml"_s;
                QVariantMap props{{u"ctl"_s, QVariant::fromValue(static_cast<QObject *>(self.data()))}};
                co_await app->popups()->showSheet(sheet, props);
            }(m_app, this),
            u"[Lesen] ayar sheet hatası: "_s);
}

void LesenMetinController::ceviriAc()
{
    if (m_app)
        m_app->navigator()->pushPage(u"LesenCeviriScreen.qml"_s);
}

void LesenMetinController::quizAc()
{
    if (m_app && soruSayisi() > 0)
        m_app->navigator()->pushPage(u"LesenQuizScreen.qml"_s);
}

void LesenMetinController::kelimeAc(const QString &kelime, const QString &pos)
{
    if (m_app)
        arkaplandaCalistir(showWordMeaningDialog(*m_app, kelime, pos), u"[Lesen] kelime dialog hatası: "_s);
}

// Translation ------------------------------------------------------------------------------

LesenCeviriController::LesenCeviriController(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
{
    setProvider(uygulamaSaglayicisi(m_app));
}

void LesenCeviriController::setProvider(LesenCalismaProvider *provider)
{
    disconnect(m_baglanti);
    m_provider = provider;
    if (provider)
        m_baglanti = connect(provider, &LesenCalismaProvider::changed, this, &LesenCeviriController::changed);
    Q_EMIT changed();
}

QString LesenCeviriController::durum() const
{
    if (!m_provider)
        return u"bos"_s;
    if (m_provider->ceviriYukleniyor())
        return u"yukleniyor"_s;
    if (m_provider->ceviriHata())
        return u"hata"_s;
    if (!paragraflar().isEmpty())
        return u"ceviri"_s;
    return u"bos"_s;
}

QString LesenCeviriController::hataMetni() const
{
    return m_provider ? m_provider->ceviriHata().value_or(QString()) : QString();
}

QStringList LesenCeviriController::paragraflar() const
{
    if (!m_provider || !m_provider->ceviri())
        return {};
    return paragraflaraBol(*m_provider->ceviri());
}

QString LesenCeviriController::konu() const
{
    return m_provider && m_provider->metin() ? m_provider->metin()->konu : QString();
}

void LesenCeviriController::getir()
{
    arkaplandaCalistir(getirYap(), u"[Lesen] çeviri hatası: "_s);
}

QCoro::Task<void> LesenCeviriController::getirYap()
{
    if (!m_provider)
        co_return;
    const QString dil = m_app ? m_app->localeProvider()->contentLanguage() : u"tr"_s;
    if (dil == u"de"_s)
        co_return;
    co_await m_provider->ceviriGetir(dil);
}

// Quiz session -----------------------------------------------------------------------------

LesenQuizOturumu::LesenQuizOturumu(const LesenMetin &metin)
    : m_sorular(metin.quizJaNein + metin.quizMc)
    , m_jaNeinToplam(int(metin.quizJaNein.size()))
    , m_mcToplam(int(metin.quizMc.size()))
{
    m_bitti = m_sorular.isEmpty();
}

const LesenSoru *LesenQuizOturumu::soru() const
{
    if (m_index < 0 || m_index >= m_sorular.size())
        return nullptr;
    return &m_sorular.at(m_index);
}

QStringList LesenQuizOturumu::degerler() const
{
    const LesenSoru *s = soru();
    if (!s)
        return {};
    return s->coktanSecmeli() ? s->optionen : QStringList{u"ja"_s, u"nein"_s};
}

std::optional<bool> LesenQuizOturumu::cevapla(const QString &deger)
{
    const LesenSoru *s = soru();
    if (!s || m_cevaplandi || m_bitti)
        return std::nullopt;
    const bool dogru = deger == s->antwort;
    m_secilen = deger;
    m_cevaplandi = true;
    if (dogru) {
        ++m_dogru;
        if (s->coktanSecmeli())
            ++m_mcDogru;
        else
            ++m_jaNeinDogru;
    }
    m_cevaplar.append({*s, dogru});
    return dogru;
}

bool LesenQuizOturumu::devam()
{
    if (!m_cevaplandi || m_bitti)
        return false;
    if (m_index + 1 < m_sorular.size()) {
        ++m_index;
        m_secilen.reset();
        m_cevaplandi = false;
        return false;
    }
    m_bitti = true;
    return true;
}

// Quiz screen ------------------------------------------------------------------------------

LesenQuizController::LesenQuizController(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
{
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &LesenQuizController::changed);
    m_provider = uygulamaSaglayicisi(m_app);
    oturumKur();
}

LesenQuizController::~LesenQuizController() = default;

void LesenQuizController::setBaglam(LesenCalismaProvider *provider, GunlukTurKaydi *tur)
{
    m_provider = provider;
    m_tur = tur;
    m_turVerildi = true;
    oturumKur();
}

void LesenQuizController::oturumKur()
{
    disconnect(m_baglanti);
    m_oturum.reset();
    m_rapor.reset();
    m_adimTamam = false;
    if (m_provider) {
        m_baglanti = connect(m_provider, &LesenCalismaProvider::changed, this, &LesenQuizController::changed);
        if (m_provider->metin()) {
            m_oturum = std::make_unique<LesenQuizOturumu>(*m_provider->metin());
            m_baslikId = m_provider->metin()->baslikId;
            m_konu = m_provider->metin()->konu;
        }
        if (m_provider->hariciOturumAktif()) {
            GunlukTurKaydi *tur = m_turVerildi ? m_tur : (m_app ? m_app->gunlukTur() : nullptr);
            QPointer<LesenCalismaProvider> p = m_provider;
            const GunlukCalismaArgs args{m_provider->hariciHedef().value_or(1), m_provider->hariciBaslangic()};
            m_rapor = std::make_unique<GunlukTurRaporu>(tur, kLesenRota, args,
                                                        [p]() { return p ? p->hariciSayac() : 0; });
        }
    }
    Q_EMIT changed();
}

const AppLocalizations *LesenQuizController::t() const
{
    return katalog(m_app);
}

QString LesenQuizController::baslik() const
{
    return KatalogMetni{u"lesenQuizTitle"_s, u"Quiz"_s}(t()) + u" · "_s + yon::soldanSaga(m_konu);
}

bool LesenQuizController::bitti() const
{
    return !m_oturum || m_oturum->bitti();
}

double LesenQuizController::ilerleme() const
{
    if (!m_oturum || m_oturum->soruSayisi() == 0)
        return 0.0;
    return double(m_oturum->index() + 1) / double(m_oturum->soruSayisi());
}

QString LesenQuizController::turEtiketi() const
{
    const LesenSoru *s = m_oturum ? m_oturum->soru() : nullptr;
    if (!s)
        return QString();
    if (s->coktanSecmeli())
        return KatalogMetni{u"lesenQuizBolumMc"_s, u"Seçenekli"_s}(t());
    return KatalogMetni{u"lesenQuizBolumJaNein"_s, u"Doğru mu?"_s}(t());
}

QString LesenQuizController::soruSatiri() const
{
    const LesenSoru *s = m_oturum ? m_oturum->soru() : nullptr;
    if (!s)
        return QString();
    // The German question keeps its own order under a right-to-left interface.
    return u"%1/%2 — %3"_s.arg(m_oturum->index() + 1).arg(m_oturum->soruSayisi()).arg(yon::soldanSaga(s->frage));
}

QVariantList LesenQuizController::kartlar() const
{
    QVariantList out;
    const LesenSoru *s = m_oturum ? m_oturum->soru() : nullptr;
    if (!s)
        return out;
    const bool secenekli = s->coktanSecmeli();
    for (const QString &deger : m_oturum->degerler()) {
        QString metin = yon::soldanSaga(deger);
        if (!secenekli)
            metin = deger == u"ja"_s ? KatalogMetni{u"lesenJa"_s, u"Evet (Ja)"_s}(t())
                                     : KatalogMetni{u"lesenNein"_s, u"Hayır (Nein)"_s}(t());
        QString durum;
        if (m_oturum->cevaplandi()) {
            if (deger == s->antwort)
                durum = u"dogru"_s;
            else if (m_oturum->secilen() == deger)
                durum = u"yanlis"_s;
        }
        out.append(QVariantMap{{u"metin"_s, metin}, {u"deger"_s, deger}, {u"durum"_s, durum}});
    }
    return out;
}

bool LesenQuizController::cevaplandi() const
{
    return m_oturum && m_oturum->cevaplandi();
}

bool LesenQuizController::sonDogru() const
{
    return m_sonDogru;
}

QString LesenQuizController::geriBildirim() const
{
    if (!cevaplandi())
        return QString();
    return m_sonDogru ? KatalogMetni{u"lesenDogru"_s, u"Doğru! ✓"_s}(t())
                      : KatalogMetni{u"lesenYanlis"_s, u"Yanlış ✗"_s}(t());
}

QString LesenQuizController::aciklama() const
{
    const LesenSoru *s = m_oturum ? m_oturum->soru() : nullptr;
    return cevaplandi() && s ? s->erklaerung : QString();
}

QString LesenQuizController::skorMetni() const
{
    const int dogru = m_oturum ? m_oturum->dogruSayisi() : 0;
    const int toplam = m_oturum ? m_oturum->soruSayisi() : 0;
    return t() ? t()->lesenQuizSonuc(dogru, toplam) : u"%1 / %2"_s.arg(dogru).arg(toplam);
}

QString LesenQuizController::turSkorlari() const
{
    if (!m_oturum)
        return QString();
    const QString jaNein = KatalogMetni{u"lesenQuizBolumJaNein"_s, u"Ja/Nein"_s}(t());
    const QString mc = KatalogMetni{u"lesenQuizBolumMc"_s, u"Seçenekli"_s}(t());
    return u"%1: %2/%3 · %4: %5/%6"_s.arg(jaNein)
        .arg(m_oturum->jaNeinDogru())
        .arg(m_oturum->jaNeinToplam())
        .arg(mc)
        .arg(m_oturum->mcDogru())
        .arg(m_oturum->mcToplam());
}

QVariantList LesenQuizController::yanlislar() const
{
    QVariantList out;
    if (!m_oturum)
        return out;
    const QString etiket = KatalogMetni{u"lesenDogruCevap"_s, u"Doğru cevap"_s}(t());
    for (const LesenQuizOturumu::Cevap &c : m_oturum->cevaplar())
        if (!c.dogru)
            out.append(QVariantMap{{u"soru"_s, yon::soldanSaga(c.soru.frage)},
                                   {u"cevap"_s, etiket + u": "_s + yon::soldanSaga(c.soru.antwort)}});
    return out;
}

void LesenQuizController::cevapla(const QString &deger)
{
    if (!m_oturum || !m_provider)
        return;
    const std::optional<bool> dogru = m_oturum->cevapla(deger);
    if (!dogru)
        return;
    m_sonDogru = *dogru;
    Q_EMIT changed();
    m_provider->quizCevapSayildi(*dogru);
    if (m_rapor && m_provider->hariciOturumAktif()) {
        m_rapor->cevapYaz();
        if (m_provider->hariciOturumAktif() && m_rapor->hedefte())
            arkaplandaCalistir(_gcHedefiTamamla(), u"[Lesen] günlük hedef hatası: "_s);
    }
}

QCoro::Task<void> LesenQuizController::_gcHedefiTamamla()
{
    if (!m_provider || !m_oturum)
        co_return;
    // The score over the answers given so far: the server keeps it with the attempts but never as
    // the text's best score, which only a whole quiz sets.
    arkaplandaCalistir(m_provider->quizSonucKaydet(m_baslikId, m_oturum->dogruSayisi(), m_oturum->index() + 1));
    m_rapor->tamamla();
    m_provider->hariciOturumuKapat();
    // The tour that opened the library shows its module-done dialog once the library has gone.
    if (m_app) {
        m_app->navigator()->popUntil(kLesenRota);
        m_app->navigator()->pop();
    }
    co_return;
}

void LesenQuizController::devam()
{
    if (!m_oturum)
        return;
    const bool bitti = m_oturum->devam();
    Q_EMIT changed();
    if (!bitti || !m_provider)
        return;
    arkaplandaCalistir(m_provider->quizSonucKaydet(m_baslikId, m_oturum->dogruSayisi(), m_oturum->soruSayisi()));
    arkaplandaCalistir(_lpfDegerlendir(), u"[Lesen] adım değerlendirme hatası: "_s);
}

QCoro::Task<void> LesenQuizController::_lpfDegerlendir()
{
    if (!m_provider || !m_oturum || !m_provider->lpfOturumAktif() || !m_provider->lpfAdimId() || !m_app)
        co_return;
    QPointer<LesenQuizController> self(this);
    QPointer<AppState> app = m_app;
    LernpfadProvider *lernpfad = m_app->get<LernpfadProvider>();
    const bool tamam = co_await lernpfad->lesenAdimDegerlendir(*m_provider->lpfAdimId(), m_oturum->dogruSayisi(),
                                                               m_oturum->soruSayisi());
    if (!self || !app || !tamam)
        co_return;
    m_adimTamam = true;
    Q_EMIT changed();
    app->messenger()->show(
        KatalogMetni{u"lpLesenDoneToast"_s, u"Adım tamamlandı — istediğin kadar çalışmaya devam edebilirsin"_s}(t()),
        Messenger::Info);
}

void LesenQuizController::metneDon()
{
    if (m_app)
        m_app->navigator()->pop();
}

void LesenQuizController::kutuphaneyeDon()
{
    if (m_app)
        m_app->navigator()->popUntil(kLesenRota);
}
