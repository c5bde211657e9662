-- The plural and conjugation drills' pools without reading every word of their levels.
--
-- mg_cogul_havuzu_getir parsed the paradigm JSON of every noun of the levels twice on
-- every call (its nominative plural, whether it has a singular) before it sorted them
-- and kept the first p_limit; mg_fiil_havuzu_getir sorted every verb of the levels.
--
-- Now a noun's plural is parsed once, when the word is written: ic.mg_cogul_formlari
-- holds the nouns the drill can ask (an article, a nominative plural, a singular), with
-- their level and frequency, kept by the triggers below. Both pools read each level in
-- its order from an index, no further than the limit. Same rows, same order.
--
-- A paradigm that is not valid JSON made the plural pool fail for every learner of
-- that level; such a noun is now left out of the pool.

create table ic.mg_cogul_formlari (
  kelime_id integer primary key,
  "Duzey" text not null,
  "KullanimSikligi" integer not null,
  -- the first surface, in the paradigm's written order, that is plural and nominative
  plural text not null
);
create index mg_cogul_formlari_sira_idx on ic.mg_cogul_formlari ("Duzey", "KullanimSikligi" desc, kelime_id);

alter table ic.mg_cogul_formlari enable row level security;
create policy mg_cogul_formlari_okuma on ic.mg_cogul_formlari for select to authenticated using (true);
revoke all on ic.mg_cogul_formlari from public, anon, authenticated;
grant select on ic.mg_cogul_formlari to authenticated;

-- A noun's nominative plural, when its paradigm also has a singular form; null
-- otherwise, and for a paradigm that is not valid JSON.
create or replace function ic.mg_cogul_formu(p_halkat text) returns text
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_plural text;
begin
  select f.yuzey into v_plural from ic.mg_paradigma_formlari(p_halkat) f
  where f.ozellik ->> 'n' = '1' and f.ozellik ->> 'c' = '0'
  order by f.sira limit 1;
  if v_plural is null or not exists (select 1 from ic.mg_paradigma_formlari(p_halkat) f where f.ozellik ->> 'n' = '0') then
    return null;
  end if;
  return v_plural;
exception when invalid_text_representation then
  return null;
end
$$;

-- The rows of the given words (every word when null) written afresh.
create or replace function ic.mg_cogul_formlari_yaz(p_ids integer[]) returns void
language plpgsql set search_path = pg_catalog, public as $$
begin
  delete from ic.mg_cogul_formlari c where p_ids is null or c.kelime_id = any(p_ids);
  insert into ic.mg_cogul_formlari (kelime_id, "Duzey", "KullanimSikligi", plural)
    select w.id, w."Duzey", w."KullanimSikligi", p.plural
    from "AlmancaKelimelerTablo" w
    cross join lateral (select ic.mg_cogul_formu(w."HalKat_v3_Kompakt") as plural) p
    where (p_ids is null or w.id = any(p_ids))
      and w."KelimeTuru" = 'NOUN' and coalesce(w."KelimeArtikel", '') <> '' and p.plural is not null;
end
$$;

create or replace function ic.mg_cogul_formlari_tetik() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_ids integer[];
begin
  if tg_op = 'TRUNCATE' then
    truncate ic.mg_cogul_formlari;
    return null;
  elsif tg_op = 'INSERT' then
    select array_agg(y.id) into v_ids from yeni y where y."KelimeTuru" = 'NOUN';
  elsif tg_op = 'DELETE' then
    select array_agg(e.id) into v_ids from eski e where e."KelimeTuru" = 'NOUN';
  else
    select array_agg(distinct i.id) into v_ids
    from eski e
    full join yeni y on y.id = e.id
    cross join lateral unnest(array[e.id, y.id]) as i (id)
    where i.id is not null
      and (e.id is null or y.id is null
           or (e."KelimeTuru", e."Duzey", e."KullanimSikligi", e."KelimeArtikel", e."HalKat_v3_Kompakt")
              is distinct from (y."KelimeTuru", y."Duzey", y."KullanimSikligi", y."KelimeArtikel", y."HalKat_v3_Kompakt"));
  end if;
  if cardinality(v_ids) > 0 then
    perform ic.mg_cogul_formlari_yaz(v_ids);
  end if;
  return null;
end
$$;

create trigger mg_cogul_formlari_ekle after insert on public."AlmancaKelimelerTablo"
  referencing new table as yeni for each statement execute function ic.mg_cogul_formlari_tetik();
create trigger mg_cogul_formlari_guncelle after update on public."AlmancaKelimelerTablo"
  referencing old table as eski new table as yeni for each statement execute function ic.mg_cogul_formlari_tetik();
create trigger mg_cogul_formlari_sil after delete on public."AlmancaKelimelerTablo"
  referencing old table as eski for each statement execute function ic.mg_cogul_formlari_tetik();
create trigger mg_cogul_formlari_bosalt after truncate on public."AlmancaKelimelerTablo"
  for each statement execute function ic.mg_cogul_formlari_tetik();

select ic.mg_cogul_formlari_yaz(null);

revoke all on function ic.mg_cogul_formu(text), ic.mg_cogul_formlari_yaz(integer[]), ic.mg_cogul_formlari_tetik()
  from public, anon, authenticated;

create or replace function public.mg_cogul_havuzu_getir(p_duzey text, p_limit integer, p_dil text)
returns table (id integer, artikel text, kelime text, halkat text, plural text, duzen text, anlam text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_duzeyler text[] := ic.mg_duzey_listesi(p_duzey);
  v_dil text := ic.mg_sifat_dili(p_dil);
  v_limit integer := least(greatest(coalesce(p_limit, 1000), 1), 1000);
begin
  return query
  select w.id, w."KelimeArtikel", w."AlmancaKelime", w."HalKat_v3_Kompakt", c.plural,
         case when left(c.plural, length(w."AlmancaKelime")) = w."AlmancaKelime"
              then 'regelmäßig' else 'unregelmäßig' end,
         (select a.anlam from kelime_anlamlari a
           where a.kelime_id = w.id and a.dil in (v_dil, 'en', 'tr')
           order by array_position(array[v_dil, 'en', 'tr'], a.dil)
           limit 1)
    from unnest(v_duzeyler) with ordinality as d (duzey, n)
         cross join lateral (
           select f.kelime_id, f.plural, f."KullanimSikligi" from ic.mg_cogul_formlari f
            where f."Duzey" = d.duzey
            order by f."KullanimSikligi" desc, f.kelime_id
            limit v_limit) c
         join "AlmancaKelimelerTablo" w on w.id = c.kelime_id
   order by d.n, c."KullanimSikligi" desc, c.kelime_id
   limit v_limit;
end
$$;
revoke all on function public.mg_cogul_havuzu_getir(text, integer, text) from public, anon, authenticated;
grant execute on function public.mg_cogul_havuzu_getir(text, integer, text) to authenticated;

-- The conjugation drill's verbs of one level in their order of practice.
create index almanca_kelimeler_mg_fiil_idx on public."AlmancaKelimelerTablo" ("Duzey", "KullanimSikligi" desc, id)
  where "KelimeTuru" = 'VERB' and "FiilAyrim" in ('trennbare', 'untrennbare');

create or replace function public.mg_fiil_havuzu_getir(p_duzey text, p_limit integer, p_ayrim text, p_dil text)
returns table (id integer, kelime text, anlam text, ayrim text, halkat text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_duzeyler text[] := ic.mg_duzey_listesi(p_duzey);
  v_dil text := ic.mg_sifat_dili(p_dil);
  v_limit integer := least(greatest(coalesce(p_limit, 50), 1), 1000);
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
    from unnest(v_duzeyler) with ordinality as d (duzey, n)
         cross join lateral (
           select v.id, v."AlmancaKelime", v."FiilAyrim", v."HalKat_v3_Kompakt", v."KullanimSikligi"
             from "AlmancaKelimelerTablo" v
            where v."KelimeTuru" = 'VERB' and v."FiilAyrim" in ('trennbare', 'untrennbare') and v."Duzey" = d.duzey
              and (p_ayrim = 'karisik' or (p_ayrim = 'trennbar') = (v."FiilAyrim" = 'trennbare'))
            order by v."KullanimSikligi" desc, v.id
            limit v_limit) w
   order by d.n, w."KullanimSikligi" desc, w.id
   limit v_limit;
end
$$;
revoke all on function public.mg_fiil_havuzu_getir(text, integer, text, text) from public, anon, authenticated;
grant execute on function public.mg_fiil_havuzu_getir(text, integer, text, text) to authenticated;
