#pragma once

#include "shared/data/services/oyun_skor_servisi.h"

/** The figures of one finished word-matching game, as they are stored. */
using KeSkorKaydi = OyunSkorKaydi;

/**
 * The word-matching game's results on the backend: rows of user_score_eslestirme written through
 * kelimeeslestirme_skor_kaydet, the best score of a mode, and the day's activity under
 * "kelime_eslestirme" (the shared game score service with this game's names).
 */
class KelimeEslestirmeSkorService : public OyunSkorServisi
{
public:
    explicit KelimeEslestirmeSkorService(BackendClient *client);
};
