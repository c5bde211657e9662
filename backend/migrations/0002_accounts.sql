-- Users and their profiles.
--
-- kullanicilar: one row per account, created by a trigger on auth.users. Its
-- user reads the row and may change the descriptive columns, never app_role
-- (column privileges below; only the database owner changes roles).
-- kullanici_profilleri: one row per account (key "id"), with the features'
-- settings in the JSON column "preferences"; its user reads, creates and
-- updates it.
--
-- Guests (anonymous users) get no rows: nothing is written to the server for
-- them. When a guest becomes an account (is_anonymous turns false, same id),
-- the rows are created then, so every later per-user row hangs off the same id.
--
-- Every later per-user table references kullanicilar(id) or auth.users(id)
-- with on delete cascade, so deleting the auth user removes all of it.

create table public.kullanicilar (
  id uuid primary key references auth.users (id) on delete cascade,
  email text,
  full_name text,
  kullanici_adi text unique,
  kullanici_adi_degisti_at timestamptz,
  profile_picture_url text,
  current_level text,
  native_language text,
  app_role text not null default 'user' check (app_role in ('user', 'admin')),
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

create trigger set_updated_at before update on public.kullanicilar
  for each row execute function public.set_updated_at();

alter table public.kullanicilar enable row level security;

create policy kullanicilar_select_own on public.kullanicilar
  for select to authenticated using (id = auth.uid());
create policy kullanicilar_update_own on public.kullanicilar
  for update to authenticated using (id = auth.uid()) with check (id = auth.uid());

revoke all on public.kullanicilar from anon, authenticated;
grant select on public.kullanicilar to authenticated;
grant update (email, full_name, kullanici_adi, kullanici_adi_degisti_at, profile_picture_url,
              current_level, native_language, updated_at)
  on public.kullanicilar to authenticated;

create table public.kullanici_profilleri (
  id uuid primary key references public.kullanicilar (id) on delete cascade,
  preferences jsonb not null default '{}'::jsonb,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

create trigger set_updated_at before update on public.kullanici_profilleri
  for each row execute function public.set_updated_at();

alter table public.kullanici_profilleri enable row level security;

create policy kullanici_profilleri_select_own on public.kullanici_profilleri
  for select to authenticated using (id = auth.uid());
create policy kullanici_profilleri_insert_own on public.kullanici_profilleri
  for insert to authenticated with check (id = auth.uid());
create policy kullanici_profilleri_update_own on public.kullanici_profilleri
  for update to authenticated using (id = auth.uid()) with check (id = auth.uid());

revoke all on public.kullanici_profilleri from anon, authenticated;
grant select, insert, update on public.kullanici_profilleri to authenticated;

-- Creates the rows of an account: at sign-up, or when a guest converts.
create or replace function public.handle_account_user() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if new.is_anonymous then
    return new;
  end if;
  insert into public.kullanicilar (id, email, full_name)
  values (new.id, new.email, nullif(new.raw_user_meta_data ->> 'full_name', ''))
  on conflict (id) do update
    set email = excluded.email,
        full_name = coalesce(public.kullanicilar.full_name, excluded.full_name);
  insert into public.kullanici_profilleri (id) values (new.id)
  on conflict (id) do nothing;
  return new;
end
$$;

revoke all on function public.handle_account_user() from public, anon, authenticated;

create trigger on_auth_user_created after insert on auth.users
  for each row execute function public.handle_account_user();
create trigger on_auth_user_converted after update of is_anonymous on auth.users
  for each row when (old.is_anonymous and not new.is_anonymous)
  execute function public.handle_account_user();

-- Deletes the signed-in user's account and, by cascade, every row of theirs.
create or replace function public.delete_own_account() returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_user uuid := auth.uid();
begin
  if v_user is null then
    raise exception 'not signed in' using errcode = '42501';
  end if;
  delete from auth.users where id = v_user;
end
$$;

revoke all on function public.delete_own_account() from public, anon;
grant execute on function public.delete_own_account() to authenticated;
