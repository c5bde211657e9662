/*
 * Builds the sentence text from its tokens, reads translations and alternative orders from JSON
 * rows, and scores the order a learner has placed. Scoring compares words position by position,
 * first with the stored order and then with each usable alternative; the best match decides both
 * the points and the sentence shown. The row readers throw on malformed values, so an order
 * returned by CumleSiralamasi::fromMap is a full permutation of the token positions. Token
 * identity comes from a process-wide counter, not from the text.
 */
#include "features/cumle_olusturma/domain/entities/cumle_sorusu.h"

#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {
// Incremented before use, so the first token gets 1 and a default-made token's 0 does not match
// it. Being atomic, it gives no number twice even when tokens are made on several threads.
std::atomic<quint64> sonKimlik{0};
}

KelimeToken KelimeToken::yeni(QString metin, int sira, bool noktalama)
{
    return KelimeToken{std::move(metin), sira, noktalama, ++sonKimlik};
}

bool cumleNoktalamaMi(const QString &metin)
{
    static const QStringList isaretler{u"."_s, u","_s, u"!"_s, u"?"_s, u":"_s, u";"_s, u"\""_s, u")"_s, u"("_s, u"-"_s};
    return isaretler.contains(metin.trimmed());
}

int siralamaPuaniHesapla(const QStringList &dogru, const QStringList &verilen)
{
    int eslesen = 0;
    for (qsizetype i = 0; i < verilen.size() && i < dogru.size(); ++i) {
        if (verilen.at(i) == dogru.at(i))
            ++eslesen;
    }
    // The share is taken of the placed words, not of the right ones: two of four in place give 0.5
    // and 5 points, but a lone correct first word gives 1.0 and 10. Callers must therefore pass a
    // complete answer, as cevapKontrol does by waiting for an empty bank.
    const double oran = verilen.isEmpty() ? 0.0 : double(eslesen) / double(verilen.size());
    if (oran >= 1.0)
        return 10;
    if (oran >= 0.5)
        return 5;
    return 0;
}

CumleCevirisi CumleCevirisi::fromMap(const QJsonObject &row)
{
    // Neither value is kept; a wrong type in one of them still rejects the whole row.
    for (const char *key : {"skor", "kalite"}) {
        const QJsonValue v = row.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull() && !v.isDouble())
            throw rpc_row::RowError(u"%1 is not a number"_s.arg(QLatin1String(key)));
    }
    const QJsonValue t = row.value(u"translate"_s);
    if (!t.isUndefined() && !t.isNull() && !t.isString())
        throw rpc_row::RowError(u"translate is not a text"_s);
    return CumleCevirisi{t.toString()};
}

QString CumleSorusu::_birlestir(const QList<KelimeToken> &tokenlar)
{
    QString out;
    for (qsizetype i = 0; i < tokenlar.size(); ++i) {
        const KelimeToken &t = tokenlar.at(i);
        // Marks attach to the token before them: "Hallo" "," "du" "!" becomes "Hallo, du!".
        if (i > 0 && !t.noktalama)
            out += u' ';
        if (!t.metin.isEmpty())
            out += t.metin;
    }
    return out;
}

QString CumleSorusu::correctSentence() const
{
    QList<KelimeToken> sirali = tokenlar;
    std::stable_sort(sirali.begin(), sirali.end(), [](const KelimeToken &a, const KelimeToken &b) { return a.sira < b.sira; });
    return _birlestir(sirali);
}

QList<KelimeToken> CumleSorusu::karistirilabilirKelimeler() const
{
    QList<KelimeToken> out;
    for (const KelimeToken &t : tokenlar) {
        if (!t.noktalama)
            out.append(t);
    }
    std::stable_sort(out.begin(), out.end(), [](const KelimeToken &a, const KelimeToken &b) { return a.sira < b.sira; });
    return out;
}

QString CumleSorusu::ceviri() const
{
    return ceviriler.isEmpty() ? QString() : ceviriler.first().translate;
}

CumleSiralamasi CumleSiralamasi::fromMap(const QJsonObject &row, int tokenSayisi)
{
    QJsonValue raw = row.value(u"dizilis"_s);
    if (raw.isString()) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(raw.toString().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray())
            throw rpc_row::RowError(u"dizilis is not a list"_s);
        raw = doc.array();
    }
    if (!raw.isArray())
        throw rpc_row::RowError(u"dizilis is not a list"_s);
    CumleSiralamasi out;
    QSet<int> gorulen;
    for (const QJsonValue &v : raw.toArray()) {
        // toInt(-1) also gives -1 for a fraction such as 1.5, so the range test rejects it. Range,
        // duplicate and size checks together prove a permutation: for three tokens [2,0,1] passes,
        // [0,0,1] fails at the second 0 and [0,1] fails on its size.
        const int sira = v.isDouble() ? v.toInt(-1) : -1;
        if (sira < 0 || sira >= tokenSayisi || gorulen.contains(sira))
            throw rpc_row::RowError(u"dizilis is not an order of the sentence's tokens"_s);
        gorulen.insert(sira);
        out.dizilis.append(sira);
    }
    if (out.dizilis.size() != tokenSayisi)
        throw rpc_row::RowError(u"dizilis is not an order of the sentence's tokens"_s);
    const QJsonValue cumle = row.value(u"cumle"_s);
    if (!cumle.isString())
        throw rpc_row::RowError(u"cumle is not a text"_s);
    out.cumle = cumle.toString();
    return out;
}

SiralamaDegerlendirmesi CumleSorusu::degerlendir(const QStringList &verilen) const
{
    QList<KelimeToken> sirali = tokenlar;
    std::stable_sort(sirali.begin(), sirali.end(), [](const KelimeToken &a, const KelimeToken &b) { return a.sira < b.sira; });
    QHash<int, KelimeToken> siradan;
    for (const KelimeToken &t : sirali)
        siradan.insert(t.sira, t);

    const auto kelimeleri = [](const QList<KelimeToken> &liste) {
        QStringList out;
        for (const KelimeToken &t : liste) {
            if (!t.noktalama)
                out.append(t.metin);
        }
        return out;
    };
    const auto tumMetin = [](const QList<KelimeToken> &liste) {
        QStringList out;
        for (const KelimeToken &t : liste)
            out.append(t.metin);
        return out.join(u' ');
    };
    const auto yerindekiler = [&](const QStringList &dogru) {
        int n = 0;
        for (qsizetype i = 0; i < verilen.size() && i < dogru.size(); ++i) {
            if (verilen.at(i) == dogru.at(i))
                ++n;
        }
        return n;
    };

    // The stored order is the starting best, with index -1, so it is the result when no
    // alternative beats it.
    QStringList enIyiKelimeler = kelimeleri(sirali);
    SiralamaDegerlendirmesi out{0, -1, correctSentence(), tumMetin(sirali)};
    int enIyi = yerindekiler(enIyiKelimeler);
    for (qsizetype k = 0; k < digerSiralar.size(); ++k) {
        QList<KelimeToken> dizi;
        for (int sira : digerSiralar.at(k).dizilis) {
            const auto it = siradan.constFind(sira);
            // One unknown position drops the whole alternative: the emptied list then fails the
            // size test below.
            if (it == siradan.constEnd()) {
                dizi.clear();
                break;
            }
            dizi.append(*it);
        }
        if (dizi.size() != sirali.size())
            continue;
        const QStringList adayKelimeler = kelimeleri(dizi);
        const int n = yerindekiler(adayKelimeler);
        // Strictly greater, so on a tie the earlier order stays. With "ich gehe heute" stored and
        // "heute gehe ich" as alternative, placing the latter matches 1 word, then 3: the
        // alternative is shown and earns 10.
        if (n > enIyi) {
            enIyi = n;
            enIyiKelimeler = adayKelimeler;
            out.siraIndex = int(k);
            out.gosterilen = digerSiralar.at(k).cumle;
            out.kelimeler = digerSiralar.at(k).cumle;
        }
    }
    out.puan = siralamaPuaniHesapla(enIyiKelimeler, verilen);
    return out;
}
