-- Reading quiz results that cover only part of a text's questions.
--
-- A daily-practice session that reaches its target in the middle of a quiz saves the score over
-- the answers given so far (say 3 of 3 after three of eight questions). Compared by ratio, such a
-- partial result used to replace a full one (3/3 beat 7/8) and showed in the lists as the text's
-- best score. Now only a result over all of the text's questions can become the best score; a
-- partial one still marks the text as read and is kept with the attempts.

create or replace function public.lesen_quiz_sonuc_yaz(p_baslik_id integer, p_puan integer, p_toplam integer)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  m lesen_metinleri;
  v_soru integer;
  v_tam boolean;
begin
  perform ic.hoeren_lesen_erisim('lesen', p_baslik_id, false);
  select * into m from lesen_metinleri where id = p_baslik_id;
  v_soru := jsonb_array_length(m.quiz_ja_nein) + jsonb_array_length(m.quiz_mc);
  if p_toplam is null or p_puan is null or p_toplam < 1 or p_toplam > v_soru or p_puan < 0 or p_puan > p_toplam then
    raise exception 'invalid_quiz: % of % for a text of % questions', p_puan, p_toplam, v_soru
      using errcode = '22023';
  end if;
  v_tam := p_toplam = v_soru;
  insert into user_lesen_ilerleme as u (user_id, baslik_id, quiz_en_iyi, quiz_toplam)
  values (v_uid, m.id, case when v_tam then p_puan end, case when v_tam then p_toplam end)
  on conflict (user_id, baslik_id) do update
    set quiz_en_iyi = case when excluded.quiz_toplam is not null
                                and (u.quiz_toplam is null
                                     or excluded.quiz_en_iyi::numeric / excluded.quiz_toplam
                                        >= u.quiz_en_iyi::numeric / u.quiz_toplam)
                           then excluded.quiz_en_iyi else u.quiz_en_iyi end,
        quiz_toplam = case when excluded.quiz_toplam is not null
                                and (u.quiz_toplam is null
                                     or excluded.quiz_en_iyi::numeric / excluded.quiz_toplam
                                        >= u.quiz_en_iyi::numeric / u.quiz_toplam)
                           then excluded.quiz_toplam else u.quiz_toplam end,
        guncelleme = now();
  insert into user_lesen_quiz (user_id, baslik_id, puan, toplam) values (v_uid, m.id, p_puan, p_toplam);
end
$$;

revoke all on function public.lesen_quiz_sonuc_yaz(integer, integer, integer) from public, anon, authenticated;
grant execute on function public.lesen_quiz_sonuc_yaz(integer, integer, integer) to authenticated;
