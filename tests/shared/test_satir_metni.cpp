// The one reading of a row value where a text is expected, used by every exercise's row reader.
#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SatirMetni, ScalarsBecomeTheirTextAndEverythingElseNothing)
{
    // Read from a real row, as the backend sends it, so that numbers arrive as JSON doubles.
    const QJsonObject row = QJsonDocument::fromJson(R"({
        "kelime": "  die Lampe ", "bos": "", "tam": 42, "eksi": -7, "buyuk": 123456789012,
        "kesir": 2.5, "uzun_kesir": 0.123456789, "evet": true, "hayir": false,
        "yok": null, "liste": ["der"], "nesne": {"a": 1}
    })").object();
    const struct
    {
        const char *anahtar;
        QString beklenen;
    } durumlar[] = {
        {"kelime", u"  die Lampe "_s}, // kept as it came, spaces and all
        {"bos", QString()},
        {"tam", u"42"_s},             // whole numbers without a trailing ".0"
        {"eksi", u"-7"_s},
        {"buyuk", u"123456789012"_s}, // no exponent form for an id
        {"kesir", u"2.5"_s},
        {"uzun_kesir", u"0.123456789"_s}, // no digit lost
        {"evet", u"true"_s},
        {"hayir", u"false"_s},
        {"yok", QString()},
        {"eksik", QString()},
        {"liste", QString()},
        {"nesne", QString()},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(rpc_row::scalarText(row.value(QString::fromLatin1(d.anahtar))), d.beklenen) << d.anahtar;
}
