/*
 * Holds the fixed table of guided stages: the word types widen first, within A1, and from the
 * fourth stage on the levels do, so each pool contains the one before. It is built on the first
 * call and shared by later ones.
 */
#include "features/anlamdan_kelime/domain/entities/anlamdan_asama.h"

using namespace Qt::StringLiterals;

const QList<AnlamdanAsama> &anlamdanAsamalari()
{
    static const QStringList tumTurler{u"NOUN"_s, u"VERB"_s, u"ADJ"_s, u"ADV"_s, u"ADP"_s};
    // Each indeks equals its position, because callers pick a stage by position.
    static const QList<AnlamdanAsama> asamalar{
        {0, u"Başlangıç 1"_s, u"A1 · İsimler"_s, {u"A1"_s}, {u"NOUN"_s}},
        {1, u"Başlangıç 2"_s, u"A1 · İsimler + Fiiller"_s, {u"A1"_s}, {u"NOUN"_s, u"VERB"_s}},
        {2, u"Başlangıç 3"_s, u"A1 · Tüm türler"_s, {u"A1"_s}, tumTurler},
        {3, u"Temel 1"_s, u"A1-A2 · Tüm türler"_s, {u"A1"_s, u"A2"_s}, tumTurler},
        {4, u"Orta 1"_s, u"A1-A2-B1 · Tüm türler"_s, {u"A1"_s, u"A2"_s, u"B1"_s}, tumTurler},
        {5, u"Orta 2"_s, u"A1-A2-B1-B2 · Tüm türler"_s, {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s}, tumTurler},
        {6, u"İleri 1"_s, u"A1-A2-B1-B2-C1 · Tüm türler"_s, {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s}, tumTurler},
        {7, u"İleri 2"_s, u"A1-A2-B1-B2-C1-C2 · Tam havuz"_s,
         {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s}, tumTurler},
    };
    return asamalar;
}
