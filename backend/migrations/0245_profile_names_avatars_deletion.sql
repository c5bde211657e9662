-- The learner's own account pages:
--   1. rastgele_kullanici_adi: a random free user name for the profile screen's suggestion;
--   2. the public bucket "avatars" for profile pictures, each learner writing only under a
--      folder named by their own id;
--   3. app_role is refused by a trigger too, whatever column rights a later migration grants;
--   4. delete_own_account also removes the learner's stored objects (their pictures).

-- 1. User-name suggestion ---------------------------------------------------------------------

-- Two German words and a number, joined by "-": lower case, 3..30 characters, matching the
-- user-name pattern, not reserved, and free when it is proposed (a later save may still find
-- it taken, which the profile screen answers with its own message). Null after 20 misses.
-- Runs as the owner: whether a name is taken is a question about every account's row.
create or replace function public.rastgele_kullanici_adi() returns text
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_sifat text[] := array['flink', 'klug', 'mutig', 'froh', 'ruhig', 'wach', 'kuehn', 'treu', 'heiter', 'schlau',
                          'munter', 'sanft', 'stark', 'frei', 'hell', 'bunt', 'weise', 'fleissig', 'neugierig', 'lustig'];
  v_isim text[] := array['fuchs', 'eule', 'baer', 'adler', 'otter', 'luchs', 'dachs', 'falke', 'hase', 'igel',
                         'biber', 'wal', 'reh', 'storch', 'kranich', 'wolf', 'specht', 'delfin', 'panda', 'koala'];
  v_ad text;
begin
  if auth.uid() is null then
    raise exception 'not signed in' using errcode = '42501';
  end if;
  for i in 1 .. 20 loop
    v_ad := v_sifat[1 + floor(random() * array_length(v_sifat, 1))::integer]
            || '-' || v_isim[1 + floor(random() * array_length(v_isim, 1))::integer]
            || '-' || (10 + floor(random() * 990))::integer;
    if v_ad ~ '^[a-z0-9]([a-z0-9_-]{1,28}[a-z0-9])?$'
       and not exists (select 1 from ic.ayrilmis_kullanici_adlari r where r.ad = v_ad)
       and not exists (select 1 from public.kullanicilar k where k.kullanici_adi = v_ad) then
      return v_ad;
    end if;
  end loop;
  return null;
end
$$;
revoke all on function public.rastgele_kullanici_adi() from public, anon, authenticated;
grant execute on function public.rastgele_kullanici_adi() to authenticated;

-- 2. Profile pictures ---------------------------------------------------------------------------

-- Public, so that a picture's link works without a session; at most 5 MiB per picture.
insert into storage.buckets (id, name, public, file_size_limit)
values ('avatars', 'avatars', true, 5242880)
on conflict (id) do nothing;

-- A member (not a guest) writes, replaces and deletes pictures only under "<own id>/", and
-- only images; reading is open, as the bucket is.
create policy avatars_okuma on storage.objects
  for select to anon, authenticated using (bucket_id = 'avatars');
create policy avatars_ekleme on storage.objects
  for insert to authenticated
  with check (bucket_id = 'avatars'
              and (storage.foldername(name))[1] = (select auth.uid())::text
              and not coalesce(((select auth.jwt()) ->> 'is_anonymous')::boolean, false)
              and coalesce(metadata ->> 'mimetype', '') like 'image/%');
create policy avatars_guncelleme on storage.objects
  for update to authenticated
  using (bucket_id = 'avatars' and (storage.foldername(name))[1] = (select auth.uid())::text)
  with check (bucket_id = 'avatars'
              and (storage.foldername(name))[1] = (select auth.uid())::text
              and not coalesce(((select auth.jwt()) ->> 'is_anonymous')::boolean, false)
              and coalesce(metadata ->> 'mimetype', '') like 'image/%');
create policy avatars_silme on storage.objects
  for delete to authenticated
  using (bucket_id = 'avatars' and (storage.foldername(name))[1] = (select auth.uid())::text);

-- 3. The role stays the owner's to change -------------------------------------------------------

-- The column rights (0002) already leave app_role out of what a learner may update; this
-- trigger refuses it as well, so that no later grant can open it. Procedures that run as the
-- owner (the first administrator, the operator's tools) are not requests of the learner.
create or replace function ic.app_role_korumasi() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  if new.app_role is distinct from old.app_role and current_user in ('anon', 'authenticated') then
    raise exception 'app_role is not the user''s to change' using errcode = '42501';
  end if;
  return new;
end
$$;
revoke all on function ic.app_role_korumasi() from public, anon, authenticated;

create trigger app_role_korumasi before update of app_role on public.kullanicilar
  for each row execute function ic.app_role_korumasi();

-- 4. Account deletion ---------------------------------------------------------------------------

-- As before (0002): the auth user goes, and every per-user row with it by cascade. The
-- learner's stored objects (their profile pictures) go first. A platform that allows no
-- direct deletion of object rows refuses that part only; the account is still deleted.
create or replace function public.delete_own_account() returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_user uuid := auth.uid();
begin
  if v_user is null then
    raise exception 'not signed in' using errcode = '42501';
  end if;
  begin
    delete from storage.objects
     where owner = v_user
        or (bucket_id = 'avatars' and (storage.foldername(name))[1] = v_user::text);
  exception when others then
    raise notice 'delete_own_account: stored objects kept: %', sqlerrm;
  end;
  delete from auth.users where id = v_user;
end
$$;
revoke all on function public.delete_own_account() from public, anon, authenticated;
grant execute on function public.delete_own_account() to authenticated;
