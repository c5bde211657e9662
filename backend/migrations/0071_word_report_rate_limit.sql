-- Word reports (kelime_raporlari) are limited per learner on the server: at
-- most 20 in any hour. A report beyond that is refused with the code 54000
-- and the message "rate_limited: ...", so that a client in a loop, or a
-- learner tapping the report button again and again, cannot flood the table
-- that the editors read. Guests cannot report at all: the insert policy of
-- 0004 admits members only (and a report needs an account row).
--
-- Concurrent inserts of one learner are serialised by a transaction-level
-- advisory lock on the learner's id, so two reports at the same moment cannot
-- both slip under the limit.

create index kelime_raporlari_zaman_idx on public.kelime_raporlari (user_id, olusturma_tarihi);

create or replace function ic.kelime_raporu_siniri() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_sayi integer;
begin
  perform pg_advisory_xact_lock(hashtext('kelime_raporlari'), hashtext(new.user_id::text));
  select count(*) into v_sayi
  from public.kelime_raporlari r
  where r.user_id = new.user_id and r.olusturma_tarihi > now() - interval '1 hour';
  if v_sayi >= 20 then
    raise exception 'rate_limited: at most 20 word reports per hour' using errcode = '54000';
  end if;
  new.olusturma_tarihi := now();
  return new;
end
$$;

revoke all on function ic.kelime_raporu_siniri() from public, anon, authenticated;

create trigger kelime_raporu_siniri before insert on public.kelime_raporlari
  for each row execute function ic.kelime_raporu_siniri();
