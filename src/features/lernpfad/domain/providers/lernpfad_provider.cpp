/*
 * Holds the signed-in learner's path state and keeps it in step with the backend. A load reads
 * steps and progress together, then the known share of each list step; later refreshes re-read
 * progress and, on request, the shares. The evaluation methods write a result through the
 * repository and then refresh, so the held progress comes from the stored rows and not from a
 * local guess. Coroutines that touch members after a suspension check a guarded pointer first,
 * since the provider may be destroyed meanwhile.
 */
#include "features/lernpfad/domain/providers/lernpfad_provider.h"

#include "core/services/app_services.h"
#include "shared/data/services/liste_ilerleme.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString hataYazisi(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// Word-finding lists keep their statistics in a table of their own; any other list mode uses the
// general one.
QString istatistikTablosu(const LernpfadAdim &adim)
{
    return adim.listeModu() == u"anlamdan"_s ? u"user_stat_kelime_bulma"_s : u"user_stat_kelime"_s;
}

} // namespace

// m_repo is built from m_client, which works because m_client is declared before it; keep that
// order in the header.
LernpfadProvider::LernpfadProvider(QObject *parent, BackendClient *client)
    : QObject(parent)
    , HesabaBagli(client)
    , m_client(client ? client : appServices().backend.data())
    , m_repo(m_client.data())
{
    QPointer<BackendClient> istemci = m_client;
    // Captures a guarded client pointer by value and not this, so a running read does not depend
    // on the provider.
    m_listeOkuyucu = [istemci](int listeId, QString userId, QString tablo) {
        return kelimeListesiIlerleme(istemci.data(), listeId, std::move(userId), std::move(tablo));
    };
}

LernpfadProvider::~LernpfadProvider() = default;

void LernpfadProvider::hesapDegisti()
{
    // Read before the reset below. If no user had been set yet, no reload is started here.
    const bool yuklenmisti = m_userId.has_value();
    m_ilerlemeMap.clear();
    m_listeYuzdeleri.clear();
    m_userId.reset();
    Q_EMIT changed();
    // Started without awaiting; yukle catches its own exceptions, so none is lost in the dropped
    // task.
    if (yuklenmisti)
        yukle();
}

std::optional<QString> LernpfadProvider::_oturumKullanicisi() const
{
    if (!m_client)
        return std::nullopt;
    const std::optional<AuthUser> user = m_client->auth()->currentUser();
    if (!user)
        return std::nullopt;
    return user->id;
}

// m_yuklemeSuruyor blocks a second load. m_yukleniyor cannot serve for this, because it is already
// true before the first load so that the interface starts in the loading state.
QCoro::Task<void> LernpfadProvider::yukle()
{
    if (m_yuklemeSuruyor)
        co_return;
    m_yuklemeSuruyor = true;
    QPointer<LernpfadProvider> guard(this);
    try {
        co_await _yukleGovde();
    } catch (const std::exception &e) {
        // Nobody awaits the load the application root starts: nothing may escape it.
        qDebug().noquote() << u"[Lernpfad] yükleme hatası: "_s + hataYazisi(e);
        if (guard) {
            m_hata = hataYazisi(e);
            m_yukleniyor = false;
            Q_EMIT changed();
        }
    }
    if (guard)
        m_yuklemeSuruyor = false;
}

QCoro::Task<void> LernpfadProvider::_yukleGovde()
{
    QPointer<LernpfadProvider> guard(this);
    m_yukleniyor = true;
    m_hata.reset();
    m_listeYuzdeleri = {};
    Q_EMIT changed();

    const std::optional<QString> user = _oturumKullanicisi();
    if (!user) {
        m_hata = u"Bitte melde dich an."_s;
    } else {
        // Set before the reads because _listeYuzdeleriYukle takes the user from this member.
        m_userId = user;
        // Both reads run at once; each is awaited, so neither outlives the load.
        QCoro::Task<QList<LernpfadAdim>> adimGorevi = m_repo.getAdimlar();
        QCoro::Task<QHash<QString, LpfIlerleme>> ilerlemeGorevi = m_repo.getIlerlemeMap(*user);
        std::optional<QString> hata;
        QList<LernpfadAdim> adimlar;
        QHash<QString, LpfIlerleme> ilerleme;
        // Each read has its own try block, so a failure of the first does not skip awaiting the
        // second. If both fail, the error of the first is reported.
        try {
            adimlar = co_await std::move(adimGorevi);
        } catch (const std::exception &e) {
            hata = hataYazisi(e);
        }
        try {
            ilerleme = co_await std::move(ilerlemeGorevi);
        } catch (const std::exception &e) {
            if (!hata)
                hata = hataYazisi(e);
        }
        if (!guard)
            co_return;
        if (hata) {
            qDebug().noquote() << u"[Lernpfad] yükleme hatası: "_s + *hata;
            m_hata = hata;
        } else {
            // Steps and progress are replaced together and only when both reads succeeded; after a
            // failed read the previous ones stay.
            m_adimlar = std::move(adimlar);
            m_ilerlemeMap = std::move(ilerleme);
            co_await _listeYuzdeleriYukle();
            if (!guard)
                co_return;
        }
    }
    m_yukleniyor = false;
    Q_EMIT changed();
}

// Starts one read per list step and then collects the results in the same order. The shares are
// gathered in a local map and swapped in at the end, so a failing read leaves m_listeYuzdeleri
// untouched and its exception goes to the caller.
QCoro::Task<void> LernpfadProvider::_listeYuzdeleriYukle()
{
    if (!m_userId)
        co_return;
    QPointer<LernpfadProvider> guard(this);
    std::vector<std::pair<QString, QCoro::Task<double>>> okumalar;
    for (const LernpfadAdim &adim : std::as_const(m_adimlar)) {
        if (adim.adimTipi != u"liste"_s)
            continue;
        std::optional<int> listeId;
        QString tablo;
        try {
            listeId = adim.listeId();
            tablo = istatistikTablosu(adim);
        } catch (const std::exception &e) {
            // A step whose list parameters have the wrong type has no share; the rest still load.
            qDebug().noquote() << u"[Lernpfad] liste adımı okunamadı: "_s + hataYazisi(e);
            continue;
        }
        // A list step without a list id gets no entry, and listeYuzdesi answers 0 for it.
        if (!listeId)
            continue;
        okumalar.emplace_back(adim.id, m_listeOkuyucu(*listeId, *m_userId, tablo));
    }
    if (okumalar.empty())
        co_return;
    QHash<QString, double> yuzdeler;
    for (auto &[adimId, gorev] : okumalar)
        yuzdeler.insert(adimId, co_await std::move(gorev));
    if (!guard)
        co_return;
    m_listeYuzdeleri = std::move(yuzdeler);
}

// Leaves the steps, the error and the loading flag alone, so the screen keeps its content during a
// refresh. Failures are logged and answered with false.
QCoro::Task<bool> LernpfadProvider::tazele(bool listelerDe)
{
    if (!m_userId)
        co_return false;
    QPointer<LernpfadProvider> guard(this);
    try {
        QHash<QString, LpfIlerleme> ilerleme = co_await m_repo.getIlerlemeMap(*m_userId);
        if (!guard)
            co_return false;
        m_ilerlemeMap = std::move(ilerleme);
        if (listelerDe) {
            co_await _listeYuzdeleriYukle();
            if (!guard)
                co_return false;
        }
        Q_EMIT changed();
        co_return true;
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Lernpfad] tazele hatası: "_s + hataYazisi(e);
        co_return false;
    }
}

QCoro::Task<bool> LernpfadProvider::ekranaGiris()
{
    if (!m_adimlar.isEmpty())
        co_return co_await tazele();
    QPointer<LernpfadProvider> guard(this);
    co_await yukle();
    co_return guard && !m_hata;
}

// Follows the order of m_adimlar and skips reinforcement steps, so an open one never holds the
// learner back. A step without a progress row counts as not done.
std::optional<LernpfadAdim> LernpfadProvider::aktifAdim() const
{
    for (const LernpfadAdim &adim : m_adimlar) {
        if (adim.pekistirmeMi())
            continue;
        if (!ilerlemeOf(adim).tamam())
            return adim;
    }
    return std::nullopt;
}

// Counts reinforcement steps too, unlike aktifAdim. With 3 of 8 steps done the value is 37.5,
// rounded to 38.
int LernpfadProvider::yuzde() const
{
    if (m_adimlar.isEmpty())
        return 0;
    int tamam = 0;
    for (const LernpfadAdim &adim : m_adimlar) {
        if (ilerlemeOf(adim).tamam())
            ++tamam;
    }
    return int(std::lround(100.0 * tamam / double(m_adimlar.size())));
}

bool LernpfadProvider::yolYok() const
{
    return !m_yukleniyor && !m_hata && m_adimlar.isEmpty();
}

LpfIlerleme LernpfadProvider::ilerlemeOf(const LernpfadAdim &adim) const
{
    return m_ilerlemeMap.value(adim.id, LpfIlerleme{});
}

double LernpfadProvider::listeYuzdesi(const LernpfadAdim &adim) const
{
    return m_listeYuzdeleri.value(adim.id, 0.0);
}

// Reads the share anew and shows it before writing. A share of 0.8 or more completes the step:
// 0.85 stores 85 as done, while 0.456 stores 46 as open progress. A done step whose share is now
// below 0.8 gets no write.
QCoro::Task<void> LernpfadProvider::listeAdimDegerlendir(QString adimId, int listeId, QString statsTablo)
{
    if (!m_userId)
        co_return;
    QPointer<LernpfadProvider> guard(this);
    const QString userId = *m_userId;
    try {
        const double p = co_await m_listeOkuyucu(listeId, userId, statsTablo);
        if (!guard)
            co_return;
        // The map is copied, changed and swapped in, which keeps the rule that maps are replaced
        // whole.
        QHash<QString, double> yuzdeler = m_listeYuzdeleri;
        yuzdeler.insert(adimId, p);
        m_listeYuzdeleri = std::move(yuzdeler);
        Q_EMIT changed();
        const bool zatenTamam = m_ilerlemeMap.value(adimId).tamam();
        const int sayac = int(std::lround(p * 100.0));
        if (p >= 0.8)
            co_await m_repo.adimTamamla(adimId, userId, sayac);
        else if (!zatenTamam)
            co_await m_repo.upsertIlerleme(adimId, sayac, userId);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Lernpfad] liste değerlendirme hatası: "_s + hataYazisi(e);
    }
    // Runs after a failed write as well, so the held progress matches what is stored.
    if (guard)
        co_await tazele(true);
}

// Passes no counter, so the default 0 is sent; the repository does not lower a counter already
// stored.
QCoro::Task<void> LernpfadProvider::dersOkundu(QString adimId)
{
    if (!m_userId)
        co_return;
    QPointer<LernpfadProvider> guard(this);
    try {
        co_await m_repo.adimTamamla(adimId, *m_userId);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Lernpfad] okundu yazılamadı: "_s + hataYazisi(e);
    }
    if (guard)
        co_await tazele();
}

QCoro::Task<bool> LernpfadProvider::hoerenAdimDegerlendir(QString adimId, int puan, int toplam)
{
    co_return co_await _kutuphaneDegerlendir(std::move(adimId), puan, toplam, &lpfHoerenKarari, u"hoeren"_s);
}

QCoro::Task<bool> LernpfadProvider::lesenAdimDegerlendir(QString adimId, int puan, int toplam)
{
    co_return co_await _kutuphaneDegerlendir(std::move(adimId), puan, toplam, &lpfLesenKarari, u"lesen"_s);
}

// Shared body of the reading and listening evaluation; karar supplies the rule and etiket names
// the library in the log. The result starts as the earlier done state and turns true only after
// the completing write has returned, so a failed write is not reported as a completion.
QCoro::Task<bool> LernpfadProvider::_kutuphaneDegerlendir(QString adimId, int puan, int toplam,
                                                          LpfKarar (*karar)(bool, bool, int, int), QString etiket)
{
    if (!m_userId)
        co_return false;
    QPointer<LernpfadProvider> guard(this);
    const QString userId = *m_userId;
    const bool zatenTamam = m_ilerlemeMap.value(adimId).tamam();
    // Stays false when the step is not among the held ones, so the main-line rule then applies.
    bool guclendirme = false;
    for (const LernpfadAdim &adim : std::as_const(m_adimlar)) {
        if (adim.id == adimId) {
            guclendirme = adim.guclendirmeMi();
            break;
        }
    }
    const LpfKarar k = karar(zatenTamam, guclendirme, puan, toplam);
    bool tamam = zatenTamam;
    if (k.yaz) {
        // The counter is a percentage: 7 of 9 gives 78. Without questions it is 0, which also
        // avoids a division by zero.
        const int sayac = toplam >= 1 ? int(std::lround(puan * 100.0 / toplam)) : 0;
        try {
            if (k.tamamla) {
                co_await m_repo.adimTamamla(adimId, userId, sayac);
                tamam = true;
            } else
                co_await m_repo.upsertIlerleme(adimId, sayac, userId);
        } catch (const std::exception &e) {
            qDebug().noquote() << u"[Lernpfad] %1 değerlendirme hatası: %2"_s.arg(etiket, hataYazisi(e));
        }
    }
    if (guard)
        co_await tazele();
    co_return tamam;
}
