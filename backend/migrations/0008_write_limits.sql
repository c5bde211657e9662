-- Limits on what a user may write, enforced here whatever the client sends:
--   * bounded lengths of the free text columns and of the profile preferences;
--   * the user-name rules of the profile screen (pattern, reserved names, one
--     change in 30 days, the time of the change taken from the server's clock);
--   * a rate limit on reports, with the report time set by the server;
--   * report ids that are random, so that they tell nothing about how many
--     reports exist;
--   * guided-stage passes recorded only by the procedures that check mastery.
--
-- Constraints added to tables that may hold rows already are NOT VALID: they
-- hold for every row written from now on, and old rows are left as they are.

-- Accounts -------------------------------------------------------------------

alter table public.kullanicilar
  add constraint kullanicilar_email_uzunluk check (length(email) <= 255) not valid,
  add constraint kullanicilar_full_name_uzunluk check (length(full_name) <= 200) not valid,
  add constraint kullanicilar_resim_uzunluk check (length(profile_picture_url) <= 2048) not valid,
  add constraint kullanicilar_seviye_uzunluk check (length(current_level) <= 32) not valid,
  add constraint kullanicilar_dil_uzunluk check (length(native_language) <= 32) not valid;

-- The names nobody may take (compared after the pattern, which allows only
-- lower case). The owner adds more with plain inserts.
create table ic.ayrilmis_kullanici_adlari (ad text primary key);
insert into ic.ayrilmis_kullanici_adlari (ad) values
  ('admin'), ('administrator'), ('root'), ('system'), ('support'), ('moderator'),
  ('quillavar'), ('yonetici'), ('destek'), ('misafir'), ('guest'), ('anonymous'), ('null');
revoke all on ic.ayrilmis_kullanici_adlari from public, anon, authenticated;

-- The user name: one character from a-z and 0-9, or 3 to 30 of a-z, 0-9, "_"
-- and "-" beginning and ending with a letter or digit; not reserved; changed
-- at most once in 30 days. The error texts carry the keys the profile screen
-- recognises (kullaniciAdiGecersiz, kullaniciAdiSinir). The time of the change
-- is the server's; a time sent without a change of name is ignored. The rules
-- hold for the users' requests (roles anon and authenticated), not for the
-- owner's own maintenance.
create or replace function ic.kullanici_adi_kurallari() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if current_setting('role') not in ('anon', 'authenticated') then
    return new;
  end if;
  if new.kullanici_adi is not distinct from old.kullanici_adi then
    new.kullanici_adi_degisti_at := old.kullanici_adi_degisti_at;
    return new;
  end if;
  if new.kullanici_adi is null or new.kullanici_adi !~ '^[a-z0-9]([a-z0-9_-]{1,28}[a-z0-9])?$' then
    raise exception 'kullaniciAdiGecersiz: the user name does not match the pattern' using errcode = '23514';
  end if;
  if exists (select 1 from ic.ayrilmis_kullanici_adlari r where r.ad = new.kullanici_adi) then
    raise exception 'kullaniciAdiGecersiz: the user name is reserved' using errcode = '23514';
  end if;
  if old.kullanici_adi_degisti_at is not null and old.kullanici_adi_degisti_at > now() - interval '30 days' then
    raise exception 'kullaniciAdiSinir: the user name was changed less than 30 days ago' using errcode = '23514';
  end if;
  new.kullanici_adi_degisti_at := now();
  return new;
end
$$;
revoke all on function ic.kullanici_adi_kurallari() from public, anon, authenticated;

create trigger kullanici_adi_kurallari before update on public.kullanicilar
  for each row execute function ic.kullanici_adi_kurallari();

-- A full name in the sign-up metadata longer than the column allows is cut,
-- so that a sign-up never fails on it.
create or replace function public.handle_account_user() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if new.is_anonymous then
    return new;
  end if;
  insert into public.kullanicilar (id, email, full_name)
  values (new.id, new.email, left(nullif(new.raw_user_meta_data ->> 'full_name', ''), 200))
  on conflict (id) do update
    set email = excluded.email,
        full_name = coalesce(public.kullanicilar.full_name, excluded.full_name);
  insert into public.kullanici_profilleri (id) values (new.id)
  on conflict (id) do nothing;
  return new;
end
$$;

-- Profile preferences: one JSON object of feature keys, each holding its
-- feature's settings. At most 64 keys of at most 64 characters, 16 KiB per
-- feature and 64 KiB in all (as JSON text).
create or replace function ic.tercih_sinirlari() returns trigger
language plpgsql set search_path = pg_catalog as $$
declare
  v_anahtar text;
  v_deger jsonb;
begin
  -- Like the user-name rules: the users' requests, not the owner's maintenance
  -- (which may have to keep or restore what an older client stored).
  if current_setting('role') not in ('anon', 'authenticated') then
    return new;
  end if;
  if jsonb_typeof(new.preferences) is distinct from 'object' then
    raise exception 'preferences: must be a JSON object' using errcode = '23514';
  end if;
  if octet_length(new.preferences::text) > 65536 then
    raise exception 'preferences: larger than 64 KiB' using errcode = '23514';
  end if;
  if (select count(*) from jsonb_object_keys(new.preferences)) > 64 then
    raise exception 'preferences: more than 64 keys' using errcode = '23514';
  end if;
  for v_anahtar, v_deger in select * from jsonb_each(new.preferences) loop
    if length(v_anahtar) > 64 then
      raise exception 'preferences: a key longer than 64 characters' using errcode = '23514';
    end if;
    if octet_length(v_deger::text) > 16384 then
      raise exception 'preferences: the value of "%" is larger than 16 KiB', v_anahtar using errcode = '23514';
    end if;
  end loop;
  return new;
end
$$;
revoke all on function ic.tercih_sinirlari() from public, anon, authenticated;

create trigger tercih_sinirlari before insert or update of preferences on public.kullanici_profilleri
  for each row execute function ic.tercih_sinirlari();

-- Activity --------------------------------------------------------------------

alter table public.user_daily_activity
  add constraint user_daily_activity_anahtar_uzunluk check (length(kelime_tur) <= 64) not valid;

-- Reports ---------------------------------------------------------------------

-- Random ids: the numbers of a sequence would tell how many reports exist.
alter table public.kelime_raporlari alter column id drop identity;
alter table public.kelime_raporlari alter column id set data type uuid using gen_random_uuid();
alter table public.kelime_raporlari alter column id set default gen_random_uuid();
alter table public.hatali_cumleler alter column id drop identity;
alter table public.hatali_cumleler alter column id set data type uuid using gen_random_uuid();
alter table public.hatali_cumleler alter column id set default gen_random_uuid();

create index kelime_raporlari_zaman_idx on public.kelime_raporlari (user_id, olusturma_tarihi);
create index hatali_cumleler_zaman_idx on public.hatali_cumleler (user_id, olusturma_tarihi);

-- At most tg_argv[0] rows of one user per hour; the time of a row is the
-- server's. Rows of one user are counted one writer at a time, so that
-- concurrent inserts cannot pass the limit together. Refused with SQLSTATE
-- PT429, which the hosted REST gateway answers with HTTP 429.
create or replace function ic.rapor_siniri() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_sinir integer := tg_argv[0]::integer;
  v_sayi integer;
begin
  new.olusturma_tarihi := now();
  perform pg_advisory_xact_lock(hashtextextended(tg_table_name || ':' || new.user_id::text, 0));
  execute format('select count(*) from public.%I where user_id = $1 and olusturma_tarihi > now() - interval ''1 hour''',
                 tg_table_name)
    into v_sayi using new.user_id;
  if v_sayi >= v_sinir then
    raise exception 'rate_limited: at most % rows of % per hour', v_sinir, tg_table_name using errcode = 'PT429';
  end if;
  return new;
end
$$;
revoke all on function ic.rapor_siniri() from public, anon, authenticated;

create trigger rapor_siniri before insert on public.kelime_raporlari
  for each row execute function ic.rapor_siniri('20');
create trigger rapor_siniri before insert on public.hatali_cumleler
  for each row execute function ic.rapor_siniri('300');

-- Guided-stage passes ------------------------------------------------------------

-- Passes are written by the two procedures below only, which record a stage
-- when the learner's statistics show its mastery; the learner reads them.
drop policy kendi_ekleme on public.user_kelimeogrenme_asama_gecis;
drop policy kendi_guncelleme on public.user_kelimeogrenme_asama_gecis;
revoke insert, update on public.user_kelimeogrenme_asama_gecis from authenticated;

-- Records a passed stage with its mastery as the server computes it (the
-- percentage sent is accepted for the client's sake and not read); a stage
-- the learner has not mastered is refused with not_mastered.
create or replace function public.kelimeogrenme_modc_gecis_yaz(p_asama_id integer, p_mastery_yuzde integer)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_m record;
begin
  if not exists (select 1 from kelimeogrenme_asamalari where asama_id = p_asama_id) then
    raise exception 'p_asama_id: no stage %', p_asama_id using errcode = '22023';
  end if;
  select * into v_m from ic.kelimeogrenme_asama_mastery(v_uid, p_asama_id);
  if not coalesce(v_m.gecis_basari, false) then
    raise exception 'not_mastered: stage % is not mastered (% %%)', p_asama_id, coalesce(v_m.ustalasildi_yuzde, 0)
      using errcode = '22023';
  end if;
  insert into user_kelimeogrenme_asama_gecis as g (user_id, asama_id, mastery_yuzde)
  values (v_uid, p_asama_id, least(greatest(round(v_m.ustalasildi_yuzde::numeric)::integer, 0), 100))
  on conflict (user_id, asama_id) do update
    set mastery_yuzde = excluded.mastery_yuzde, gecis_tarihi = now();
end
$$;

-- The climb records only the stages whose mastery it has just read; it writes
-- as the table's owner now that the learner may not.
alter function public.kelimeogrenme_modc_coklu_gecis(integer) security definer;
