#pragma once

#include <QString>

class AppLocalizations;

/**
 * A guided stage's name as the word exercises' stage lists hold it ("Başlangıç", "Başlangıç 2",
 * "Temel", "Orta 1", "İleri 2") in the interface language: the level word by its catalogue text,
 * its number kept. Without a catalogue, or for a name of another form, the name unchanged.
 */
QString asamaAdiMetni(const AppLocalizations *katalog, const QString &ad);

/**
 * A guided stage's description ("A1-B1 · İsimler", "A1 · İsimler + Fiiller", "A1-C2 · Tam havuz")
 * with the part after the levels in the interface language; the levels stay as they are.
 */
QString asamaAciklamaMetni(const AppLocalizations *katalog, const QString &aciklama);
