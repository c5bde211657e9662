-- A course message keeps no trace of a sender whose account was deleted.
--
--   1. ic.kurs_nachricht_yazan stamps the sender (auth.uid()) when a teacher writes a message and
--      when he edits one of his course's messages; it leaves the sender alone on any other update.
--      kurs_nachricht.lehrer_id is "on delete set null", and delete_own_account runs in the
--      deleting teacher's own request: the key's action is an UPDATE of the message in that
--      request, which the stamp turned back into the id of the account being deleted. PostgreSQL
--      skips the key's check for a key that did not change, so the message went on naming an
--      account that no longer exists, and every later backup failed to restore.
--   2. Rows that already name a deleted account get what their key's action would have given them.
--
-- The other triggers that read auth.uid() (ic.rol_gecmisi_yaz) write only new rows, which the keys
-- check as usual.

-- 1. The sender ------------------------------------------------------------------------------------

create or replace function ic.kurs_nachricht_yazan() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  if current_setting('role') in ('anon', 'authenticated') then
    if tg_op = 'INSERT' then
      new.lehrer_id := auth.uid();
      new.created_at := now();
    else
      new.created_at := old.created_at;
      new.kurs_id := old.kurs_id;
      -- A teacher's own edit (clients cannot write the sender: the key stays as it was, and the
      -- statement is the request's own, not one a key's action runs beneath it). The emptied
      -- sender of a deleted account stays empty.
      if new.lehrer_id is not distinct from old.lehrer_id and pg_trigger_depth() = 1 then
        new.lehrer_id := auth.uid();
      end if;
    end if;
  end if;
  return new;
end
$$;
revoke all on function ic.kurs_nachricht_yazan() from public, anon, authenticated;

-- 2. Senders, teachers and changers that are gone ---------------------------------------------------

update public.kurs_nachricht m set lehrer_id = null
 where m.lehrer_id is not null and not exists (select 1 from public.kullanicilar k where k.id = m.lehrer_id);
update public.kurs c set lehrer_id = null
 where c.lehrer_id is not null and not exists (select 1 from public.kullanicilar k where k.id = c.lehrer_id);
update public.hausaufgabe h set lehrer_id = null
 where h.lehrer_id is not null and not exists (select 1 from public.kullanicilar k where k.id = h.lehrer_id);
update public.rol_gecmisi g set degistiren_id = null
 where g.degistiren_id is not null and not exists (select 1 from public.kullanicilar k where k.id = g.degistiren_id);
