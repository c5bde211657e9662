-- The baseline of the tense and sentence-element choices for
-- scripts/bench-question-procedures: the procedures as they were before
-- migration 0200 (those of 0017 under other names, reading the group index of
-- 0171), so that both are measured on the same data in the same run. Loaded
-- only into the benchmark's throw-away backend. Not a migration.

create or replace function ic.bench_onceki_cumle_sec(p_seviyeler text[], p_tempuslar smallint[], p_harfler text[],
                                        p_yapilar text[], p_rol text, p_son integer[])
returns integer
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_kesir double precision := random();
  v_g record;
  v_id integer;
begin
  -- One scan: the running count of the passing groups and their total.
  select * into v_g from (
    select g.*, sum(g.sayi) over (order by g.no) as ust, sum(g.sayi) over () as toplam
    from ic.cumle_gruplari g
    where (p_seviyeler is null or g."Duzey" = any(p_seviyeler))
      and (p_tempuslar is null or g.tempus = any(p_tempuslar))
      and not (g.harfler && p_harfler) and not (g.yapilar && p_yapilar)
      and (p_rol is null or g.roller @> array[p_rol])) g
  where g.ust > floor(v_kesir * g.toplam)
  order by g.ust
  limit 1;
  if not found then
    return null;
  end if;
  for i in 1..2 loop
    select c.id into v_id from "AlmancaCumlelerTablo" c
    where c."Duzey" = v_g."Duzey"
      and coalesce(c.tempus, -1) = coalesce(v_g.tempus, -1)
      and c.extras = v_g.extras and c.yapilar = v_g.yapilar and c.roller = v_g.roller
      and not (c.id = any(p_son))
    order by c.id
    offset case when i = 1 then floor(random() * v_g.sayi)::integer else 0 end
    limit 1;
    exit when v_id is not null;
  end loop;
  if v_id is null then
    -- Every sentence of the group was asked recently: one of the other groups.
    select c.id into v_id from "AlmancaCumlelerTablo" c
    where (p_seviyeler is null or c."Duzey" = any(p_seviyeler))
      and (p_tempuslar is null or c.tempus = any(p_tempuslar))
      and translate(c.extras, array_to_string(p_harfler, ''), '') = c.extras and not (c.yapilar && p_yapilar)
      and (p_rol is null or c.roller @> array[p_rol])
      and not (c.id = any(p_son))
    order by random()
    limit 1;
  end if;
  if v_id is null then
    -- every sentence of the pool was asked recently
    select c.id into v_id from "AlmancaCumlelerTablo" c
    where c."Duzey" = v_g."Duzey"
      and coalesce(c.tempus, -1) = coalesce(v_g.tempus, -1)
      and c.extras = v_g.extras and c.yapilar = v_g.yapilar and c.roller = v_g.roller
    order by c.id
    offset floor(random() * v_g.sayi)::integer
    limit 1;
  end if;
  return v_id;
end
$$;

-- A sentence for the tense exercise: of the levels up to p_seviye, of the
-- given tenses (codes "Pr" .. "F1"; none: every tense), without the blacklisted
-- extras letters and constructions. soru_toplam and soru_ort are the learner's
-- figures of the sentence's tense.
-- The sentence of a question row, with its structure code and grammar flags
-- ("1" or "0") as the sentence exercises read them.
create or replace function ic.bench_onceki_cumle_satiri(p_id integer)
returns table (id integer, "AlmancaCumle" text, "CumleYapi" text, "Duzey" text, tempus text, struktur text,
               extras text, extras_passiv text, gramer_nebensatz text, gramer_relativsatz text,
               gramer_konditionalis text, gramer_zustandspassiv text, gramer_trennbargetrennt text)
language sql stable set search_path = pg_catalog, public as $$
  select c.id, c."AlmancaCumle", c."CumleYapi", c."Duzey", ic.tempus_kodu(c.tempus), ic.struktur_kodu(c.struktur),
         c.extras,
         case when position('P' in c.extras) > 0 then '1' else '0' end,
         case when 'nebensatz' = any(c.yapilar) then '1' else '0' end,
         case when 'relativsatz' = any(c.yapilar) then '1' else '0' end,
         case when 'konditionalis' = any(c.yapilar) then '1' else '0' end,
         case when 'zustandspassiv' = any(c.yapilar) then '1' else '0' end,
         case when 'trennbargetrennt' = any(c.yapilar) then '1' else '0' end
  from "AlmancaCumlelerTablo" c where c.id = p_id
$$;

create or replace function public.bench_onceki_get_cumle_tempus_kriterli(
  p_user_id text default null,
  p_seviye text default null,
  p_kriter text default null,
  p_son_cidler integer[] default null,
  p_tempuslar text[] default null,
  p_extras_blacklist text[] default null,
  p_yapilar_blacklist text[] default null)
returns table (id integer, "AlmancaCumle" text, "CumleYapi" text, "Duzey" text, tempus text, struktur text,
               extras text, extras_passiv text, gramer_nebensatz text, gramer_relativsatz text,
               gramer_konditionalis text, gramer_zustandspassiv text, gramer_trennbargetrennt text,
               soru_toplam integer, soru_ort double precision, uygulanan_kriter text, filtre_sayi integer,
               havuz_toplam integer)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_seviyeler text[] := ic.seviyeye_kadar(nullif(p_seviye, ''));
  v_tempuslar smallint[] := ic.tempus_numaralari(p_tempuslar);
  v_harfler text[] := coalesce(p_extras_blacklist, '{}');
  v_yapilar text[] := coalesce(p_yapilar_blacklist, '{}');
  v_son integer[] := (coalesce(p_son_cidler, '{}'))[1:200];
  v_kriter text := coalesce(p_kriter, '');
  v_kodlar text[];
  v_sayilar integer[];
  v_toplamlar integer[];
  v_ortlar double precision[];
  v_havuz integer;
  v_secilen text[];
  v_kod text;
  v_id integer;
begin
  select array_agg(ic.tempus_kodu(x.tempus) order by x.tempus), array_agg(x.n order by x.tempus), sum(x.n)
    into v_kodlar, v_sayilar, v_havuz
  from (select g.tempus, sum(g.sayi)::integer as n from ic.cumle_gruplari g
        where g.tempus is not null
          and (v_seviyeler is null or g."Duzey" = any(v_seviyeler))
          and (v_tempuslar is null or g.tempus = any(v_tempuslar))
          and not (g.harfler && v_harfler) and not (g.yapilar && v_yapilar)
        group by g.tempus) x;
  if coalesce(v_havuz, 0) = 0 then
    return;
  end if;
  select array_agg(coalesce(s.soru_toplam, 0) order by k.n), array_agg(coalesce(s.soru_ort, 0) order by k.n)
    into v_toplamlar, v_ortlar
  from unnest(v_kodlar) with ordinality as k (kod, n)
  left join user_stat_tempus s on s.user_id = v_uid and s.tempus = k.kod;

  v_secilen := ic.kriter_ogeleri(v_kodlar, v_toplamlar, v_ortlar, v_kriter);
  if v_secilen is null then
    v_kriter := 'rastgele';
    v_secilen := v_kodlar;
  end if;
  v_kod := v_secilen[1 + floor(random() * cardinality(v_secilen))::integer];
  v_id := ic.bench_onceki_cumle_sec(v_seviyeler, array[array_position(array['Pr', 'Pt', 'Pe', 'Pq', 'F1'], v_kod) - 1]::smallint[],
                       v_harfler, v_yapilar, null, v_son);
  return query
    select c.*, coalesce(s.soru_toplam, 0), coalesce(s.soru_ort, 0)::double precision, v_kriter,
           case when v_kriter = 'rastgele' then 0
                else (select sum(n)::integer from unnest(v_kodlar, v_sayilar) as u (kod, n)
                      where u.kod = any(v_secilen)) end,
           v_havuz
    from ic.bench_onceki_cumle_satiri(v_id) c
    left join user_stat_tempus s on s.user_id = v_uid and s.tempus = c.tempus;
end
$$;

-- A sentence for the sentence-element exercise, with the role to find
-- (hedef_rol): of the given levels, roles (none: all six) and tenses (codes;
-- none: every tense), without the blacklisted extras letters and
-- constructions. soru_toplam and soru_ort are the learner's figures of the role.
create or replace function public.bench_onceki_get_cumle_satzglied_kriterli(
  p_user_id text default null,
  p_seviyeler text[] default null,
  p_kriter text default null,
  p_son_cidler integer[] default null,
  p_roller text[] default null,
  p_tempuslar text[] default null,
  p_extras_blacklist text[] default null,
  p_yapilar_blacklist text[] default null)
returns table (id integer, "AlmancaCumle" text, "CumleYapi" text, "Duzey" text, tempus text, struktur text,
               extras text, extras_passiv text, gramer_nebensatz text, gramer_relativsatz text,
               gramer_konditionalis text, gramer_zustandspassiv text, gramer_trennbargetrennt text,
               hedef_rol text, soru_toplam integer, soru_ort double precision, uygulanan_kriter text,
               filtre_sayi integer, havuz_toplam integer)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_seviyeler text[] := ic.bos_ise_null(p_seviyeler);
  v_tempuslar smallint[] := ic.tempus_numaralari(p_tempuslar);
  v_roller text[] := coalesce(ic.bos_ise_null(p_roller), array['sb', 'fi', 'ax', 'oa', 'da', 'mo']);
  v_harfler text[] := coalesce(p_extras_blacklist, '{}');
  v_yapilar text[] := coalesce(p_yapilar_blacklist, '{}');
  v_son integer[] := (coalesce(p_son_cidler, '{}'))[1:200];
  v_kriter text := coalesce(p_kriter, '');
  v_rollerde text[];
  v_sayilar integer[];
  v_toplamlar integer[];
  v_ortlar double precision[];
  v_havuz integer;
  v_secilen text[];
  v_rol text;
  v_id integer;
begin
  if exists (select 1 from unnest(v_roller) r where r not in ('sb', 'fi', 'ax', 'oa', 'da', 'mo')) then
    raise exception 'p_roller: only sb, fi, ax, oa, da and mo are sentence roles' using errcode = '22023';
  end if;
  with g as (
    select g.* from ic.cumle_gruplari g
    where (v_seviyeler is null or g."Duzey" = any(v_seviyeler))
      and (v_tempuslar is null or g.tempus = any(v_tempuslar))
      and not (g.harfler && v_harfler) and not (g.yapilar && v_yapilar)
      and g.roller && v_roller)
  select (select sum(g.sayi)::integer from g),
         array_agg(x.rol order by array_position(v_roller, x.rol)), array_agg(x.n order by array_position(v_roller, x.rol))
    into v_havuz, v_rollerde, v_sayilar
  from (select r.rol, sum(g.sayi)::integer as n from g cross join unnest(g.roller) as r (rol)
        where r.rol = any(v_roller) group by r.rol) x;
  if coalesce(v_havuz, 0) = 0 then
    return;
  end if;
  select array_agg(coalesce(s.soru_toplam, 0) order by k.n), array_agg(coalesce(s.soru_ort, 0) order by k.n)
    into v_toplamlar, v_ortlar
  from unnest(v_rollerde) with ordinality as k (rol, n)
  left join user_stat_satzglied s on s.user_id = v_uid and s.rol = k.rol;

  v_secilen := ic.kriter_ogeleri(v_rollerde, v_toplamlar, v_ortlar, v_kriter);
  if v_secilen is null then
    v_kriter := 'rastgele';
    v_secilen := v_rollerde;
  end if;
  v_rol := v_secilen[1 + floor(random() * cardinality(v_secilen))::integer];
  v_id := ic.bench_onceki_cumle_sec(v_seviyeler, v_tempuslar, v_harfler, v_yapilar, v_rol, v_son);
  return query
    select c.*, v_rol, coalesce(s.soru_toplam, 0), coalesce(s.soru_ort, 0)::double precision, v_kriter,
           case when v_kriter = 'rastgele' then 0
                else (select sum(g.sayi)::integer from ic.cumle_gruplari g
                      where (v_seviyeler is null or g."Duzey" = any(v_seviyeler))
                        and (v_tempuslar is null or g.tempus = any(v_tempuslar))
                        and not (g.harfler && v_harfler) and not (g.yapilar && v_yapilar)
                        and g.roller && v_secilen) end,
           v_havuz
    from ic.bench_onceki_cumle_satiri(v_id) c
    left join user_stat_satzglied s on s.user_id = v_uid and s.rol = v_rol;
end
$$;


grant execute on function
  ic.bench_onceki_cumle_satiri(integer),
  ic.bench_onceki_cumle_sec(text[], smallint[], text[], text[], text, integer[]),
  public.bench_onceki_get_cumle_tempus_kriterli(text, text, text, integer[], text[], text[], text[]),
  public.bench_onceki_get_cumle_satzglied_kriterli(text, text[], text, integer[], text[], text[], text[], text[])
  to authenticated;
