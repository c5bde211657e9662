-- The guest's sentence building without reading past every sentence after a random id.
--
-- misafir_cumle_siradaki draws its next sentence from a fixed pool (an easy A1 sentence:
-- statement, negation or question, Präsens, three to seven words, no extras or
-- constructions) in id order from a random id on. The draw found the pool's sentences
-- through the index of the filtered columns and intersected them with the primary key's
-- range past the start, a read of half the table on average that grows with the content
-- (4 ms at 100,000 sentences, 1 ms at 10,000).
--
-- An index of the pool's ids alone: its condition is the one ic.cumle_havuzdan writes for
-- the guest's filter (the planner proves it from the values bound for the call), so the
-- draw reads the first pool sentence past the start and no other row. When the guest's
-- filter in misafir_cumle_siradaki changes, this condition changes with it.
create index almanca_cumleler_misafir_havuzu_idx on public."AlmancaCumlelerTablo" (id)
  where "Duzey" = 'A1'
    and kelime_sayisi between 3 and 7
    and struktur in (0, 1, 2, 3)
    and tempus = 0
    and translate(extras, 'MPTVZGRX', '') = extras
    and not (yapilar && array['nebensatz', 'relativsatz', 'konditionalis', 'zustandspassiv', 'trennbargetrennt']);
