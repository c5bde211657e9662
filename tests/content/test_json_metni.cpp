// The one text form of JSON values that rows and files hold where a text is expected.

#include "core/utils/json_metni.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(JsonMetni, EachKindOfValueHasOneTextForm)
{
    struct Durum
    {
        QJsonValue deger;
        std::optional<QString> beklenen;
    };
    const Durum durumlar[] = {
        {QJsonValue(u"Haus"_s), u"Haus"_s},
        {QJsonValue(u""_s), u""_s},
        {QJsonValue(true), u"true"_s},
        {QJsonValue(false), u"false"_s},
        {QJsonValue(42), u"42"_s},
        {QJsonValue(-7.0), u"-7"_s},
        // A fraction keeps every digit it needs and no more (not "0.10000000000000001", not "1.23457e+06").
        {QJsonValue(0.1), u"0.1"_s},
        {QJsonValue(1234567.5), u"1234567.5"_s},
        {QJsonValue(1e20), u"1e+20"_s},
        {QJsonValue(QJsonArray{1, u"a"_s}), u"[1,\"a\"]"_s},
        {QJsonValue(QJsonObject{{u"k"_s, 2}}), u"{\"k\":2}"_s},
        {QJsonValue(QJsonValue::Null), std::nullopt},
        {QJsonValue(QJsonValue::Undefined), std::nullopt},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.beklenen.value_or(u"(none)"_s).toStdString());
        EXPECT_EQ(jsonMetni(d.deger), d.beklenen);
    }
}
