/*
 * The shared score service does the work; this constructor only supplies the four names that
 * belong to this game.
 */
#include "features/kelime_eslestirme/data/services/kelime_eslestirme_skor_service.h"

using namespace Qt::StringLiterals;

KelimeEslestirmeSkorService::KelimeEslestirmeSkorService(BackendClient *client)
    : OyunSkorServisi(client, {u"user_score_eslestirme"_s, u"kelimeeslestirme_skor_kaydet"_s, u"kelime_eslestirme"_s,
                               u"[KeSkorService]"_s})
{
}
