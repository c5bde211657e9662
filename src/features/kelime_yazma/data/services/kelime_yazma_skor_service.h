#pragma once

#include "shared/data/services/oyun_skor_servisi.h"

/**
 * The word-writing game's results on the backend: rows of user_score_yazma written through
 * kelimeyazma_skor_kaydet, the best score of a mode and level, and the day's activity under
 * "kelime_yazma" (the shared game score service with this game's names).
 */
class KelimeYazmaSkorService : public OyunSkorServisi
{
public:
    explicit KelimeYazmaSkorService(BackendClient *client);
};
