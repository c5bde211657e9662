-- One answer to one word, counted on the server in one statement.
--
-- The client used to compute the word's totals from the row it had read and
-- write them back whole, so two answers sent close together (or from two
-- windows) both started from the same row and the later write erased the
-- earlier answer. kelime_stat_kaydet adds one answer to whatever the row holds
-- at that moment: insert ... on conflict ... do update set n = t.n + 1.
--
-- The learner is auth.uid(); p_user_id stays in the signature for the client's
-- sake and is not read. Guests keep no statistics (ic.uye_kimligi refuses them),
-- and the row-level security of user_stat_kelime applies (security invoker).
-- Scores are the system's 0..10: a value outside is clamped so that the
-- answer is still counted once.
create or replace function public.kelime_stat_kaydet(
  p_kelime_id integer,
  p_puan integer,
  p_user_id text default null)
returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_puan integer := least(greatest(p_puan, 0), 10);
begin
  if p_kelime_id is null then
    raise exception 'p_kelime_id: a word id is required' using errcode = '22023';
  end if;
  if p_puan is null then
    raise exception 'p_puan: a score is required' using errcode = '22023';
  end if;
  insert into user_stat_kelime as s
    (user_id, kelime_id, soru_toplam, soru_dogru, soru_kismi_dogru, soru_yanlis, soru_toplam_puan, soru_ort)
  values (v_uid, p_kelime_id, 1,
          (v_puan >= 10)::integer, (v_puan between 7 and 9)::integer, (v_puan < 7)::integer,
          v_puan, v_puan)
  on conflict (user_id, kelime_id) do update
    set soru_toplam = s.soru_toplam + 1,
        soru_dogru = s.soru_dogru + excluded.soru_dogru,
        soru_kismi_dogru = s.soru_kismi_dogru + excluded.soru_kismi_dogru,
        soru_yanlis = s.soru_yanlis + excluded.soru_yanlis,
        soru_toplam_puan = s.soru_toplam_puan + excluded.soru_toplam_puan,
        soru_ort = (s.soru_toplam_puan + excluded.soru_toplam_puan)::double precision / (s.soru_toplam + 1);
end
$$;

revoke all on function public.kelime_stat_kaydet(integer, integer, text) from public, anon;
grant execute on function public.kelime_stat_kaydet(integer, integer, text) to authenticated;
