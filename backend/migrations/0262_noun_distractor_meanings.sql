-- The noun distractors of a word-from-meaning choice question carry their
-- meaning in the learner's language, as the rows of the other question
-- procedures do (ic.kelime_anlami: without one, the English and then the
-- Turkish meaning): the client leaves out a distractor that means what the
-- asked word means, or what a distractor kept before it means, and could not
-- see these before.

drop function public.kelimebulma_yanitici_getir(integer, integer, text[]);

-- Distractors for a noun of a choice question: p_sayi other nouns, each with
-- its meaning in p_dil.
create function public.kelimebulma_yanitici_getir(
  p_kelime_id integer,
  p_sayi integer default 4,
  p_duzeyler text[] default null,
  p_dil text default 'tr')
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "KelimeArtikel" text, "Duzey" text,
               ceviri text)
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_dil text := ic.anlam_dili(p_dil);
begin
  perform ic.kullanici_kimligi();
  return query
    select y.id, y."AlmancaKelime", y."KelimeTuru", y."KelimeArtikel", y."Duzey", ic.kelime_anlami(y.id, v_dil)
    from ic.kelimebulma_yanilticilar(p_kelime_id, p_sayi, p_duzeyler) with ordinality as y (id, "AlmancaKelime",
         "KelimeTuru", "KelimeArtikel", "Duzey", n)
    order by y.n;
end
$$;

revoke all on function public.kelimebulma_yanitici_getir(integer, integer, text[], text) from public, anon;
grant execute on function public.kelimebulma_yanitici_getir(integer, integer, text[], text) to authenticated;
