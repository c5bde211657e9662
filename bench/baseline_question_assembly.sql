-- A second baseline of scripts/bench-question-procedures: the word-from-meaning
-- and article procedures as they were before migrations 0220 and 0221 -- the
-- choice of 0170, the question rows of 0016 with their helpers as SQL functions
-- planned on every call -- under bench_0170_* names. The choices themselves
-- (ic.bench_0170_kelime_secim_bulma, ic.bench_0170_kelime_secim_artikel) are
-- made by scripts/bench-content from the text of 0170. Loaded only into the
-- benchmark's throw-away backend, so that both are measured on the same data in
-- the same run. Not a migration.

-- The dispatch of 0170 onto those choices.
create or replace function ic.bench_0170_kelime_secim_kriterli(
  p_uid uuid, p_tablo text, p_onek text, p_turler text[], p_duzeyler text[], p_goethe integer[],
  p_artikeller text[], p_kriter text, p_adet integer)
returns table (kelime_id integer, uygulanan_kriter text, filtre_sayi integer, havuz_toplam integer,
               bilme_orani double precision, cevaplanan_sayisi integer)
language plpgsql volatile set search_path = pg_catalog, public set jit = off as $$
begin
  if cardinality(p_artikeller) > 0 then
    return query select * from ic.kelime_secim_kriterli_artikelli(p_uid, p_tablo, p_onek, p_turler, p_duzeyler,
                                                                  p_goethe, p_artikeller, p_kriter, p_adet);
  elsif (p_tablo, p_onek) = ('user_stat_kelime_bulma', 'soru_') then
    return query select * from ic.bench_0170_kelime_secim_bulma(p_uid, p_turler, p_duzeyler, p_goethe, p_kriter,
                                                                p_adet);
  else
    return query select * from ic.bench_0170_kelime_secim_artikel(p_uid, p_turler, p_duzeyler, p_goethe, p_kriter,
                                                                  p_adet);
  end if;
end
$$;

create or replace function ic.bench_0170_kelime_anlami(p_kelime_id integer, p_dil text) returns text
language sql stable set search_path = pg_catalog, public as $$
  select a.anlam from kelime_anlamlari a
  where a.kelime_id = p_kelime_id and a.dil in (p_dil, 'en', 'tr')
  order by array_position(array[p_dil, 'en', 'tr'], a.dil)
  limit 1
$$;

create or replace function ic.bench_0170_artikel_filtresi(p_artikeller text[]) returns text[]
language sql immutable set search_path = pg_catalog as $$
  select case
    when p_artikeller is null or cardinality(p_artikeller) = 0 then null
    when array['der', 'die', 'das'] <@ (select array_agg(lower(btrim(a))) from unnest(p_artikeller) a) then null
    else (select array_agg(distinct lower(btrim(a))) from unnest(p_artikeller) a where a is not null)
  end
$$;

create or replace function ic.bench_0170_kelimebulma_yanilticilar(p_kelime_id integer, p_sayi integer, p_duzeyler text[])
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "KelimeArtikel" text, "Duzey" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_sayi integer := least(greatest(coalesce(p_sayi, 0), 0), 20);
  v_tur text;
  v_duzey text;
  v_lemma text;
  v_konu text;
begin
  select w."KelimeTuru", w."Duzey", lower(w."AlmancaKelime"), w.konu into v_tur, v_duzey, v_lemma, v_konu
  from "AlmancaKelimelerTablo" w where w.id = p_kelime_id;
  if not found or v_sayi = 0 then
    return;
  end if;
  return query
    with aday as (
      select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu, 0 as sira
      from unnest(coalesce(ic.bos_ise_null(p_duzeyler), array[v_duzey])) d
      cross join lateral (select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu
                          from "AlmancaKelimelerTablo" w
                          where w."KelimeTuru" = v_tur and w."Duzey" = d
                          order by w."KullanimSikligi" desc, w.id limit 60) w
      union all
      select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu, 1
      from (select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu
            from "AlmancaKelimelerTablo" w
            where w."KelimeTuru" = v_tur
            order by w."KullanimSikligi" desc, w.id limit 60) w)
    select t.id, t."AlmancaKelime", v_tur, t."KelimeArtikel", t."Duzey"
    from (select distinct on (a.id) a.* from aday a
          where a.id <> p_kelime_id and lower(a."AlmancaKelime") <> v_lemma
          order by a.id, a.sira) t
    order by t.sira, t.konu is not distinct from v_konu desc, random()
    limit v_sayi;
end
$$;

create or replace function ic.bench_0170_kelimebulma_sorusu(
  p_uid uuid, p_kelime_id integer, p_dil text, p_yaniltici_sayi integer, p_duzeyler text[],
  p_kriter text, p_filtre integer, p_havuz integer, p_bilme double precision, p_cevaplanan integer,
  p_yanilticilar integer[] default null)
returns setof ic.kelimebulma_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_sayi integer := least(greatest(coalesce(p_yaniltici_sayi, 0), 0), 10);
begin
  return query
    select 'dogru', w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."KelimeArtikel",
           ic.bench_0170_kelime_anlami(w.id, p_dil), p_kriter, p_filtre, p_havuz, p_bilme, p_cevaplanan, p_bilme,
           coalesce(s.soru_toplam, 0), coalesce(s.soru_ort, 0)
    from "AlmancaKelimelerTablo" w
    left join user_stat_kelime_bulma s on s.user_id = p_uid and s.kelime_id = w.id
    where w.id = p_kelime_id;
  if not found or v_sayi = 0 then
    return;
  end if;
  return query
    select 'yaniltici', y.id, y."AlmancaKelime", y."KelimeTuru", y."Duzey", y."KelimeArtikel",
           ic.bench_0170_kelime_anlami(y.id, p_dil), null::text, null::integer, null::integer, null::double precision,
           null::integer, null::double precision, null::integer, null::double precision
    from (
      select o.id, o."AlmancaKelime", o."KelimeTuru", o."Duzey", o."KelimeArtikel", 0 as sira, random() as r
      from "AlmancaKelimelerTablo" o, "AlmancaKelimelerTablo" k
      where k.id = p_kelime_id and o.id = any(coalesce(p_yanilticilar, '{}')) and o.id <> k.id
        and o."KelimeTuru" = k."KelimeTuru" and lower(o."AlmancaKelime") <> lower(k."AlmancaKelime")
      union all
      select d.id, d."AlmancaKelime", d."KelimeTuru", d."Duzey", d."KelimeArtikel", 1, d.n::double precision
      from ic.bench_0170_kelimebulma_yanilticilar(p_kelime_id, v_sayi, p_duzeyler) with ordinality as d (id,
           "AlmancaKelime", "KelimeTuru", "KelimeArtikel", "Duzey", n)) y
    group by y.id, y."AlmancaKelime", y."KelimeTuru", y."Duzey", y."KelimeArtikel"
    order by min(y.sira), min(y.r)
    limit v_sayi;
end
$$;

create or replace function public.bench_0170_kelimebulma_kelime_secim(
  p_user_id text default null,
  p_kelime_turleri text[] default null,
  p_duzeyler text[] default null,
  p_goethe_b1_list integer[] default null,
  p_kriter text default null,
  p_kelime_artikel text[] default null,
  p_yaniltici_sayi integer default 0,
  p_dil text default 'tr')
returns setof ic.kelimebulma_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dil text := ic.anlam_dili(p_dil);
  v_secim record;
begin
  select * into v_secim
  from ic.bench_0170_kelime_secim_kriterli(v_uid, 'user_stat_kelime_bulma', 'soru_', p_kelime_turleri, p_duzeyler,
                                           p_goethe_b1_list, ic.bench_0170_artikel_filtresi(p_kelime_artikel),
                                           p_kriter, 1);
  if not found then
    return;
  end if;
  return query
    select * from ic.bench_0170_kelimebulma_sorusu(v_uid, v_secim.kelime_id, v_dil, p_yaniltici_sayi, p_duzeyler,
                                                   v_secim.uygulanan_kriter, v_secim.filtre_sayi,
                                                   v_secim.havuz_toplam, v_secim.bilme_orani,
                                                   v_secim.cevaplanan_sayisi);
end
$$;

create or replace function ic.bench_0170_artikel_satiri(
  p_uid uuid, p_kelime_id integer, p_kriter text, p_filtre integer, p_havuz integer,
  p_bilme double precision, p_cevaplanan integer)
returns setof ic.artikel_soru_satiri
language sql stable set search_path = pg_catalog, public as $$
  select w.id, w."AlmancaKelime", w."KelimeTuru", w."KelimeArtikel",
         (select a.anlam from kelime_anlamlari a where a.kelime_id = w.id and a.dil = 'tr'),
         w."Duzey", p_kriter, p_filtre, p_havuz, p_bilme, p_cevaplanan, p_bilme,
         coalesce(s.soru_art_toplam, 0), coalesce(s.soru_art_dogru, 0), coalesce(s.soru_art_yanlis, 0),
         coalesce(s.soru_art_toplam_puan, 0), coalesce(s.soru_art_ort, 0)
  from "AlmancaKelimelerTablo" w
  left join user_stat_kelime s on s.user_id = p_uid and s.kelime_id = w.id
  where w.id = p_kelime_id
$$;

create or replace function public.bench_0170_artikel_kelime_secim(
  p_user_id text default null,
  p_duzeyler text[] default null,
  p_kriter text default null,
  p_kelime_artikel text[] default null)
returns setof ic.artikel_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_secim record;
begin
  select * into v_secim
  from ic.bench_0170_kelime_secim_kriterli(v_uid, 'user_stat_kelime', 'soru_art_', array['NOUN'], p_duzeyler, null,
                                           ic.bench_0170_artikel_filtresi(p_kelime_artikel), p_kriter, 1);
  if not found then
    return;
  end if;
  return query
    select * from ic.bench_0170_artikel_satiri(v_uid, v_secim.kelime_id, v_secim.uygulanan_kriter,
                                               v_secim.filtre_sayi, v_secim.havuz_toplam, v_secim.bilme_orani,
                                               v_secim.cevaplanan_sayisi);
end
$$;

revoke all on function
  ic.bench_0170_kelime_secim_kriterli(uuid, text, text, text[], text[], integer[], text[], text, integer),
  ic.bench_0170_kelime_anlami(integer, text), ic.bench_0170_artikel_filtresi(text[]),
  ic.bench_0170_kelimebulma_yanilticilar(integer, integer, text[]),
  ic.bench_0170_kelimebulma_sorusu(uuid, integer, text, integer, text[], text, integer, integer, double precision,
                                   integer, integer[]),
  ic.bench_0170_artikel_satiri(uuid, integer, text, integer, integer, double precision, integer),
  public.bench_0170_kelimebulma_kelime_secim(text, text[], text[], integer[], text, text[], integer, text),
  public.bench_0170_artikel_kelime_secim(text, text[], text, text[])
  from public;
grant execute on function
  ic.bench_0170_kelime_secim_kriterli(uuid, text, text, text[], text[], integer[], text[], text, integer),
  ic.bench_0170_kelime_anlami(integer, text), ic.bench_0170_artikel_filtresi(text[]),
  ic.bench_0170_kelimebulma_yanilticilar(integer, integer, text[]),
  ic.bench_0170_kelimebulma_sorusu(uuid, integer, text, integer, text[], text, integer, integer, double precision,
                                   integer, integer[]),
  ic.bench_0170_artikel_satiri(uuid, integer, text, integer, integer, double precision, integer),
  public.bench_0170_kelimebulma_kelime_secim(text, text[], text[], integer[], text, text[], integer, text),
  public.bench_0170_artikel_kelime_secim(text, text[], text, text[])
  to authenticated;
