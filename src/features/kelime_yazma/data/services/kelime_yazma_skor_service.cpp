/*
 * Sets up the shared game score service with the backend names of the word-writing game.
 */
#include "features/kelime_yazma/data/services/kelime_yazma_skor_service.h"

using namespace Qt::StringLiterals;

KelimeYazmaSkorService::KelimeYazmaSkorService(BackendClient *client)
    : OyunSkorServisi(client, {u"user_score_yazma"_s, u"kelimeyazma_skor_kaydet"_s, u"kelime_yazma"_s, u"[KySkorService]"_s})
{
}
