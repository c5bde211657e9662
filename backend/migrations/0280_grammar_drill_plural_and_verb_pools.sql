-- The word pools of two grammar drills, read by every session (guests too), both drawn from the
-- shared word set and its inflection paradigms:
--   mg_cogul_havuzu_getir: nouns that have a singular and a nominative plural, for the plural
--     drill; "unregelmäßig" marks a plural that does not begin with the singular (an umlaut or a
--     changed stem: Äpfel, Männer, Museen), "regelmäßig" one made by an ending alone (Hunde,
--     Frauen, Lehrer).
--   mg_fiil_havuzu_getir: separable and inseparable verbs (modal verbs have their own drills), for
--     the conjugation drill, in class "trennbar", "untrennbar" or both ("karisik"). A separable
--     verb is delivered with the paradigm of its main-clause forms (ich rufe an, not anrufe).
-- p_duzey is one level or a comma-separated list of levels ("A1,A2"), split here against the fixed
-- list of levels; the pools give the words of exactly those levels, the lower level first and the
-- more frequent word first, at most p_limit of them, each with its meaning in p_dil (one of the
-- eight content languages), else in English, else in Turkish.

create or replace function ic.mg_duzey_listesi(p_duzey text) returns text[]
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_tumu constant text[] := array['A1', 'A2', 'B1', 'B2', 'C1', 'C2'];
  v_sonuc text[] := array[]::text[];
  v_parca text;
begin
  if p_duzey is null or btrim(p_duzey) = '' then
    raise exception 'p_duzey: a level or a list of levels is required' using errcode = '22023';
  end if;
  foreach v_parca in array string_to_array(p_duzey, ',') loop
    v_parca := upper(btrim(v_parca));
    if array_position(v_tumu, v_parca) is null then
      raise exception 'p_duzey: "%" is not a level', v_parca using errcode = '22023';
    end if;
    if array_position(v_sonuc, v_parca) is null then
      v_sonuc := v_sonuc || v_parca;
    end if;
  end loop;
  return v_sonuc;
end
$$;
revoke all on function ic.mg_duzey_listesi(text) from public, anon, authenticated;
grant execute on function ic.mg_duzey_listesi(text) to authenticated;

-- The surfaces of a paradigm's main forms ("f") in their written order, with their feature maps.
create or replace function ic.mg_paradigma_formlari(p_halkat text)
returns table (sira bigint, yuzey text, ozellik json)
language sql immutable set search_path = pg_catalog as $$
  select e.sira, e.key, m.value
    from json_each(case when json_typeof(nullif(btrim(p_halkat), '')::json -> 'f') = 'object'
                        then nullif(btrim(p_halkat), '')::json -> 'f' else '{}'::json end)
         with ordinality as e (key, value, sira)
         cross join lateral json_array_elements(case when json_typeof(e.value) = 'array'
                                                     then e.value else '[]'::json end) as m (value)
$$;
revoke all on function ic.mg_paradigma_formlari(text) from public, anon, authenticated;
grant execute on function ic.mg_paradigma_formlari(text) to authenticated;

create or replace function public.mg_cogul_havuzu_getir(p_duzey text, p_limit integer, p_dil text)
returns table (id integer, artikel text, kelime text, halkat text, plural text, duzen text, anlam text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_duzeyler text[] := ic.mg_duzey_listesi(p_duzey);
  v_dil text := ic.mg_sifat_dili(p_dil);
begin
  return query
  select w.id, w."KelimeArtikel", w."AlmancaKelime", w."HalKat_v3_Kompakt", c.plural,
         case when left(c.plural, length(w."AlmancaKelime")) = w."AlmancaKelime"
              then 'regelmäßig' else 'unregelmäßig' end,
         (select a.anlam from kelime_anlamlari a
           where a.kelime_id = w.id and a.dil in (v_dil, 'en', 'tr')
           order by array_position(array[v_dil, 'en', 'tr'], a.dil)
           limit 1)
    from "AlmancaKelimelerTablo" w
         cross join lateral (
           select (select f.yuzey from ic.mg_paradigma_formlari(w."HalKat_v3_Kompakt") f
                    where f.ozellik ->> 'n' = '1' and f.ozellik ->> 'c' = '0'
                    order by f.sira limit 1) as plural,
                  exists (select 1 from ic.mg_paradigma_formlari(w."HalKat_v3_Kompakt") f
                           where f.ozellik ->> 'n' = '0') as tekil
         ) c
   where w."KelimeTuru" = 'NOUN' and w."Duzey" = any (v_duzeyler)
     and coalesce(w."KelimeArtikel", '') <> '' and c.plural is not null and c.tekil
   order by array_position(v_duzeyler, w."Duzey"), w."KullanimSikligi" desc, w.id
   limit least(greatest(coalesce(p_limit, 1000), 1), 1000);
end
$$;
revoke all on function public.mg_cogul_havuzu_getir(text, integer, text) from public, anon, authenticated;
grant execute on function public.mg_cogul_havuzu_getir(text, integer, text) to authenticated;

create or replace function public.mg_fiil_havuzu_getir(p_duzey text, p_limit integer, p_ayrim text, p_dil text)
returns table (id integer, kelime text, anlam text, ayrim text, halkat text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_duzeyler text[] := ic.mg_duzey_listesi(p_duzey);
  v_dil text := ic.mg_sifat_dili(p_dil);
begin
  if p_ayrim is null or p_ayrim not in ('untrennbar', 'trennbar', 'karisik') then
    raise exception 'p_ayrim: "%" is not a separability class', p_ayrim using errcode = '22023';
  end if;
  return query
  select w.id, w."AlmancaKelime",
         (select a.anlam from kelime_anlamlari a
           where a.kelime_id = w.id and a.dil in (v_dil, 'en', 'tr')
           order by array_position(array[v_dil, 'en', 'tr'], a.dil)
           limit 1),
         case when w."FiilAyrim" = 'trennbare' then 'trennbar' else 'untrennbar' end,
         case when w."FiilAyrim" = 'trennbare'
                   and json_typeof(nullif(btrim(w."HalKat_v3_Kompakt"), '')::json -> 'a' -> 0 -> 'f') = 'object'
              then (nullif(btrim(w."HalKat_v3_Kompakt"), '')::json -> 'a' -> 0)::text
              else w."HalKat_v3_Kompakt" end
    from "AlmancaKelimelerTablo" w
   where w."KelimeTuru" = 'VERB' and w."Duzey" = any (v_duzeyler)
     and w."FiilAyrim" in ('trennbare', 'untrennbare')
     and (p_ayrim = 'karisik' or (p_ayrim = 'trennbar') = (w."FiilAyrim" = 'trennbare'))
   order by array_position(v_duzeyler, w."Duzey"), w."KullanimSikligi" desc, w.id
   limit least(greatest(coalesce(p_limit, 50), 1), 1000);
end
$$;
revoke all on function public.mg_fiil_havuzu_getir(text, integer, text, text) from public, anon, authenticated;
grant execute on function public.mg_fiil_havuzu_getir(text, integer, text, text) to authenticated;
