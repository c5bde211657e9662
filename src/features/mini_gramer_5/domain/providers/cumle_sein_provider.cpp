/*
 * Builds fill-in questions for the verb sein and books each answer under a statistics cell.
 * oturumuBaslat resets the session, loads the adjectives, joins them with the subjects into
 * m_havuz, loads the stored cells and then calls _soruUret, which picks an item with the help of
 * those cells. Both kinds of answer go through _cevabiIsle, whose result the progress queries read
 * back. The item key ties pool, picker and cells together. Starts may overlap, so code after a
 * co_await first checks that its session is still the current one.
 */
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"

#include "platform/backend/backend_client.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kModul = u"seinsifat"_s;

/** The item and the cell of a key: the tense code, and the subject and adjective. */
std::pair<QString, QString> anahtarParcalari(const QString &anahtar)
{
    // Only the first colon splits, so "Pr:ich:17" gives "Pr" and "ich:17", the same cell that
    // _cevabiIsle writes. Without a colon the whole key is the item and the cell is empty.
    const qsizetype ayrac = anahtar.indexOf(u':');
    if (ayrac < 0)
        return {anahtar, QString()};
    return {anahtar.left(ayrac), anahtar.mid(ayrac + 1)};
}

} // namespace

CumleSeinProvider::CumleSeinProvider(BackendClient *client, QObject *parent)
    : MgSecmeliSaglayici(client, parent, {.yuklemeyiBirakir = true, .gecmisKalir = true})
    , m_havuzRepo(client)
    , m_istatistikRepo(client, kModul)
{
    m_istatistikRepo.setAnahtarParcaSayisi(3);
    m_istatistikRepo.setEtiket(u"[MiniGramer5] "_s);
}

QString CumleSeinProvider::cipMetni() const
{
    if (!m_soru)
        return {};
    return m_soru->kombinasyon.tempus == u"Pt"_s ? u"sein · Präteritum"_s : u"sein · Präsens"_s;
}

QString CumleSeinProvider::anlamSatiri() const
{
    if (!m_soru || !m_soru->kombinasyon.sifat.anlam || m_soru->kombinasyon.sifat.anlam->isEmpty())
        return {};
    return m_soru->kombinasyon.sifat.sifat + u" — "_s + *m_soru->kombinasyon.sifat.anlam;
}

// Cells ------------------------------------------------------------------------------------------

MiniGramerCekimStat CumleSeinProvider::hucreStat(const QString &anahtar) const
{
    const auto [item, cell] = anahtarParcalari(anahtar);
    return m_cekirdek->statCek(item, cell);
}

bool CumleSeinProvider::kelimeSayilirMi(const QString &anahtar) const
{
    const auto [item, cell] = anahtarParcalari(anahtar);
    const auto it = m_cekirdek->statlar().constFind(item);
    if (it == m_cekirdek->statlar().constEnd() || !it->contains(cell))
        return false;
    const MiniGramerCekimStat s = it->value(cell);
    // Both conditions must hold: one right answer out of one fails despite its 100 %, two out of
    // three fail at about 67 %, and four out of five pass at exactly 80 %.
    return s.soruDogru >= 2 && s.dogrulukYuzde().value_or(0) >= 80;
}

int CumleSeinProvider::formSayilanKombinasyon(const QString &form) const
{
    return int(std::count_if(m_havuz.begin(), m_havuz.end(), [&](const SeinKombinasyon &k) {
        return k.yuzey.form(m_zaman) == form && kelimeSayilirMi(k.anahtar());
    }));
}

std::optional<int> CumleSeinProvider::formDogrulukYuzde(const QString &form) const
{
    // The counters are added up before the percentage is taken, so an item weighs by how often it
    // was asked: 1 right of 1 and 1 right of 3 give 2 of 4, 50 %, not the mean of the two
    // percentages.
    MiniGramerCekimStat toplam;
    for (const SeinKombinasyon &k : m_havuz)
        if (k.yuzey.form(m_zaman) == form)
            toplam += hucreStat(k.anahtar());
    return toplam.dogrulukYuzde();
}

int CumleSeinProvider::ddSayilanKombinasyon() const
{
    return int(std::count_if(m_havuz.begin(), m_havuz.end(),
                             [this](const SeinKombinasyon &k) { return kelimeSayilirMi(k.anahtar()); }));
}

QList<SeinFormIlerlemesi> CumleSeinProvider::ddFormIlerleme() const
{
    QList<SeinFormIlerlemesi> liste;
    for (const QString &form : formHucresi(m_zaman))
        liste.append({form, formSayilanKombinasyon(form), formDogrulukYuzde(form)});
    return liste;
}

QString CumleSeinProvider::_normalize(const QString &text)
{
    static const QRegularExpression sondakiNoktalama(u"[.,!?;:]+$"_s);
    QString s = text.trimmed();
    s.remove(sondakiNoktalama);
    // Lower-casing must come before the replacements, which know only lower-case pairs: "AE"
    // becomes "ae" and then "ä". Since every such pair is folded, the result is fit for comparing
    // with another normalised text, not for display.
    s = s.toLower();
    s.replace(u"ae"_s, u"ä"_s);
    s.replace(u"oe"_s, u"ö"_s);
    s.replace(u"ue"_s, u"ü"_s);
    s.replace(u"ss"_s, u"ß"_s);
    return s;
}

// Session ----------------------------------------------------------------------------------------

QCoro::Task<void> CumleSeinProvider::oturumuBaslat(QString soruTipi, QString zaman, QString duzey, int limit)
{
    // 1. A new session.
    // Read again with the question type the learner has chosen since.
    havuzDiliniBagla([this, duzey, limit] { return oturumuBaslat(m_soruTipi, m_zaman, duzey, limit); });
    // Any name but "prateritum" is kept as it came and works as the present, because tempusKodu,
    // form and formHucresi test for that one name only.
    m_zaman = zaman == u"prateritum"_s ? u"prateritum"_s : zaman;
    m_soruTipi = soruTipi;
    m_soru.reset();
    _cevabiUnut();
    if (m_secici)
        m_secici->sifirla();
    const quint64 baslatma = oturumuAc();
    Q_EMIT changed();

    // 2–4. Every adjective with each subject, grouped by adjective.
    QPointer<CumleSeinProvider> guard(this);
    const QList<SeinSifat> sifatlar = co_await m_havuzRepo.havuzuGetir(dil(), duzey, limit);
    // The guard is tested first, since reading m_baslatma needs a living object. A different
    // number means that another start took over during the wait; this one then leaves the pool and
    // the loading flag to it.
    if (!guard || baslatma != m_baslatma)
        co_return;
    const QString tempus = SeinSifatHavuzRepo::tempusKodu(m_zaman);
    m_havuz = seinKombinasyonlari(sifatlar, tempus);

    // 5. The cells of the tense.
    if (const std::optional<QString> kullanici = userId()) {
        // The cells of a tense all lie under one item, its code, so this single entry covers every
        // subject and adjective.
        const QStringList items{tempus};
        co_await m_cekirdek->yukle(&m_istatistikRepo, *kullanici, items);
        if (!guard || baslatma != m_baslatma)
            co_return;
    }

    // 6. The first question.
    m_yukleniyor = false;
    if (!m_havuz.isEmpty())
        _soruUret();
    Q_EMIT changed();
}

void CumleSeinProvider::_soruUret()
{
    if (m_havuz.isEmpty())
        return;
    // The picker is made on first use and then kept; a new session only resets it. Its last
    // callback reads the cells at the time of the pick, so a recorded answer counts at once.
    if (!m_secici) {
        m_secici = std::make_unique<MgHavuzSecici<SeinKombinasyon>>(
            [](const SeinKombinasyon &k) { return k.anahtar(); }, [](const SeinKombinasyon &k) { return k.id(); },
            [this](const SeinKombinasyon &k) { return hucreStat(k.anahtar()); });
    }
    const MgRastgele rastgele = mgRastgele(random());
    const std::optional<SeinKombinasyon> secilen = m_secici->sec(m_havuz, rastgele, sonAnahtar());
    if (!secilen) {
        m_soru.reset();
        return;
    }
    m_sonNeden = m_secici->sonNeden();
    m_cekirdek->sonAnahtarEkle(secilen->anahtar(), 1);

    // The right form and the first three other forms of the tense, shuffled.
    const QString dogruForm = secilen->yuzey.form(secilen->tempus == u"Pt"_s ? u"prateritum"_s : u"prasent"_s);
    QStringList secenekler = seinSecenekleri(dogruForm, secilen->tempus);
    for (qsizetype i = secenekler.size() - 1; i > 0; --i)
        secenekler.swapItemsAt(i, rastgele(int(i + 1)));

    CumleSeinSoruTipi tip = CumleSeinSoruTipi::secmeli;
    if (m_soruTipi == u"yazma"_s)
        tip = CumleSeinSoruTipi::yazma;
    else if (m_soruTipi != u"secmeli"_s)
        tip = rastgele(2) == 1 ? CumleSeinSoruTipi::secmeli : CumleSeinSoruTipi::yazma;

    // The index is looked up after the shuffle, and it is unambiguous because the options are
    // distinct forms.
    m_soru = CumleSeinSoru{*secilen, tip, secenekler, int(secenekler.indexOf(dogruForm)), dogruForm};
}

int CumleSeinProvider::_cevabiIsle(bool dogru, const QString &verilen)
{
    const CumleSeinSoru &soru = *m_soru;
    const SeinKombinasyon &k = soru.kombinasyon;
    // Item and cell are passed separately, and together they must equal k.anahtar(): "Pr" and
    // "ich:17" for "Pr:ich:17". Otherwise hucreStat would look for the answer in another cell.
    const MgCevap cevap{k.tempus,
                        k.yuzey.anahtar + u':' + QString::number(k.sifat.id),
                        dogru,
                        k.yuzey.kapitalize() + u" ___ "_s + k.sifat.sifat,
                        verilen,
                        soru.dogruForm};
    const int bonus = m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId());
    m_cekirdek->sonAnahtarEkle(k.anahtar(), 1);
    return bonus;
}

void CumleSeinProvider::cevapVer(int index)
{
    if (!m_oturumAktif || !m_soru || m_soru->tip != CumleSeinSoruTipi::secmeli)
        return;
    if (m_cevap.sec(index, m_soru->secenekler, m_soru->dogruIndex, std::bind_front(&CumleSeinProvider::_cevabiIsle, this)))
        Q_EMIT changed();
}

void CumleSeinProvider::cevapVerYaz(const QString &text)
{
    if (!m_oturumAktif || !m_soru || m_soru->tip != CumleSeinSoruTipi::yazma)
        return;
    if (m_cevap.yaz(text, m_soru->dogruForm, &_normalize, std::bind_front(&CumleSeinProvider::_cevabiIsle, this))) {
        // The text is stored only when the answer was accepted, so a second attempt cannot
        // overwrite it, and before the signal, so that its receivers read the new text.
        m_yazilanCevap = text.trimmed();
        Q_EMIT changed();
    }
}

void CumleSeinProvider::_cevabiUnut()
{
    m_cevap.temizle();
    m_yazilanCevap.clear();
}

void CumleSeinProvider::updateSoruTipi(const QString &tip)
{
    if ((tip != u"secmeli"_s && tip != u"yazma"_s) || tip == m_soruTipi)
        return;
    m_soruTipi = tip;
    // An answered question stays as it is, with its result; the new type then applies from the
    // next question on.
    if (m_oturumAktif && m_soru && !m_cevap.cevaplandi())
        _soruUret();
    Q_EMIT changed();
}

void CumleSeinProvider::_secimleriSifirla()
{
    m_zaman = QStringLiteral("prasent");
    m_soruTipi = QStringLiteral("karisik");
}
