// The answer to a declension question of four options that may also be typed, and the builder of
// its four options: what is taken, what is recorded, and the options' invariants.

#include "shared/domain/mg_secmeli_soru.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/** A recorder that counts the answers and gives a make-up point to every right one. */
struct Kayitci
{
    QList<std::pair<bool, QString>> kayitlar;
    MgSecmeliCevap::Kaydet kaydet()
    {
        return [this](bool dogru, const QString &verilen) {
            kayitlar.append({dogru, verilen});
            return dogru ? 1 : 0;
        };
    }
};

QString kucuk(const QString &s)
{
    return s.toLower();
}

const QStringList kSecmeliFormlar{u"meinem"_s, u"meiner"_s, u"meine"_s, u"meinen"_s};

} // namespace

TEST(MgSecmeliCevap, AChoiceIsTakenOnceAndOnlyWhenItNamesAnOption)
{
    struct Durum
    {
        int index;
        bool alinir;
    };
    for (const Durum &d : {Durum{-1, false}, Durum{4, false}, Durum{0, true}, Durum{3, true}}) {
        SCOPED_TRACE(d.index);
        MgSecmeliCevap cevap;
        Kayitci k;
        EXPECT_EQ(cevap.sec(d.index, kSecmeliFormlar, 0, k.kaydet()), d.alinir);
        EXPECT_EQ(cevap.cevaplandi(), d.alinir);
        EXPECT_EQ(k.kayitlar.size(), d.alinir ? 1 : 0);
        EXPECT_EQ(cevap.secilenIndex(), d.alinir ? d.index : -1);
    }

    MgSecmeliCevap cevap;
    Kayitci k;
    ASSERT_TRUE(cevap.sec(2, kSecmeliFormlar, 0, k.kaydet()));
    EXPECT_FALSE(cevap.sonDogru());
    EXPECT_EQ(k.kayitlar.first(), std::make_pair(false, u"meine"_s));
    // A second choice or a typed answer on the same question is not taken.
    EXPECT_FALSE(cevap.sec(0, kSecmeliFormlar, 0, k.kaydet()));
    EXPECT_FALSE(cevap.yaz(u"meinem"_s, u"meinem"_s, &kucuk, k.kaydet()));
    EXPECT_EQ(k.kayitlar.size(), 1);
    EXPECT_EQ(cevap.secilenIndex(), 2);

    // A new question: unanswered and nothing chosen; the make-up point goes, the verdict stays.
    ASSERT_TRUE([&] { cevap.temizle(); return cevap.sec(0, kSecmeliFormlar, 0, k.kaydet()); }());
    EXPECT_TRUE(cevap.sonDogru());
    EXPECT_EQ(cevap.sonBonus(), 1);
    cevap.temizle();
    EXPECT_FALSE(cevap.cevaplandi());
    EXPECT_EQ(cevap.secilenIndex(), -1);
    EXPECT_EQ(cevap.sonBonus(), 0);
    EXPECT_TRUE(cevap.sonDogru());
}

TEST(MgSecmeliCevap, ATypedAnswerIsTrimmedJudgedByTheNormalFormAndNeverBlank)
{
    struct Durum
    {
        QString yazilan;
        bool alinir;
        bool dogru;
        QString kaydedilen;
    };
    const Durum durumlar[] = {
        {u"  "_s, false, false, {}},
        {{}, false, false, {}},
        {u" MEINEM "_s, true, true, u"MEINEM"_s},
        {u"meinen"_s, true, false, u"meinen"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        MgSecmeliCevap cevap;
        Kayitci k;
        EXPECT_EQ(cevap.yaz(d.yazilan, u"meinem"_s, &kucuk, k.kaydet()), d.alinir);
        EXPECT_EQ(cevap.cevaplandi(), d.alinir);
        EXPECT_EQ(cevap.secilenIndex(), -1);
        if (d.alinir) {
            ASSERT_EQ(k.kayitlar.size(), 1);
            EXPECT_EQ(k.kayitlar.first(), std::make_pair(d.dogru, d.kaydedilen));
            EXPECT_EQ(cevap.sonDogru(), d.dogru);
            EXPECT_EQ(cevap.sonBonus(), d.dogru ? 1 : 0);
        } else {
            EXPECT_TRUE(k.kayitlar.isEmpty());
        }
    }
}

TEST(MgCekimSecenekleri, FourDistinctOptionsWithTheRightOneWhereItSaysOrNoneWhenTooFew)
{
    struct Durum
    {
        QStringList digerleri;
        bool kurulur;
    };
    const Durum durumlar[] = {
        {{u"meiner"_s, u"meine"_s, u"meinen"_s, u"mein"_s, u"meines"_s}, true},
        // The right form among the others and repeated forms do not count twice.
        {{u"meinem"_s, u"meiner"_s, u"meiner"_s, u"meine"_s, u"meinen"_s}, true},
        {{u"meiner"_s, u"meine"_s}, false},
        {{u"meinem"_s, u"meiner"_s, u"meine"_s}, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.digerleri.join(u',').toStdString());
        for (quint32 tohum = 0; tohum < 20; ++tohum) {
            QRandomGenerator random(tohum);
            const std::optional<MgSecenekler> s = mgCekimSecenekleri(u"meinem"_s, d.digerleri, random);
            ASSERT_EQ(s.has_value(), d.kurulur);
            if (!s)
                continue;
            ASSERT_EQ(s->secenekler.size(), 4);
            EXPECT_EQ(QSet<QString>(s->secenekler.begin(), s->secenekler.end()).size(), 4);
            EXPECT_EQ(s->secenekler.value(s->dogruIndex), u"meinem"_s);
            for (const QString &secenek : s->secenekler)
                EXPECT_TRUE(secenek == u"meinem"_s || d.digerleri.contains(secenek));
        }
    }
}
