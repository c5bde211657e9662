#pragma once

// Every kind of homework a teacher gives for a grammar drill (and the word-in-sentence homework):
// the route it opens, its label in the homework list, and the activity keys of the answers that
// count for it on the server (the drill's module behind "mg_"; the word types for the
// word-in-sentence engine). Used by the module table's test without a backend and by the
// counting test on the local backend, so that two kinds swapped on either side fail.

#include <initializer_list>

namespace odev_turleri {

struct Tur
{
    const char *tur;
    const char *rota;
    const char *etiket;
    /** The activity keys counted for this kind (at most two here). */
    std::initializer_list<const char *> sayilanlar;
};

inline constexpr Tur kTurler[] = {
    {"odev", "/odev", "Stufe üben", {"NOUN", "VERB"}},
    {"minigramer", "/lernpfad_miniGramer_1", "Mini Gramer: Verben", {"mg_fiil", "mg_fiil_pt"}},
    {"minigramer2", "/lernpfad_miniGramer_2", "Mini Gramer: Adjektive", {"mg_sifat"}},
    {"minigramer3", "/lernpfad_miniGramer_3", "Mini Gramer: Plural", {"mg_cogul"}},
    {"minigramer4", "/lernpfad_miniGramer_4", "Mini Gramer: Konjugation", {"mg_fiilcek"}},
    {"minigramer5", "/lernpfad_miniGramer_5", "Mini Gramer: sein im Satz", {"mg_seinsifat"}},
    {"minigramer6", "/lernpfad_miniGramer_6", "Mini Gramer: Komparation", {"mg_derece"}},
    {"minigramer7", "/lernpfad_miniGramer_7", "Mini Gramer: Akkusativ", {"mg_akkus"}},
    {"minigramer8", "/lernpfad_miniGramer_8", "Mini Gramer: Modalverben", {"mg_modal"}},
    {"minigramer9", "/lernpfad_miniGramer_9", "Mini Gramer: Modalverben (Konjugation)", {"mg_fiil"}},
    // Drill 10 (articles) is no homework: it opens nothing and counts nothing.
    {"minigramer10", "/homepage", "minigramer10", {}},
    {"minigramer11", "/lernpfad_miniGramer_11", "Mini Gramer: Possessiv", {"mg_possesiv"}},
    {"minigramer12", "/lernpfad_miniGramer_12", "Mini Gramer: Dativ", {"mg_dativ"}},
    {"minigramer13", "/lernpfad_miniGramer_13", "Mini Gramer: Genitiv", {"mg_genitiv"}},
};

/** Every activity key an answer is recorded under that the counting test gives: each drill module's and
 *  the word-in-sentence engine's (a word type), and keys of exercises that count for no homework. */
inline constexpr const char *kCevapAnahtarlari[] = {
    "mg_fiil", "mg_fiil_pt", "mg_sifat", "mg_cogul", "mg_fiilcek", "mg_seinsifat", "mg_derece", "mg_akkus",
    "mg_modal", "mg_artikel", "mg_possesiv", "mg_dativ", "mg_genitiv", "NOUN", "VERB", "TEMPUS", "kelime_bulma",
};

} // namespace odev_turleri
