-- The words of a word list with the learner's statistics, in one call: the
-- list word source of the vocabulary exercise loads a whole list at once and
-- then chooses its words locally.
--
-- p_kelime_idleri are the list's word ids in list order; the rows come back
-- in that order (an id given twice comes back twice, an unknown id not at
-- all). The statistics are the signed-in user's (auth.uid(); p_user_id is
-- accepted for the client's sake and never read); a guest has none, so the
-- counters are 0. p_stats_tablo may only name user_stat_kelime.
create or replace function public.kelimelistesi_kelime_getir(
  p_kelime_idleri integer[],
  p_user_id text default null,
  p_stats_tablo text default 'user_stat_kelime')
returns table (
  id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "GoetheB1" smallint,
  "KullanimSikligi" integer, "KelimeArtikel" text, "STALL" text, "HalKat_v3_Kompakt" text,
  "HalTum_v3" text, benzeme_anlam text, "FiilAyrim" text,
  soru_toplam integer, soru_dogru integer, soru_kismi_dogru integer, soru_yanlis integer,
  soru_toplam_puan integer, soru_ort double precision)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  if coalesce(p_stats_tablo, 'user_stat_kelime') <> 'user_stat_kelime' then
    raise exception 'p_stats_tablo: "%" is not a statistics table of this procedure', p_stats_tablo
      using errcode = '22023';
  end if;
  if coalesce(cardinality(p_kelime_idleri), 0) > 5000 then
    raise exception 'p_kelime_idleri: at most 5000 words per call' using errcode = '54000';
  end if;
  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."GoetheB1", w."KullanimSikligi",
           w."KelimeArtikel", w."STALL", w."HalKat_v3_Kompakt", w."HalTum_v3", w.benzeme_anlam, w."FiilAyrim",
           coalesce(s.soru_toplam, 0), coalesce(s.soru_dogru, 0), coalesce(s.soru_kismi_dogru, 0),
           coalesce(s.soru_yanlis, 0), coalesce(s.soru_toplam_puan, 0), coalesce(s.soru_ort, 0)
    from unnest(coalesce(p_kelime_idleri, '{}'::integer[])) with ordinality as u (kid, n)
    join "AlmancaKelimelerTablo" w on w.id = u.kid
    left join user_stat_kelime s on s.user_id = v_uid and s.kelime_id = w.id
    order by u.n;
end
$$;

revoke all on function public.kelimelistesi_kelime_getir(integer[], text, text) from public, anon;
grant execute on function public.kelimelistesi_kelime_getir(integer[], text, text) to authenticated;
