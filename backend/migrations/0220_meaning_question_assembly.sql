-- The word-from-meaning question in one statement, and the small helpers of the
-- word-from-meaning and article questions in PL/pgSQL.
--
-- A question (ic.kelimebulma_sorusu, 0016) was the asked word's row, then the
-- distractors through ic.kelimebulma_yanilticilar, each row with its meaning
-- from ic.kelime_anlami: a SQL function with its own search_path is never
-- inlined and is planned on every call, seven times per question; and the
-- session planned the statements of both functions afresh on every call too,
-- their generic plans being estimated dearer than the custom ones (1.3 ms of
-- the question's 1.8 ms on the 220k set). Now one statement reads the asked word, its candidates (the most frequent words of
-- its type per level and of the type, from an index that carries the columns
-- compared, without the table), the given candidates of a word list, the
-- learner's counters and every meaning, and both functions keep their generic
-- plans (plan_cache_mode; every look-up in them is by key or by index order). The
-- rows are those of before: the asked word first, then up to the asked number
-- of distractors -- the given candidates first, then the words of the levels
-- (of the word's own level without levels), those of the word's topic first,
-- then the most frequent others of its type; never the word itself nor one
-- spelt like it.

-- The candidates of a type and level (and of a type) read from the index alone.
drop index if exists public.almanca_kelimeler_tur_siklik_idx;
create index almanca_kelimeler_tur_siklik_idx on public."AlmancaKelimelerTablo"
  ("KelimeTuru", "Duzey", "KullanimSikligi" desc, id) include ("AlmancaKelime", "KelimeArtikel", konu);
create index almanca_kelimeler_tur_aday_idx on public."AlmancaKelimelerTablo"
  ("KelimeTuru", "KullanimSikligi" desc, id) include ("Duzey", "AlmancaKelime", "KelimeArtikel", konu);

-- The distractors of a word, as in 0016, in one statement.
create or replace function ic.kelimebulma_yanilticilar(p_kelime_id integer, p_sayi integer, p_duzeyler text[])
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "KelimeArtikel" text, "Duzey" text)
language plpgsql volatile set search_path = pg_catalog, public set jit = off
  set plan_cache_mode = force_generic_plan as $$
#variable_conflict use_column
declare
  v_sayi integer := least(greatest(coalesce(p_sayi, 0), 0), 20);
  v_duzeyler text[] := case when cardinality(p_duzeyler) > 0 then p_duzeyler end;
begin
  if v_sayi = 0 then
    return;
  end if;
  return query
    with k as materialized (
      select w.id, w."KelimeTuru" as tur, w."Duzey" as duzey, lower(w."AlmancaKelime") as lemma, w.konu
      from "AlmancaKelimelerTablo" w where w.id = p_kelime_id),
    aday as (
      -- a window of the most frequent words per level keeps the draw cheap on large content
      select c.id, c."AlmancaKelime", c."KelimeArtikel", c."Duzey", c.konu, 0 as sira
      from k
      cross join unnest(coalesce(v_duzeyler, array[k.duzey])) d (duzey)
      cross join lateral (select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu
                          from "AlmancaKelimelerTablo" w
                          where w."KelimeTuru" = k.tur and w."Duzey" = d.duzey
                          order by w."KullanimSikligi" desc, w.id limit 60) c
      union all
      select c.id, c."AlmancaKelime", c."KelimeArtikel", c."Duzey", c.konu, 1
      from k
      cross join lateral (select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu
                          from "AlmancaKelimelerTablo" w
                          where w."KelimeTuru" = k.tur
                          order by w."KullanimSikligi" desc, w.id limit 60) c)
    select t.id, t."AlmancaKelime", k.tur, t."KelimeArtikel", t."Duzey"
    from (select distinct on (a.id) a.* from aday a, k
          where a.id <> k.id and lower(a."AlmancaKelime") <> k.lemma
          order by a.id, a.sira) t, k
    order by t.sira, t.konu is not distinct from k.konu desc, random()
    limit v_sayi;
end
$$;

-- The rows of one word-from-meaning question (ic.kelimebulma_soru_satiri): the
-- asked word and its distractors, each with its meaning in p_dil (without one,
-- the English and then the Turkish meaning).
create or replace function ic.kelimebulma_sorusu(
  p_uid uuid, p_kelime_id integer, p_dil text, p_yaniltici_sayi integer, p_duzeyler text[],
  p_kriter text, p_filtre integer, p_havuz integer, p_bilme double precision, p_cevaplanan integer,
  p_yanilticilar integer[] default null)
returns setof ic.kelimebulma_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public set jit = off
  set plan_cache_mode = force_generic_plan as $$
#variable_conflict use_column
declare
  v_sayi integer := least(greatest(coalesce(p_yaniltici_sayi, 0), 0), 10);
  v_diller text[] := array[p_dil, 'en', 'tr'];
begin
  return query
    with k as materialized (
      select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."KelimeArtikel"
      from "AlmancaKelimelerTablo" w where w.id = p_kelime_id),
    y as (
      -- the given candidates first (a word list's own words), then the usual distractors
      select o.id, o."AlmancaKelime", o."KelimeTuru", o."Duzey", o."KelimeArtikel", 0 as sira, random() as r
      from k join "AlmancaKelimelerTablo" o on o.id = any(coalesce(p_yanilticilar, '{}'))
      where o.id <> k.id and o."KelimeTuru" = k."KelimeTuru" and lower(o."AlmancaKelime") <> lower(k."AlmancaKelime")
      union all
      select d.id, d."AlmancaKelime", d."KelimeTuru", d."Duzey", d."KelimeArtikel", 1, d.n::double precision
      from k, ic.kelimebulma_yanilticilar(k.id, v_sayi, p_duzeyler) with ordinality as d (id, "AlmancaKelime",
           "KelimeTuru", "KelimeArtikel", "Duzey", n)
      where v_sayi > 0),
    secilen as (
      select y.id, y."AlmancaKelime", y."KelimeTuru", y."Duzey", y."KelimeArtikel",
             row_number() over (order by min(y.sira), min(y.r)) as n
      from y
      group by y.id, y."AlmancaKelime", y."KelimeTuru", y."Duzey", y."KelimeArtikel"
      order by min(y.sira), min(y.r)
      limit v_sayi),
    satir as (
      select 'dogru' as rol, k.id, k."AlmancaKelime", k."KelimeTuru", k."Duzey", k."KelimeArtikel", p_kriter as kriter,
             p_filtre as filtre, p_havuz as havuz, p_bilme as bilme, p_cevaplanan as cevaplanan,
             p_bilme as dogruluk, coalesce(s.soru_toplam, 0) as toplam, coalesce(s.soru_ort, 0) as ort, 0::bigint as n
      from k left join user_stat_kelime_bulma s on s.user_id = p_uid and s.kelime_id = k.id
      union all
      select 'yaniltici', e.id, e."AlmancaKelime", e."KelimeTuru", e."Duzey", e."KelimeArtikel", null, null, null,
             null, null, null, null, null, e.n
      from secilen e)
    select r.rol, r.id, r."AlmancaKelime", r."KelimeTuru", r."Duzey", r."KelimeArtikel",
           (select a.anlam from kelime_anlamlari a
            where a.kelime_id = r.id and a.dil = any(v_diller)
            order by array_position(v_diller, a.dil)
            limit 1),
           r.kriter, r.filtre, r.havuz, r.bilme, r.cevaplanan, r.dogruluk, r.toplam, r.ort
    from satir r
    order by r.n;
end
$$;

-- A word's meaning in a language (without one, its English and then its Turkish
-- meaning), kept by the session's plan.
create or replace function ic.kelime_anlami(p_kelime_id integer, p_dil text) returns text
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_diller text[] := array[p_dil, 'en', 'tr'];
begin
  return (select a.anlam from kelime_anlamlari a
          where a.kelime_id = p_kelime_id and a.dil = any(v_diller)
          order by array_position(v_diller, a.dil)
          limit 1);
end
$$;

-- The articles asked for, lower-cased; null when they cover der, die and das
-- (every noun), so that the pool needs no article filter (as in 0016).
create or replace function ic.artikel_filtresi(p_artikeller text[]) returns text[]
language plpgsql immutable set search_path = pg_catalog as $$
begin
  if p_artikeller is null or cardinality(p_artikeller) = 0 then
    return null;
  end if;
  if array['der', 'die', 'das'] <@ (select array_agg(lower(btrim(a))) from unnest(p_artikeller) a) then
    return null;
  end if;
  return (select array_agg(distinct lower(btrim(a))) from unnest(p_artikeller) a where a is not null);
end
$$;

-- The noun row of the article practice (ic.artikel_soru_satiri), as in 0016.
create or replace function ic.artikel_satiri(
  p_uid uuid, p_kelime_id integer, p_kriter text, p_filtre integer, p_havuz integer,
  p_bilme double precision, p_cevaplanan integer)
returns setof ic.artikel_soru_satiri
language plpgsql stable set search_path = pg_catalog, public as $$
begin
  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."KelimeArtikel",
           (select a.anlam from kelime_anlamlari a where a.kelime_id = w.id and a.dil = 'tr'),
           w."Duzey", p_kriter, p_filtre, p_havuz, p_bilme, p_cevaplanan, p_bilme,
           coalesce(s.soru_art_toplam, 0), coalesce(s.soru_art_dogru, 0), coalesce(s.soru_art_yanlis, 0),
           coalesce(s.soru_art_toplam_puan, 0), coalesce(s.soru_art_ort, 0)
    from "AlmancaKelimelerTablo" w
    left join user_stat_kelime s on s.user_id = p_uid and s.kelime_id = w.id
    where w.id = p_kelime_id;
end
$$;
