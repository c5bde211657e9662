// A setter stores a new value and tells of it once; the same value again changes nothing.
#include "core/utils/yeni_deger.h"
#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(YeniDeger, StoresOnlyWhatDiffersAndSaysWhetherItDid)
{
    QString metin = u"der"_s;
    EXPECT_FALSE(yeniDeger(metin, u"der"_s));
    EXPECT_TRUE(yeniDeger(metin, u"die"_s));
    EXPECT_EQ(metin, u"die"_s);

    double oran = 0.5;
    EXPECT_TRUE(yeniDeger(oran, 0.75));
    EXPECT_EQ(oran, 0.75);
    EXPECT_FALSE(yeniDeger(oran, 0.75));

    // A guarded pointer whose object is gone holds null: setting null again is no change.
    QPointer<QObject> zayif;
    auto *nesne = new QObject;
    EXPECT_TRUE(yeniDeger(zayif, nesne));
    EXPECT_EQ(zayif.data(), nesne);
    delete nesne;
    EXPECT_FALSE(yeniDeger(zayif, nullptr));

    // A temporary is moved in, not copied from a dangling reference.
    QStringList liste;
    EXPECT_TRUE(yeniDeger(liste, QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(liste, (QStringList{u"a"_s, u"b"_s}));
}

TEST(YeniDeger, ASetterNotifiesOncePerChange)
{
    WizardAdimlari adimlar;
    QSignalSpy degisti(&adimlar, &WizardAdimlari::changed);
    const struct
    {
        int adimSayisi;
        bool ileriSarti;
        int bildirim; // notifications so far
    } adimlarTablosu[] = {
        {3, adimlar.ileriSarti(), 1},
        {3, adimlar.ileriSarti(), 1},
        {3, !adimlar.ileriSarti(), 2},
        {3, !adimlar.ileriSarti(), 2},
        {4, !adimlar.ileriSarti(), 3},
    };
    for (const auto &a : adimlarTablosu) {
        adimlar.setProperty("adimSayisi", a.adimSayisi);
        adimlar.setProperty("ileriSarti", a.ileriSarti);
        EXPECT_EQ(adimlar.adimSayisi(), a.adimSayisi);
        EXPECT_EQ(adimlar.ileriSarti(), a.ileriSarti);
        EXPECT_EQ(degisti.count(), a.bildirim) << a.adimSayisi << a.ileriSarti;
    }
}
