/*
 * Builds one multiple-choice question from JSON rows. The asked row gives the answer text, the
 * meaning and the learner's earlier results; the distractor rows go through the same formatting,
 * so articles do not give the answer away by their absence. Distractors that would also be right
 * are dropped and replaced by placeholders, then everything is shuffled and the answer's new place
 * is looked up. Missing or unreadable numbers become 0 instead of failing.
 */
#include "features/anlamdan_kelime/data/services/anlamdan_kelime_service.h"

#include "shared/domain/rpc_row.h"
#include "shared/domain/secenek_anlamlari.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

qint64 AnlamdanKelimeService::_parseInt(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Converting a NaN or an infinity to an integer is undefined, so both become 0 first.
        if (!std::isfinite(d))
            return 0;
        // Truncates toward zero, 4.9 to 4 and -4.9 to -4. The bounds stay below 2^53, where a
        // double still holds each whole number exactly.
        return qint64(std::clamp(std::trunc(d), -9.0e15, 9.0e15));
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok);
        return ok ? parsed : 0;
    }
    return 0;
}

double AnlamdanKelimeService::_parseDouble(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(parsed) ? parsed : 0.0;
    }
    return 0.0;
}

QString AnlamdanKelimeService::_govde(const QJsonObject &row)
{
    return rpc_row::scalarText(row.value(u"AlmancaKelime"_s));
}

QStringList AnlamdanKelimeService::_artikeller(const QJsonObject &row)
{
    if (rpc_row::scalarText(row.value(u"KelimeTuru"_s)) != u"NOUN"_s)
        return {};
    const QString raw = rpc_row::scalarText(row.value(u"KelimeArtikel"_s));
    if (raw.trimmed().isEmpty())
        return {};
    static const QRegularExpression whiteSpace(u"\\s+"_s);
    QStringList articles;
    for (const QString &piece : raw.split(whiteSpace, Qt::SkipEmptyParts)) {
        const QString article = piece.trimmed().toLower();
        if (!article.isEmpty())
            articles.append(article);
    }
    return articles;
}

QString AnlamdanKelimeService::_formatKelime(const QJsonObject &row)
{
    const QStringList articles = _artikeller(row);
    if (articles.isEmpty())
        return _govde(row);
    return articles.first() + u' ' + _govde(row);
}

AnlamdanKelimeSorusu AnlamdanKelimeService::buildSoruFromRpc(const QJsonObject &dogru,
                                                           const QList<QJsonObject> &yanilticilar,
                                                           QRandomGenerator *random, const QString &dil)
{
    AnlamdanKelimeSorusu soru;
    soru.kelimeId = _parseInt(dogru.value(u"id"_s));
    soru.govde = _govde(dogru);
    soru.artikeller = _artikeller(dogru);
    soru.kelimeTuru = rpc_row::scalarText(dogru.value(u"KelimeTuru"_s));
    const QJsonValue ceviri = dogru.value(u"ceviri"_s);
    // A missing meaning shows as a dash, while the comparison of senses below still gets the raw
    // value.
    soru.ceviri = ceviri.isUndefined() || ceviri.isNull() ? u"-"_s : rpc_row::scalarText(ceviri);
    soru.dogruCevap = _formatKelime(dogru);

    QStringList secenekler;
    const QString dogruKucuk = soru.dogruCevap.toLower();
    // A distractor meaning what the asked word means (in the learner's language) would be right too.
    const QList<QJsonObject> anlamiFarkli = secenek_anlamlari::ayikla(rpc_row::scalarText(ceviri), yanilticilar, u"ceviri"_s, dil);
    for (const QJsonObject &row : anlamiFarkli) {
        const QString text = _formatKelime(row);
        // The whole text is compared, article included: "die See" stays as a distractor of "der
        // See".
        if (text.toLower() != dogruKucuk)
            secenekler.append(text);
    }
    while (secenekler.size() < yanilticilar.size())
        secenekler.append(u"???"_s);
    secenekler.append(soru.dogruCevap);

    // Fisher-Yates: every order equally likely.
    QRandomGenerator *rng = random ? random : QRandomGenerator::global();
    for (qsizetype i = secenekler.size() - 1; i > 0; --i) {
        // The upper bound is exclusive, so i + 1 lets an item also stay where it is.
        const qsizetype j = qsizetype(rng->bounded(quint32(i + 1)));
        secenekler.swapItemsAt(i, j);
    }
    soru.secenekler = secenekler;
    // Must follow the shuffle; distractors spelt like the answer were dropped above, so the first
    // match is the answer's own place.
    soru.dogruIndex = int(secenekler.indexOf(soru.dogruCevap));
    soru.soruToplam = int(_parseInt(dogru.value(u"soru_toplam"_s)));
    soru.soruOrt = _parseDouble(dogru.value(u"soru_ort"_s));
    return soru;
}
