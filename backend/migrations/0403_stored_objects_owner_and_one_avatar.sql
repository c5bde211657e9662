-- Stored objects:
--   1. the owner of an object row a learner writes is always the learner: a row that named another
--      account (in the learner's own folder, as the folder policies allowed) would be deleted with
--      that account and kept with the learner's own;
--   2. one current profile picture per account: each upload is stored under a new name, so a
--      learner's folder of the "avatars" bucket grew by one object per change (2,000 rows in one
--      folder were possible); a new picture now removes the older ones of its folder.

-- 1. The owner ------------------------------------------------------------------------------------

-- The request roles' writes get the caller as owner, whatever they send; the platform's own
-- services and the operator's tools (other roles) write what they write.
create or replace function ic.depo_sahibi_cagiran() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  if current_user in ('anon', 'authenticated') then
    new.owner := auth.uid();
  end if;
  return new;
end
$$;
revoke all on function ic.depo_sahibi_cagiran() from public, anon, authenticated;

drop trigger if exists depo_sahibi_cagiran on storage.objects;
create trigger depo_sahibi_cagiran before insert or update on storage.objects
  for each row execute function ic.depo_sahibi_cagiran();

-- 2. One current picture ---------------------------------------------------------------------------

-- After a picture is written under "<id>/", the other objects of that folder go. Runs as the owner:
-- the policies already limit the written row to the caller's own folder, and the rows removed lie
-- in that same folder. A platform that allows no direct deletion of object rows keeps them; the
-- picture itself is still stored.
create or replace function ic.avatar_tek() returns trigger
language plpgsql security definer set search_path = pg_catalog as $$
begin
  begin
    delete from storage.objects o
     where o.bucket_id = 'avatars' and o.id <> new.id
       and (storage.foldername(o.name))[1] = (storage.foldername(new.name))[1];
  exception when others then
    raise notice 'avatar_tek: older pictures kept: %', sqlerrm;
  end;
  return null;
end
$$;
revoke all on function ic.avatar_tek() from public, anon, authenticated;

drop trigger if exists avatar_tek on storage.objects;
create trigger avatar_tek after insert or update of name, bucket_id on storage.objects
  for each row when (new.bucket_id = 'avatars' and cardinality(storage.foldername(new.name)) >= 1)
  execute function ic.avatar_tek();

-- A learner's objects by folder: the removal above and the account deletion look them up so.
create index if not exists objects_avatar_klasor_idx on storage.objects (((storage.foldername(name))[1]))
  where bucket_id = 'avatars';
