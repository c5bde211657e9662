// The grammar drills' shared session steps (next, renew, end, close from outside) over a drill
// that only counts what the steps ask of it.

#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici_ortami.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The hooks only count calls or flip flags, so a test can tell from the public members which of
// them a step called and how often. The drill hands itself to the environment as its QObject, and
// sonu decides what oturumuBitir() keeps.
class SayanDrill : public QObject, public MgSaglayiciOrtami
{
public:
    explicit SayanDrill(MgOturumSonu sonu)
        : MgSaglayiciOrtami(nullptr, this, sonu)
    {
    }

    /** A session with a start still loading (its number is kept) or loaded with a question. */
    quint64 ac(bool yuklensin)
    {
        // The start's number is handed back so that suruyor() can compare it later. The loading
        // flag stays set until it is cleared by hand here, as a finished read would do. The
        // question is also set by hand, so uretilen counts only questions the steps asked for.
        const quint64 baslatma = oturumuAc();
        if (yuklensin) {
            m_yukleniyor = false;
            soru = true;
        }
        return baslatma;
    }
    /** The start \a baslatma would still go on after its read. */
    bool suruyor(quint64 baslatma) const { return baslatma == m_baslatma; }
    void cevapla(const QString &hucre, bool dogru)
    {
        // Every answer goes to the same item, so hucre alone picks the cell that statCek() reads
        // back.
        m_cekirdek->cevapKaydet({u"item"_s, hucre, dogru, u"soru"_s, u"a"_s, u"b"_s}, nullptr, std::nullopt);
        m_cekirdek->sonAnahtarEkle(hucre);
        cevaplandi = true;
    }

    int uretilen = 0;
    int degisti = 0;
    int soruDegisti = 0;
    int havuzBirakildi = 0;
    bool soru = false;
    bool cevaplandi = false;

private:
    void _soruUret() override
    {
        ++uretilen;
        soru = true;
    }
    void _cevabiUnut() override { cevaplandi = false; }
    void _degisti() override { ++degisti; }
    void _soruDegisti() override { ++soruDegisti; }
    void _oturumBitti() override { soru = false; }
    void _havuzuBirak() override { ++havuzBirakildi; }
};

} // namespace

// Both steps are first called with no session open and must leave the counters at 0. Next then
// drops the given answer but keeps the session's figures, while renew also zeroes those.
TEST(MgOturumAdimlari, NextAndRenewActOnlyInAnActiveSessionAndRenewKeepsHistoryAndCells)
{
    SayanDrill d(MgOturumSonu{});
    d.sonrakiSoru();
    d.oturumuYenile();
    EXPECT_EQ(d.uretilen, 0);
    EXPECT_EQ(d.degisti, 0);

    d.ac(true);
    d.cevapla(u"ich"_s, true);
    d.cevapla(u"du"_s, false);
    d.sonrakiSoru();
    EXPECT_EQ(d.uretilen, 1);
    EXPECT_FALSE(d.cevaplandi);
    EXPECT_EQ(d.soruDegisti, 1);
    EXPECT_EQ(d.degisti, 1);
    // Next leaves the figures alone: the answers for ich and du are both still counted.
    EXPECT_EQ(d.cekirdek()->soruToplami(), 2);

    d.cevapla(u"er"_s, true);
    d.oturumuYenile();
    EXPECT_EQ(d.uretilen, 2);
    // Renew zeroes the figures, but the history keeps all three answers (ich, du, er), the last
    // key stays er and the cell of ich keeps its one answer.
    EXPECT_EQ(d.cekirdek()->soruToplami(), 0);
    EXPECT_EQ(d.cekirdek()->dogruSayisi(), 0);
    EXPECT_EQ(d.cekirdek()->cevapGecmisi().size(), 3);
    EXPECT_EQ(d.cekirdek()->sonAnahtar(), u"er"_s);
    EXPECT_EQ(d.cekirdek()->statCek(u"item"_s, u"ich"_s).soruToplam, 1);
}

// Each row ends a session while a second start is still loading, and the two flags of sonu decide
// separately whether that load and the history survive.
TEST(MgOturumAdimlari, TheEndKeepsOrDropsALoadingStartAndTheHistoryAsTheDrillSays)
{
    struct Durum
    {
        MgOturumSonu sonu;
        bool yuklemeSurer;
        bool gecmisKalir;
    };
    const Durum durumlar[] = {
        {{.yuklemeyiBirakir = true, .gecmisKalir = false}, false, false},
        {{.yuklemeyiBirakir = true, .gecmisKalir = true}, false, true},
        {{.yuklemeyiBirakir = false, .gecmisKalir = true}, true, true},
    };
    for (const Durum &durum : durumlar) {
        SCOPED_TRACE(testing::Message() << "drop loads " << durum.sonu.yuklemeyiBirakir << ", keep history "
                                        << durum.sonu.gecmisKalir);
        SayanDrill d(durum.sonu);
        d.ac(true);
        d.cevapla(u"ich"_s, true);
        d.cevapla(u"du"_s, false);
        // The second start clears the first one's history and figures, so only the answer for er,
        // given after it, is left for the end to keep or drop. That is why the history has size 1
        // below and not 3.
        const quint64 yuklenen = d.ac(false);
        d.cevapla(u"er"_s, true);

        d.oturumuBitir();
        EXPECT_FALSE(d.oturumAktif());
        EXPECT_FALSE(d.soru);
        EXPECT_FALSE(d.cevaplandi);
        EXPECT_EQ(d.cekirdek()->soruToplami(), 0);
        EXPECT_EQ(d.cekirdek()->yanlisSayisi(), 0);
        // A kept load still matches its number and still shows as loading, although the session is
        // no longer active.
        EXPECT_EQ(d.suruyor(yuklenen), durum.yuklemeSurer);
        EXPECT_EQ(d.yukleniyor(), durum.yuklemeSurer);
        EXPECT_EQ(d.cekirdek()->cevapGecmisi().size(), durum.gecmisKalir ? 1 : 0);
        EXPECT_EQ(d.cekirdek()->sonAnahtar().has_value(), durum.gecmisKalir);
        // The cells stay for the next start either way.
        EXPECT_EQ(d.cekirdek()->statCek(u"item"_s, u"du"_s).soruToplam, 1);
        // The end tells of each change once. The two starts before it told of none, so both
        // counters stand at 1.
        EXPECT_EQ(d.soruDegisti, 1);
        EXPECT_EQ(d.degisti, 1);
        // An ordinary end does not let go of the pool; hariciOturumuKapat() does.
        EXPECT_EQ(d.havuzBirakildi, 0);

        // An ended session asks nothing more.
        d.sonrakiSoru();
        EXPECT_EQ(d.uretilen, 0);
    }
}

// Closing from outside ignores yuklemeyiBirakir: the load is dropped for both values.
TEST(MgOturumAdimlari, ACloseFromOutsideDropsALoadingStartThePoolAndTheCellsInEveryDrill)
{
    for (const bool birakir : {true, false}) {
        SCOPED_TRACE(birakir);
        SayanDrill d({.yuklemeyiBirakir = birakir, .gecmisKalir = true});
        d.ac(true);
        d.cevapla(u"ich"_s, true);
        const quint64 yuklenen = d.ac(false);

        d.hariciOturumuKapat();
        EXPECT_FALSE(d.oturumAktif());
        EXPECT_FALSE(d.yukleniyor());
        EXPECT_FALSE(d.suruyor(yuklenen));
        EXPECT_EQ(d.havuzBirakildi, 1);
        // Unlike oturumuBitir(), which leaves the cells for the next start, this empties them.
        EXPECT_TRUE(d.cekirdek()->statlar().isEmpty());
        EXPECT_EQ(d.cekirdek()->soruToplami(), 0);
    }
}

TEST(MgOturumAdimlari, AStartZeroesTheSessionAndOvertakesAnEarlierOne)
{
    SayanDrill d(MgOturumSonu{});
    const quint64 ilk = d.ac(false);
    d.cevapla(u"ich"_s, true);
    const quint64 ikinci = d.ac(false);
    EXPECT_TRUE(d.oturumAktif());
    EXPECT_TRUE(d.yukleniyor());
    // The second start took a new number, so a read begun under the first one no longer matches
    // and can be told apart from the current one.
    EXPECT_FALSE(d.suruyor(ilk));
    EXPECT_TRUE(d.suruyor(ikinci));
    EXPECT_EQ(d.cekirdek()->soruToplami(), 0);
    EXPECT_TRUE(d.cekirdek()->cevapGecmisi().isEmpty());
    EXPECT_FALSE(d.cekirdek()->sonAnahtar().has_value());
}
