// The rules behind the reading screens, without a backend: the analysed text (title paragraph,
// blanks before punctuation, role colours, which words get a meaning and which word the dialog
// opens), the reader's facts line, the quiz session (kinds, verdicts, second taps, wrong answers),
// the list locks and the library's progress bars.

#include "features/hoeren_lesen/presentation/analizli_metin.h"
#include "features/hoeren_lesen/presentation/calisma_kutuphane_ekrani.h"
#include "features/hoeren_lesen/presentation/lesen_ekranlari.h"

#include <QVariantMap>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

HoerenKelime kelime(const QString &yuzey, const QString &lemma, const QString &pos, const QString &rol)
{
    HoerenKelime k;
    k.kelime = yuzey;
    k.lemma = lemma;
    k.pos = pos;
    k.rol = rol;
    return k;
}

analizli_metin::Cumle cumle(int paragraf, QList<HoerenKelime> yapi, const QString &metin = {})
{
    return {metin, paragraf, std::move(yapi)};
}

/** The words of paragraph \a i as the view shows them, joined. */
QString gorunen(const QVariantList &paragraflar, int i)
{
    QString out;
    for (const QVariant &k : paragraflar.at(i).toMap().value(u"kelimeler"_s).toList()) {
        const QVariantMap m = k.toMap();
        out += (m.value(u"bosluk"_s).toBool() ? u" "_s : QString()) + m.value(u"metin"_s).toString();
    }
    return out;
}

QVariantMap ilkKelime(const QVariantList &paragraflar)
{
    return paragraflar.at(0).toMap().value(u"kelimeler"_s).toList().at(0).toMap();
}

LesenSoru soru(const QString &frage, const QString &antwort, QStringList optionen = {})
{
    LesenSoru s;
    s.frage = frage;
    s.antwort = antwort;
    s.optionen = std::move(optionen);
    return s;
}

} // namespace

TEST(LesenGorunumKurallari, TheTitleParagraphIsDroppedOnlyWhenItIsTheTitle)
{
    const struct
    {
        QString baslik;
        QStringList paragraflar;
        QStringList gosterilen;
    } cases[] = {
        {u"# Der Ausflug"_s, {u"Der Ausflug"_s, u"Wir fahren."_s}, {u"Wir fahren."_s}},
        {u"Der Ausflug"_s, {u"## der ausflug "_s, u"Wir fahren."_s}, {u"Wir fahren."_s}},
        {u"Ein Tag"_s, {u"Der Ausflug"_s, u"Wir fahren."_s}, {u"Der Ausflug"_s, u"Wir fahren."_s}},
        {QString(), {QString(), u"Wir fahren."_s}, {QString(), u"Wir fahren."_s}},
    };
    for (const auto &c : cases) {
        const QVariantList p = analizli_metin::paragraflar({}, c.paragraflar, c.baslik, true, true, {});
        QStringList metinler;
        for (const QVariant &v : p)
            metinler << v.toMap().value(u"metin"_s).toString();
        EXPECT_EQ(metinler, c.gosterilen) << c.baslik.toStdString();
    }
}

TEST(LesenGorunumKurallari, SentencesFillTheParagraphsCountedAfterTheTitle)
{
    // Paragraph 0 and 1 of the analysis are the two paragraphs after the title; number 5 has no
    // paragraph and is not shown; a negative number is left out.
    const QList<analizli_metin::Cumle> analiz{
        cumle(0, {kelime(u"Er"_s, u"er"_s, u"P"_s, u"sb"_s), kelime(u"kommt"_s, u"kommen"_s, u"V"_s, u"fi"_s),
                  kelime(u","_s, QString(), u"$"_s, QString()), kelime(u"und"_s, u"und"_s, u"c"_s, QString()),
                  kelime(u"…"_s, QString(), u"$"_s, QString())}),
        cumle(0, {kelime(u"Sie"_s, u"sie"_s, u"P"_s, u"sb"_s), kelime(u"„Hallo"_s, u"hallo"_s, u"I"_s, QString())}),
        cumle(0, {}, u"Ohne Analyse."_s),
        cumle(1, {kelime(u"Gut"_s, u"gut"_s, u"J"_s, u"xy"_s)}),
        cumle(5, {kelime(u"Weg"_s, u"weg"_s, u"R"_s, QString())}),
        cumle(-1, {kelime(u"Nie"_s, u"nie"_s, u"R"_s, QString())}),
    };
    const QVariantList p = analizli_metin::paragraflar(
        analiz, {u"Titel"_s, u"Er kommt, und…"_s, u"Gut."_s, u"Drei."_s}, u"Titel"_s, true, false, {});
    ASSERT_EQ(p.size(), 3);
    // Within a sentence punctuation and „ attach to the word before; sentences are set apart by a blank.
    EXPECT_EQ(gorunen(p, 0), u"Er kommt, und… Sie„Hallo Ohne Analyse."_s);
    EXPECT_EQ(gorunen(p, 1), u"Gut"_s);
    EXPECT_FALSE(p.at(2).toMap().value(u"analizli"_s).toBool()) << "no sentences: plain text";
    EXPECT_EQ(p.at(2).toMap().value(u"metin"_s).toString(), u"Drei."_s);
}

TEST(LesenGorunumKurallari, RolesColourOnlyWhenColouringIsOn)
{
    const struct
    {
        QString rol;
        bool renkli;
        QString beklenen; ///< the role handed to the theme; empty: default text colour
    } cases[] = {
        {u"fi"_s, false, QString()},
        {u"fi"_s, true, u"fi"_s},
        {u"xy"_s, true, u"xy"_s},
        {QString(), true, u"-"_s}, // the empty code takes the "other" colour too
    };
    for (const auto &c : cases) {
        const QVariantList p = analizli_metin::paragraflar({cumle(0, {kelime(u"geht"_s, u"gehen"_s, u"V"_s, c.rol)})},
                                                           {u"Er geht."_s}, QString(), c.renkli, false, {});
        EXPECT_EQ(ilkKelime(p).value(u"rol"_s).toString(), c.beklenen) << c.rol.toStdString() << c.renkli;
    }
}

TEST(LesenGorunumKurallari, MeaningsOnlyForNounsVerbsAdjectivesAndAdverbsTheDictionaryKnows)
{
    QStringList sorulan;
    const analizli_metin::AnlamBulucu bul = [&](const QString &k, const QString &pos) -> std::optional<QString> {
        sorulan << k + u'/' + pos;
        if (k == u"ging"_s || k == u"Haus"_s || k == u"auf"_s || k == u"und"_s)
            return u"<b>"_s + k + u"</b>"_s;
        return std::nullopt;
    };
    const struct
    {
        HoerenKelime k;
        bool ipucu;
        QString anlam;
        QString sorgu;
    } cases[] = {
        // Lemma unknown, surface form known: the surface form's meaning, and the dialog opens it.
        {kelime(u"ging"_s, u"gehen"_s, u"V"_s, QString()), true, u"<b>ging</b>"_s, u"ging"_s},
        {kelime(u"Haus"_s, QString(), u"N"_s, QString()), true, u"<b>Haus</b>"_s, u"Haus"_s},
        // Adpositions and conjunctions never get a meaning; a lower-case n is not a noun.
        {kelime(u"auf"_s, u"auf"_s, u"A"_s, QString()), true, QString(), u"auf"_s},
        {kelime(u"und"_s, u"und"_s, u"c"_s, QString()), true, QString(), u"und"_s},
        {kelime(u"Haus"_s, u"Haus"_s, u"n"_s, QString()), true, QString(), u"Haus"_s},
        // Hints off: nothing is looked up.
        {kelime(u"Haus"_s, u"Haus"_s, u"N"_s, QString()), false, QString(), u"Haus"_s},
    };
    for (const auto &c : cases) {
        const QVariantList p =
            analizli_metin::paragraflar({cumle(0, {c.k})}, {u"x"_s}, QString(), true, c.ipucu, bul);
        const QVariantMap m = ilkKelime(p);
        EXPECT_EQ(m.value(u"anlam"_s).toString(), c.anlam) << c.k.kelime.toStdString() << c.k.pos.toStdString();
        EXPECT_EQ(m.value(u"sorgu"_s).toString(), c.sorgu) << c.k.kelime.toStdString();
    }
    EXPECT_FALSE(sorulan.contains(u"auf/adp"_s));
    EXPECT_EQ(sorulan.count(u"gehen/verb"_s), 1);
}

TEST(LesenGorunumKurallari, TheFactsLineAndTheReadingTime)
{
    const struct
    {
        int kelime;
        int dakika;
    } sureler[] = {{0, 0}, {1, 1}, {130, 1}, {260, 2}, {261, 3}};
    for (const auto &c : sureler)
        EXPECT_EQ(lesenDakika(c.kelime), c.dakika) << c.kelime;

    LesenMetin m;
    m.kelimeSayisi = 261;
    m.metin = u"Titel\n\nEins.\n  \nZwei."_s;
    EXPECT_EQ(lesenOlgulari(nullptr, m), QStringList({u"261 kelime"_s, u"3 paragraf"_s, u"~3 dk"_s}))
        << "no level: three facts, the title paragraph counted";
    m.cefr = u"A2"_s;
    EXPECT_EQ(lesenOlgulari(nullptr, m).first(), u"A2"_s);
}

TEST(LesenGorunumKurallari, TheQuizCountsKindsByOptionsAndIgnoresASecondTap)
{
    LesenMetin m;
    m.quizJaNein = {soru(u"Ist es kalt?"_s, u"ja"_s), soru(u"Mit Optionen?"_s, u"B"_s, {u"A"_s, u"B"_s})};
    m.quizMc = {soru(u"Wer kommt?"_s, u"Anna"_s, {u"Anna"_s, u"Ben"_s, u"Carl"_s})};
    LesenQuizOturumu q(m);
    ASSERT_EQ(q.soruSayisi(), 3);
    EXPECT_EQ(q.degerler(), QStringList({u"ja"_s, u"nein"_s}));
    EXPECT_FALSE(q.devam()) << "no continue before an answer";

    EXPECT_EQ(q.cevapla(u"nein"_s), false);
    EXPECT_EQ(q.cevapla(u"ja"_s), std::nullopt) << "a second tap changes nothing";
    EXPECT_EQ(q.dogruSayisi(), 0);
    EXPECT_FALSE(q.devam());

    // A yes/no question with options is shown with its options and counted as multiple choice.
    EXPECT_EQ(q.degerler(), QStringList({u"A"_s, u"B"_s}));
    EXPECT_EQ(q.cevapla(u"B"_s), true);
    EXPECT_FALSE(q.devam());
    EXPECT_EQ(q.cevapla(u"anna"_s), false) << "compared with its case";
    EXPECT_TRUE(q.devam());
    EXPECT_TRUE(q.bitti());

    EXPECT_EQ(q.dogruSayisi(), 1);
    EXPECT_EQ(q.mcDogru(), 1);
    EXPECT_EQ(q.jaNeinDogru(), 0);
    EXPECT_EQ(q.jaNeinToplam(), 2) << "the totals stay the sizes of the two lists";
    EXPECT_EQ(q.mcToplam(), 1);
    ASSERT_EQ(q.cevaplar().size(), 3);
    EXPECT_FALSE(q.cevaplar().at(0).dogru);
    EXPECT_TRUE(q.cevaplar().at(1).dogru);
    EXPECT_FALSE(q.cevaplar().at(2).dogru);
}

TEST(LesenGorunumKurallari, LocksAndProgressBars)
{
    const struct
    {
        bool misafir;
        bool seviye;
        int index;
        int sira;
        bool kilitli;
    } kilitler[] = {
        {true, false, 0, 1, false}, {true, false, 1, 1, true}, {true, false, 0, 2, true},
        {true, true, 3, 2, false},  {false, false, 5, 2, false},
    };
    for (const auto &c : kilitler)
        EXPECT_EQ(CalismaListeController::kilitliMi(c.misafir, c.seviye, c.index, c.sira), c.kilitli)
            << c.misafir << c.seviye << c.index << c.sira;

    EXPECT_EQ(CalismaKutuphaneController::oran(0, 0), 0.0);
    EXPECT_EQ(CalismaKutuphaneController::oran(7, 10), 0.7);
    EXPECT_EQ(CalismaKutuphaneController::oran(3, 0), 0.0);
}
