-- The tense and sentence-element choices (get_cumle_tempus_kriterli,
-- get_cumle_satzglied_kriterli) without scanning the groups three times.
--
-- Before, a call filtered ic.cumle_gruplari for the pool and the item counts
-- (with an unnest of every passing group's roles), again in ic.cumle_sec for
-- the draw (two window aggregates), and again for filtre_sayi; then the pick
-- read the group's sentences in id order up to the drawn position. Now:
--   - every group keeps its roles, constructions and extras letters as bit
--     masks, so the filters are integer tests, and its sentence ids in id
--     order (idler), so a sentence is drawn by its position in the group;
--   - one statement filters the groups and returns the pool, the sentence
--     count of every item and the passing groups packed in one array; one
--     pass over that array draws the group and counts filtre_sayi.
-- The results are those of 0017: the same criterion, fallback, progress
-- columns and the same draw (a group by its sentence count, a sentence of it
-- at random, past the recent ids while the group or the pool has others).

alter table ic.cumle_gruplari
  add column rol_maske integer not null default 0,
  add column yapi_maske integer not null default 0,
  -- bits 0..25: the letters A..Z of the extras; bit 26: any other character
  add column harf_maske integer not null default 0,
  add column idler integer[] not null default '{}';

-- The bit of a sentence role (sb fi ax oa da mo) and the masks of roles,
-- constructions and extras letters; 0 for a name outside these lists. They are
-- PL/pgSQL: a choice calls them once per call, and a SQL function with its own
-- settings is planned again on every call.
create or replace function ic.rol_biti(p_rol text) returns integer
language plpgsql immutable set search_path = pg_catalog as $$
begin
  return coalesce(1 << (array_position(array['sb', 'fi', 'ax', 'oa', 'da', 'mo'], p_rol) - 1), 0);
end
$$;

create or replace function ic.rol_maskesi(p_roller text[]) returns integer
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_maske integer := 0;
  v_rol text;
begin
  foreach v_rol in array coalesce(p_roller, '{}') loop
    v_maske := v_maske | coalesce(1 << (array_position(array['sb', 'fi', 'ax', 'oa', 'da', 'mo'], v_rol) - 1), 0);
  end loop;
  return v_maske;
end
$$;

create or replace function ic.yapi_maskesi(p_yapilar text[]) returns integer
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_maske integer := 0;
  v_yapi text;
begin
  foreach v_yapi in array coalesce(p_yapilar, '{}') loop
    v_maske := v_maske | coalesce(1 << (array_position(
      array['nebensatz', 'relativsatz', 'konditionalis', 'zustandspassiv', 'trennbargetrennt'], v_yapi) - 1), 0);
  end loop;
  return v_maske;
end
$$;

-- The letters of an extras code (or of a blacklist) as a mask: A..Z one bit
-- each, every other single character bit 26. An element of a blacklist longer
-- than one character matches no letter (as with harfler &&) and adds nothing.
create or replace function ic.harf_maskesi(p_harfler text[]) returns integer
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_maske integer := 0;
  v_harf text;
begin
  foreach v_harf in array coalesce(p_harfler, '{}') loop
    if length(v_harf) = 1 then
      v_maske := v_maske | case when ascii(v_harf) between 65 and 90 then 1 << (ascii(v_harf) - 65) else 1 << 26 end;
    end if;
  end loop;
  return v_maske;
end
$$;

-- The sentence of a question row (0017), as PL/pgSQL for the same reason.
create or replace function ic.cumle_satiri(p_id integer)
returns table (id integer, "AlmancaCumle" text, "CumleYapi" text, "Duzey" text, tempus text, struktur text,
               extras text, extras_passiv text, gramer_nebensatz text, gramer_relativsatz text,
               gramer_konditionalis text, gramer_zustandspassiv text, gramer_trennbargetrennt text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  return query
    select c.id, c."AlmancaCumle", c."CumleYapi", c."Duzey", ic.tempus_kodu(c.tempus), ic.struktur_kodu(c.struktur),
           c.extras,
           case when position('P' in c.extras) > 0 then '1' else '0' end,
           case when 'nebensatz' = any(c.yapilar) then '1' else '0' end,
           case when 'relativsatz' = any(c.yapilar) then '1' else '0' end,
           case when 'konditionalis' = any(c.yapilar) then '1' else '0' end,
           case when 'zustandspassiv' = any(c.yapilar) then '1' else '0' end,
           case when 'trennbargetrennt' = any(c.yapilar) then '1' else '0' end
    from "AlmancaCumlelerTablo" c where c.id = p_id;
end
$$;

create or replace function ic.cumle_gruplarini_yenile() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  delete from ic.cumle_gruplari;
  insert into ic.cumle_gruplari (no, "Duzey", tempus, extras, harfler, yapilar, roller, sayi,
                                 rol_maske, yapi_maske, harf_maske, idler)
    select row_number() over (), x."Duzey", x.tempus, x.extras, x.harfler, x.yapilar, x.roller, x.sayi,
           ic.rol_maskesi(x.roller), ic.yapi_maskesi(x.yapilar), ic.harf_maskesi(x.harfler), x.idler
    from (select c."Duzey", c.tempus, c.extras, ic.harfler(c.extras) as harfler, c.yapilar, c.roller,
                 count(*)::integer as sayi, array_agg(c.id order by c.id) as idler
          from "AlmancaCumlelerTablo" c
          group by c."Duzey", c.tempus, c.extras, c.yapilar, c.roller) x;
  return null;
end
$$;

-- The groups as the trigger keeps them: a statement that changes no sentence
-- still runs the statement trigger.
update public."AlmancaCumlelerTablo" set extras = extras where false;

create unique index cumle_gruplari_no_idx on ic.cumle_gruplari (no);

-- A passing group is packed in one number for the choices below:
-- (sentence count << 32) | (group number << 6) | key, where the key (six bits)
-- holds the group's items that were asked for (roles, or the tense's bit).
-- The expression is written out in each query (a function would be called
-- once per group).

-- One sentence of the passing groups p_gruplar (packed as above) whose key has
-- a bit of p_bit, p_toplam sentences in all: a group drawn by its sentence
-- count, then a sentence at a random position of it, past the recent ids
-- p_son when the group has others; else one of the other such groups past
-- them; else (every one of them recent) any of the drawn group. Null when no
-- group has the bit. filtre_sayi: the sentences of the groups whose key has a
-- bit of p_filtre_bit (not counted when it is 0).
create or replace function ic.cumle_gruptan_sec(p_gruplar bigint[], p_bit integer, p_toplam integer,
                                                p_son integer[], p_filtre_bit integer,
                                                out id integer, out filtre_sayi integer)
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_hedef integer := floor(random() * coalesce(p_toplam, 0))::integer;
  v_son integer[] := array_remove(coalesce(p_son, '{}'), null);
  v_ust integer := 0;
  v_g bigint;
  v_no integer;
  v_idler integer[];
  v_kalan integer[];
begin
  filtre_sayi := 0;
  -- One pass over the groups: the group whose running count first passes the
  -- drawn sentence (no sort), and the count of filtre_sayi.
  for i in 1..coalesce(cardinality(p_gruplar), 0) loop
    v_g := p_gruplar[i];
    if v_g & p_bit <> 0 and v_no is null then
      v_ust := v_ust + (v_g >> 32)::integer;
      if v_ust > v_hedef then
        v_no := ((v_g >> 6) & 67108863)::integer;
        exit when p_filtre_bit = 0;
      end if;
    end if;
    if v_g & p_filtre_bit <> 0 then
      filtre_sayi := filtre_sayi + (v_g >> 32)::integer;
    end if;
  end loop;
  if v_no is null or coalesce(p_toplam, 0) <= 0 then
    return;
  end if;
  select g.idler into v_idler from ic.cumle_gruplari g where g.no = v_no;
  -- A random position; a recent sentence is drawn again (a few times), which
  -- keeps the draw uniform over the group's other sentences.
  for i in 1..8 loop
    id := v_idler[1 + floor(random() * cardinality(v_idler))::integer];
    if not (id = any(v_son)) then
      return;
    end if;
  end loop;
  v_kalan := array(select x from unnest(v_idler) x where x not in (select unnest(v_son)));
  if cardinality(v_kalan) > 0 then
    id := v_kalan[1 + floor(random() * cardinality(v_kalan))::integer];
    return;
  end if;
  -- Every sentence of the group was asked recently: one of the other groups,
  -- drawn as above (a sentence of the pool at random, again while it is
  -- recent: uniform over the others), and after a few draws from all of them.
  for n in 1..16 loop
    v_hedef := floor(random() * p_toplam)::integer;
    v_ust := 0;
    for i in 1..cardinality(p_gruplar) loop
      v_g := p_gruplar[i];
      if v_g & p_bit <> 0 then
        v_ust := v_ust + (v_g >> 32)::integer;
        if v_ust > v_hedef then
          if ((v_g >> 6) & 67108863)::integer <> v_no then
            select g.idler[1 + floor(random() * g.sayi)::integer] into id
            from ic.cumle_gruplari g where g.no = ((v_g >> 6) & 67108863)::integer;
            if not (id = any(v_son)) then
              return;
            end if;
          end if;
          exit;
        end if;
      end if;
    end loop;
  end loop;
  id := null;
  select s.x into id
  from (select unnest(g.idler) as x from ic.cumle_gruplari g
        where g.no in (select ((u.g >> 6) & 67108863)::integer from unnest(p_gruplar) as u (g)
                       where u.g & p_bit <> 0)
          and g.no <> v_no) s
  where s.x not in (select unnest(v_son))
  order by random()
  limit 1;
  if id is null then
    -- every sentence of the pool was asked recently
    id := v_idler[1 + floor(random() * cardinality(v_idler))::integer];
  end if;
end
$$;

-- A sentence for the tense exercise (see 0017; same parameters and results).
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
language plpgsql volatile set search_path = pg_catalog, public set jit = off as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_seviyeler text[] := ic.seviyeye_kadar(nullif(p_seviye, ''));
  v_tempuslar smallint[] := ic.tempus_numaralari(p_tempuslar);
  v_harfler text[] := coalesce(p_extras_blacklist, '{}');
  v_harf_maske integer := ic.harf_maskesi(coalesce(p_extras_blacklist, '{}'));
  -- a blacklisted character outside A..Z (bit 26) needs the letter sets compared
  v_harf_yeter boolean := v_harf_maske & (1 << 26) = 0;
  v_yapi_maske integer := ic.yapi_maskesi(coalesce(p_yapilar_blacklist, '{}'));
  v_son integer[] := (coalesce(p_son_cidler, '{}'))[1:200];
  v_kriter text := coalesce(p_kriter, '');
  v_gruplar bigint[];
  v_tsayilar integer[];
  v_kodlar text[];
  v_sayilar integer[];
  v_toplamlar integer[];
  v_ortlar double precision[];
  v_havuz integer;
  v_secilen text[];
  v_kod text;
  v_t integer;
  v_id integer;
begin
  -- The one pass over the groups: the passing ones (the tense's bit as key)
  -- and the sentences of each tense.
  select array_agg((g.sayi::bigint << 32) | (g.no::bigint << 6) | (1 << g.tempus)),
         array[coalesce(sum(g.sayi) filter (where g.tempus = 0), 0), coalesce(sum(g.sayi) filter (where g.tempus = 1), 0),
               coalesce(sum(g.sayi) filter (where g.tempus = 2), 0), coalesce(sum(g.sayi) filter (where g.tempus = 3), 0),
               coalesce(sum(g.sayi) filter (where g.tempus = 4), 0)]::integer[]
    into v_gruplar, v_tsayilar
  from ic.cumle_gruplari g
  where g.tempus is not null
    and (v_seviyeler is null or g."Duzey" = any(v_seviyeler))
    and (v_tempuslar is null or g.tempus = any(v_tempuslar))
    and g.harf_maske & v_harf_maske = 0 and g.yapi_maske & v_yapi_maske = 0
    and (v_harf_yeter or not (g.harfler && v_harfler));
  v_havuz := v_tsayilar[1] + v_tsayilar[2] + v_tsayilar[3] + v_tsayilar[4] + v_tsayilar[5];
  if coalesce(v_havuz, 0) = 0 then
    return;
  end if;
  select array_agg(k.kod order by k.t), array_agg(k.n order by k.t),
         array_agg(coalesce(s.soru_toplam, 0) order by k.t), array_agg(coalesce(s.soru_ort, 0) order by k.t)
    into v_kodlar, v_sayilar, v_toplamlar, v_ortlar
  from (select t, ic.tempus_kodu(t) as kod, v_tsayilar[t + 1] as n from generate_series(0, 4) t) k
  left join user_stat_tempus s on s.user_id = v_uid and s.tempus = k.kod
  where k.n > 0;

  v_secilen := ic.kriter_ogeleri(v_kodlar, v_toplamlar, v_ortlar, v_kriter);
  if v_secilen is null then
    v_kriter := 'rastgele';
    v_secilen := v_kodlar;
  end if;
  v_kod := v_secilen[1 + floor(random() * cardinality(v_secilen))::integer];
  v_t := array_position(array['Pr', 'Pt', 'Pe', 'Pq', 'F1'], v_kod) - 1;
  v_id := (ic.cumle_gruptan_sec(v_gruplar, 1 << v_t, v_tsayilar[v_t + 1], v_son, 0)).id;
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

-- A sentence for the sentence-element exercise (see 0017; same parameters and
-- results).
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
language plpgsql volatile set search_path = pg_catalog, public set jit = off as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_seviyeler text[] := ic.bos_ise_null(p_seviyeler);
  v_tempuslar smallint[] := ic.tempus_numaralari(p_tempuslar);
  v_roller text[] := coalesce(ic.bos_ise_null(p_roller), array['sb', 'fi', 'ax', 'oa', 'da', 'mo']);
  v_harfler text[] := coalesce(p_extras_blacklist, '{}');
  v_harf_maske integer := ic.harf_maskesi(coalesce(p_extras_blacklist, '{}'));
  -- a blacklisted character outside A..Z (bit 26) needs the letter sets compared
  v_harf_yeter boolean := v_harf_maske & (1 << 26) = 0;
  v_yapi_maske integer := ic.yapi_maskesi(coalesce(p_yapilar_blacklist, '{}'));
  v_rol_maske integer;
  v_filtre integer;
  v_son integer[] := (coalesce(p_son_cidler, '{}'))[1:200];
  v_kriter text := coalesce(p_kriter, '');
  v_gruplar bigint[];
  v_rsayilar integer[];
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
  v_rol_maske := ic.rol_maskesi(v_roller);
  -- The one pass over the groups: the passing ones (their asked roles as key),
  -- the pool and the sentences of each role (sb fi ax oa da mo).
  select array_agg((g.sayi::bigint << 32) | (g.no::bigint << 6) | (g.rol_maske & v_rol_maske)), sum(g.sayi)::integer,
         array[coalesce(sum(g.sayi) filter (where g.rol_maske & 1 <> 0), 0),
               coalesce(sum(g.sayi) filter (where g.rol_maske & 2 <> 0), 0),
               coalesce(sum(g.sayi) filter (where g.rol_maske & 4 <> 0), 0),
               coalesce(sum(g.sayi) filter (where g.rol_maske & 8 <> 0), 0),
               coalesce(sum(g.sayi) filter (where g.rol_maske & 16 <> 0), 0),
               coalesce(sum(g.sayi) filter (where g.rol_maske & 32 <> 0), 0)]::integer[]
    into v_gruplar, v_havuz, v_rsayilar
  from ic.cumle_gruplari g
  where (v_seviyeler is null or g."Duzey" = any(v_seviyeler))
    and (v_tempuslar is null or g.tempus = any(v_tempuslar))
    and g.harf_maske & v_harf_maske = 0 and g.yapi_maske & v_yapi_maske = 0
    and (v_harf_yeter or not (g.harfler && v_harfler))
    and g.rol_maske & v_rol_maske <> 0;
  if coalesce(v_havuz, 0) = 0 then
    return;
  end if;
  -- The asked roles that the pool has sentences of, in the order asked.
  select array_agg(k.rol order by k.sira), array_agg(k.n order by k.sira),
         array_agg(coalesce(s.soru_toplam, 0) order by k.sira), array_agg(coalesce(s.soru_ort, 0) order by k.sira)
    into v_rollerde, v_sayilar, v_toplamlar, v_ortlar
  from (select r.rol, min(r.sira) as sira,
               v_rsayilar[array_position(array['sb', 'fi', 'ax', 'oa', 'da', 'mo'], r.rol)] as n
        from unnest(v_roller) with ordinality as r (rol, sira) group by r.rol) k
  left join user_stat_satzglied s on s.user_id = v_uid and s.rol = k.rol
  where k.n > 0;

  v_secilen := ic.kriter_ogeleri(v_rollerde, v_toplamlar, v_ortlar, v_kriter);
  if v_secilen is null then
    v_kriter := 'rastgele';
    v_secilen := v_rollerde;
  end if;
  v_rol := v_secilen[1 + floor(random() * cardinality(v_secilen))::integer];
  select x.id, x.filtre_sayi into v_id, v_filtre
  from ic.cumle_gruptan_sec(v_gruplar, ic.rol_biti(v_rol),
                            v_rsayilar[array_position(array['sb', 'fi', 'ax', 'oa', 'da', 'mo'], v_rol)], v_son,
                            case when v_kriter = 'rastgele' then 0 else ic.rol_maskesi(v_secilen) end) x;
  return query
    select c.*, v_rol, coalesce(s.soru_toplam, 0), coalesce(s.soru_ort, 0)::double precision, v_kriter,
           v_filtre,
           v_havuz
    from ic.cumle_satiri(v_id) c
    left join user_stat_satzglied s on s.user_id = v_uid and s.rol = v_rol;
end
$$;

-- The draw of 0017, which nothing calls any more.
drop function ic.cumle_sec(text[], smallint[], text[], text[], text, integer[]);

revoke all on function
  ic.cumle_satiri(integer),
  ic.rol_biti(text), ic.rol_maskesi(text[]), ic.yapi_maskesi(text[]), ic.harf_maskesi(text[]),
  ic.cumle_gruptan_sec(bigint[], integer, integer, integer[], integer)
  from public, anon;
grant execute on function
  ic.cumle_satiri(integer),
  ic.rol_biti(text), ic.rol_maskesi(text[]), ic.yapi_maskesi(text[]), ic.harf_maskesi(text[]),
  ic.cumle_gruptan_sec(bigint[], integer, integer, integer[], integer)
  to authenticated;
