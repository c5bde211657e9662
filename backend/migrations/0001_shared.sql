-- Conventions every later migration follows; nothing feature-specific here.
--
-- Roles: `anon` (no session) and `authenticated` (a signed-in user, guests
-- included; a guest's claims carry is_anonymous = true) are the only roles a
-- client request runs as. Every table in public has row-level security on,
-- so the grants below only open the door that the table's policies guard:
--   * per-user tables (user_*): policies admit only rows of auth.uid();
--   * content tables: one select policy, no write policy;
--   * procedures use auth.uid(), never a user id sent by the client, and run
--     as security definer only where they must, always with a fixed
--     search_path.
-- A migration never contains transaction control; the runner wraps each file
-- in one transaction.

grant usage on schema public to anon, authenticated;

alter default privileges in schema public
  grant select, insert, update, delete on tables to authenticated;
alter default privileges in schema public
  grant select on tables to anon;
alter default privileges in schema public
  grant usage, select on sequences to authenticated;
alter default privileges in schema public
  grant execute on functions to anon, authenticated;

-- Keeps a table's updated_at column current:
--   create trigger set_updated_at before update on public.t
--     for each row execute function public.set_updated_at();
create or replace function public.set_updated_at() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  new.updated_at := now();
  return new;
end
$$;
