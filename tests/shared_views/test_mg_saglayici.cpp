// What every grammar drill shows its views through the shared state holder: the session's state,
// the answer and the counters as QML reads them (by property name), the empty-pool line, and the
// names each drill's views bind.

#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "features/mini_gramer_11/domain/providers/possesiv_provider.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"
#include "features/mini_gramer_8/domain/providers/modal_provider.h"
#include "features/mini_gramer_9/domain/providers/modal_cekim_provider.h"
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"
#include "shared/domain/mg_saglayici.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/** A choice drill with a fixed question of three options and a pool the test empties. */
class UcSecenekliDrill : public MgSecmeliSaglayici
{
public:
    // No test here needs what the two null arguments stand for, as the pool state and the question
    // come from this class's own members.
    UcSecenekliDrill()
        : MgSecmeliSaglayici(nullptr, nullptr)
    {
    }

    bool soruVar() const override { return m_soruVar; }

    // Each call sends exactly one change through _degisti(), whether it loads or not, and the
    // signal count in the first test relies on that. Calling it again with true opens a new
    // session rather than finishing the earlier load.
    void ac(bool yuklensin)
    {
        oturumuAc();
        if (yuklensin) {
            m_yukleniyor = false;
            m_soruVar = true;
        }
        _degisti();
    }
    void sec(int index)
    {
        // Option 1 (b) is the right one, so sec(1) is a right answer and sec(2) a wrong one. The
        // callback gets the verdict and the chosen text and records them in the session core,
        // which is where the counters come from.
        m_cevap.sec(index, {u"a"_s, u"b"_s, u"c"_s}, 1, [this](bool dogru, const QString &verilen) {
            return m_cekirdek->cevapKaydet({u"item"_s, u"hucre"_s, dogru, u"soru"_s, verilen, u"b"_s}, nullptr,
                                           std::nullopt);
        });
        _degisti();
    }

    bool havuzBos = false;

private:
    // The base class asks this hook; the test sets the public member before it opens the session.
    bool _havuzBos() const override { return havuzBos; }
    void _soruUret() override { m_soruVar = true; }
    void _oturumBitti() override { m_soruVar = false; }

    bool m_soruVar = false;
};

} // namespace

// One session runs from loading through a wrong and a right answer to its end, and after each step
// the state is read as a view would read it.
TEST(MgSaglayici, TheViewsReadTheSessionTheAnswerAndTheCountersByTheirNames)
{
    UcSecenekliDrill d;
    QSignalSpy degisti(&d, &MgSaglayici::changed);
    QSignalSpy soruDegisti(&d, &MgSaglayici::soruDegisti);
    // Reading by name goes through the meta-object, as a QML binding does. A name that does not
    // exist gives an invalid QVariant, which converts to false or 0 and so fails the checks that
    // expect true or another number.
    const auto oku = [&d](const char *ad) { return d.property(ad); };

    d.ac(false);
    EXPECT_TRUE(oku("oturumAktif").toBool());
    EXPECT_TRUE(oku("yukleniyor").toBool());
    EXPECT_FALSE(oku("soruVar").toBool());

    d.ac(true);
    d.sec(2);
    EXPECT_FALSE(oku("yukleniyor").toBool());
    EXPECT_TRUE(oku("soruVar").toBool());
    EXPECT_TRUE(oku("cevaplandi").toBool());
    // Option 2 was chosen and option 1 is right, so the answer is wrong while the chosen index
    // still reads 2.
    EXPECT_FALSE(oku("sonDogru").toBool());
    EXPECT_EQ(oku("secilenIndex").toInt(), 2);

    d.sonrakiSoru();
    EXPECT_FALSE(oku("cevaplandi").toBool());
    // With no answer given the index is -1, as 0 would mean the first option.
    EXPECT_EQ(oku("secilenIndex").toInt(), -1);
    EXPECT_EQ(soruDegisti.size(), 1);
    d.sec(1);
    EXPECT_TRUE(oku("sonDogru").toBool());
    // Next kept the figures, so the wrong answer before it and the right one after it add up to
    // two asked, one right and one wrong.
    EXPECT_EQ(oku("soruSayisi").toInt(), 2);
    EXPECT_EQ(oku("dogruSayisi").toInt(), 1);
    EXPECT_EQ(oku("yanlisSayisi").toInt(), 1);
    // Five changes: two calls of ac(), two of sec() and one sonrakiSoru(). A step that signalled
    // twice or not at all would show up here.
    EXPECT_EQ(degisti.size(), 5);

    d.oturumuBitir();
    EXPECT_FALSE(oku("oturumAktif").toBool());
    EXPECT_FALSE(oku("soruVar").toBool());
    EXPECT_EQ(oku("soruSayisi").toInt(), 0);
    // The question changed at sonrakiSoru() and again at the end, which takes it away. Opening a
    // session and answering do not count as a change of question.
    EXPECT_EQ(soruDegisti.size(), 2);
}

// The first row meets all three conditions and each other row breaks at least one: still loading,
// no session open, or a pool that is not empty.
TEST(MgSaglayici, AnEmptyPoolIsToldOnlyForAnOpenSessionThatHasLoaded)
{
    struct Durum
    {
        bool aktif;
        bool yuklendi;
        bool havuzBos;
        bool beklenen;
    };
    const Durum durumlar[] = {
        {true, true, true, true},
        {true, false, true, false},
        {false, false, true, false},
        {true, true, false, false},
    };
    for (const Durum &durum : durumlar) {
        SCOPED_TRACE(testing::Message() << "active " << durum.aktif << ", loaded " << durum.yuklendi << ", empty "
                                        << durum.havuzBos);
        UcSecenekliDrill d;
        d.havuzBos = durum.havuzBos;
        // The row without a session never calls ac(), so the drill is asked in the state its
        // constructor left it.
        if (durum.aktif)
            d.ac(durum.yuklendi);
        EXPECT_EQ(d.property("ddHavuzBos").toBool(), durum.beklenen);
    }
}

// Only the static meta-objects are read, so no drill has to be built and no data loaded. A binding
// in QML finds its property by name at run time, so a renamed property would not stop the C++
// build; this table is what catches it. When a view binds a new name, add it to its drill's row.
TEST(MgSaglayici, EveryDrillKeepsTheNamesItsViewsBindWithTheirChangeSignals)
{
    struct Drill
    {
        const QMetaObject *meta;
        // The names this drill's views bind beyond the shared ones in ortak, which the loop adds
        // to every row.
        QStringList adlar;
    };
    const QStringList ortak{u"oturumAktif"_s, u"yukleniyor"_s, u"soruVar"_s, u"cevaplandi"_s};
    const Drill drilller[] = {
        {&MiniGramerProvider::staticMetaObject,
         {u"zaman"_s, u"grup"_s, u"zamanEtiketi"_s, u"kisiEtiketi"_s, u"anlamAnahtari"_s, u"anlam"_s,
          u"secenekler"_s, u"dogruIndex"_s, u"secilenIndex"_s, u"ddSoruToplami"_s, u"dogruSayisi"_s,
          u"yanlisSayisi"_s}},
        {&MiniGramerSifatProvider::staticMetaObject,
         {u"aktifTipAdi"_s, u"tipKartlari"_s, u"soruNo"_s, u"etiket"_s, u"sifatKelime"_s, u"sifatAnlam"_s,
          u"isimFormu"_s, u"isimArtikel"_s, u"isimAnlam"_s, u"kalipOnce"_s, u"kalipSonra"_s, u"secenekler"_s,
          u"dogruIndex"_s, u"secilenIndex"_s, u"sonDogru"_s, u"cevapSayisi"_s, u"ddHavuzBos"_s}},
        {&CogulProvider::staticMetaObject,
         {u"artikel"_s, u"kelime"_s, u"anlam"_s, u"soruNumarasi"_s, u"soruSayisi"_s, u"dogruSayisi"_s,
          u"yanlisSayisi"_s, u"ddHavuzBos"_s}},
        {&FiilCekimProvider::staticMetaObject,
         {u"zaman"_s, u"etiketSatiri"_s, u"anlam"_s, u"kisiEtiketi"_s, u"secenekler"_s, u"dogruIndex"_s,
          u"secilenIndex"_s, u"soruSayisi"_s, u"dogruSayisi"_s, u"yanlisSayisi"_s, u"ddHavuzBos"_s}},
        {&CumleSeinProvider::staticMetaObject,
         {u"zaman"_s, u"cipMetni"_s, u"yazmaSorusu"_s, u"ozne"_s, u"ipucu"_s, u"sifat"_s, u"anlamSatiri"_s,
          u"secenekler"_s, u"dogruIndex"_s, u"secilenIndex"_s, u"sonDogru"_s, u"ddSoruToplami"_s,
          u"dogruSayisi"_s, u"yanlisSayisi"_s, u"ddHavuzBos"_s}},
        {&DereceProvider::staticMetaObject,
         {u"superlativMi"_s, u"pozitiv"_s, u"anlam"_s, u"beklenen"_s, u"sonDogru"_s, u"verilenCevap"_s,
          u"hataGoster"_s, u"soruSayisi"_s, u"dogruSayisi"_s, u"yanlisSayisi"_s, u"ddHavuzBos"_s}},
        {&ModalProvider::staticMetaObject,
         {u"seciliMastar"_s, u"soruTipi"_s, u"kisiEtiketi"_s, u"cekimSecenekleri"_s, u"cekimDogruIndeks"_s,
          u"anlamDogruIndeks"_s, u"dogruDizilim"_s, u"secilenIndeks"_s, u"sonDogru"_s, u"soruSayisi"_s,
          u"dogruSayisi"_s, u"yanlisSayisi"_s}},
        {&ModalCekimProvider::staticMetaObject,
         {u"zamanEtiketi"_s, u"kisiEtiketi"_s, u"anlamAnahtari"_s, u"anlam"_s, u"secenekler"_s, u"dogruIndex"_s,
          u"secilenIndex"_s, u"soruSayisi"_s, u"dogruSayisi"_s, u"yanlisSayisi"_s}},
        {&mini_gramer_10::ArtikelProvider::staticMetaObject,
         {u"aktifKelimeAdi"_s, u"kelimeKartlari"_s, u"soruNo"_s, u"etiket"_s, u"soruKok"_s, u"soruKokAnlam"_s,
          u"soruKokAnlamAnahtari"_s, u"isimFormu"_s, u"isimArtikel"_s, u"isimAnlam"_s, u"parcaOnce"_s,
          u"parcaSonra"_s, u"secenekler"_s, u"dogruIndex"_s, u"secilenIndex"_s, u"sonDogru"_s, u"soruSayisi"_s,
          u"ddHavuzBos"_s}},
        {&PossesivProvider::staticMetaObject,
         {u"soruNo"_s, u"kisiEtiket"_s, u"kisiAnlam"_s, u"kisiAnlamAnahtari"_s, u"secenekler"_s, u"dogruIndex"_s,
          u"secilenIndex"_s, u"sonDogru"_s, u"soruSayisi"_s}},
        {&AkkusativProvider::staticMetaObject,
         {u"soruKurulamadi"_s, u"ddHavuzBos"_s, u"nomenEtiketi"_s, u"artikel"_s, u"anlam"_s, u"nomTaraf"_s,
          u"hedefYuzey"_s, u"secenekler"_s, u"dogruIndex"_s, u"secilenIndex"_s, u"sonDogru"_s, u"soruSayisi"_s,
          u"dogruSayisi"_s, u"yanlisSayisi"_s}},
    };
    for (const Drill &drill : drilller) {
        SCOPED_TRACE(drill.meta->className());
        // Being a MgSaglayici gives the drill the shared properties and signals that the tests
        // above check on a stand-alone drill.
        EXPECT_TRUE(drill.meta->inherits(&MgSaglayici::staticMetaObject));
        for (const QString &ad : ortak + drill.adlar) {
            SCOPED_TRACE(ad.toStdString());
            // The search covers base classes too, so a name may be declared in the drill or
            // inherited from the shared holder.
            const int i = drill.meta->indexOfProperty(ad.toLatin1().constData());
            // An unknown name gives -1. ASSERT leaves the test there, so property() is not asked
            // for a negative index; the two traces name the drill and the property.
            ASSERT_GE(i, 0);
            // Without a notify signal QML would read the value once and the view would not follow
            // later changes.
            EXPECT_TRUE(drill.meta->property(i).hasNotifySignal());
        }
    }
}
