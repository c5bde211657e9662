-- A homework's count moves no faster than a learner can answer.
--
-- 0410 counts each answer given in a homework for it, so a client that called update_daily_stats
-- with the homework's id 10,000 times in one request marked a word-in-sentence homework done
-- without answering one sentence (and mg_cevap_kaydet the same for a drill homework). Like the
-- other writes that a loop could repeat (reports an hour, results a day, course codes a quarter
-- hour: 0008, 0333, 0305), the count is bounded in time on the server: a submission counts an
-- answer at most every second on average, and at most five that come closer together (a learner
-- who answers quickly, replies that the network delivers at once). An answer beyond that is still
-- recorded in the day's activity and the statistics; it only does not count for the homework.
--
-- The pace is kept on the submission as the time up to which its counted answers have used it
-- (cevap_zamani: each counted answer moves it one second on from itself or from now, whichever is
-- later; an answer counts while that stays within five seconds of now). Writes of one submission
-- are one at a time (its row is locked by the write), so answers sent together cannot pass it
-- together.

alter table public.hausaufgabe_abgabe add column if not exists cevap_zamani timestamptz;

-- 1. Counting ------------------------------------------------------------------------------------

-- As 0410, with the pace: nothing is written when the answer does not count.
create or replace function ic.hausaufgabe_cevabi_say(p_uid uuid, p_hausaufgabe_id uuid, p_tur text)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  -- One answer a second on average, five at most ahead of it.
  v_aralik constant interval := interval '1 second';
  v_onde constant interval := interval '5 seconds';
  v_simdi timestamptz := clock_timestamp();
begin
  if p_uid is null or p_hausaufgabe_id is null then
    return;
  end if;
  if not exists (select 1 from hausaufgabe h
                   join kurs_enrollment e on e.kurs_id = h.kurs_id
                  where h.id = p_hausaufgabe_id and h.is_active and e.is_active and e.schueler_id = p_uid
                    and ic.hausaufgabe_cevap_turu_mu(h.adim_tipi, coalesce(p_tur, ''))) then
    return;
  end if;
  insert into hausaufgabe_abgabe as a (hausaufgabe_id, schueler_id, kayitli_cevap, cevap_zamani)
  values (p_hausaufgabe_id, p_uid, 1, v_simdi + v_aralik)
  on conflict (hausaufgabe_id, schueler_id) do update
    set kayitli_cevap = least(a.kayitli_cevap + 1, 10000),
        cevap_zamani = greatest(a.cevap_zamani, v_simdi) + v_aralik
    where a.status = 'offen'
      and greatest(a.cevap_zamani, v_simdi) + v_aralik <= v_simdi + v_onde;
end
$$;
revoke all on function ic.hausaufgabe_cevabi_say(uuid, uuid, text) from public, anon, authenticated;

-- 2. The submission's trigger --------------------------------------------------------------------

-- As 0402: a write that only counts an answer (and keeps its pace) leaves the row's time of change
-- as it was; the pace, like the count, never goes back.
create or replace function ic.hausaufgabe_abgabe_ileri() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  if tg_op = 'UPDATE' then
    new.kayitli_cevap := greatest(old.kayitli_cevap, new.kayitli_cevap);
    new.cevap_zamani := greatest(old.cevap_zamani, new.cevap_zamani);
    if new.kayitli_cevap <> old.kayitli_cevap
       and (to_jsonb(new) - 'kayitli_cevap' - 'cevap_zamani') = (to_jsonb(old) - 'kayitli_cevap' - 'cevap_zamani') then
      return new;
    end if;
    if old.status = 'erledigt' then
      new.status := 'erledigt';
    end if;
    new.fragen_geloest := greatest(old.fragen_geloest, new.fragen_geloest);
    new.erledigt_am := coalesce(old.erledigt_am, new.erledigt_am);
    new.geoeffnet_am := old.geoeffnet_am;
  end if;
  if new.geoeffnet_am is null then
    new.geoeffnet_am := now();
  end if;
  if new.status = 'erledigt' and new.erledigt_am is null then
    new.erledigt_am := now();
  end if;
  new.updated_at := now();
  return new;
end
$$;
revoke all on function ic.hausaufgabe_abgabe_ileri() from public, anon, authenticated;
