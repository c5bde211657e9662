-- The word-from-meaning exercise: its per-word statistics written on the
-- server, and a guest pool of A1 nouns.

-- One answer to one word, counted in one statement ----------------------------
--
-- user_stat_kelime_bulma grants its learner only reading: this procedure is its
-- one writer, so it runs as its owner (security definer) and writes nothing but
-- the row of auth.uid() and the given word. Guests keep no statistics
-- (ic.uye_kimligi refuses them). A score outside 0..10 is clamped, so that the
-- answer is still counted once; the counters and the mean are updated from the
-- row as it stands at that moment, so answers sent close together all count.
create or replace function public.save_kelime_bulma_stat(
  p_kelime_id integer,
  p_score integer)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_puan integer := least(greatest(p_score, 0), 10);
begin
  if p_kelime_id is null then
    raise exception 'p_kelime_id: a word id is required' using errcode = '22023';
  end if;
  if p_score is null then
    raise exception 'p_score: a score is required' using errcode = '22023';
  end if;
  insert into public.user_stat_kelime_bulma as s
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

-- The guest's next question: A1 nouns only ------------------------------------
--
-- A guest practises A1 nouns with four options; the client asks for nothing
-- else, and the server holds to it whatever the client sends: the word is one
-- of the A1 nouns not yet shown (one of the five most frequent, at random),
-- and once every one was shown, any A1 noun ("rastgele"). Its distractors are
-- other A1 nouns (ic.kelimebulma_sorusu takes the word's own level).
create or replace function public.misafir_kelimebulma_siradaki(
  p_gorulen_ids integer[] default null,
  p_dil text default 'tr',
  p_yaniltici_sayi integer default 0)
returns setof ic.kelimebulma_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dil text := ic.anlam_dili(p_dil);
  v_gorulen integer[] := (coalesce(p_gorulen_ids, '{}'))[1:5000];
  v_havuz integer;
  v_kalan integer;
  v_id integer;
  v_kriter text := 'yeni';
begin
  select count(*)::integer, (count(*) filter (where not (w.id = any(v_gorulen))))::integer
    into v_havuz, v_kalan
  from "AlmancaKelimelerTablo" w
  where w."KelimeTuru" = 'NOUN' and w."Duzey" = 'A1';
  if v_havuz = 0 then
    return;
  end if;
  if v_kalan > 0 then
    select p.id into v_id from (
      select w.id from "AlmancaKelimelerTablo" w
      where w."KelimeTuru" = 'NOUN' and w."Duzey" = 'A1' and not (w.id = any(v_gorulen))
      order by w."KullanimSikligi" desc, w.id limit 5) p
    order by random() limit 1;
  else
    v_kriter := 'rastgele';
    select w.id into v_id from "AlmancaKelimelerTablo" w
    where w."KelimeTuru" = 'NOUN' and w."Duzey" = 'A1'
    order by random() limit 1;
  end if;
  return query
    select * from ic.kelimebulma_sorusu(v_uid, v_id, v_dil, p_yaniltici_sayi, array['A1'],
                                        v_kriter, v_kalan, v_havuz, 0, 0);
end
$$;

-- Access ------------------------------------------------------------------------

revoke all on function
  public.save_kelime_bulma_stat(integer, integer),
  public.misafir_kelimebulma_siradaki(integer[], text, integer)
  from public, anon;

grant execute on function
  public.save_kelime_bulma_stat(integer, integer),
  public.misafir_kelimebulma_siradaki(integer[], text, integer)
  to authenticated;
