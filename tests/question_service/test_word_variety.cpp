// A new learner meets different words: the word exercises draw through the shared
// criterion roll, which turns to another criterion when the rolled one holds only
// the words just asked (for a new learner, the weak and strengthening buckets hold
// nothing but the last answers). Ten questions on the real local backend, answered
// right and wrong as a learner does, and the word-list source without a backend.

#include "question_test_support.h"

#include "app/app_state.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/artikel_calisma/data/services/artikel_calisma_service.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "shared/data/repositories/tts_repository.h"
#include "shared/domain/liste_kaynagi.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/services/sfx_service.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace question_test;
using artikel_calisma::ArtikelProvider;
using artikel_calisma::ArtikelService;
using testing_support::await;
using testing_support::waitUntil;

namespace {

constexpr int kSoru = 10;
constexpr int kEnAzFarkli = 8;

class WordVariety : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        prefs = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    /** Every third answer is wrong: the weak bucket gets words too. */
    static bool dogruMu(int i) { return i % 3 != 2; }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
};

QString kimlikler(const QList<qint64> &ids)
{
    QStringList out;
    for (qint64 id : ids)
        out << QString::number(id);
    return out.join(u',');
}

} // namespace

TEST_F(WordVariety, TenVocabularyQuestionsOfANewLearnerAskAtLeastEightWords)
{
    const Session s = member(u"cesit-kelime"_s);
    AppState app(*prefs);
    auto p = std::make_unique<KelimeOgrenmeV2Provider>(nullptr, s.client.get(), prefs.get());
    p->updateOtomatikSeslendirme(false);
    p->updateOtomatikCeviriSeslendirme(false);
    p->updateSeciliKelimeTurleri({u"NOUN"_s});
    p->updateSeciliKelimeSeviyeleri({u"A1"_s});
    QuestionViewWidgetState view(&app, p.get(), s.client.get(), new SfxService, new TtsService, nullptr);
    view.setAltCevapSecici([](QString, QList<SubAnswerOption> options) -> QCoro::Task<std::optional<SubAnswerOption>> {
        co_return options.first();
    });
    view.setSonucSayfasi([](QVariantMap) -> QCoro::Task<void> { co_return; });
    view.start();
    QList<qint64> sorulan;
    for (int i = 0; i < kSoru; ++i) {
        ASSERT_TRUE(waitUntil([&] { return !view.isLoading() && !view.tokens().isEmpty() && !view.hasResult(); },
                              20000))
            << i;
        const qint64 id = view.word().value(u"id"_s).toInteger();
        sorulan << id;
        QJsonObject secim;
        for (const QJsonObject &o : view.options()) {
            if ((o.value(u"id"_s).toInteger() == id) == dogruMu(i)) {
                secim = o;
                break;
            }
        }
        ASSERT_FALSE(secim.isEmpty()) << i;
        await(view._anaCevapSecildi(secim));
        ASSERT_TRUE(waitUntil([&] { return !p->kayitSuruyor(); }, 10000));
    }
    EXPECT_GE(QSet<qint64>(sorulan.begin(), sorulan.end()).size(), kEnAzFarkli) << kimlikler(sorulan).toStdString();
}

TEST_F(WordVariety, TenWordFromMeaningQuestionsOfANewLearnerAskAtLeastEightWords)
{
    const Session s = member(u"cesit-anlam"_s);
    auto p = std::make_unique<AnlamdanKelimeProvider>(nullptr, s.client.get(), prefs.get());
    await(p->_loadAyarlar());
    await(p->loadKelimeSayilari());
    p->turDegistir(u"NOUN"_s);
    p->seviyeDegistir(u"A1"_s);
    await(p->oturumuBaslat());
    QList<qint64> sorulan;
    for (int i = 0; i < kSoru; ++i) {
        ASSERT_TRUE(p->mevcutSoru().has_value()) << i;
        const AnlamdanKelimeSorusu &q = *p->mevcutSoru();
        sorulan << q.kelimeId;
        p->cevapKontrol(dogruMu(i) ? q.dogruIndex : (q.dogruIndex + 1) % int(q.secenekler.size()));
        await(p->yazmalarinBitmesi());
        await(p->sonrakiSoru());
    }
    EXPECT_GE(QSet<qint64>(sorulan.begin(), sorulan.end()).size(), kEnAzFarkli) << kimlikler(sorulan).toStdString();
}

TEST_F(WordVariety, TenArticleQuestionsOfANewLearnerAskAtLeastEightNouns)
{
    const Session s = member(u"cesit-artikel"_s);
    auto p = std::make_unique<ArtikelProvider>(nullptr, s.client.get(), prefs.get());
    await(p->_initPreferences());
    p->updateSeciliSeviyeler({u"A1"_s});
    ArtikelService service(s.client.get());
    QList<qint64> sorulan;
    for (int i = 0; i < kSoru; ++i) {
        const std::optional<QJsonObject> row = await(p->yenidenDoldurVeSec(s.userId));
        ASSERT_TRUE(row.has_value()) << i;
        const qint64 id = ArtikelProvider::kelimeIdOf(*row);
        sorulan << id;
        await(service.saveArtikelAnswer(dogruMu(i), id, s.userId));
    }
    EXPECT_GE(QSet<qint64>(sorulan.begin(), sorulan.end()).size(), kEnAzFarkli) << kimlikler(sorulan).toStdString();
}

// The list source keeps to the most frequent words of the rolled bucket: each of them comes once
// before any comes again, and no word outside that window comes in between (when the window is
// used up, the list is loaded again and starts over).
TEST(WordListVariety, EveryWordOfTheWindowComesBeforeAnyComesAgain)
{
    QList<QJsonObject> rows;
    for (int i = 1; i <= 10; ++i) {
        rows << QJsonObject{{u"id"_s, i},
                            {u"AlmancaKelime"_s, u"Wort%1"_s.arg(i)},
                            {u"KelimeTuru"_s, u"NOUN"_s},
                            {u"KullanimSikligi"_s, 100 - i},
                            // the first three were answered well, the rest are new
                            {u"soru_toplam"_s, i <= 3 ? 2 : 0},
                            {u"soru_ort"_s, i <= 3 ? 8.0 : 0.0}};
    }
    // Rolls of 0 ("yeni") and the first candidate every time.
    ListeKaynagi kaynak({{u"id"_s, 0}}, KelimeListesiService(nullptr), u"u"_s, [](int) { return 0; });
    kaynak._setCache(rows);
    // An average score of 2.4 opens 44 % of the list: the four most frequent new words.
    ASSERT_EQ(kaynak.pencereBoyu(), 4);
    QSet<qint64> sorulan;
    for (int i = 0; i < 4; ++i) {
        const std::optional<QJsonObject> row = await(kaynak.sonrakiKelime({}));
        ASSERT_TRUE(row.has_value()) << i;
        EXPECT_FALSE(sorulan.contains(row->value(u"id"_s).toInteger())) << i;
        sorulan << row->value(u"id"_s).toInteger();
    }
    EXPECT_EQ(sorulan, (QSet<qint64>{4, 5, 6, 7}));
    // Used up: the list is loaded again (here no backend gives it), never a word outside the window.
    EXPECT_FALSE(await(kaynak.sonrakiKelime({})).has_value());
}
