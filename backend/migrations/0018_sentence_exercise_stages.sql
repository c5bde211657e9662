-- The guided stages of the three sentence exercises (twelve each), the
-- learner's mastery of a stage and the stages passed.
--
-- Mastery works on the stage's items, those that its pool holds sentences of:
-- its tenses (tense exercise), roles (sentence-element exercise) or sentence
-- structures (sentence building). An item's share is min(1, answers / 10) x
-- min(1, mean / 8) of the learner's statistics of it; the stage's mastery
-- (ustalasildi_yuzde) is the mean share in per cent, ustalasildi the items
-- fully mastered (ten answers, mean 8 or more), havuz_toplam the sentences of
-- its pool. The stage is passed when the mastery reaches its threshold
-- (80 % when it names none). The pools are those the exercises ask for: the
-- tense and sentence-element stages take the levels up to the stage's level,
-- sentence building the stage's level and word range.
--
-- Passes are recorded only by the pass procedures, which check the mastery
-- first; the tables have no write policy. Stage definitions are content:
-- read-only for clients, loaded by backend/seed.

create table public.tempus_asamalari (
  asama_id integer primary key check (asama_id between 1 and 12),
  blok text not null,
  blok_sirasi integer not null,
  seviye text not null,
  tempuslar integer[] not null default '{}',
  extras_blacklist text[] not null default '{}',
  yapilar_blacklist text[] not null default '{}',
  cevaplama_modu text not null default 'c',
  gecis_yuzdesi integer check (gecis_yuzdesi between 1 and 100),
  aciklama text
);

create table public.satzglied_asamalari (
  asama_id integer primary key check (asama_id between 1 and 12),
  blok text not null,
  blok_sirasi integer not null,
  seviye text not null,
  roller text[] not null default '{}',
  tempuslar integer[] not null default '{}',
  extras_blacklist text[] not null default '{}',
  yapilar_blacklist text[] not null default '{}',
  cevaplama_modu text not null default 'c',
  gecis_yuzdesi integer check (gecis_yuzdesi between 1 and 100),
  aciklama text
);

create table public.cumle_asamalari (
  asama_id integer primary key check (asama_id between 1 and 12),
  blok text not null,
  blok_sirasi integer not null,
  seviye text not null,
  strukturler text[] not null default '{}',
  kelime_sayisi_min integer not null,
  kelime_sayisi_max integer not null,
  tempuslar integer[] not null default '{}',
  extras_blacklist text[] not null default '{}',
  yapilar_blacklist text[] not null default '{}',
  cevaplama_modu text not null default 'c',
  gecis_yuzdesi integer check (gecis_yuzdesi between 1 and 100),
  aciklama text,
  check (kelime_sayisi_min <= kelime_sayisi_max)
);

do $$
declare
  v_tablo text;
begin
  foreach v_tablo in array array['tempus_asamalari', 'satzglied_asamalari', 'cumle_asamalari'] loop
    execute format('alter table public.%I enable row level security', v_tablo);
    execute format('create policy icerik_okuma on public.%I for select to anon, authenticated using (true)', v_tablo);
    execute format('revoke all on public.%I from anon, authenticated', v_tablo);
    execute format('grant select on public.%I to anon, authenticated', v_tablo);
  end loop;
end
$$;

-- Passed stages. The tense and sentence-element exercises keep them for
-- guests too; sentence building for members only.
create table public.user_tempus_asama_gecis (
  user_id uuid not null references auth.users (id) on delete cascade,
  asama_id integer not null references public.tempus_asamalari (asama_id) on delete cascade,
  mastery_yuzde integer not null check (mastery_yuzde between 0 and 100),
  gecis_tarihi timestamptz not null default now(),
  primary key (user_id, asama_id)
);

create table public.user_satzglied_asama_gecis (
  user_id uuid not null references auth.users (id) on delete cascade,
  asama_id integer not null references public.satzglied_asamalari (asama_id) on delete cascade,
  mastery_yuzde integer not null check (mastery_yuzde between 0 and 100),
  gecis_tarihi timestamptz not null default now(),
  primary key (user_id, asama_id)
);

create table public.user_cumle_asama_gecis (
  user_id uuid not null references public.kullanicilar (id) on delete cascade,
  asama_id integer not null references public.cumle_asamalari (asama_id) on delete cascade,
  mastery_yuzde integer not null check (mastery_yuzde between 0 and 100),
  gecis_tarihi timestamptz not null default now(),
  primary key (user_id, asama_id)
);

do $$
declare
  v_tablo text;
begin
  foreach v_tablo in array array['user_tempus_asama_gecis', 'user_satzglied_asama_gecis',
                                 'user_cumle_asama_gecis'] loop
    execute format('alter table public.%I enable row level security', v_tablo);
    execute format('revoke all on public.%I from anon, authenticated', v_tablo);
    execute format($p$create policy kendi_okuma on public.%I for select to authenticated
                      using (user_id = (select auth.uid()))$p$, v_tablo);
    execute format('grant select on public.%I to authenticated', v_tablo);
  end loop;
end
$$;

-- Mastery -------------------------------------------------------------------------

-- The mastery figures of items given with the learner's answer counts and means.
create or replace function ic.asama_mastery_hesapla(p_toplamlar integer[], p_ortlar double precision[],
                                                    p_havuz integer, p_gecis integer,
                                                    out havuz_toplam integer, out ustalasildi integer,
                                                    out ustalasildi_yuzde double precision,
                                                    out gecis_yuzdesi integer, out gecis_basari boolean)
language sql immutable set search_path = pg_catalog as $$
  with o as (select * from unnest(p_toplamlar, p_ortlar) as u (n, ort)),
  m as (select count(*) filter (where o.n >= 10 and o.ort >= 8)::integer as usta,
               coalesce(round((100 * avg(ic.oge_ilerlemesi(o.n, o.ort)))::numeric, 1), 0)::double precision as yuzde,
               count(*) as oge
        from o)
  select coalesce(p_havuz, 0), m.usta, m.yuzde, coalesce(p_gecis, 80),
         m.oge > 0 and m.yuzde >= coalesce(p_gecis, 80)
  from m
$$;

create or replace function ic.tempus_asama_mastery(p_uid uuid, p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_a tempus_asamalari%rowtype;
  v_havuz integer;
  v_toplamlar integer[];
  v_ortlar double precision[];
begin
  select * into v_a from tempus_asamalari a where a.asama_id = p_asama_id;
  if not found then
    return;
  end if;
  with g as (
    select g.tempus, sum(g.sayi)::integer as n from ic.cumle_gruplari g
    where g.tempus is not null and g."Duzey" = any(ic.seviyeye_kadar(v_a.seviye))
      and (cardinality(v_a.tempuslar) = 0 or g.tempus = any(v_a.tempuslar))
      and not (g.harfler && v_a.extras_blacklist) and not (g.yapilar && v_a.yapilar_blacklist)
    group by g.tempus)
  select (select sum(g.n)::integer from g),
         array_agg(coalesce(s.soru_toplam, 0)), array_agg(coalesce(s.soru_ort, 0))
    into v_havuz, v_toplamlar, v_ortlar
  from g left join user_stat_tempus s on s.user_id = p_uid and s.tempus = ic.tempus_kodu(g.tempus);
  return query select * from ic.asama_mastery_hesapla(v_toplamlar, v_ortlar, v_havuz, v_a.gecis_yuzdesi);
end
$$;

create or replace function ic.satzglied_asama_mastery(p_uid uuid, p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_a satzglied_asamalari%rowtype;
  v_roller text[];
  v_havuz integer;
  v_toplamlar integer[];
  v_ortlar double precision[];
begin
  select * into v_a from satzglied_asamalari a where a.asama_id = p_asama_id;
  if not found then
    return;
  end if;
  v_roller := coalesce(ic.bos_ise_null(v_a.roller), array['sb', 'fi', 'ax', 'oa', 'da', 'mo']);
  with g as (
    select g.* from ic.cumle_gruplari g
    where g."Duzey" = any(ic.seviyeye_kadar(v_a.seviye))
      and (cardinality(v_a.tempuslar) = 0 or g.tempus = any(v_a.tempuslar))
      and not (g.harfler && v_a.extras_blacklist) and not (g.yapilar && v_a.yapilar_blacklist)
      and g.roller && v_roller),
  r as (select distinct r.rol from g cross join unnest(g.roller) as r (rol) where r.rol = any(v_roller))
  select (select sum(g.sayi)::integer from g),
         array_agg(coalesce(s.soru_toplam, 0)), array_agg(coalesce(s.soru_ort, 0))
    into v_havuz, v_toplamlar, v_ortlar
  from r left join user_stat_satzglied s on s.user_id = p_uid and s.rol = r.rol;
  return query select * from ic.asama_mastery_hesapla(v_toplamlar, v_ortlar, v_havuz, v_a.gecis_yuzdesi);
end
$$;

create or replace function ic.cumle_asama_mastery(p_uid uuid, p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_a cumle_asamalari%rowtype;
  v_havuz integer;
  v_toplamlar integer[];
  v_ortlar double precision[];
begin
  select * into v_a from cumle_asamalari a where a.asama_id = p_asama_id;
  if not found then
    return;
  end if;
  with h as (
    select ic.struktur_kodu(c.struktur) as kod, count(*)::integer as n
    from "AlmancaCumlelerTablo" c
    where c."Duzey" = v_a.seviye
      and c.kelime_sayisi between v_a.kelime_sayisi_min and v_a.kelime_sayisi_max
      and (cardinality(v_a.strukturler) = 0 or ic.struktur_kodu(c.struktur) = any(v_a.strukturler))
      and (cardinality(v_a.tempuslar) = 0 or c.tempus = any(v_a.tempuslar))
      and translate(c.extras, array_to_string(v_a.extras_blacklist, ''), '') = c.extras
      and not (c.yapilar && v_a.yapilar_blacklist)
    group by 1)
  select (select sum(h.n)::integer from h),
         array_agg(coalesce(s.soru_toplam, 0)), array_agg(coalesce(s.soru_ort, 0))
    into v_havuz, v_toplamlar, v_ortlar
  from h left join user_stat_cumle_struktur s on s.user_id = p_uid and s.struktur = h.kod
  where h.kod is not null;
  return query select * from ic.asama_mastery_hesapla(v_toplamlar, v_ortlar, v_havuz, v_a.gecis_yuzdesi);
end
$$;

-- Readers -------------------------------------------------------------------------

create or replace function public.tempus_modc_asama_getir(p_asama_id integer)
returns table (asama_id integer, blok text, blok_sirasi integer, seviye text, tempuslar integer[],
               extras_blacklist text[], yapilar_blacklist text[], cevaplama_modu text, gecis_yuzdesi integer,
               aciklama text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select a.asama_id, a.blok, a.blok_sirasi, a.seviye, a.tempuslar, a.extras_blacklist, a.yapilar_blacklist,
           a.cevaplama_modu, a.gecis_yuzdesi, a.aciklama
    from tempus_asamalari a where a.asama_id = p_asama_id;
end
$$;

create or replace function public.satzglied_modc_asama_getir(p_asama_id integer)
returns table (asama_id integer, blok text, blok_sirasi integer, seviye text, roller text[], tempuslar integer[],
               extras_blacklist text[], yapilar_blacklist text[], cevaplama_modu text, gecis_yuzdesi integer,
               aciklama text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select a.asama_id, a.blok, a.blok_sirasi, a.seviye, a.roller, a.tempuslar, a.extras_blacklist,
           a.yapilar_blacklist, a.cevaplama_modu, a.gecis_yuzdesi, a.aciklama
    from satzglied_asamalari a where a.asama_id = p_asama_id;
end
$$;

create or replace function public.cumle_modc_asama_getir(p_asama_id integer)
returns table (asama_id integer, blok text, blok_sirasi integer, seviye text, strukturler text[],
               kelime_sayisi_min integer, kelime_sayisi_max integer, tempuslar integer[],
               extras_blacklist text[], yapilar_blacklist text[], cevaplama_modu text, gecis_yuzdesi integer,
               aciklama text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select a.asama_id, a.blok, a.blok_sirasi, a.seviye, a.strukturler, a.kelime_sayisi_min, a.kelime_sayisi_max,
           a.tempuslar, a.extras_blacklist, a.yapilar_blacklist, a.cevaplama_modu, a.gecis_yuzdesi, a.aciklama
    from cumle_asamalari a where a.asama_id = p_asama_id;
end
$$;

create or replace function public.tempus_modc_mastery_getir(p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
begin
  return query select * from ic.tempus_asama_mastery(ic.kullanici_kimligi(), p_asama_id);
end
$$;

create or replace function public.satzglied_modc_mastery_getir(p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
begin
  return query select * from ic.satzglied_asama_mastery(ic.kullanici_kimligi(), p_asama_id);
end
$$;

create or replace function public.cumle_modc_mastery_getir(p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
begin
  return query select * from ic.cumle_asama_mastery(ic.kullanici_kimligi(), p_asama_id);
end
$$;

-- Pass writers ---------------------------------------------------------------------
--
-- Record a pass of the stage once the learner's mastery passes it; the
-- mastery percentage stored is the server's (p_mastery_yuzde stays in the
-- signature for the client). A stage that does not exist, or is not passed, is
-- refused. They write the pass tables, which no client may write: hence
-- security definer; the user is auth.uid().

-- Records the learner's pass of a stage of a module (tempus, satzglied, cumle
-- or kelimeogrenme) in user_<module>_asama_gecis after checking its mastery.
create or replace function ic.asama_gecisi_yaz(p_modul text, p_uid uuid, p_asama_id integer)
returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_m record;
begin
  case p_modul
    when 'tempus' then select * into v_m from ic.tempus_asama_mastery(p_uid, p_asama_id);
    when 'satzglied' then select * into v_m from ic.satzglied_asama_mastery(p_uid, p_asama_id);
    when 'cumle' then select * into v_m from ic.cumle_asama_mastery(p_uid, p_asama_id);
    when 'kelimeogrenme' then select * into v_m from ic.kelimeogrenme_asama_mastery(p_uid, p_asama_id);
  end case;
  if not found then
    raise exception 'p_asama_id: no stage %', p_asama_id using errcode = '22023';
  end if;
  if not coalesce(v_m.gecis_basari, false) then
    raise exception 'not_mastered: stage % is at % %% of the % %% it needs', p_asama_id, v_m.ustalasildi_yuzde,
      v_m.gecis_yuzdesi using errcode = '22023';
  end if;
  execute format('insert into public.%I as g (user_id, asama_id, mastery_yuzde) values ($1, $2, $3)'
                 ' on conflict (user_id, asama_id) do update'
                 ' set mastery_yuzde = excluded.mastery_yuzde, gecis_tarihi = now()',
                 'user_' || p_modul || '_asama_gecis')
    using p_uid, p_asama_id, least(greatest(round(v_m.ustalasildi_yuzde::numeric)::integer, 0), 100);
end
$$;

create or replace function public.tempus_modc_gecis_yaz(p_asama_id integer, p_mastery_yuzde integer default null)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
begin
  perform ic.asama_gecisi_yaz('tempus', ic.kullanici_kimligi(), p_asama_id);
end
$$;

create or replace function public.satzglied_modc_gecis_yaz(p_asama_id integer, p_mastery_yuzde integer default null)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
begin
  perform ic.asama_gecisi_yaz('satzglied', ic.kullanici_kimligi(), p_asama_id);
end
$$;

-- Sentence building keeps no passes for guests.
create or replace function public.cumle_modc_gecis_yaz(p_asama_id integer, p_mastery_yuzde integer default null)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
begin
  perform ic.asama_gecisi_yaz('cumle', ic.uye_kimligi(), p_asama_id);
end
$$;

-- Access ----------------------------------------------------------------------------

revoke all on function
  ic.asama_mastery_hesapla(integer[], double precision[], integer, integer),
  ic.tempus_asama_mastery(uuid, integer),
  ic.satzglied_asama_mastery(uuid, integer),
  ic.cumle_asama_mastery(uuid, integer),
  ic.asama_gecisi_yaz(text, uuid, integer),
  public.tempus_modc_asama_getir(integer),
  public.satzglied_modc_asama_getir(integer),
  public.cumle_modc_asama_getir(integer),
  public.tempus_modc_mastery_getir(integer),
  public.satzglied_modc_mastery_getir(integer),
  public.cumle_modc_mastery_getir(integer),
  public.tempus_modc_gecis_yaz(integer, integer),
  public.satzglied_modc_gecis_yaz(integer, integer),
  public.cumle_modc_gecis_yaz(integer, integer)
  from public, anon;

grant execute on function
  ic.asama_mastery_hesapla(integer[], double precision[], integer, integer),
  ic.tempus_asama_mastery(uuid, integer),
  ic.satzglied_asama_mastery(uuid, integer),
  ic.cumle_asama_mastery(uuid, integer),
  public.tempus_modc_asama_getir(integer),
  public.satzglied_modc_asama_getir(integer),
  public.cumle_modc_asama_getir(integer),
  public.tempus_modc_mastery_getir(integer),
  public.satzglied_modc_mastery_getir(integer),
  public.cumle_modc_mastery_getir(integer),
  public.tempus_modc_gecis_yaz(integer, integer),
  public.satzglied_modc_gecis_yaz(integer, integer),
  public.cumle_modc_gecis_yaz(integer, integer)
  to authenticated;
