-- The baseline of the option, game and drill-pool procedures and the vocabulary stage mastery
-- in scripts/bench-content: as they were before migrations 0350-0353 (copied unchanged but for
-- their names; the mastery as one function with its reader), which sorted a word type, a level
-- or the whole content at random, parsed every noun's paradigm or read every word of a stage.
-- Loaded only into the benchmark's throw-away backend, so that both are measured on the same
-- data in the same run. Not a migration.

create or replace function public.bench_onceki_sik_verb_getir(
  p_verb_type text default null,
  p_limit integer default 5,
  p_levels text[] default null)
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "KelimeArtikel" text,
               "HalKat_v3_Kompakt" text, "HalTum_v3" text, "FiilAyrim" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_levels text[] := ic.bos_ise_null(p_levels);
  v_tur text := coalesce(nullif(p_verb_type, ''), 'untrennbare');
begin
  perform ic.liste_siniri('p_levels', cardinality(p_levels));
  perform ic.kullanici_kimligi();
  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."KelimeArtikel",
           w."HalKat_v3_Kompakt", w."HalTum_v3", w."FiilAyrim"
    from "AlmancaKelimelerTablo" w
    where w."KelimeTuru" = 'VERB' and coalesce(w."FiilAyrim", 'untrennbare') = v_tur
      and (v_levels is null or w."Duzey" = any(v_levels))
    order by random()
    limit least(greatest(coalesce(p_limit, 5), 1), 20);
end
$$;

create or replace function public.bench_onceki_sik_random_getir(
  p_kelime_turu text default null,
  p_duzeyler text[] default null,
  p_needed integer default 4,
  p_exclude_ids integer[] default null)
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "KelimeArtikel" text,
               "HalKat_v3_Kompakt" text, "HalTum_v3" text, "FiilAyrim" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_duzeyler text[] := ic.bos_ise_null(p_duzeyler);
  v_haric integer[] := coalesce(p_exclude_ids, '{}');
  v_adet integer := least(greatest(coalesce(p_needed, 4), 0), 20);
begin
  perform ic.liste_siniri('p_duzeyler', cardinality(p_duzeyler));
  perform ic.liste_siniri('p_exclude_ids', cardinality(p_exclude_ids));
  perform ic.kullanici_kimligi();
  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."KelimeArtikel",
           w."HalKat_v3_Kompakt", w."HalTum_v3", w."FiilAyrim"
    from "AlmancaKelimelerTablo" w
    where (p_kelime_turu is null or w."KelimeTuru" = p_kelime_turu) and not (w.id = any(v_haric))
    order by (v_duzeyler is null or w."Duzey" = any(v_duzeyler)) desc, random()
    limit v_adet;
end
$$;

create or replace function public.bench_onceki_kelimeyazma_soru_getir(p_adet integer, p_duzey text default null,
                                                        p_kelime_turu text default null, p_dil text default 'tr')
returns table (id integer, almanca text, ceviri text, kelime_turu text, kelime_artikel text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_dil text := ic.anlam_dili(coalesce(p_dil, 'tr'));
  v_adet integer := least(greatest(coalesce(p_adet, 0), 0), 100);
  v_duzey text := nullif(p_duzey, '');
  v_tur text := nullif(p_kelime_turu, '');
begin
  perform ic.kullanici_kimligi();
  if v_duzey is not null and v_duzey not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') then
    raise exception 'p_duzey: "%" is not a level', v_duzey using errcode = '22023';
  end if;
  if v_tur is not null and v_tur not in ('NOUN', 'VERB', 'ADJ', 'ADV') then
    raise exception 'p_kelime_turu: "%" is not a word type of the game', v_tur using errcode = '22023';
  end if;
  return query
    select w.id, w."AlmancaKelime"::text, a.anlam::text, w."KelimeTuru"::text, nullif(w."KelimeArtikel", '')::text
    from "AlmancaKelimelerTablo" w
    join kelime_anlamlari a on a.kelime_id = w.id and a.dil = v_dil
    where (v_duzey is null or w."Duzey" = v_duzey)
      and (v_tur is null or w."KelimeTuru" = v_tur)
      and btrim(a.anlam) <> ''
      and btrim(w."AlmancaKelime") <> ''
    order by random()
    limit v_adet;
end
$$;

create or replace function public.bench_onceki_kelimeeslestirme_soru_getir(p_adet integer, p_duzey text default null,
                                                             p_kelime_turu text default null, p_dil text default 'tr')
returns table (id integer, almanca text, kelime_artikel text, ceviri text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_dil text := ic.anlam_dili(coalesce(p_dil, 'tr'));
  v_adet integer := least(greatest(coalesce(p_adet, 0), 0), 100);
  v_duzey text := nullif(p_duzey, '');
  v_tur text := nullif(p_kelime_turu, '');
begin
  perform ic.kullanici_kimligi();
  if v_duzey is not null and v_duzey not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') then
    raise exception 'p_duzey: "%" is not a level', v_duzey using errcode = '22023';
  end if;
  if v_tur is not null and v_tur not in ('NOUN', 'VERB', 'ADJ', 'ADV') then
    raise exception 'p_kelime_turu: "%" is not a word type of the game', v_tur using errcode = '22023';
  end if;
  -- A stage finds a card by its text: two pairs with the same German text or the same meaning
  -- would make a right pair look wrong, so one of each is kept.
  return query
    select s.id, s.almanca, s.kelime_artikel, s.ceviri
    from (
      select distinct on (lower(m.ceviri)) m.*
      from (
        select distinct on (coalesce(w."KelimeArtikel", '') || ' ' || w."AlmancaKelime")
               w.id, w."AlmancaKelime" as almanca, nullif(w."KelimeArtikel", '') as kelime_artikel,
               a.anlam as ceviri, random() as r
        from "AlmancaKelimelerTablo" w
        join kelime_anlamlari a on a.kelime_id = w.id and a.dil = v_dil
        where (v_duzey is null or w."Duzey" = v_duzey)
          and (v_tur is null or w."KelimeTuru" = v_tur)
          and btrim(a.anlam) <> ''
        order by coalesce(w."KelimeArtikel", '') || ' ' || w."AlmancaKelime", random()
      ) m
      order by lower(m.ceviri), m.r
    ) s
    order by random()
    limit v_adet;
end
$$;

create or replace function public.bench_onceki_mg_cogul_havuzu_getir(p_duzey text, p_limit integer, p_dil text)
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

create or replace function public.bench_onceki_mg_fiil_havuzu_getir(p_duzey text, p_limit integer, p_ayrim text, p_dil text)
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

-- The vocabulary stage's mastery as it was before 0353: the stage's words read and joined with
-- the learner's rows.
create or replace function public.bench_onceki_kelimeogrenme_modc_mastery_getir(p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language sql stable set search_path = pg_catalog, public as $$
  with a as (
    select * from kelimeogrenme_asamalari where asama_id = p_asama_id),
  h as (
    select w.id from "AlmancaKelimelerTablo" w, a
    where (cardinality(a.kelime_turleri) = 0 or w."KelimeTuru" = any(a.kelime_turleri))
      and w."Duzey" = a.seviye
      and (cardinality(a.goethe_b1_list) = 0 or w."GoetheB1" = any(a.goethe_b1_list))),
  n as (
    select (select count(*) from h)::integer as havuz,
           (select count(*) from user_stat_kelime s join h on h.id = s.kelime_id
            where s.user_id = auth.uid() and s.soru_toplam >= 2 and s.soru_ort >= 8)::integer as usta)
  select n.havuz, n.usta,
         case when n.havuz > 0 then round(100.0 * n.usta / n.havuz, 1)::double precision else 0 end,
         coalesce(a.gecis_yuzdesi, 80),
         n.havuz > 0 and 100.0 * n.usta / n.havuz >= coalesce(a.gecis_yuzdesi, 80)
  from a, n
$$;

grant execute on function
  public.bench_onceki_sik_verb_getir(text, integer, text[]),
  public.bench_onceki_sik_random_getir(text, text[], integer, integer[]),
  public.bench_onceki_kelimeyazma_soru_getir(integer, text, text, text),
  public.bench_onceki_kelimeeslestirme_soru_getir(integer, text, text, text),
  public.bench_onceki_mg_cogul_havuzu_getir(text, integer, text),
  public.bench_onceki_mg_fiil_havuzu_getir(text, integer, text, text),
  public.bench_onceki_kelimeogrenme_modc_mastery_getir(integer)
  to authenticated;
