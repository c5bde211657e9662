-- The tense and sentence-element choices without a pass over the sentence
-- groups.
--
-- Until now every call filtered all of ic.cumle_gruplari (a few thousand
-- groups on a large content set) and walked the passing ones to draw a group.
-- Now a call reads what it returns:
--   - the counts of a filter (the sentences of each tense, or of each set of
--     roles, that pass the levels, tenses and blacklists) are kept once
--     computed, per filter, for the content generation they were computed on
--     (ic.cumle_havuz_sayilari); a filter seen for the first time pays the
--     pass once;
--   - the groups are laid out end to end per block (level × tense × the item
--     drawn: every sentence of the tense, or a role), each with its start
--     (ic.cumle_grup_konumlari), so a sentence of the pool is drawn by a
--     random position of the blocks that the levels and tenses leave: one
--     index probe finds the group, the group's id list gives the sentence. A
--     position in a group that a blacklist removes is drawn again, which keeps
--     the draw that of before (a group by its sentence count, a sentence of it
--     at random); when the blacklists leave less than a sixteenth of the
--     blocks, the pass of 0200 draws instead.
-- The recent ids are passed as before: another sentence of the drawn group,
-- else one of another group of the pool, else any of the drawn group.
-- A blacklisted character outside A..Z compares the letter sets themselves:
-- such calls take the procedures of 0200, kept under ic names.

-- The procedures of 0200, for the blacklists that need the letter sets.
alter function public.get_cumle_tempus_kriterli(text, text, text, integer[], text[], text[], text[])
  set schema ic;
alter function ic.get_cumle_tempus_kriterli(text, text, text, integer[], text[], text[], text[])
  rename to cumle_tempus_gecisle;
alter function public.get_cumle_satzglied_kriterli(text, text[], text, integer[], text[], text[], text[], text[])
  set schema ic;
alter function ic.get_cumle_satzglied_kriterli(text, text[], text, integer[], text[], text[], text[], text[])
  rename to cumle_satzglied_gecisle;

-- What the content holds, for the counts' keys: its generation (one more
-- after every statement that changes the sentences), its levels and the
-- extras letters and constructions that occur (a blacklisted one that does not
-- occur removes nothing).
create table ic.cumle_icerik_ozeti (
  id boolean primary key default true check (id),
  nesil bigint not null default 0,
  duzeyler text[] not null default '{}',
  harf_maske integer not null default 0,
  yapi_maske integer not null default 0
);
insert into ic.cumle_icerik_ozeti default values;

-- The groups end to end per block: oge -1 holds the groups with a tense (the
-- tense choice), oge 0..5 those with the role sb fi ax oa da mo; tempus -1 is
-- a sentence without a tense. bas is the group's first position in its block.
create table ic.cumle_grup_konumlari (
  "Duzey" text not null,
  tempus smallint not null,
  oge smallint not null,
  bas integer not null,
  no integer not null,
  harf_maske integer not null,
  yapi_maske integer not null,
  primary key ("Duzey", tempus, oge, bas) include (no, harf_maske, yapi_maske)
);

create table ic.cumle_bloklari (
  "Duzey" text not null,
  tempus smallint not null,
  oge smallint not null,
  sayi integer not null,
  primary key (oge, "Duzey", tempus) include (sayi)
);

-- The counts of a filter: tur 't' the sentences of each tense (Pr .. F1),
-- tur 's' those of each set of roles (the element m + 1 counts the sentences
-- whose roles are the bits of m). The key is normalised (the levels that occur,
-- sorted; the tenses as bits, bit 5 a sentence without a tense; the masks of
-- the blacklists cut to what occurs), so that filters that leave the same
-- sentences share it. Read and written only by ic.cumle_havuz_sayilari.
create table ic.cumle_havuz_sayilari (
  tur "char" not null,
  seviyeler text[] not null,
  tempus_maske integer not null,
  harf_maske integer not null,
  yapi_maske integer not null,
  nesil bigint not null,
  sayilar integer[] not null,
  primary key (tur, seviyeler, tempus_maske, harf_maske, yapi_maske)
);

alter table ic.cumle_icerik_ozeti enable row level security;
alter table ic.cumle_grup_konumlari enable row level security;
alter table ic.cumle_bloklari enable row level security;
alter table ic.cumle_havuz_sayilari enable row level security;
create policy cumle_icerik_ozeti_okuma on ic.cumle_icerik_ozeti for select to authenticated using (true);
create policy cumle_grup_konumlari_okuma on ic.cumle_grup_konumlari for select to authenticated using (true);
create policy cumle_bloklari_okuma on ic.cumle_bloklari for select to authenticated using (true);
revoke all on ic.cumle_icerik_ozeti, ic.cumle_grup_konumlari, ic.cumle_bloklari, ic.cumle_havuz_sayilari
  from public, anon, authenticated;
grant select on ic.cumle_icerik_ozeti, ic.cumle_grup_konumlari, ic.cumle_bloklari to authenticated;

-- The groups as before (0200), and now their positions, the content summary
-- and a new generation; counts of older generations go.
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
  perform ic.cumle_konumlarini_yenile();
  return null;
end
$$;

create or replace function ic.cumle_konumlarini_yenile() returns void
language plpgsql set search_path = pg_catalog, public as $$
begin
  delete from ic.cumle_grup_konumlari;
  insert into ic.cumle_grup_konumlari ("Duzey", tempus, oge, bas, no, harf_maske, yapi_maske)
    select g."Duzey", coalesce(g.tempus, -1), o.oge,
           (sum(g.sayi) over (partition by g."Duzey", coalesce(g.tempus, -1), o.oge order by g.no) - g.sayi)::integer,
           g.no, g.harf_maske, g.yapi_maske
    from ic.cumle_gruplari g
    cross join lateral (select -1 as oge where g.tempus is not null
                        union all
                        select b from generate_series(0, 5) b where g.rol_maske & (1 << b) <> 0) o;
  delete from ic.cumle_bloklari;
  insert into ic.cumle_bloklari ("Duzey", tempus, oge, sayi)
    select g."Duzey", coalesce(g.tempus, -1), o.oge, sum(g.sayi)::integer
    from ic.cumle_gruplari g
    cross join lateral (select -1 as oge where g.tempus is not null
                        union all
                        select b from generate_series(0, 5) b where g.rol_maske & (1 << b) <> 0) o
    group by 1, 2, 3;
  update ic.cumle_icerik_ozeti o
  set nesil = o.nesil + 1,
      duzeyler = coalesce((select array_agg(distinct g."Duzey" order by g."Duzey") from ic.cumle_gruplari g), '{}'),
      harf_maske = coalesce((select bit_or(g.harf_maske) from ic.cumle_gruplari g), 0),
      yapi_maske = coalesce((select bit_or(g.yapi_maske) from ic.cumle_gruplari g), 0);
  delete from ic.cumle_havuz_sayilari;
end
$$;

select ic.cumle_konumlarini_yenile();

-- The counts of a filter (see ic.cumle_havuz_sayilari), from the kept ones or,
-- the first time, from the groups, kept for the next calls (up to 4,096
-- filters per generation). The levels are those that occur, sorted; the masks
-- hold no character outside A..Z. Runs as the owner: it writes only what it
-- computed from the content, under a key of the content's own values.
create or replace function ic.cumle_havuz_sayilari(p_tur "char", p_seviyeler text[], p_tempus_maske integer,
                                                   p_harf_maske integer, p_yapi_maske integer, p_nesil bigint)
returns integer[]
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_sayilar integer[];
begin
  select h.sayilar into v_sayilar from ic.cumle_havuz_sayilari h
  where h.tur = p_tur and h.seviyeler = p_seviyeler and h.tempus_maske = p_tempus_maske
    and h.harf_maske = p_harf_maske and h.yapi_maske = p_yapi_maske and h.nesil = p_nesil;
  if found then
    return v_sayilar;
  end if;
  if p_tur = 't' then
    select array(select coalesce(sum(g.sayi), 0)::integer
                 from generate_series(0, 4) t
                 left join ic.cumle_gruplari g
                   on g.tempus = t and g."Duzey" = any(p_seviyeler) and p_tempus_maske & (1 << t) <> 0
                  and g.harf_maske & p_harf_maske = 0 and g.yapi_maske & p_yapi_maske = 0
                 group by t order by t)
      into v_sayilar;
  else
    select array(select coalesce(sum(g.sayi), 0)::integer
                 from generate_series(0, 63) m
                 left join ic.cumle_gruplari g
                   on g.rol_maske = m and g."Duzey" = any(p_seviyeler)
                  and p_tempus_maske & (1 << coalesce(g.tempus, 5)) <> 0
                  and g.harf_maske & p_harf_maske = 0 and g.yapi_maske & p_yapi_maske = 0
                 group by m order by m)
      into v_sayilar;
  end if;
  -- The generation read with the groups: counts of content that changed
  -- meanwhile carry the older one and are not used.
  -- Only keys as the choices make them (levels that occur, masks of what
  -- occurs), so that what is kept stays within the content's filters.
  if exists (select 1 from ic.cumle_icerik_ozeti o
             where o.nesil = p_nesil and p_seviyeler <@ o.duzeyler
               and p_harf_maske & ~o.harf_maske = 0 and p_yapi_maske & ~o.yapi_maske = 0
               and p_tempus_maske between 0 and 63)
     and (select count(*) from ic.cumle_havuz_sayilari) < 4096 then
    insert into ic.cumle_havuz_sayilari as h (tur, seviyeler, tempus_maske, harf_maske, yapi_maske, nesil, sayilar)
    values (p_tur, p_seviyeler, p_tempus_maske, p_harf_maske, p_yapi_maske, p_nesil, v_sayilar)
    on conflict (tur, seviyeler, tempus_maske, harf_maske, yapi_maske) do update
      set nesil = excluded.nesil, sayilar = excluded.sayilar
      where h.nesil < excluded.nesil;
  end if;
  return v_sayilar;
end
$$;

-- One position of the pool of an item (oge -1: a tense, 0..5: a role) drawn at
-- random over the blocks of p_duzeyler × p_tempuslar (p_toplam positions in
-- all; the blocks' counts in p_sayilar), again while it falls in a group that
-- the blacklists remove (at most 64 times): the group's number and the
-- position in it (from 1). Null after 64 misses.
create or replace function ic.cumle_konum_cek(p_oge smallint, p_duzeyler text[], p_tempuslar smallint[],
                                              p_sayilar integer[], p_toplam integer,
                                              p_harf_maske integer, p_yapi_maske integer,
                                              out no integer, out sira integer)
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_k integer;
  v_i integer;
  v_bas integer;
  v_harf integer;
  v_yapi integer;
begin
  for deneme in 1..64 loop
    v_k := floor(random() * p_toplam)::integer;
    v_i := 1;
    while v_k >= p_sayilar[v_i] loop
      v_k := v_k - p_sayilar[v_i];
      v_i := v_i + 1;
    end loop;
    select k.no, k.bas, k.harf_maske, k.yapi_maske into no, v_bas, v_harf, v_yapi
    from ic.cumle_grup_konumlari k
    where k."Duzey" = p_duzeyler[v_i] and k.tempus = p_tempuslar[v_i] and k.oge = p_oge and k.bas <= v_k
    order by k.bas desc
    limit 1;
    if v_harf & p_harf_maske = 0 and v_yapi & p_yapi_maske = 0 then
      sira := v_k - v_bas + 1;
      return;
    end if;
  end loop;
  no := null;
  sira := null;
end
$$;

-- One sentence of the pool of an item (p_havuz sentences): of the levels
-- p_seviyeler (those that occur), the tenses p_tempuslar (null: every one,
-- those without a tense too), without the blacklisted masks; past the recent
-- ids p_son as described at the head. Null when the pool is empty.
create or replace function ic.cumle_konumdan_sec(p_oge smallint, p_seviyeler text[], p_tempuslar smallint[],
                                                 p_harf_maske integer, p_yapi_maske integer, p_havuz integer,
                                                 p_son integer[])
returns integer
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_son integer[] := array_remove(coalesce(p_son, '{}'), null);
  v_duzeyler text[];
  v_tempuslar smallint[];
  v_sayilar integer[];
  v_toplam integer;
  v_cno integer;
  v_sira integer;
  v_no integer;
  v_idler integer[];
  v_kalan integer[];
  v_id integer;
  v_gruplar bigint[];
begin
  if coalesce(p_havuz, 0) <= 0 then
    return null;
  end if;
  select array_agg(b."Duzey" order by b."Duzey", b.tempus), array_agg(b.tempus order by b."Duzey", b.tempus),
         array_agg(b.sayi order by b."Duzey", b.tempus), sum(b.sayi)::integer
    into v_duzeyler, v_tempuslar, v_sayilar, v_toplam
  from ic.cumle_bloklari b
  where b.oge = p_oge and b."Duzey" = any(p_seviyeler)
    and (p_tempuslar is null or b.tempus = any(p_tempuslar));
  if v_toplam <= 16 * p_havuz then
    select c.no, c.sira into v_cno, v_sira
    from ic.cumle_konum_cek(p_oge, v_duzeyler, v_tempuslar, v_sayilar, v_toplam, p_harf_maske, p_yapi_maske) c;
  end if;
  if v_cno is null then
    -- The blacklists leave too little of the blocks: the pass over the groups.
    select array_agg((g.sayi::bigint << 32) | (g.no::bigint << 6) | 1) into v_gruplar
    from ic.cumle_gruplari g
    where g."Duzey" = any(p_seviyeler)
      and (p_tempuslar is null or coalesce(g.tempus, -1) = any(p_tempuslar))
      and (case when p_oge < 0 then g.tempus is not null else g.rol_maske & (1 << p_oge) <> 0 end)
      and g.harf_maske & p_harf_maske = 0 and g.yapi_maske & p_yapi_maske = 0;
    return (ic.cumle_gruptan_sec(v_gruplar, 1, p_havuz, v_son, 0)).id;
  end if;
  v_no := v_cno;
  select g.idler into v_idler from ic.cumle_gruplari g where g.no = v_no;
  v_id := v_idler[v_sira];
  if not (v_id = any(v_son)) then
    return v_id;
  end if;
  -- A recent sentence: another of the group at random (drawn again a few
  -- times, then from the group's others).
  for i in 1..7 loop
    v_id := v_idler[1 + floor(random() * cardinality(v_idler))::integer];
    if not (v_id = any(v_son)) then
      return v_id;
    end if;
  end loop;
  v_kalan := array(select x from unnest(v_idler) x where x not in (select unnest(v_son)));
  if cardinality(v_kalan) > 0 then
    return v_kalan[1 + floor(random() * cardinality(v_kalan))::integer];
  end if;
  -- Every sentence of the group was asked recently: one of the other groups
  -- of the pool, drawn as above, and after a few draws from all of them.
  for n in 1..16 loop
    select c.no into v_cno
    from ic.cumle_konum_cek(p_oge, v_duzeyler, v_tempuslar, v_sayilar, v_toplam, p_harf_maske, p_yapi_maske) c;
    exit when v_cno is null;
    if v_cno <> v_no then
      select g.idler[1 + floor(random() * g.sayi)::integer] into v_id from ic.cumle_gruplari g where g.no = v_cno;
      if not (v_id = any(v_son)) then
        return v_id;
      end if;
    end if;
  end loop;
  v_id := null;
  select s.x into v_id
  from (select unnest(g.idler) as x from ic.cumle_gruplari g
        where g."Duzey" = any(p_seviyeler)
          and (p_tempuslar is null or coalesce(g.tempus, -1) = any(p_tempuslar))
          and (case when p_oge < 0 then g.tempus is not null else g.rol_maske & (1 << p_oge) <> 0 end)
          and g.harf_maske & p_harf_maske = 0 and g.yapi_maske & p_yapi_maske = 0
          and g.no <> v_no) s
  where s.x not in (select unnest(v_son))
  order by random()
  limit 1;
  -- every sentence of the pool was asked recently: any of the drawn group
  return coalesce(v_id, v_idler[1 + floor(random() * cardinality(v_idler))::integer]);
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
  v_tempuslar smallint[] := ic.tempus_numaralari(p_tempuslar);
  v_harf_maske integer := ic.harf_maskesi(coalesce(p_extras_blacklist, '{}'));
  v_ozet ic.cumle_icerik_ozeti;
  v_seviyeler text[];
  v_tmaske integer := 0;
  v_tsayilar integer[];
  v_kodlar text[];
  v_sayilar integer[];
  v_toplamlar integer[];
  v_ortlar double precision[];
  v_havuz integer;
  v_secilen text[];
  v_kriter text := coalesce(p_kriter, '');
  v_kod text;
  v_t integer;
  v_id integer;
begin
  if v_harf_maske & (1 << 26) <> 0 then
    -- a blacklisted character outside A..Z: the letter sets are compared
    return query select * from ic.cumle_tempus_gecisle(p_user_id, p_seviye, p_kriter, p_son_cidler, p_tempuslar,
                                                      p_extras_blacklist, p_yapilar_blacklist);
    return;
  end if;
  select * into v_ozet from ic.cumle_icerik_ozeti;
  v_seviyeler := array(select d from unnest(v_ozet.duzeyler) d
                       where nullif(p_seviye, '') is null or d = any(ic.seviyeye_kadar(p_seviye)) order by d);
  if v_tempuslar is null then
    v_tmaske := 31;
  else
    select coalesce(bit_or(1 << t), 0) into v_tmaske from unnest(v_tempuslar) t;
  end if;
  v_tsayilar := ic.cumle_havuz_sayilari('t', v_seviyeler, v_tmaske, v_harf_maske & v_ozet.harf_maske,
                                        ic.yapi_maskesi(coalesce(p_yapilar_blacklist, '{}')) & v_ozet.yapi_maske,
                                        v_ozet.nesil);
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
  v_id := ic.cumle_konumdan_sec(-1::smallint, v_seviyeler, array[v_t]::smallint[], v_harf_maske & v_ozet.harf_maske,
                                ic.yapi_maskesi(coalesce(p_yapilar_blacklist, '{}')) & v_ozet.yapi_maske,
                                v_tsayilar[v_t + 1], (coalesce(p_son_cidler, '{}'))[1:200]);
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
  v_tempuslar smallint[] := ic.tempus_numaralari(p_tempuslar);
  v_roller text[] := coalesce(ic.bos_ise_null(p_roller), array['sb', 'fi', 'ax', 'oa', 'da', 'mo']);
  v_harf_maske integer := ic.harf_maskesi(coalesce(p_extras_blacklist, '{}'));
  v_ozet ic.cumle_icerik_ozeti;
  v_seviyeler text[];
  v_tmaske integer := 0;
  v_rol_maske integer;
  v_rm integer[];
  v_rsayilar integer[];
  v_filtre integer;
  v_rollerde text[];
  v_sayilar integer[];
  v_toplamlar integer[];
  v_ortlar double precision[];
  v_havuz integer;
  v_secilen text[];
  v_kriter text := coalesce(p_kriter, '');
  v_rol text;
  v_id integer;
begin
  if exists (select 1 from unnest(v_roller) r where r not in ('sb', 'fi', 'ax', 'oa', 'da', 'mo')) then
    raise exception 'p_roller: only sb, fi, ax, oa, da and mo are sentence roles' using errcode = '22023';
  end if;
  if v_harf_maske & (1 << 26) <> 0 then
    -- a blacklisted character outside A..Z: the letter sets are compared
    return query select * from ic.cumle_satzglied_gecisle(p_user_id, p_seviyeler, p_kriter, p_son_cidler, p_roller,
                                                         p_tempuslar, p_extras_blacklist, p_yapilar_blacklist);
    return;
  end if;
  v_rol_maske := ic.rol_maskesi(v_roller);
  select * into v_ozet from ic.cumle_icerik_ozeti;
  v_seviyeler := array(select d from unnest(v_ozet.duzeyler) d
                       where ic.bos_ise_null(p_seviyeler) is null or d = any(p_seviyeler) order by d);
  if v_tempuslar is null then
    v_tmaske := 63;
  else
    select coalesce(bit_or(1 << t), 0) into v_tmaske from unnest(v_tempuslar) t;
  end if;
  v_rm := ic.cumle_havuz_sayilari('s', v_seviyeler, v_tmaske, v_harf_maske & v_ozet.harf_maske,
                                  ic.yapi_maskesi(coalesce(p_yapilar_blacklist, '{}')) & v_ozet.yapi_maske,
                                  v_ozet.nesil);
  -- the pool (sentences with an asked role) and the sentences of each role
  select coalesce(sum(u.n) filter (where (u.m - 1) & v_rol_maske <> 0), 0)::integer,
         array[coalesce(sum(u.n) filter (where (u.m - 1) & 1 <> 0), 0), coalesce(sum(u.n) filter (where (u.m - 1) & 2 <> 0), 0),
               coalesce(sum(u.n) filter (where (u.m - 1) & 4 <> 0), 0), coalesce(sum(u.n) filter (where (u.m - 1) & 8 <> 0), 0),
               coalesce(sum(u.n) filter (where (u.m - 1) & 16 <> 0), 0), coalesce(sum(u.n) filter (where (u.m - 1) & 32 <> 0), 0)]::integer[]
    into v_havuz, v_rsayilar
  from unnest(v_rm) with ordinality as u (n, m);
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
    v_filtre := 0;
  else
    select coalesce(sum(u.n) filter (where (u.m - 1) & ic.rol_maskesi(v_secilen) <> 0), 0)::integer into v_filtre
    from unnest(v_rm) with ordinality as u (n, m);
  end if;
  v_rol := v_secilen[1 + floor(random() * cardinality(v_secilen))::integer];
  v_id := ic.cumle_konumdan_sec((array_position(array['sb', 'fi', 'ax', 'oa', 'da', 'mo'], v_rol) - 1)::smallint,
                                v_seviyeler, v_tempuslar, v_harf_maske & v_ozet.harf_maske,
                                ic.yapi_maskesi(coalesce(p_yapilar_blacklist, '{}')) & v_ozet.yapi_maske,
                                v_rsayilar[array_position(array['sb', 'fi', 'ax', 'oa', 'da', 'mo'], v_rol)],
                                (coalesce(p_son_cidler, '{}'))[1:200]);
  return query
    select c.*, v_rol, coalesce(s.soru_toplam, 0), coalesce(s.soru_ort, 0)::double precision, v_kriter,
           v_filtre,
           v_havuz
    from ic.cumle_satiri(v_id) c
    left join user_stat_satzglied s on s.user_id = v_uid and s.rol = v_rol;
end
$$;

revoke all on function
  ic.cumle_tempus_gecisle(text, text, text, integer[], text[], text[], text[]),
  ic.cumle_satzglied_gecisle(text, text[], text, integer[], text[], text[], text[], text[]),
  ic.cumle_konumlarini_yenile(),
  ic.cumle_havuz_sayilari("char", text[], integer, integer, integer, bigint),
  ic.cumle_konum_cek(smallint, text[], smallint[], integer[], integer, integer, integer),
  ic.cumle_konumdan_sec(smallint, text[], smallint[], integer, integer, integer, integer[]),
  public.get_cumle_tempus_kriterli(text, text, text, integer[], text[], text[], text[]),
  public.get_cumle_satzglied_kriterli(text, text[], text, integer[], text[], text[], text[], text[])
  from public, anon, authenticated;
grant execute on function
  ic.cumle_tempus_gecisle(text, text, text, integer[], text[], text[], text[]),
  ic.cumle_satzglied_gecisle(text, text[], text, integer[], text[], text[], text[], text[]),
  ic.cumle_havuz_sayilari("char", text[], integer, integer, integer, bigint),
  ic.cumle_konum_cek(smallint, text[], smallint[], integer[], integer, integer, integer),
  ic.cumle_konumdan_sec(smallint, text[], smallint[], integer, integer, integer, integer[]),
  public.get_cumle_tempus_kriterli(text, text, text, integer[], text[], text[], text[]),
  public.get_cumle_satzglied_kriterli(text, text[], text, integer[], text[], text[], text[], text[])
  to authenticated;
