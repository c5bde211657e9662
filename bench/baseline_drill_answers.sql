-- The baseline of a grammar drill's answer in scripts/bench-content, as it was before migration
-- 0411: a new cell counted the content behind its module's bound (the plural drill's nouns, the
-- verbs of the word table, ...) and then the learner's cells of the module. Loaded only into the
-- benchmark's throw-away backend, so that both are measured on the same data in the same run.
-- Not a migration.

create or replace function ic.bench_onceki_mg_hucre_siniri(p_modul text) returns integer
language sql stable security definer set search_path = pg_catalog, public as $$
  select 500 + case
    when p_modul = 'cogul' then (select count(*) from ic.mg_cogul_formlari)::integer
    when p_modul = 'fiilcek' then 48 * (select count(*) from "AlmancaKelimelerTablo" w
                                          where w."KelimeTuru" = 'VERB'
                                            and w."FiilAyrim" in ('trennbare', 'untrennbare'))::integer
    when p_modul = 'derece' then 2 * (select count(*) from mg_sifatlar)::integer
    when p_modul = 'seinsifat' then 32 * (select count(*) from mg_sifatlar)::integer
    when p_modul in ('akkus', 'dativ', 'genitiv') then 3 * (select count(*) from mg_hal_isimleri)::integer
    else 0
  end
$$;

create or replace function public.bench_onceki_mg_cevap_kaydet(p_modul text, p_anahtar text, p_dogru boolean)
returns table (soru_toplam integer, soru_dogru integer, soru_yanlis integer, bonus_toplam integer,
               bonus integer)
language plpgsql security definer set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dogru integer := case when coalesce(p_dogru, false) then 1 else 0 end;
  v_eski user_stat_mini_gramer%rowtype;
  v_bonus integer := 0;
  v_yeni integer;
  v_sinir integer;
begin
  insert into user_stat_mini_gramer (user_id, modul, anahtar) values (v_uid, p_modul, p_anahtar)
  on conflict (user_id, modul, anahtar) do nothing;
  get diagnostics v_yeni = row_count;
  if v_yeni > 0 then
    perform pg_advisory_xact_lock(hashtextextended('quillavar:mg_hucre:' || v_uid::text || ':' || p_modul, 0));
    v_sinir := ic.bench_onceki_mg_hucre_siniri(p_modul);
    if (select count(*) from (select 1 from user_stat_mini_gramer m
                               where m.user_id = v_uid and m.modul = p_modul
                               limit v_sinir + 1) s) > v_sinir then
      raise exception 'mg_hucre_siniri: a learner holds at most % cells of the drill module "%"', v_sinir, p_modul
        using errcode = '22023';
    end if;
  end if;
  select * into v_eski from user_stat_mini_gramer m
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
   for update;
  if v_dogru = 1 and v_eski.soru_toplam > 0
     and (v_eski.soru_dogru + v_eski.bonus_toplam) < v_eski.soru_toplam then
    v_bonus := 1;
  end if;
  return query
  update user_stat_mini_gramer as m
     set soru_toplam = m.soru_toplam + 1,
         soru_dogru = m.soru_dogru + v_dogru,
         soru_yanlis = m.soru_yanlis + 1 - v_dogru,
         bonus_toplam = m.bonus_toplam + v_bonus
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
  returning m.soru_toplam, m.soru_dogru, m.soru_yanlis, m.bonus_toplam, v_bonus;
  perform ic.gunluk_aktivite_ekle(v_uid, case when v_dogru = 1 then 10 else 0 end, 'mg_' || p_modul, null);
end
$$;
revoke all on function ic.bench_onceki_mg_hucre_siniri(text) from public, anon, authenticated;
revoke all on function public.bench_onceki_mg_cevap_kaydet(text, text, boolean) from public, anon;
grant execute on function public.bench_onceki_mg_cevap_kaydet(text, text, boolean) to authenticated;
