/*
 * Runs a typed-answer session over a pool of adjectives asked in one form. oturumuBaslat drops the
 * old question, fetches the pool, loads the cells and asks for the first question; _soruUret lets
 * the picker choose an adjective, and cevapVerYaz judges the text, records the result and locks
 * the question. The form in force is part of the cell key, so picking, counting and recording
 * depend on it. Views learn of the new state through changed().
 */
#include "features/mini_gramer_6/domain/providers/derece_provider.h"

#include "platform/backend/backend_client.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kDereceModul = u"derece"_s;

QString formKodu(DereceFormu form)
{
    return form == DereceFormu::superlativ ? u"S"_s : u"K"_s;
}

} // namespace

DereceProvider::DereceProvider(BackendClient *client, QObject *parent)
    : MgSaglayici(client, parent, {.yuklemeyiBirakir = true, .gecmisKalir = true})
    , m_havuzRepo(client)
    , m_istatistikRepo(client, kDereceModul)
{
    m_istatistikRepo.setEtiket(u"[MiniGramer6] "_s);
}

bool DereceProvider::hataGoster() const
{
    return m_soru && m_cevaplandi && _normalize(m_verilenCevap) != _normalize(m_soru->beklenen);
}

QString DereceProvider::_normalize(const QString &text)
{
    static const QRegularExpression sondakiNoktalama(u"[.,!?;:]+$"_s);
    // Lower case comes first so that "Am " is found as well. "Am schoensten !" becomes "am
    // schoensten !", then "schoensten !", then "schoensten " and, once folded and trimmed again,
    // "schönsten".
    QString s = text.trimmed().toLower();
    if (s.startsWith(u"am "_s))
        s.remove(0, 3);
    s.remove(sondakiNoktalama);
    // The folding also hits words that have these letters by nature: "neuer" becomes "neür".
    // Comparison still works because both sides pass through here, so the result is for comparing
    // and not for display.
    s.replace(u"ae"_s, u"ä"_s);
    s.replace(u"oe"_s, u"ö"_s);
    s.replace(u"ue"_s, u"ü"_s);
    s.replace(u"ss"_s, u"ß"_s);
    return s.trimmed();
}

// Cells ------------------------------------------------------------------------------------------

MiniGramerCekimStat DereceProvider::sifatStat(const QString &anahtar) const
{
    return m_cekirdek->statCek(anahtar.section(u':', 0, 0), anahtar.section(u':', 1));
}

bool DereceProvider::sifatSayilirMi(const QString &anahtar) const
{
    const auto it = m_cekirdek->statlar().constFind(anahtar.section(u':', 0, 0));
    const QString cell = anahtar.section(u':', 1);
    if (it == m_cekirdek->statlar().constEnd() || !it->contains(cell))
        return false;
    const MiniGramerCekimStat s = it->value(cell);
    // One right answer is not enough even at 100 %, and many right answers are not enough below 80
    // %.
    return s.soruDogru >= 2 && s.dogrulukYuzde().value_or(0) >= 80;
}

int DereceProvider::sayilanSifat() const
{
    return int(std::count_if(m_havuz.begin(), m_havuz.end(),
                             [this](const DereceSifat &s) { return sifatSayilirMi(s.anahtar(m_form)); }));
}

std::pair<int, std::optional<int>> DereceProvider::havuzIlerleme() const
{
    MiniGramerCekimStat toplam;
    // The cells are added up first, so the percentage comes from the pool's total and not from an
    // average of the adjectives' percentages.
    for (const DereceSifat &sifat : m_havuz)
        toplam += sifatStat(sifat.anahtar(m_form));
    return {sayilanSifat(), toplam.dogrulukYuzde()};
}

// Session ----------------------------------------------------------------------------------------

QCoro::Task<void> DereceProvider::oturumuBaslat(QString duzey, DereceFormu form, int limit)
{
    // 1. A new session.
    havuzDiliniBagla([this, duzey, form, limit] { return oturumuBaslat(duzey, form, limit); });
    m_form = form;
    m_soru.reset();
    _cevabiUnut();
    if (m_secici)
        m_secici->sifirla();
    const quint64 baslatma = oturumuAc();
    Q_EMIT changed();

    // 2. The adjectives.
    QPointer<DereceProvider> guard(this);
    QList<DereceSifat> havuz = co_await m_havuzRepo.havuzuGetir(dil(), duzey, limit);
    // During the wait the provider may have been destroyed or another session begun; a start that
    // is no longer the current one must leave the newer session's pool untouched.
    if (!guard || baslatma != m_baslatma)
        co_return;
    m_havuz = std::move(havuz);

    // 3. The cells of the form.
    if (const std::optional<QString> kullanici = userId()) {
        const QStringList items{formKodu(m_form)};
        co_await m_cekirdek->yukle(&m_istatistikRepo, *kullanici, items);
        if (!guard || baslatma != m_baslatma)
            co_return;
    }

    // 4. The first question.
    m_yukleniyor = false;
    if (!m_havuz.isEmpty())
        _soruUret();
    Q_EMIT changed();
}

void DereceProvider::_soruUret()
{
    if (m_havuz.isEmpty())
        return;
    if (!m_secici) {
        // The picker is built once and kept; its functions read m_form when called, so it also
        // fits a later session in the other form.
        m_secici = std::make_unique<MgHavuzSecici<DereceSifat>>(
            [this](const DereceSifat &s) { return s.anahtar(m_form); }, [](const DereceSifat &s) { return s.id; },
            [this](const DereceSifat &s) { return sifatStat(s.anahtar(m_form)); });
    }
    const std::optional<DereceSifat> secilen = m_secici->sec(m_havuz, mgRastgele(random()), sonAnahtar());
    if (!secilen) {
        m_soru.reset();
        return;
    }
    m_sonNeden = m_secici->sonNeden();
    // Added only after sec() was given sonAnahtar(), so the picker saw the previous key and not
    // this one.
    m_cekirdek->sonAnahtarEkle(secilen->anahtar(m_form), 1);
    m_soru = DereceSoru{*secilen, m_form, secilen->beklenen(m_form)};
}

void DereceProvider::cevapVerYaz(const QString &text)
{
    if (!m_oturumAktif || m_cevaplandi || !m_soru)
        return;
    const DereceSoru &soru = *m_soru;
    const bool dogru = _normalize(text) == _normalize(soru.beklenen);
    m_verilenCevap = text.trimmed();
    const MgCevap cevap{formKodu(soru.form), QString::number(soru.sifat.id), dogru, soru.sifat.pozitiv,
                        m_verilenCevap, soru.beklenen};
    m_sonBonus = m_cekirdek->cevapKaydet(cevap, &m_istatistikRepo, userId());
    m_cevaplandi = true;
    m_sonDogru = dogru;
    m_cekirdek->sonAnahtarEkle(soru.kombinasyonAnahtari(), 1);
    Q_EMIT changed();
}

void DereceProvider::_cevabiUnut()
{
    // m_sonDogru keeps its value, so it has a meaning only while m_cevaplandi is true.
    m_cevaplandi = false;
    m_sonBonus = 0;
    m_verilenCevap.clear();
}

void DereceProvider::_secimleriSifirla()
{
    m_form = DereceFormu::komparativ;
}
