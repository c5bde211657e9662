/*
 * Turns a text and its word-by-word analysis into nested variant lists that a view can draw. The
 * cumleler overloads first bring listening and reading analyses to one sentence type, so the rest
 * is written once. paragraflar then matches sentences to paragraphs by number, builds an item for
 * each word and joins the items that must stay together on a line. Apart from constant tables and
 * patterns, nothing is kept between calls.
 */
#include "features/hoeren_lesen/presentation/analizli_metin.h"

#include <QHash>
#include <QRegularExpression>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace analizli_metin {

std::optional<QString> posTamAd(const QString &kod)
{
    // The codes are case-sensitive: "c" is found and "C" is not. An unknown code gives no name,
    // which kelimeOgesi turns into an empty word class without a hint.
    static const QHash<QString, QString> adlar{{u"N"_s, u"NOUN"_s}, {u"G"_s, u"NOUN"_s}, {u"V"_s, u"VERB"_s},
                                              {u"X"_s, u"VERB"_s}, {u"J"_s, u"ADJ"_s},  {u"R"_s, u"ADV"_s},
                                              {u"A"_s, u"ADP"_s},  {u"c"_s, u"CCONJ"_s}};
    const auto it = adlar.constFind(kod);
    if (it == adlar.constEnd())
        return std::nullopt;
    return it.value();
}

bool noktalamaBasi(const QString &kelime)
{
    // Only the first character counts: "?!" matches, "Haus." does not.
    static const QRegularExpression desen(u"^[,.!?;:%)\\]»„“”…]"_s);
    return desen.match(kelime).hasMatch();
}

QString normalizeBaslik(const QString &metin)
{
    // "## Der Markt" and "der markt" both become "der markt", so a heading can be compared with a
    // plain title.
    static const QRegularExpression basi(u"^#+\\s*"_s);
    QString s = metin;
    s.remove(basi);
    return s.trimmed().toLower();
}

namespace {

template <class C>
QList<Cumle> donustur(const QList<C> &analiz)
{
    QList<Cumle> out;
    for (const C &c : analiz)
        out.append({c.cumle, c.paragrafNo, c.yapi});
    return out;
}

bool ipucuTuru(const QString &pos)
{
    // Expects the lower-case names that kelimeOgesi prepares. Prepositions and conjunctions
    // ("adp", "cconj") get no meaning hint.
    return pos == u"noun"_s || pos == u"verb"_s || pos == u"adj"_s || pos == u"adv"_s;
}

QVariantMap kelimeOgesi(const HoerenKelime &k, bool bosluk, bool renkli, bool anlamIpucu, const AnlamBulucu &bul)
{
    const QString sorgu = k.lemma.isEmpty() ? k.kelime : k.lemma;
    const QString pos = posTamAd(k.pos).value_or(QString()).toLower();
    QString acilan = sorgu;
    std::optional<QString> anlam;
    if (anlamIpucu && bul && ipucuTuru(pos)) {
        anlam = bul(sorgu, pos);
        // The base form is asked first, then the form in the text. For "ging" with the lemma
        // "gehen", a meaning found only under "ging" makes "ging" the stored query, so opening the
        // word looks up the entry that the hint came from. Forms that differ only in case are not
        // asked twice.
        if (!anlam && !k.kelime.isEmpty() && k.kelime.compare(sorgu, Qt::CaseInsensitive) != 0) {
            anlam = bul(k.kelime, pos);
            if (anlam)
                acilan = k.kelime;
        }
    }
    // An empty role means that colouring is off; "-" means that it is on but the word has no role.
    return {{u"metin"_s, k.kelime},
            {u"bosluk"_s, bosluk},
            {u"rol"_s, renkli ? (k.rol.isEmpty() ? u"-"_s : k.rol) : QString()},
            {u"anlam"_s, anlam.value_or(QString())},
            {u"sorgu"_s, acilan},
            {u"pos"_s, pos}};
}

} // namespace

QList<Cumle> cumleler(const QList<HoerenCumle> &analiz)
{
    return donustur(analiz);
}

QList<Cumle> cumleler(const QList<LesenCumle> &analiz)
{
    return donustur(analiz);
}

QVariantList paragraflar(const QList<Cumle> &analiz, const QStringList &metinParagraflari, const QString &baslik,
                         bool renkli, bool anlamIpucu, const AnlamBulucu &bul)
{
    // Sentences by paragraph number, in the order the numbers first appear; negatives left out.
    QHash<int, QList<Cumle>> gruplar;
    for (const Cumle &c : analiz)
        if (c.paragrafNo >= 0)
            gruplar[c.paragrafNo].append(c);

    QStringList metinler = metinParagraflari;
    const QString normalBaslik = normalizeBaslik(baslik);
    // An empty title never matches, so a blank first paragraph is not removed by mistake.
    if (!metinler.isEmpty() && !normalBaslik.isEmpty() && normalizeBaslik(metinler.first()) == normalBaslik)
        metinler.removeFirst();

    QVariantList out;
    // The index counts after the title is gone, so sentences numbered 0 belong to the first
    // paragraph that remains. Numbers beyond the last paragraph are never looked up.
    for (int j = 0; j < metinler.size(); ++j) {
        const auto grup = gruplar.constFind(j);
        // A paragraph without sentences is passed on as plain text and has no "gruplar" entry.
        if (grup == gruplar.constEnd()) {
            out.append(QVariantMap{{u"analizli"_s, false}, {u"metin"_s, metinler.at(j)}, {u"kelimeler"_s, QVariantList{}}});
            continue;
        }
        QVariantList kelimeler;
        bool ilkCumle = true;
        for (const Cumle &c : grup.value()) {
            // A blank between two sentences: the sentence's first word carries it.
            if (c.yapi.isEmpty()) {
                // A sentence without word data becomes one item holding its whole text, with no
                // colour, hint or word class.
                HoerenKelime duz;
                duz.kelime = c.cumle;
                QVariantMap oge = kelimeOgesi(duz, !ilkCumle, false, false, {});
                kelimeler.append(oge);
            } else {
                for (int i = 0; i < c.yapi.size(); ++i) {
                    const HoerenKelime &k = c.yapi.at(i);
                    // The first word of a sentence has a blank unless it opens the paragraph; a
                    // later word has one unless it starts with punctuation.
                    const bool bosluk = i == 0 ? !ilkCumle : !noktalamaBasi(k.kelime);
                    kelimeler.append(kelimeOgesi(k, bosluk, renkli, anlamIpucu, bul));
                }
            }
            ilkCumle = false;
        }
        // What the view wraps: a word with the punctuation that follows it without a blank, so that
        // a line never begins with a full stop or a comma.
        QVariantList gruplar;
        QVariantList parca;
        bool grupBoslugu = false;
        // A blank starts a new group. "Ja" "," "gut" "." carry the blanks no, no, yes, no and
        // become two groups: "Ja," without a leading blank and "gut." with one.
        for (const QVariant &k : std::as_const(kelimeler)) {
            const bool bosluk = k.toMap().value(u"bosluk"_s).toBool();
            if (bosluk && !parca.isEmpty()) {
                gruplar.append(QVariantMap{{u"bosluk"_s, grupBoslugu}, {u"kelimeler"_s, parca}});
                parca.clear();
            }
            if (parca.isEmpty())
                grupBoslugu = bosluk;
            parca.append(k);
        }
        // The loop closes a group only when the next one begins, so the last group is added here.
        if (!parca.isEmpty())
            gruplar.append(QVariantMap{{u"bosluk"_s, grupBoslugu}, {u"kelimeler"_s, parca}});
        out.append(QVariantMap{{u"analizli"_s, true},
                               {u"metin"_s, metinler.at(j)},
                               {u"kelimeler"_s, kelimeler},
                               {u"gruplar"_s, gruplar}});
    }
    return out;
}

} // namespace analizli_metin
