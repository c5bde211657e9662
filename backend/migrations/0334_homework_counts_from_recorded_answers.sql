-- The count of questions a teacher sees on a submission is bounded by the answers the server
-- recorded for the student since the homework was given: a student can no longer mark a
-- homework done "with 10,000 questions solved" without answering anything.
--
-- Every answer the server records for a learner passes through the daily activity
-- (ic.gunluk_aktivite_ekle: the exercises' update_daily_stats and the grammar drills'
-- mg_cevap_kaydet), which counts them per day. A submission's count is raised at most to the
-- answers of the days since the homework was made (from the day before, in UTC, as a learner's
-- day may begin earlier), and one more: the grammar drills send an answer and the progress it
-- makes without waiting for the first, so the answer just given may still be on its way. What a
-- submission held before stays: the count never decreases.

-- Answers recorded for p_uid since the homework p_hausaufgabe_id was given, and the one that may
-- still be on its way.
create or replace function ic.hausaufgabe_kayitli_cevaplar(p_hausaufgabe_id uuid, p_uid uuid) returns integer
language sql stable set search_path = pg_catalog, public as $$
  select least(coalesce(sum(d.calisma_sayi), 0) + 1, 10000)::integer
    from hausaufgabe h
    join user_daily_activity d
      on d.user_id = p_uid and d.tarih >= (h.created_at at time zone 'UTC')::date - 1
   where h.id = p_hausaufgabe_id
$$;
revoke all on function ic.hausaufgabe_kayitli_cevaplar(uuid, uuid) from public, anon, authenticated;

-- The caller's open progress on a homework: the count, raised to p_fragen_geloest as far as the
-- recorded answers reach.
create or replace function public.hausaufgabe_fortschritt_yaz(p_hausaufgabe_id uuid, p_fragen_geloest integer)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.hausaufgabe_uyesi_sart(p_hausaufgabe_id);
  v_sayi integer := least(greatest(coalesce(p_fragen_geloest, 0), 0),
                          ic.hausaufgabe_kayitli_cevaplar(p_hausaufgabe_id, v_uid));
begin
  insert into hausaufgabe_abgabe as a (hausaufgabe_id, schueler_id, fragen_geloest)
  values (p_hausaufgabe_id, v_uid, v_sayi)
  on conflict (hausaufgabe_id, schueler_id) do update
    set fragen_geloest = greatest(a.fragen_geloest, excluded.fragen_geloest);
end
$$;
revoke all on function public.hausaufgabe_fortschritt_yaz(uuid, integer) from public, anon, authenticated;
grant execute on function public.hausaufgabe_fortschritt_yaz(uuid, integer) to authenticated;

-- Marks the caller's homework done with the count raised as above.
create or replace function public.hausaufgabe_erledigt_yap(p_hausaufgabe_id uuid, p_fragen_geloest integer)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.hausaufgabe_uyesi_sart(p_hausaufgabe_id);
  v_sayi integer := least(greatest(coalesce(p_fragen_geloest, 0), 0),
                          ic.hausaufgabe_kayitli_cevaplar(p_hausaufgabe_id, v_uid));
begin
  insert into hausaufgabe_abgabe as a (hausaufgabe_id, schueler_id, status, fragen_geloest)
  values (p_hausaufgabe_id, v_uid, 'erledigt', v_sayi)
  on conflict (hausaufgabe_id, schueler_id) do update
    set status = 'erledigt',
        fragen_geloest = greatest(a.fragen_geloest, excluded.fragen_geloest);
end
$$;
revoke all on function public.hausaufgabe_erledigt_yap(uuid, integer) from public, anon, authenticated;
grant execute on function public.hausaufgabe_erledigt_yap(uuid, integer) to authenticated;
