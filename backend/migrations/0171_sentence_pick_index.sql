-- The sentence choices (ic.cumle_sec, 0017) draw a sentence of a group by its
-- position in id order. The index of the groups (0015) holds the tense only as
-- the expression it is compared by, so every sentence up to that position was
-- read from the table as well; with the tense in "include" the position is
-- reached in the index alone (an index-only scan). Same keys and order: it
-- replaces the index of 0015. The figures are in bench/README.md.
create index almanca_cumleler_grup_sira_idx on public."AlmancaCumlelerTablo"
  ("Duzey", coalesce(tempus, -1), extras, yapilar, roller, id) include (tempus);
drop index public.almanca_cumleler_grup_idx;
