/*
 * Runs the conjugation drill: it loads verbs and their answer figures, picks a verb, a person and
 * the options, and records the answer. oturumuBaslat fills m_havuz and loads the cells before it
 * calls _soruUret, because the choice of the person weighs those figures. cevapVer hands on the
 * result and remembers the verb and person, which the next _soruUret uses to avoid asking the same
 * pair twice running. The verb figures are read under m_zaman, so they belong to the tense of the
 * current session.
 */
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"

#include "platform/backend/backend_client.h"
#include "shared/domain/mg_fiil_cekirdek.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/** The session core's cell name of a verb and person: "anrufen:er/sie/es". */
QString hucreAdi(const QString &anahtar, int kisiIndex)
{
    return anahtar + u':' + kisiEtiketleri().at(kisiIndex);
}

} // namespace

// The class counter gets its figures through these callbacks; two of them capture this and read
// the cells at the time of the call, under the tense then set.
FiilCekimProvider::FiilCekimProvider(BackendClient *client, QObject *parent)
    : MgSecmeliSaglayici(client, parent)
    , m_havuzRepo(client)
    , m_istatistikRepo(client)
    , m_siniflar([](const FiilCekim &f) { return f.sinif(); },
                 [this](const FiilCekim &f) { return fiilSayilirMi(f.anahtar()); },
                 [this](const FiilCekim &f) { return fiilGenelStat(f.anahtar()); })
{
}

QString FiilCekimProvider::kisiEtiketi() const
{
    return m_soru ? kisiEtiketleri().at(m_soru->kisiIndex) : QString();
}

template<typename T>
void FiilCekimProvider::karistir(QList<T> &liste)
{
    // Fisher-Yates from the end: bounded() excludes its limit, so i + 1 lets an entry also stay
    // where it is, which an even shuffle needs. With an empty list i starts at -1 and nothing
    // happens.
    for (qsizetype i = liste.size() - 1; i > 0; --i)
        liste.swapItemsAt(i, qsizetype(random().bounded(int(i + 1))));
}

// Cells and figures ------------------------------------------------------------------------------

MiniGramerCekimStat FiilCekimProvider::cekimStat(const QString &anahtar, int kisiIndex) const
{
    if (kisiIndex < 0 || kisiIndex >= kisiEtiketleri().size())
        return {};
    return m_cekirdek->statCek(m_zaman, hucreAdi(anahtar, kisiIndex));
}

MiniGramerCekimStat FiilCekimProvider::fiilGenelStat(const QString &anahtar) const
{
    MiniGramerCekimStat toplam;
    for (int i = 0; i < kisiEtiketleri().size(); ++i)
        toplam += cekimStat(anahtar, i);
    return toplam;
}

bool FiilCekimProvider::fiilSayilirMi(const QString &anahtar) const
{
    const MiniGramerCekimStat s = fiilGenelStat(anahtar);
    // Both conditions matter: 1 right of 1 is 100 % but too few, 3 of 4 is 75 % and too low, 4 of
    // 5 passes. A missing percentage counts as 0.
    return s.soruDogru >= 2 && s.dogrulukYuzde().value_or(0) >= 80;
}

std::optional<int> FiilCekimProvider::fiilDogrulukYuzde(const QString &anahtar) const
{
    return fiilGenelStat(anahtar).dogrulukYuzde();
}

// Session ----------------------------------------------------------------------------------------

QCoro::Task<void> FiilCekimProvider::oturumuBaslat(QString ayrim, QString zaman, QString duzey, int limit)
{
    // 1. A new session.
    havuzDiliniBagla([this, ayrim, zaman, duzey, limit] { return oturumuBaslat(ayrim, zaman, duzey, limit); });
    m_zaman = zaman;
    m_ayrim = ayrim;
    m_aktifFiil.reset();
    m_soru.reset();
    m_cevap.temizle();
    m_sonFiil.reset();
    m_sonKisi.reset();
    if (m_secici)
        m_secici->sifirla();
    const quint64 baslatma = oturumuAc();
    Q_EMIT changed();

    // 2. and 3. The verbs that can have four different options, none blank.
    QPointer<FiilCekimProvider> guard(this);
    const QString icerikDili = dil();
    const QList<FiilCekim> sonuc = co_await havuzAl(ayrim, icerikDili, duzey, limit, zaman);
    // Another start or the end of the object may have come while this one waited. The guard is
    // tested first, since m_baslatma can't be read from a deleted object; a stale start leaves
    // without touching the pool.
    if (!guard || baslatma != m_baslatma)
        co_return;
    m_havuz.clear();
    for (const FiilCekim &f : std::as_const(sonuc)) {
        if (f.secilebilirFormlar().size() >= 4)
            m_havuz.append(f);
    }

    // 4. The cells of the tense.
    if (const std::optional<QString> kullanici = userId()) {
        // Without a user id this load is skipped, and the question is chosen from whatever figures
        // the core already holds.
        const QStringList ogeler{m_zaman};
        co_await m_cekirdek->yukle(&m_istatistikRepo, *kullanici, ogeler);
        if (!guard || baslatma != m_baslatma)
            co_return;
    }

    // 5. The first question.
    m_yukleniyor = false;
    _soruUret();
    Q_EMIT changed();
}

QCoro::Task<QList<FiilCekim>> FiilCekimProvider::havuzAl(QString ayrim, QString dil, QString duzey, int limit,
                                                          QString zaman)
{
    if (m_havuzFn) {
        QList<FiilCekim> verilen = co_await m_havuzFn(ayrim, duzey, limit, zaman);
        co_return verilen;
    }
    QList<FiilCekim> okunan = co_await m_havuzRepo.havuzuGetir(ayrim, dil, duzey, limit, zaman);
    co_return okunan;
}

void FiilCekimProvider::_soruUret()
{
    // 1. The candidates: in a mixed session, three times in ten the separable verbs not yet learned.
    QList<FiilCekim> adaylar = m_havuz;
    if (m_ayrim == fiil_ayrim::karisik && random().generateDouble() < 0.3) {
        QList<FiilCekim> odak;
        for (const FiilCekim &f : std::as_const(m_havuz)) {
            if (f.trennbarMi() && !fiilSayilirMi(f.anahtar()))
                odak.append(f);
        }
        // An empty focus list, when every separable verb is learned or the pool has none, keeps
        // the whole pool as candidates.
        if (!odak.isEmpty())
            adaylar = odak;
    }
    // 2. and 3. The verb.
    if (!m_secici) {
        m_secici = std::make_unique<MgHavuzSecici<FiilCekim>>(
            [](const FiilCekim &f) { return f.anahtar(); }, [](const FiilCekim &f) { return int(qHash(f.kelime)); },
            [this](const FiilCekim &f) { return fiilGenelStat(f.anahtar()); });
    }
    const std::optional<FiilCekim> fiil = m_secici->sec(adaylar, mgRastgele(random()), m_sonFiil);
    if (!fiil)
        return;
    m_aktifFiil = fiil;
    m_sonNeden = m_secici->sonNeden();

    // 4. The persons: not the one just asked of the same verb, nor one the verb has no form for.
    QList<int> kisiler;
    for (int i = 0; i < kisiEtiketleri().size(); ++i) {
        if (fiil->cekimler.value(i).isEmpty())
            continue;
        if (m_sonFiil && *m_sonFiil == fiil->anahtar() && m_sonKisi && *m_sonKisi == i)
            continue;
        kisiler.append(i);
    }
    // A pool verb has at least four different non-blank forms, so at least four persons pass the
    // first test, and leaving out the last one asked still gives three or more.
    if (kisiler.isEmpty())
        return;

    // 5. to 7. New cells first; weak ones two times in five when both exist.
    QList<int> yeni, zayif, gelisen, tam;
    for (const int i : std::as_const(kisiler)) {
        const MiniGramerCekimStat s = cekimStat(fiil->anahtar(), i);
        const std::optional<int> yuzde = s.dogrulukYuzde();
        if (s.soruToplam == 0 || !yuzde)
            yeni.append(i);
        else if (*yuzde < 80)
            zayif.append(i);
        else if (*yuzde < 100)
            gelisen.append(i);
        else
            tam.append(i);
    }
    const QList<int> *kova = &yeni;
    // bounded(100) gives 0 to 99, so 60 to 99 is 40 in 100. With new cells {0, 3} and weak {1},
    // person 1 is asked in 40 % of the draws and 0 or 3 in the rest; without new cells the order
    // is weak, then 80 to 99 %, then full.
    if (yeni.isEmpty() || (!zayif.isEmpty() && int(random().bounded(100)) > 59)) {
        kova = !zayif.isEmpty() ? &zayif : !gelisen.isEmpty() ? &gelisen : !tam.isEmpty() ? &tam : &kisiler;
    }
    const int kisi = kova->at(int(random().bounded(int(kova->size()))));

    // 8. and 9. The right form and three different ones.
    const QString dogruForm = fiil->cekimler.at(kisi);
    QStringList celdiriciler = fiil->secilebilirFormlar();
    // For gehen in Präsens the distinct forms are gehe, gehst, geht and gehen. If er/sie/es is
    // asked, geht is removed as a text, so ihr, which has the same form, can't add a second right
    // option, and the other three remain.
    celdiriciler.removeAll(dogruForm);
    karistir(celdiriciler);
    QStringList secenekler{dogruForm};
    secenekler.append(celdiriciler.mid(0, 3));
    karistir(secenekler);
    m_soru = FiilCekimSoru{*fiil, kisi, secenekler, int(secenekler.indexOf(dogruForm))};
}

void FiilCekimProvider::cevapVer(int index)
{
    // A second press on an answered question stops here, so one question can't be recorded twice.
    if (!m_oturumAktif || m_cevap.cevaplandi() || !m_soru || index < 0 || index >= m_soru->secenekler.size())
        return;
    const FiilCekimSoru soru = *m_soru;
    const bool dogru = index == soru.dogruIndex;
    const QString etiket = kisiEtiketleri().at(soru.kisiIndex);
    const MgCevap cevap{m_zaman,
                        hucreAdi(soru.fiil.anahtar(), soru.kisiIndex),
                        dogru,
                        etiket + u' ' + soru.fiil.kelime,
                        soru.secenekler.at(index),
                        soru.secenekler.at(soru.dogruIndex)};
    m_cevap.sec(index, soru.secenekler, soru.dogruIndex,
               [&](bool, const QString &) { return m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId()); });
    m_sonFiil = soru.fiil.anahtar();
    m_sonKisi = soru.kisiIndex;
    Q_EMIT changed();
}

void FiilCekimProvider::_oturumBitti()
{
    m_aktifFiil.reset();
    m_soru.reset();
    if (m_secici)
        m_secici->sifirla();
}

void FiilCekimProvider::_secimleriSifirla()
{
    m_aktifFiil.reset();
    m_zaman = QStringLiteral("prasent");
    m_ayrim = QStringLiteral("karisik");
}
