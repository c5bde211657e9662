/*
 * Turns a pool row into a verb with its six forms of one tense, and derives from it the label
 * texts and the forms a question may offer. fromRpcRow fills the fields once; the struct's other
 * methods only read them.
 */
#include "features/mini_gramer_4/domain/fiil_cekim.h"

#include "core/utils/hal_kat_kompakt.h"

using namespace Qt::StringLiterals;

const QStringList &fiil_ayrim::siniflar()
{
    static const QStringList liste{untrennbar, trennbar};
    return liste;
}

namespace {

// A missing key, a null, an array or an object gives the empty text, so a badly typed field blanks
// one value and does not reject the row.
QString alanMetni(const QJsonObject &row, const QString &alan)
{
    const QJsonValue v = row.value(alan);
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    if (v.isBool())
        return v.toBool() ? u"true"_s : u"false"_s;
    return QString();
}

} // namespace

QString FiilCekim::zamanEtiket() const
{
    return zaman == u"prateritum"_s ? u"Präteritum"_s : u"Präsens"_s;
}

QString FiilCekim::etiketSatiri() const
{
    QString satir = kelime + u" · "_s + zamanEtiket();
    if (!ayrimEtiket().isEmpty())
        satir += u" · "_s + ayrimEtiket();
    return satir;
}

QStringList FiilCekim::secilebilirFormlar() const
{
    QStringList formlar = farkliFormlar;
    formlar.removeAll(QString());
    return formlar;
}

FiilCekim FiilCekim::fromRpcRow(const QJsonObject &row, const QString &zaman)
{
    FiilCekim f;
    f.kelime = alanMetni(row, u"kelime"_s);
    f.zaman = zaman;
    f.anlam = alanMetni(row, u"anlam"_s).trimmed();
    f.ayrim = alanMetni(row, u"ayrim"_s).trimmed();
    const HalKatKompakt paradigma = HalKatKompakt::parse(alanMetni(row, u"halkat"_s));
    const int t = zaman == u"prateritum"_s ? 1 : 0;
    for (int n = 0; n <= 1; ++n) {
        for (int p = 1; p <= 3; ++p) {
            // Person runs inside number, so the index is 3n + p - 1: ihr (p 2, n 1) is at 4. A
            // blank holds the place of a missing form and keeps the later indexes right.
            const std::optional<QString> yuzey =
                paradigma.surfaceWithWanted({{u"M"_s, 0}, {u"t"_s, t}, {u"p"_s, p}, {u"n"_s, n}});
            f.cekimler.append(yuzey.value_or(QString()));
        }
    }
    for (const QString &form : std::as_const(f.cekimler)) {
        if (!f.farkliFormlar.contains(form))
            f.farkliFormlar.append(form);
    }
    return f;
}
