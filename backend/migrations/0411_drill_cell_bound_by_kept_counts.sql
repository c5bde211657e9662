-- A drill's cell bound is read from kept counts, not counted on every answer.
--
-- 0401 bounded a learner's cells per module; its bound counted the content (the plural drill's
-- nouns, the verbs of the word table, ...) and then the learner's cells of the module for every
-- new cell, so a new cell's answer grew slower with the content (several milliseconds at 200,000
-- words). Now both numbers are kept where they change:
--   ic.mg_icerik_sayilari: the size of each content the bounds are made of, recounted after every
--     statement that changes that content (content changes come in bulk, as ic.kelime_sayilari);
--   ic.mg_hucre_sayilari: a learner's cells per module, kept by the statements that add or remove
--     cells (a new cell adds one in the same transaction; the row is locked until it commits, so
--     new cells of one learner and module given at once are counted one after the other).
-- The bound itself is unchanged: 500 beyond what the content lets the drills ask.

-- 1. Content sizes ---------------------------------------------------------------------------------

create table if not exists ic.mg_icerik_sayilari (
  ad text primary key,
  sayi integer not null
);
alter table ic.mg_icerik_sayilari enable row level security;
revoke all on ic.mg_icerik_sayilari from public, anon, authenticated;

-- The size of the content p_ad, counted.
create or replace function ic.mg_icerik_sayisi_hesapla(p_ad text) returns integer
language sql stable security definer set search_path = pg_catalog, public as $$
  select case p_ad
    -- the plural drill's nouns
    when 'cogul_formlari' then (select count(*) from ic.mg_cogul_formlari)
    -- the conjugation drill's verbs
    when 'ayrilan_fiiller' then (select count(*) from "AlmancaKelimelerTablo" w
                                  where w."KelimeTuru" = 'VERB' and w."FiilAyrim" in ('trennbare', 'untrennbare'))
    -- the adjectives of the comparison and "sein" drills
    when 'sifatlar' then (select count(*) from mg_sifatlar)
    -- the case drills' nouns
    when 'hal_isimleri' then (select count(*) from mg_hal_isimleri)
  end::integer
$$;
revoke all on function ic.mg_icerik_sayisi_hesapla(text) from public, anon, authenticated;

-- After a statement on a content table: its size (the trigger's argument names it) counted again.
create or replace function ic.mg_icerik_sayisini_yenile() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  insert into ic.mg_icerik_sayilari as s (ad, sayi) values (tg_argv[0], ic.mg_icerik_sayisi_hesapla(tg_argv[0]))
  on conflict (ad) do update set sayi = excluded.sayi where s.sayi is distinct from excluded.sayi;
  return null;
end
$$;
revoke all on function ic.mg_icerik_sayisini_yenile() from public, anon, authenticated;

drop trigger if exists mg_icerik_sayisi on ic.mg_cogul_formlari;
create trigger mg_icerik_sayisi after insert or update or delete or truncate on ic.mg_cogul_formlari
  for each statement execute function ic.mg_icerik_sayisini_yenile('cogul_formlari');
drop trigger if exists mg_icerik_sayisi on public."AlmancaKelimelerTablo";
create trigger mg_icerik_sayisi after insert or update or delete or truncate on public."AlmancaKelimelerTablo"
  for each statement execute function ic.mg_icerik_sayisini_yenile('ayrilan_fiiller');
drop trigger if exists mg_icerik_sayisi on public.mg_sifatlar;
create trigger mg_icerik_sayisi after insert or update or delete or truncate on public.mg_sifatlar
  for each statement execute function ic.mg_icerik_sayisini_yenile('sifatlar');
drop trigger if exists mg_icerik_sayisi on public.mg_hal_isimleri;
create trigger mg_icerik_sayisi after insert or update or delete or truncate on public.mg_hal_isimleri
  for each statement execute function ic.mg_icerik_sayisini_yenile('hal_isimleri');

insert into ic.mg_icerik_sayilari (ad, sayi)
select ad, ic.mg_icerik_sayisi_hesapla(ad)
  from unnest(array['cogul_formlari', 'ayrilan_fiiller', 'sifatlar', 'hal_isimleri']) ad
on conflict (ad) do update set sayi = excluded.sayi;

-- The number of cells a learner may hold in the module p_modul: lookups only.
create or replace function ic.mg_hucre_siniri(p_modul text) returns integer
language sql stable security definer set search_path = pg_catalog, public as $$
  select 500 + coalesce(case
    -- one cell per noun (its lower-cased word)
    when p_modul = 'cogul' then (select s.sayi from ic.mg_icerik_sayilari s where s.ad = 'cogul_formlari')
    -- tense : verb : person (at most eight tenses, six persons)
    when p_modul = 'fiilcek' then 48 * (select s.sayi from ic.mg_icerik_sayilari s where s.ad = 'ayrilan_fiiller')
    -- comparative or superlative : adjective
    when p_modul = 'derece' then 2 * (select s.sayi from ic.mg_icerik_sayilari s where s.ad = 'sifatlar')
    -- tense : subject (fourteen) : adjective
    when p_modul = 'seinsifat' then 32 * (select s.sayi from ic.mg_icerik_sayilari s where s.ad = 'sifatlar')
    -- definite, indefinite or plural : noun
    when p_modul in ('akkus', 'dativ', 'genitiv')
      then 3 * (select s.sayi from ic.mg_icerik_sayilari s where s.ad = 'hal_isimleri')
  end, 0)
$$;
revoke all on function ic.mg_hucre_siniri(text) from public, anon, authenticated;

-- 2. A learner's cells per module ------------------------------------------------------------------

create table if not exists ic.mg_hucre_sayilari (
  user_id uuid not null references auth.users (id) on delete cascade,
  modul text not null,
  sayi integer not null,
  primary key (user_id, modul)
);
alter table ic.mg_hucre_sayilari enable row level security;
revoke all on ic.mg_hucre_sayilari from public, anon, authenticated;

-- After cells were added: each learner's and module's count goes up by the cells added.
create or replace function ic.mg_hucre_sayisi_ekle() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  insert into ic.mg_hucre_sayilari as s (user_id, modul, sayi)
  select n.user_id, n.modul, count(*) from yeni n group by n.user_id, n.modul
  on conflict (user_id, modul) do update set sayi = s.sayi + excluded.sayi;
  return null;
end
$$;
-- After cells were removed: each count goes down by the cells removed (a learner whose account
-- goes has no count left to lower).
create or replace function ic.mg_hucre_sayisi_cikar() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  update ic.mg_hucre_sayilari s
     set sayi = greatest(s.sayi - e.adet, 0)
    from (select o.user_id, o.modul, count(*)::integer as adet from eski o group by o.user_id, o.modul) e
   where s.user_id = e.user_id and s.modul = e.modul;
  return null;
end
$$;
-- A cell moved to another learner or module (never done by the app): one less there, one more here.
create or replace function ic.mg_hucre_sayisi_tasi() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if (old.user_id, old.modul) is distinct from (new.user_id, new.modul) then
    update ic.mg_hucre_sayilari s set sayi = greatest(s.sayi - 1, 0)
     where s.user_id = old.user_id and s.modul = old.modul;
    insert into ic.mg_hucre_sayilari as s (user_id, modul, sayi) values (new.user_id, new.modul, 1)
    on conflict (user_id, modul) do update set sayi = s.sayi + 1;
  end if;
  return null;
end
$$;
revoke all on function ic.mg_hucre_sayisi_ekle(), ic.mg_hucre_sayisi_cikar(), ic.mg_hucre_sayisi_tasi()
  from public, anon, authenticated;

drop trigger if exists mg_hucre_sayisi_ekle on public.user_stat_mini_gramer;
create trigger mg_hucre_sayisi_ekle after insert on public.user_stat_mini_gramer
  referencing new table as yeni for each statement execute function ic.mg_hucre_sayisi_ekle();
drop trigger if exists mg_hucre_sayisi_cikar on public.user_stat_mini_gramer;
create trigger mg_hucre_sayisi_cikar after delete on public.user_stat_mini_gramer
  referencing old table as eski for each statement execute function ic.mg_hucre_sayisi_cikar();
drop trigger if exists mg_hucre_sayisi_tasi on public.user_stat_mini_gramer;
create trigger mg_hucre_sayisi_tasi after update of user_id, modul on public.user_stat_mini_gramer
  for each row execute function ic.mg_hucre_sayisi_tasi();
-- (Emptying the table empties the counts.)
create or replace function ic.mg_hucre_sayilarini_bosalt() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  delete from ic.mg_hucre_sayilari;
  return null;
end
$$;
revoke all on function ic.mg_hucre_sayilarini_bosalt() from public, anon, authenticated;
drop trigger if exists mg_hucre_sayilarini_bosalt on public.user_stat_mini_gramer;
create trigger mg_hucre_sayilarini_bosalt after truncate on public.user_stat_mini_gramer
  for each statement execute function ic.mg_hucre_sayilarini_bosalt();

lock table public.user_stat_mini_gramer in share mode;
delete from ic.mg_hucre_sayilari;
insert into ic.mg_hucre_sayilari (user_id, modul, sayi)
select m.user_id, m.modul, count(*) from public.user_stat_mini_gramer m
  join auth.users u on u.id = m.user_id
 group by m.user_id, m.modul;

-- 3. The answer ------------------------------------------------------------------------------------

-- As 0410 made it; a new cell beyond the bound is refused as before, now by the kept counts.
create or replace function public.mg_cevap_kaydet(p_modul text, p_anahtar text, p_dogru boolean,
                                                  p_guncelleme text default null, p_hausaufgabe_id uuid default null)
returns table (soru_toplam integer, soru_dogru integer, soru_yanlis integer, bonus_toplam integer,
               bonus integer)
language plpgsql security definer set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dogru integer := case when coalesce(p_dogru, false) then 1 else 0 end;
  v_eski user_stat_mini_gramer%rowtype;
  v_bonus integer := 0;
  v_yeni integer;
  v_sinir integer;
begin
  if p_modul is null or not ic.mg_modul_gecerli(p_modul) then
    raise exception 'p_modul: "%" is not a drill module', p_modul using errcode = '22023';
  end if;
  if p_anahtar is null or length(p_anahtar) not between 1 and 128 then
    raise exception 'p_anahtar: 1 to 128 characters' using errcode = '22023';
  end if;
  insert into user_stat_mini_gramer (user_id, modul, anahtar) values (v_uid, p_modul, p_anahtar)
  on conflict (user_id, modul, anahtar) do nothing;
  get diagnostics v_yeni = row_count;
  -- A new cell: the statement's trigger has counted it (and holds the count's row until commit).
  if v_yeni > 0 then
    v_sinir := ic.mg_hucre_siniri(p_modul);
    if (select s.sayi from ic.mg_hucre_sayilari s where s.user_id = v_uid and s.modul = p_modul) > v_sinir then
      raise exception 'mg_hucre_siniri: a learner holds at most % cells of the drill module "%"', v_sinir, p_modul
        using errcode = '22023';
    end if;
  end if;
  select * into v_eski from user_stat_mini_gramer m
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
   for update;
  if v_dogru = 1 and v_eski.soru_toplam > 0
     and (v_eski.soru_dogru + v_eski.bonus_toplam) < v_eski.soru_toplam then
    v_bonus := 1;
  end if;
  return query
  update user_stat_mini_gramer as m
     set soru_toplam = m.soru_toplam + 1,
         soru_dogru = m.soru_dogru + v_dogru,
         soru_yanlis = m.soru_yanlis + 1 - v_dogru,
         bonus_toplam = m.bonus_toplam + v_bonus,
         guncelleme = coalesce(left(p_guncelleme, 64), m.guncelleme)
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
  returning m.soru_toplam, m.soru_dogru, m.soru_yanlis, m.bonus_toplam, v_bonus;
  perform ic.gunluk_aktivite_ekle(v_uid, case when v_dogru = 1 then 10 else 0 end, 'mg_' || p_modul, null);
  perform ic.hausaufgabe_cevabi_say(v_uid, p_hausaufgabe_id, 'mg_' || p_modul);
end
$$;
revoke all on function public.mg_cevap_kaydet(text, text, boolean, text, uuid) from public, anon, authenticated;
grant execute on function public.mg_cevap_kaydet(text, text, boolean, text, uuid) to authenticated;
