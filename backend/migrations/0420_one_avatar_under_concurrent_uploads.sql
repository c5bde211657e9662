-- One current profile picture, also when two pictures of one account are written at the same
-- moment: each new picture removes the other objects of its folder, but two uploads whose
-- transactions overlapped did not see each other's row, and both rows stayed until the next
-- upload. The removal now waits for the folder's other writers to finish: the last to commit
-- sees the rows committed before it and removes them.

create or replace function ic.avatar_tek() returns trigger
language plpgsql security definer set search_path = pg_catalog as $$
begin
  perform pg_advisory_xact_lock(hashtextextended('avatars/' || (storage.foldername(new.name))[1], 0));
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
