-- On a backend of one's own (the local one), the first account registered is
-- its administrator, as self-hosted servers do; `scripts/local-backend admin
-- EMAIL [--revoke]` gives or takes the role afterwards. A hosted project has no
-- such rule: its operator sets roles. Local only; safe to run again.
-- Accounts the seed makes (marked "seed" in their app metadata; nobody signs in as them) neither
-- become the first administrator nor count as one, so the first learner still does.

alter table auth.settings
  -- Whether the first account becomes the administrator (the test backend turns it off,
  -- so that whichever test signs up first stays an ordinary learner).
  add column if not exists first_account_is_admin boolean not null default true;

-- Runs after the account's own rows are made (triggers fire in name order, and
-- those of the accounts' migration are named on_auth_user_…).
create or replace function auth._first_administrator() returns trigger
language plpgsql security definer set search_path = pg_catalog, auth as $$
begin
  if new.is_anonymous or new.raw_app_meta_data ? 'seed'
     or not (select first_account_is_admin from auth.settings)
     or to_regclass('public.kullanicilar') is null then
    return null;
  end if;
  -- One account at a time decides, so that two first sign-ups cannot both win.
  perform pg_advisory_xact_lock(hashtextextended('quillavar:first_administrator', 0));
  if not exists (select 1 from public.kullanicilar k join auth.users u on u.id = k.id
                  where k.app_role = 'admin' and not u.raw_app_meta_data ? 'seed') then
    update public.kullanicilar set app_role = 'admin' where id = new.id;
  end if;
  return null;
end
$$;
revoke all on function auth._first_administrator() from public, anon, authenticated;

drop trigger if exists zz_first_administrator on auth.users;
create trigger zz_first_administrator after insert or update of is_anonymous on auth.users
  for each row execute function auth._first_administrator();
