#include "features/cumle_olusturma/domain/entities/cumle_sorusu.h"

#include "shared/domain/rpc_row.h"

#include <QJsonValue>
#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {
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

CumleCevirisi CumleCevirisi::fromMap(const QJsonObject &row)
{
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
