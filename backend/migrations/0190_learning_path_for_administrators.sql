-- The learning path is open to administrators only: the client shows it to them
-- alone, and the database holds the same line, so that no other account reads the
-- paths or their steps by asking the tables directly.
--
-- ic.yonetici_mi() reads the caller's own kullanicilar row, which the row's
-- policy already admits; it runs as the caller.

create function ic.yonetici_mi() returns boolean
language sql
stable
set search_path = pg_catalog, public
as $$
  select exists (
    select 1 from public.kullanicilar
     where id = (select auth.uid()) and app_role = 'admin'
  )
$$;
revoke all on function ic.yonetici_mi() from public, anon, authenticated;
grant execute on function ic.yonetici_mi() to authenticated;

drop policy okuma on public.lernpfad;
drop policy okuma on public.lernpfad_adim;

create policy yonetici_okuma on public.lernpfad for select to authenticated
  using ((select ic.yonetici_mi()));
create policy yonetici_okuma on public.lernpfad_adim for select to authenticated
  using ((select ic.yonetici_mi()));
