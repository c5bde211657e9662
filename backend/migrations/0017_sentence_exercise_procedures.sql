-- The statistics and the sentence choice of the tense and sentence-element
-- exercises, and the per-structure statistics of sentence building.
--
-- The tense and sentence-element exercises keep statistics for every session
-- user, guests included (their tables reference auth.users); sentence
-- building keeps none for guests. Counters change in one statement each.
--
-- Both sentence choices work on items: the tenses (tense exercise) or the
-- roles (sentence-element exercise) that the filtered pool holds sentences
-- of. The learner's figures of the items give the criterion as for words:
--   yeni         items never answered;
--   zayif        answered items scored below the learner's mean over them;
--   gelisim      the others answered less often than the mean;
--   guclendirme  the others answered at least as often.
-- One item of the criterion is drawn at random (every item alike, so rare
-- tenses get their turn), then one sentence of it, weighted by the sentence
-- counts of ic.cumle_gruplari and past the recent ids. Without an item of the
-- criterion, or with the criterion "rastgele", any item serves ("rastgele").
-- filtre_sayi counts the sentences of the items of the criterion (0 after the
-- fallback), havuz_toplam those of the filtered pool.

-- Statistics --------------------------------------------------------------------

-- A learner's answers per tense. son_cevap_tarihi is the learner's local
-- time without a zone, as the exercise sends it.
create table public.user_stat_tempus (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  tempus text not null check (tempus in ('Pr', 'Pt', 'Pe', 'Pq', 'F1')),
  soru_toplam integer not null default 0 check (soru_toplam >= 0),
  soru_dogru integer not null default 0 check (soru_dogru >= 0),
  soru_yanlis integer not null default 0 check (soru_yanlis >= 0),
  soru_toplam_puan integer not null default 0,
  soru_ort double precision not null default 0,
  son_cevap_tarihi timestamp,
  primary key (user_id, tempus)
);

-- A learner's answers per sentence role; son_bonus is the bonus of the last
-- answer, which save_satzglied_stat returns.
create table public.user_stat_satzglied (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  rol text not null check (rol in ('sb', 'fi', 'ax', 'oa', 'da', 'mo')),
  soru_toplam integer not null default 0 check (soru_toplam >= 0),
  soru_dogru integer not null default 0 check (soru_dogru >= 0),
  soru_yanlis integer not null default 0 check (soru_yanlis >= 0),
  soru_toplam_puan integer not null default 0,
  bonus_toplam integer not null default 0,
  son_bonus integer not null default 0,
  soru_ort double precision not null default 0,
  son_cevap_tarihi timestamptz not null default now(),
  primary key (user_id, rol)
);

-- A member's guided sentence-building answers per sentence structure (the
-- structure code AS, VN, WF, JN, IM, NS, RS or K2 of the sentence), written by
-- the exercise by id.
create table public.user_stat_cumle_struktur (
  id bigint generated always as identity primary key,
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  struktur text not null check (length(struktur) between 1 and 16),
  soru_toplam integer not null default 0 check (soru_toplam >= 0),
  soru_dogru integer not null default 0 check (soru_dogru >= 0),
  soru_yanlis integer not null default 0 check (soru_yanlis >= 0),
  soru_toplam_puan integer,
  soru_ort double precision not null default 0,
  son_cevap_tarihi timestamptz,
  unique (user_id, struktur)
);

do $$
declare
  v_tablo text;
begin
  foreach v_tablo in array array['user_stat_tempus', 'user_stat_satzglied', 'user_stat_cumle_struktur'] loop
    execute format('alter table public.%I enable row level security', v_tablo);
    execute format('revoke all on public.%I from anon, authenticated', v_tablo);
    execute format($p$create policy kendi_okuma on public.%I for select to authenticated
                      using (user_id = (select auth.uid()))$p$, v_tablo);
  end loop;
end
$$;

-- Tenses and roles: the learner's own rows, guests included.
do $$
declare
  v_tablo text;
begin
  foreach v_tablo in array array['user_stat_tempus', 'user_stat_satzglied'] loop
    execute format($p$create policy kendi_ekleme on public.%I for insert to authenticated
                      with check (user_id = (select auth.uid()))$p$, v_tablo);
    execute format($p$create policy kendi_guncelleme on public.%I for update to authenticated
                      using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()))$p$, v_tablo);
    execute format('grant select, insert, update on public.%I to authenticated', v_tablo);
  end loop;
end
$$;

-- Structures: members only.
create policy kendi_ekleme on public.user_stat_cumle_struktur for insert to authenticated
  with check (user_id = (select auth.uid()) and not (select ic.misafir_mi()));
create policy kendi_guncelleme on public.user_stat_cumle_struktur for update to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()) and not (select ic.misafir_mi()));
grant select, insert, update on public.user_stat_cumle_struktur to authenticated;

-- One answer of the tense exercise: the tense's counters move in one
-- statement (overlapping answers cannot undo each other). p_puan is the
-- answer's points, bonus included; p_son_cevap_tarihi the learner's local time.
create or replace function public.save_tempus_answer(
  p_tempus text,
  p_dogru boolean,
  p_puan integer,
  p_son_cevap_tarihi timestamp default null)
returns boolean
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_puan integer := least(greatest(coalesce(p_puan, 0), 0), 100);
  v_dogru integer := case when coalesce(p_dogru, false) then 1 else 0 end;
begin
  if p_tempus is null or p_tempus not in ('Pr', 'Pt', 'Pe', 'Pq', 'F1') then
    raise exception 'p_tempus: "%" is not a tense code', p_tempus using errcode = '22023';
  end if;
  insert into user_stat_tempus as t (user_id, tempus, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan,
                                     soru_ort, son_cevap_tarihi)
  values (v_uid, p_tempus, 1, v_dogru, 1 - v_dogru, v_puan, v_puan, coalesce(p_son_cevap_tarihi, localtimestamp))
  on conflict (user_id, tempus) do update
    set soru_toplam = t.soru_toplam + 1,
        soru_dogru = t.soru_dogru + excluded.soru_dogru,
        soru_yanlis = t.soru_yanlis + excluded.soru_yanlis,
        soru_toplam_puan = t.soru_toplam_puan + excluded.soru_toplam_puan,
        soru_ort = (t.soru_toplam_puan + excluded.soru_toplam_puan)::double precision / (t.soru_toplam + 1),
        son_cevap_tarihi = excluded.son_cevap_tarihi;
  return true;
end
$$;

-- One answer of the sentence-element exercise (p_score 10 or 0). A correct
-- answer on a role answered before whose mean is below 10 earns a bonus point,
-- as long as the mean stays at most 10; the bonus is returned and counted in
-- the points.
create or replace function public.save_satzglied_stat(p_rol text, p_score integer)
returns integer
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_puan integer := least(greatest(coalesce(p_score, 0), 0), 10);
  v_dogru integer := case when v_puan >= 10 then 1 else 0 end;
  v_bonus integer;
begin
  if p_rol is null or p_rol not in ('sb', 'fi', 'ax', 'oa', 'da', 'mo') then
    raise exception 'p_rol: "%" is not a sentence role', p_rol using errcode = '22023';
  end if;
  insert into user_stat_satzglied as s (user_id, rol, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan,
                                        bonus_toplam, son_bonus, soru_ort, son_cevap_tarihi)
  values (v_uid, p_rol, 1, v_dogru, 1 - v_dogru, v_puan, 0, 0, v_puan, now())
  on conflict (user_id, rol) do update
    set soru_toplam = s.soru_toplam + 1,
        soru_dogru = s.soru_dogru + excluded.soru_dogru,
        soru_yanlis = s.soru_yanlis + excluded.soru_yanlis,
        son_bonus = ic.satzglied_bonusu(s.soru_toplam, s.soru_toplam_puan, s.soru_ort, excluded.soru_toplam_puan),
        bonus_toplam = s.bonus_toplam
                       + ic.satzglied_bonusu(s.soru_toplam, s.soru_toplam_puan, s.soru_ort, excluded.soru_toplam_puan),
        soru_toplam_puan = s.soru_toplam_puan + excluded.soru_toplam_puan
                           + ic.satzglied_bonusu(s.soru_toplam, s.soru_toplam_puan, s.soru_ort, excluded.soru_toplam_puan),
        soru_ort = (s.soru_toplam_puan + excluded.soru_toplam_puan
                    + ic.satzglied_bonusu(s.soru_toplam, s.soru_toplam_puan, s.soru_ort, excluded.soru_toplam_puan))
                   ::double precision / (s.soru_toplam + 1),
        son_cevap_tarihi = now()
  returning son_bonus into v_bonus;
  return v_bonus;
end
$$;

create or replace function ic.satzglied_bonusu(p_toplam integer, p_puan integer, p_ort double precision,
                                               p_yeni_puan integer)
returns integer
language sql immutable set search_path = pg_catalog as $$
  select case when p_yeni_puan >= 10 and p_toplam >= 1 and p_ort < 10
                   and p_puan + p_yeni_puan + 1 <= 10 * (p_toplam + 1) then 1 else 0 end
$$;

-- Progress ------------------------------------------------------------------------

-- The share of an item that counts as mastered: ten answers with a mean of 8 or more.
create or replace function ic.oge_ilerlemesi(p_toplam integer, p_ort double precision) returns double precision
language sql immutable set search_path = pg_catalog as $$
  select least(1.0, coalesce(p_toplam, 0) / 10.0) * least(1.0, greatest(coalesce(p_ort, 0), 0) / 8.0)
$$;

-- The learner's progress over the five tenses: tenses answered, mastered
-- (ten answers, mean 8 or more), the mean mastery share in per cent, the
-- mean score (0..10), points and answers.
create or replace function public.get_tempus_genel_ilerleme(p_user_id text default null)
returns table (cevaplanan_tempus integer, genel_ustalasildi_puan double precision, ortalama_puan double precision,
               toplam_puan bigint, toplam_soru bigint, toplam_tempus integer, ustalasildi_tempus integer)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  return query
    select count(*) filter (where s.soru_toplam > 0)::integer,
           round((100 * coalesce(sum(ic.oge_ilerlemesi(s.soru_toplam, s.soru_ort)), 0) / 5)::numeric, 1)::double precision,
           coalesce(sum(s.soru_toplam_puan)::double precision / nullif(sum(s.soru_toplam), 0), 0),
           coalesce(sum(s.soru_toplam_puan), 0)::bigint,
           coalesce(sum(s.soru_toplam), 0)::bigint,
           5,
           count(*) filter (where s.soru_toplam >= 10 and s.soru_ort >= 8)::integer
    from user_stat_tempus s where s.user_id = v_uid;
end
$$;

-- The same over the six sentence roles.
create or replace function public.get_satzglied_genel_ilerleme(p_user_id text default null)
returns table (cevaplanan_rol integer, genel_ustalasildi_puan double precision, ortalama_puan double precision,
               toplam_puan bigint, toplam_soru bigint, toplam_rol integer, ustalasildi_rol integer)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  return query
    select count(*) filter (where s.soru_toplam > 0)::integer,
           round((100 * coalesce(sum(ic.oge_ilerlemesi(s.soru_toplam, s.soru_ort)), 0) / 6)::numeric, 1)::double precision,
           coalesce(sum(s.soru_toplam_puan)::double precision / nullif(sum(s.soru_toplam), 0), 0),
           coalesce(sum(s.soru_toplam_puan), 0)::bigint,
           coalesce(sum(s.soru_toplam), 0)::bigint,
           6,
           count(*) filter (where s.soru_toplam >= 10 and s.soru_ort >= 8)::integer
    from user_stat_satzglied s where s.user_id = v_uid;
end
$$;

-- Choosing a sentence -------------------------------------------------------------

-- The items of a criterion among items with the learner's answer counts and
-- means (see the head of this file); null when none meets it.
create or replace function ic.kriter_ogeleri(p_ogeler text[], p_toplamlar integer[], p_ortlar double precision[],
                                             p_kriter text)
returns text[]
language sql immutable set search_path = pg_catalog as $$
  with o as (select * from unnest(p_ogeler, p_toplamlar, p_ortlar) as u (oge, n, ort)),
  m as (select avg(o.ort) filter (where o.n > 0) as bilme, avg(o.n) filter (where o.n > 0) as sayi from o)
  select array_agg(o.oge order by o.oge)
  from o, m
  where case p_kriter
          when 'yeni' then o.n = 0
          when 'zayif' then o.n > 0 and o.ort < m.bilme
          when 'gelisim' then o.n > 0 and o.ort >= m.bilme and o.n < m.sayi
          when 'guclendirme' then o.n > 0 and o.ort >= m.bilme and o.n >= m.sayi
          else false
        end
$$;

-- One sentence of the groups that pass the filters (levels, tenses, extras
-- and construction blacklists, and a role when given): a group drawn by its
-- sentence count, then a sentence of it at random, past the recent ids when
-- the group has others. Null when no group passes.
create or replace function ic.cumle_sec(p_seviyeler text[], p_tempuslar smallint[], p_harfler text[],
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

-- The sentence of a question row, with its structure code and grammar flags
-- ("1" or "0") as the sentence exercises read them.
create or replace function ic.cumle_satiri(p_id integer)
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

-- A sentence for the tense exercise: of the levels up to p_seviye, of the
-- given tenses (codes "Pr" .. "F1"; none: every tense), without the blacklisted
-- extras letters and constructions. soru_toplam and soru_ort are the learner's
-- figures of the sentence's tense.
create or replace function public.get_cumle_tempus_kriterli(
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
  v_id := ic.cumle_sec(v_seviyeler, array[array_position(array['Pr', 'Pt', 'Pe', 'Pq', 'F1'], v_kod) - 1]::smallint[],
                       v_harfler, v_yapilar, null, v_son);
  return query
    select c.*, coalesce(s.soru_toplam, 0), coalesce(s.soru_ort, 0)::double precision, v_kriter,
           case when v_kriter = 'rastgele' then 0
                else (select sum(n)::integer from unnest(v_kodlar, v_sayilar) as u (kod, n)
                      where u.kod = any(v_secilen)) end,
           v_havuz
    from ic.cumle_satiri(v_id) c
    left join user_stat_tempus s on s.user_id = v_uid and s.tempus = c.tempus;
end
$$;

-- A sentence for the sentence-element exercise, with the role to find
-- (hedef_rol): of the given levels, roles (none: all six) and tenses (codes;
-- none: every tense), without the blacklisted extras letters and
-- constructions. soru_toplam and soru_ort are the learner's figures of the role.
create or replace function public.get_cumle_satzglied_kriterli(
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
  v_id := ic.cumle_sec(v_seviyeler, v_tempuslar, v_harfler, v_yapilar, v_rol, v_son);
  return query
    select c.*, v_rol, coalesce(s.soru_toplam, 0), coalesce(s.soru_ort, 0)::double precision, v_kriter,
           case when v_kriter = 'rastgele' then 0
                else (select sum(g.sayi)::integer from ic.cumle_gruplari g
                      where (v_seviyeler is null or g."Duzey" = any(v_seviyeler))
                        and (v_tempuslar is null or g.tempus = any(v_tempuslar))
                        and not (g.harfler && v_harfler) and not (g.yapilar && v_yapilar)
                        and g.roller && v_secilen) end,
           v_havuz
    from ic.cumle_satiri(v_id) c
    left join user_stat_satzglied s on s.user_id = v_uid and s.rol = v_rol;
end
$$;

-- Access --------------------------------------------------------------------------

revoke all on function
  public.save_tempus_answer(text, boolean, integer, timestamp),
  public.save_satzglied_stat(text, integer),
  public.get_tempus_genel_ilerleme(text),
  public.get_satzglied_genel_ilerleme(text),
  public.get_cumle_tempus_kriterli(text, text, text, integer[], text[], text[], text[]),
  public.get_cumle_satzglied_kriterli(text, text[], text, integer[], text[], text[], text[], text[]),
  ic.satzglied_bonusu(integer, integer, double precision, integer),
  ic.oge_ilerlemesi(integer, double precision),
  ic.kriter_ogeleri(text[], integer[], double precision[], text),
  ic.cumle_sec(text[], smallint[], text[], text[], text, integer[]),
  ic.cumle_satiri(integer)
  from public, anon;

grant execute on function
  public.save_tempus_answer(text, boolean, integer, timestamp),
  public.save_satzglied_stat(text, integer),
  public.get_tempus_genel_ilerleme(text),
  public.get_satzglied_genel_ilerleme(text),
  public.get_cumle_tempus_kriterli(text, text, text, integer[], text[], text[], text[]),
  public.get_cumle_satzglied_kriterli(text, text[], text, integer[], text[], text[], text[], text[]),
  ic.satzglied_bonusu(integer, integer, double precision, integer),
  ic.oge_ilerlemesi(integer, double precision),
  ic.kriter_ogeleri(text[], integer[], double precision[], text),
  ic.cumle_sec(text[], smallint[], text[], text[], text, integer[]),
  ic.cumle_satiri(integer)
  to authenticated;
