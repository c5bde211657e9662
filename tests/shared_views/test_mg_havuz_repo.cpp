// The grammar drills' pool read (the plural, verb, sein, comparison and case drills).

#include "shared/data/repositories/mg_havuz_repo.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_support;

namespace {

// The subclass exposes the base class's pool read with a null first argument, which stands for the
// absent session. oku() hands getir a converter that counts its calls, so the test can tell a read
// that stopped early from one that converted something. The failure shows as an empty list and a
// log line starting with the text given to the constructor.
class DenemeHavuzu : public MgHavuzRepo
{
public:
    DenemeHavuzu()
        : MgHavuzRepo(nullptr, u"mg_deneme_havuzu"_s, u"[Deneme] havuz alınamadı: "_s)
    {
    }
    QCoro::Task<QList<int>> oku()
    {
        return getir<int>(duzeyParametreleri(u"tr"_s, u"A1"_s, 10), [this](const QJsonValue &) {
            ++cevrilen;
            return QList<int>{1};
        });
    }
    int cevrilen = 0;
};

} // namespace

TEST(MgHavuzRepo, WithoutASessionThePoolIsEmptyAndTheDrillsLineSaysWhy)
{
    DenemeHavuzu repo;
    // Created before the read so that the line logged during it is caught.
    LogCapture log;
    EXPECT_TRUE(await(repo.oku()).isEmpty());
    EXPECT_EQ(repo.cevrilen, 0);
    EXPECT_TRUE(log.contains(u"[Deneme] havuz alınamadı: "_s));
}
