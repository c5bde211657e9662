// The conjugation drill on the real local backend: questions from the seeded words' paradigms,
// the choice of level and tenses, a learning-path run that continues the stored count, marks the
// step done at its target and never writes a done step again; a free run and the no-words error.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "features/konjugasyon/domain/konjugasyon_provider.h"
#include "features/lernpfad/data/lernpfad_repository.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/kelime_kaynagi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;

/** Hands out the given word rows in turn, then none. */
class SiraliKaynak : public KelimeKaynagi
{
public:
    explicit SiraliKaynak(QList<QJsonObject> rows)
        : m_rows(std::move(rows))
    {
    }
    QString adi() const override { return u"test"_s; }
    // The criteria are logged before the queue is looked at, so a request that finds no rows left
    // is recorded too. The empty optional is the "no word" signal that the empty-source case
    // further down relies on.
    QCoro::Task<std::optional<QJsonObject>> sonrakiKelime(KelimeSecimKriteri kriter) override
    {
        kriterler << kriter;
        if (m_rows.isEmpty())
            co_return std::nullopt;
        co_return m_rows.takeFirst();
    }
    // Rows already taken stay taken, so the list passed in has to last for the whole test, reruns
    // included.
    void reset() override {}
    QList<KelimeSecimKriteri> kriterler;

private:
    QList<QJsonObject> m_rows;
};

/** Seeded A1 verbs and nouns with a paradigm, as word rows, a noun and a verb in turn. */
QList<QJsonObject> kelimeler(int adet)
{
    // Ranking nouns and verbs separately by id and sorting on that rank first decides which rows
    // pass the limit: the first noun, the first verb, the second noun and so on. The outer
    // aggregate then lists the chosen rows by id. With no match, coalesce gives '[]', which
    // becomes an empty list.
    const QString json = backend_test::adminValue(uR"(select coalesce(json_agg(to_jsonb(w) order by w.id), '[]')::text from (
        select * from "AlmancaKelimelerTablo" where "Duzey" = 'A1' and "KelimeTuru" in ('VERB', 'NOUN')
          and coalesce("HalKat_v3_Kompakt", '') <> ''
        order by row_number() over (partition by "KelimeTuru" order by id), "KelimeTuru" limit %1) w)"_s.arg(adet));
    QList<QJsonObject> rows;
    for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array())
        rows << v.toObject();
    return rows;
}

// Creates an inactive path with a single step and returns the step's id. The step asks tenses 0
// and 2 and is passed at hedef questions. Fresh UUIDs keep repeated runs on one database from
// colliding.
QString calismaAdimi(int hedef)
{
    const QString yol = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString adim = QUuid::createUuid().toString(QUuid::WithoutBraces);
    backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik, is_active) values ('%1', 'test', 'Konj', false)"_s.arg(yol));
    backend_test::adminExec(
        uR"(insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, baslik, blok, parametre, gecis)
            values ('%1', '%2', 1, 'uretim', 'Konjugation', 'A1', '{"motor": "calisma", "tempuslar": [0, 2]}', '{"deger": %3}'))"_s
            .arg(adim, yol)
            .arg(hedef));
    return adim;
}

// Reads the stored progress as "status count", for example "acik 3". A step without a row gives an
// empty string, so it cannot be mistaken for a count of 0.
QString ilerleme(const QString &userId, const QString &adim)
{
    return backend_test::adminValue(
        u"select coalesce((select durum || ' ' || sayac from user_lernpfad_ilerleme where user_id = '%1' and adim_id = '%2'), '')"_s
            .arg(userId, adim));
}

/** Answers the current question right (or wrong) by the way it asks. */
void cevapla(KonjugasyonProvider &p, bool dogru)
{
    const QString cevap = dogru ? p.cevap() : u"qqqqqqqq"_s;
    // A wrong pick has to be one of the offered options, so the made-up text is replaced by the
    // last option that differs from the right answer. A written question takes the made-up text as
    // it is.
    if (p.soru()->coktanSecmeli()) {
        QString secim = cevap;
        if (!dogru) {
            for (const QString &s : p.secenekler()) {
                if (s != p.cevap())
                    secim = s;
            }
        }
        await(p.sikSec(secim));
    } else {
        await(p.yaziliVer(cevap));
    }
}

class KonjugasyonBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    // The sign-up comes first because the role update needs the new member's id.
    static backend_test::SignedUpMember yonetici(const QString &etiket)
    {
        backend_test::SignedUpMember uye = backend_test::signedUpMember(etiket, kPassword);
        backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(uye.id));
        return uye;
    }
};

} // namespace

// A plain TEST with null collaborators: these rules need neither the database fixture nor a
// client.
TEST(KonjugasyonKurallari, LevelAndTenseChoice)
{
    KonjugasyonProvider p(nullptr, nullptr);
    EXPECT_EQ(p.tempuslar(), (QList<int>{0, 2}));
    // From {0, 2}, the first toggle removes 0 and leaves {2}. The second would empty the list and
    // is refused.
    p.tempusToggle(0);
    p.tempusToggle(2);
    EXPECT_EQ(p.tempuslar(), (QList<int>{2})) << "the last chosen tense stays";
    p.seviyeSec(u"A2"_s);
    // A new level replaces the choice with its own tenses: the {2} left from A1 is not carried
    // over.
    EXPECT_EQ(p.tempuslar(), (QList<int>{0, 1, 2}));
    // Switching 1 off and on again puts it back between 0 and 2, so the list stays sorted and is
    // not in order of clicking.
    p.tempusToggle(1);
    p.tempusToggle(1);
    EXPECT_EQ(p.tempuslar(), (QList<int>{0, 1, 2}));
    p.seviyeSec(u"A1"_s);
    EXPECT_EQ(p.tempuslar(), (QList<int>{0, 2}));
}

TEST_F(KonjugasyonBackend, QuestionsComeFromTheWordsParadigms)
{
    const QList<QJsonObject> rows = kelimeler(40);
    // Too few seeded rows would let the loop below pass while checking almost nothing.
    ASSERT_GE(rows.size(), 10);
    int yazili = 0;
    int partizip = 0;
    for (const QJsonObject &row : rows) {
        // Each tense is offered alone, so a word that cannot form a question for it gives no value
        // and is skipped.
        for (int tempus : {0, 1, 2}) {
            const std::optional<KonjugasyonSorusu> soru = konjugasyonSorusuUret({}, row, sistemRastgeleKaynagi(), u"A2"_s, {tempus});
            if (!soru)
                continue;
            EXPECT_FALSE(soru->answer.isEmpty());
            // An answer equal to the dictionary form, even apart from case, would leave nothing to
            // conjugate.
            EXPECT_NE(soru->answer.compare(row.value(u"AlmancaKelime").toString(), Qt::CaseInsensitive), 0);
            if (soru->coktanSecmeli()) {
                EXPECT_TRUE(soru->options.contains(soru->answer));
                EXPECT_GE(soru->options.size(), 3);
                EXPECT_LE(soru->options.size(), 4);
            } else {
                ++yazili;
            }
            if (soru->label.startsWith(u"Partizip")) {
                ++partizip;
                EXPECT_FALSE(soru->coktanSecmeli()) << "a participle is always written";
                EXPECT_FALSE(soru->hint.has_value());
            }
            if (soru->label == u"Plural") {
                EXPECT_EQ(soru->hint, u"die"_s);
                EXPECT_FALSE(soru->coktanSecmeli()) << "the singular alone is no choice";
            }
        }
    }
    // The generator draws at random, so only the presence of both kinds is checked, not their
    // number.
    EXPECT_GT(partizip, 0);
    EXPECT_GT(yazili, 0);
}

TEST_F(KonjugasyonBackend, AStepRunContinuesTheStoredCountCompletesAndIsNeverWrittenAgain)
{
    backend_test::SignedUpMember uye = yonetici(u"konj-adim"_s);
    const QString adim = calismaAdimi(5);
    // The count of 2 must be stored before the run starts, since baslatAdim picks it up: three
    // questions remain to the target of 5.
    await(LernpfadRepository(uye.client.get()).upsertIlerleme(adim, 2, uye.id));

    KonjugasyonProvider p(nullptr, uye.client.get());
    p.setKelimeKaynagi(new SiraliKaynak(kelimeler(30)));
    await(p.baslatAdim(adim));
    ASSERT_EQ(p.durumAdi(), u"hazir"_s) << p.hataMetni().toStdString();
    EXPECT_EQ(p.soruldu(), 2);
    EXPECT_EQ(p.hedef(), 5);
    EXPECT_EQ(p.tempuslar(), (QList<int>{0, 2}));

    cevapla(p, true);
    EXPECT_EQ(ilerleme(uye.id, adim), u"acik 3"_s);
    await(p.devam());
    cevapla(p, true);
    EXPECT_EQ(ilerleme(uye.id, adim), u"acik 4"_s);
    await(p.devam());
    // The stored count follows questions asked, not right answers: this wrong one is the fifth,
    // and devam() then stores "tamam 5".
    cevapla(p, false);
    EXPECT_EQ(ilerleme(uye.id, adim), u"acik 4"_s) << "at the target the run's end writes";
    await(p.devam());
    EXPECT_EQ(p.durumAdi(), u"bitti"_s);
    EXPECT_EQ(ilerleme(uye.id, adim), u"tamam 5"_s);
    EXPECT_EQ(p.dogruSayisi(), 2);
    // The share is taken of the target, not of the three questions answered in this run: 2 of 5 is
    // 40.
    EXPECT_EQ(p.skorYuzde(), 40);

    // Run again with worse answers: the done step is not written, and stays done.
    await(p.yenidenDene());
    ASSERT_TRUE(p.adimZatenTamam());
    // The rerun begins at 5 of 5, so the next devam() ends it without a question being answered.
    EXPECT_EQ(p.soruldu(), 5);
    await(p.devam());
    EXPECT_EQ(p.durumAdi(), u"bitti"_s);
    EXPECT_EQ(ilerleme(uye.id, adim), u"tamam 5"_s);
    // Even a direct write of a lower count, bypassing the provider, leaves the finished step as it
    // is.
    await(LernpfadRepository(uye.client.get()).upsertIlerleme(adim, 0, uye.id));
    EXPECT_EQ(ilerleme(uye.id, adim), u"tamam 5"_s);

    // The answers reached the words' statistics.
    EXPECT_NE(backend_test::adminValue(u"select count(*) from user_stat_kelime where user_id = '%1'"_s.arg(uye.id)), u"0"_s);
}

TEST_F(KonjugasyonBackend, AFreeRunAsksItsTargetAndAnEmptySourceSaysSo)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"konj-serbest"_s, kPassword);
    KonjugasyonProvider p(nullptr, uye.client.get());
    // The pointer is kept to read the recorded criteria later. Forty rows leave room for words
    // that give no question in a run of 15.
    auto *kaynak = new SiraliKaynak(kelimeler(40));
    p.setKelimeKaynagi(kaynak);
    await(p.basla());
    ASSERT_EQ(p.durumAdi(), u"hazir"_s);
    EXPECT_EQ(kaynak->kriterler.first().seciliKelimeSeviyeleri, QStringList{u"A1"_s});
    EXPECT_EQ(kaynak->kriterler.first().seciliKelimeTurleri, (QStringList{u"VERB"_s, u"NOUN"_s}));
    // A typed answer differing only in case scores 10.
    if (!p.soru()->coktanSecmeli()) {
        await(p.yaziliVer(p.cevap().toUpper()));
        EXPECT_EQ(p.puanDegeri(), 10);
    } else {
        cevapla(p, true);
    }
    // The first question is already answered above, so the first pass goes straight to devam().
    // The check keeps a question from being answered twice.
    while (p.durumAdi() == u"hazir"_s) {
        if (!p.cevaplandi())
            cevapla(p, true);
        await(p.devam());
    }
    EXPECT_EQ(p.durumAdi(), u"bitti"_s);
    EXPECT_EQ(p.soruldu(), 15);
    EXPECT_EQ(p.skorYuzde(), 100);

    KonjugasyonProvider bos(nullptr, uye.client.get());
    bos.setKelimeKaynagi(new SiraliKaynak({}));
    await(bos.basla());
    EXPECT_EQ(bos.durumAdi(), u"hata"_s);
    EXPECT_TRUE(bos.kelimeYok());
    EXPECT_EQ(bos.hataKodu(), u"noWords"_s);

    // The id is random and matches no step. No word source is set either, as the run fails before
    // it needs a word.
    KonjugasyonProvider adimsiz(nullptr, uye.client.get());
    await(adimsiz.baslatAdim(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    EXPECT_EQ(adimsiz.hataKodu(), u"exerciseNotFound"_s);
}
