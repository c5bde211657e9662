-- The last administrator cannot delete their own account: an administrator who deletes the
-- account leaves no administrator anybody can sign in as, which the role change already refuses
-- (admin_rol_degistir, 0325 and 0331). The deletion is refused with the same key ("last_admin"),
-- which the profile screen's deletion shows in the learner's language; once another account that
-- can sign in holds the role, the deletion goes on as before. Deletions and role changes take the
-- same lock, so two administrators who delete their accounts together cannot both succeed.

create or replace function public.delete_own_account() returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_user uuid := auth.uid();
begin
  if v_user is null then
    raise exception 'not signed in' using errcode = '42501';
  end if;
  if exists (select 1 from public.kullanicilar k where k.id = v_user and k.app_role = 'admin') then
    perform pg_advisory_xact_lock(hashtextextended('quillavar:rol_degisikligi', 0));
    if not exists (select 1 from public.kullanicilar k
                    where k.app_role = 'admin' and k.id <> v_user and ic.oturum_acabilir_mi(k.id)) then
      raise exception 'last_admin: the last administrator cannot delete the account; give the role to another account first'
        using errcode = 'P0001';
    end if;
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
