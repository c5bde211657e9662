-- One article answer of the learner to one noun, counted on the server.
--
-- The article counters (soru_art_*) of user_stat_kelime used to be read by the
-- client, recomputed and written back whole, so two answers that overlapped
-- both started from the same row and the later write erased the earlier one.
-- artikel_cevap_kaydet makes sure the row exists, locks it, takes the bonus
-- from the counters it holds at that moment and adds the answer in one update:
--   * the bonus point is 1 for a correct answer to a noun that was asked
--     before (soru_art_toplam >= 1) and whose mean is still below 10;
--   * soru_art_toplam_puan grows by 10 + bonus for a correct answer, 0 else;
--   * soru_art_ort is the new points over the new answer count.
-- The time of the answer is the server's (the trigger of user_stat_kelime).
-- The learner is auth.uid(); p_user_id stays in the signature for the client's
-- sake and is not read. Guests keep no statistics (ic.uye_kimligi refuses them).
create or replace function public.artikel_cevap_kaydet(
  p_kelime_id integer,
  p_dogru boolean,
  p_user_id text default null)
returns integer
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_toplam integer;
  v_ort double precision;
  v_bonus integer;
begin
  if p_kelime_id is null then
    raise exception 'p_kelime_id: a noun id is required' using errcode = '22023';
  end if;
  if p_dogru is null then
    raise exception 'p_dogru: whether the answer was correct is required' using errcode = '22023';
  end if;
  insert into user_stat_kelime (user_id, kelime_id) values (v_uid, p_kelime_id)
  on conflict (user_id, kelime_id) do nothing;
  select s.soru_art_toplam, s.soru_art_ort into v_toplam, v_ort
  from user_stat_kelime s
  where s.user_id = v_uid and s.kelime_id = p_kelime_id
  for update;
  v_bonus := case when p_dogru and coalesce(v_toplam, 0) >= 1 and coalesce(v_ort, 0) < 10 then 1 else 0 end;
  update user_stat_kelime s
    set soru_art_toplam = s.soru_art_toplam + 1,
        soru_art_dogru = s.soru_art_dogru + p_dogru::integer,
        soru_art_yanlis = s.soru_art_yanlis + (not p_dogru)::integer,
        soru_art_toplam_puan = s.soru_art_toplam_puan + case when p_dogru then 10 + v_bonus else 0 end,
        soru_art_ort = (s.soru_art_toplam_puan + case when p_dogru then 10 + v_bonus else 0 end)::double precision
                       / (s.soru_art_toplam + 1)
  where s.user_id = v_uid and s.kelime_id = p_kelime_id;
  return v_bonus;
end
$$;

revoke all on function public.artikel_cevap_kaydet(integer, boolean, text) from public, anon, authenticated;
grant execute on function public.artikel_cevap_kaydet(integer, boolean, text) to authenticated;
