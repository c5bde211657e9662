-- What a learner records is bounded, and written only through the procedures
-- that compute it:
--   1. the statistics tables and the daily activity lose their direct insert
--      and update rights (and policies); their procedures run as the owner and
--      still take the user from auth.uid() alone;
--   2. points are bounded by what one answer can earn, the daily activity keeps
--      at most 64 keys a day, learning-path counters stay within their scale;
--   3. list arguments of the procedures hold at most 10,000 elements;
--   4. the shared cache of sentence-filter counts evicts its oldest entries
--      instead of refusing every new filter once full.

-- 1. No direct writes --------------------------------------------------------------------------

do $$
declare
  t text;
begin
  foreach t in array array['user_stat_kelime', 'user_stat_tempus', 'user_stat_satzglied', 'user_stat_cumle',
                           'user_stat_cumle_struktur', 'user_stat_mini_gramer', 'user_stat_sayi',
                           'user_daily_activity'] loop
    execute format('revoke insert, update, delete on public.%I from anon, authenticated', t);
    execute format('drop policy if exists kendi_ekleme on public.%I', t);
    execute format('drop policy if exists kendi_guncelleme on public.%I', t);
  end loop;
end
$$;

-- The writers of those tables run as the owner. Each takes the user from
-- ic.kullanici_kimligi()/ic.uye_kimligi() (auth.uid()) and writes that user's
-- row only; search_path is already fixed on every one of them.
alter function public.kelime_stat_kaydet(integer, integer, text) security definer;
alter function public.artikel_cevap_kaydet(integer, boolean, text) security definer;
alter function public.save_satzglied_stat(text, integer) security definer;
alter function public.cumle_stat_yaz(text, integer) security definer;
alter function public.cumle_struktur_stat_yaz(text, integer) security definer;

-- 2. Bounds ------------------------------------------------------------------------------------

-- One tense answer earns 0..10 points and a bonus point (11 at most); a wrong one less than 7.
create or replace function public.save_tempus_answer(p_tempus text, p_dogru boolean, p_puan integer,
                                                     p_son_cevap_tarihi timestamp without time zone default null)
returns boolean
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dogru integer := case when coalesce(p_dogru, false) then 1 else 0 end;
  v_puan integer := least(greatest(coalesce(p_puan, 0), 0), case when v_dogru = 1 then 11 else 6 end);
  v_zaman timestamp := localtimestamp;
begin
  if p_tempus is null or p_tempus not in ('Pr', 'Pt', 'Pe', 'Pq', 'F1') then
    raise exception 'p_tempus: "%" is not a tense code', p_tempus using errcode = '22023';
  end if;
  -- The device's clock may say when the answer was given, within a day of the server's.
  if p_son_cevap_tarihi between v_zaman - interval '1 day' and v_zaman + interval '1 day' then
    v_zaman := p_son_cevap_tarihi;
  end if;
  insert into user_stat_tempus as t (user_id, tempus, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan,
                                     soru_ort, son_cevap_tarihi)
  values (v_uid, p_tempus, 1, v_dogru, 1 - v_dogru, v_puan, v_puan, v_zaman)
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
revoke all on function public.save_tempus_answer(text, boolean, integer, timestamp without time zone)
  from public, anon, authenticated;
grant execute on function public.save_tempus_answer(text, boolean, integer, timestamp without time zone)
  to authenticated;

-- One answer adds at most 11 points to the day (10 for a correct answer and
-- one bonus point); a day holds at most 64 activity keys.
create or replace function public.update_daily_stats(puan_val integer, kelime_tur_val text,
                                                     user_id_val text default null, p_yerel_tarih date default null)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_tur text := coalesce(kelime_tur_val, '');
  v_puan integer := least(greatest(coalesce(puan_val, 0), 0), 11);
  v_utc date := (now() at time zone 'UTC')::date;
  v_tarih date := current_date;
begin
  if length(v_tur) > 64 then
    raise exception 'kelime_tur_val: longer than 64 characters' using errcode = '22023';
  end if;
  if p_yerel_tarih between v_utc - 1 and v_utc + 1 then
    v_tarih := p_yerel_tarih;
  end if;
  if not exists (select 1 from user_daily_activity d
                 where d.user_id = v_uid and d.tarih = v_tarih and d.kelime_tur = v_tur)
     and (select count(*) from user_daily_activity d where d.user_id = v_uid and d.tarih = v_tarih) >= 64 then
    raise exception 'kelime_tur_val: a day holds at most 64 activity keys' using errcode = '22023';
  end if;
  insert into user_daily_activity as d (user_id, tarih, kelime_tur, calisma_sayi, toplam_puan, calisma_oran)
  values (v_uid, v_tarih, v_tur, 1, v_puan, least(v_puan / 10.0, 1))
  on conflict (user_id, tarih, kelime_tur) do update
    set calisma_sayi = d.calisma_sayi + 1,
        toplam_puan = d.toplam_puan + excluded.toplam_puan,
        calisma_oran = least((d.toplam_puan + excluded.toplam_puan) / (10.0 * (d.calisma_sayi + 1)), 1),
        guncelleme = now();
end
$$;
revoke all on function public.update_daily_stats(integer, text, text, date) from public, anon, authenticated;
grant execute on function public.update_daily_stats(integer, text, text, date) to authenticated;

-- Learning-path counters: a percentage (exams, list and library steps) lies
-- in 0..100, an answer count in 0..1000; whatever the client sends is brought
-- into that range, on insert as on update.
create or replace function ic.lernpfad_sayac_siniri(p_adim_id uuid) returns integer
language sql stable security definer set search_path = pg_catalog, public as $$
  select case when a.adim_tipi in ('test', 'liste', 'hoeren', 'lesen', 'horen_lesen') then 100 else 1000 end
  from lernpfad_adim a where a.id = p_adim_id
$$;
revoke all on function ic.lernpfad_sayac_siniri(uuid) from public, anon, authenticated;

-- Runs as the owner: it reads the step's type, which learners cannot read.
create or replace function ic.lernpfad_ilerleme_ileri() returns trigger
language plpgsql security definer
set search_path = pg_catalog, public
as $$
begin
  new.sayac := least(greatest(coalesce(new.sayac, 0), 0), coalesce(ic.lernpfad_sayac_siniri(new.adim_id), 1000));
  if tg_op = 'UPDATE' then
    if old.durum = 'tamam' then
      new.durum := 'tamam';
    end if;
    new.sayac := greatest(least(old.sayac, coalesce(ic.lernpfad_sayac_siniri(new.adim_id), 1000)), new.sayac);
  end if;
  return new;
end
$$;
revoke all on function ic.lernpfad_ilerleme_ileri() from public, anon, authenticated;

drop trigger if exists lernpfad_ilerleme_ileri on public.user_lernpfad_ilerleme;
create trigger lernpfad_ilerleme_ileri
  before insert or update on public.user_lernpfad_ilerleme
  for each row execute function ic.lernpfad_ilerleme_ileri();

-- Counters that only procedures move never go below zero, and the texts of the
-- drills' cells stay short (checked for new rows; rows written before stay).
alter table public.user_stat_mini_gramer
  add constraint user_stat_mini_gramer_modul_uzunluk check (length(modul) between 1 and 32) not valid,
  add constraint user_stat_mini_gramer_anahtar_uzunluk check (length(anahtar) between 1 and 128) not valid,
  add constraint user_stat_mini_gramer_guncelleme_uzunluk check (length(guncelleme) <= 64) not valid;
alter table public.user_stat_sayi
  add constraint user_stat_sayi_kategori_uzunluk check (length(kategori) between 1 and 64) not valid;

-- 3. Lists of bounded length -------------------------------------------------------------------

-- Refuses an argument list longer than 10,000 elements (SQLSTATE 22023).
create or replace function ic.liste_siniri(p_adi text, p_uzunluk integer) returns void
language plpgsql immutable set search_path = pg_catalog as $$
begin
  if p_uzunluk > 10000 then
    raise exception '%: at most 10000 elements, % given', p_adi, p_uzunluk using errcode = '22023';
  end if;
end
$$;
revoke all on function ic.liste_siniri(text, integer) from public, anon, authenticated;
grant execute on function ic.liste_siniri(text, integer) to authenticated;

-- Every public procedure with a list argument checks its lists first: the
-- check is put at the start of its body as it stands, so the procedure keeps
-- its definition, its owner and its grants.
do $$
declare
  f record;
  v_def text;
  v_denetim text;
  v_yeni text;
begin
  for f in
    select p.oid, p.proname, p.proargnames, p.proargtypes::oid[] as tipler, p.pronargs
    from pg_proc p
    join pg_namespace n on n.oid = p.pronamespace
    join pg_language l on l.oid = p.prolang
    where n.nspname = 'public' and l.lanname = 'plpgsql'
      and exists (select 1 from unnest(p.proargtypes::oid[]) t(oid)
                  join pg_type ty on ty.oid = t.oid where ty.typcategory = 'A')
  loop
    v_denetim := '';
    -- proargtypes counts from 0, proargnames from 1.
    for i in 1 .. f.pronargs loop
      if (select typcategory from pg_type where oid = f.tipler[i - 1]) = 'A' then
        v_denetim := v_denetim || format(E'  perform ic.liste_siniri(%L, cardinality(%I));\n',
                                         f.proargnames[i], f.proargnames[i]);
      end if;
    end loop;
    v_def := pg_get_functiondef(f.oid);
    if position(E'\nbegin\n' in v_def) = 0 then
      raise exception 'public.%: no body to check the lists in', f.proname;
    end if;
    v_yeni := regexp_replace(v_def, E'\nbegin\n', E'\nbegin\n' || v_denetim);
    execute v_yeni;
  end loop;
end
$$;

-- 4. The filter-count cache --------------------------------------------------------------------

alter table ic.cumle_havuz_sayilari add column if not exists eklendi timestamptz not null default clock_timestamp();
create index if not exists cumle_havuz_sayilari_eklendi_idx on ic.cumle_havuz_sayilari (eklendi);

-- As before (0228), but a full cache (4,096 filters) makes room by dropping
-- its 64 oldest entries: whoever fills it with filters of their own only
-- pushes entries out, which the next call of their owner computes again.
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
  if exists (select 1 from ic.cumle_icerik_ozeti o
             where o.nesil = p_nesil and p_seviyeler <@ o.duzeyler
               and p_harf_maske & ~o.harf_maske = 0 and p_yapi_maske & ~o.yapi_maske = 0
               and p_tempus_maske between 0 and 63) then
    if (select count(*) from ic.cumle_havuz_sayilari) >= 4096 then
      delete from ic.cumle_havuz_sayilari
      where ctid in (select ctid from ic.cumle_havuz_sayilari order by eklendi limit 64);
    end if;
    insert into ic.cumle_havuz_sayilari as h (tur, seviyeler, tempus_maske, harf_maske, yapi_maske, nesil, sayilar)
    values (p_tur, p_seviyeler, p_tempus_maske, p_harf_maske, p_yapi_maske, p_nesil, v_sayilar)
    on conflict (tur, seviyeler, tempus_maske, harf_maske, yapi_maske) do update
      set nesil = excluded.nesil, sayilar = excluded.sayilar, eklendi = clock_timestamp()
      where h.nesil < excluded.nesil;
  end if;
  return v_sayilar;
end
$$;
