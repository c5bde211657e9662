-- A learner's grammar-drill cells are bounded per module by what the drills can ask.
--
-- mg_cevap_kaydet made a cell for any key of 1 to 128 characters, so one learner (a guest too)
-- could fill user_stat_mini_gramer with as many rows as requests. A new cell is now refused once
-- the learner holds as many cells of the module as its drills can ask: the modules whose cells
-- are a fixed table (persons, cases, genders, forms) hold far fewer than 500; the modules whose
-- items are content (the plural drill's nouns, the conjugation drill's verbs, the adjectives of
-- the comparison and "sein" drills, the case drills' nouns) get, beyond those 500, their item
-- count times the cells one item can have. A learner's answer in a cell they already hold is
-- never refused; only a new cell beyond the bound is, with SQLSTATE 22023 and the key
-- "mg_hucre_siniri" in the message.

-- The number of cells a learner may hold in the module p_modul. Runs as the owner: it counts
-- content tables that the request roles may not read in full (ic.mg_cogul_formlari).
create or replace function ic.mg_hucre_siniri(p_modul text) returns integer
language sql stable security definer set search_path = pg_catalog, public as $$
  select 500 + case
    -- one cell per noun (its lower-cased word)
    when p_modul = 'cogul' then (select count(*) from ic.mg_cogul_formlari)::integer
    -- tense : verb : person (at most eight tenses, six persons)
    when p_modul = 'fiilcek' then 48 * (select count(*) from "AlmancaKelimelerTablo" w
                                          where w."KelimeTuru" = 'VERB'
                                            and w."FiilAyrim" in ('trennbare', 'untrennbare'))::integer
    -- comparative or superlative : adjective
    when p_modul = 'derece' then 2 * (select count(*) from mg_sifatlar)::integer
    -- tense : subject (fourteen) : adjective
    when p_modul = 'seinsifat' then 32 * (select count(*) from mg_sifatlar)::integer
    -- definite, indefinite or plural : noun
    when p_modul in ('akkus', 'dativ', 'genitiv') then 3 * (select count(*) from mg_hal_isimleri)::integer
    else 0
  end
$$;
revoke all on function ic.mg_hucre_siniri(text) from public, anon, authenticated;

create or replace function public.mg_cevap_kaydet(p_modul text, p_anahtar text, p_dogru boolean,
                                                  p_guncelleme text default null)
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
  if p_modul is null or not ic.mg_modul_gecerli(p_modul) then
    raise exception 'p_modul: "%" is not a drill module', p_modul using errcode = '22023';
  end if;
  if p_anahtar is null or length(p_anahtar) not between 1 and 128 then
    raise exception 'p_anahtar: 1 to 128 characters' using errcode = '22023';
  end if;
  insert into user_stat_mini_gramer (user_id, modul, anahtar) values (v_uid, p_modul, p_anahtar)
  on conflict (user_id, modul, anahtar) do nothing;
  get diagnostics v_yeni = row_count;
  if v_yeni > 0 then
    -- A new cell: the learner's new cells of one module are counted one after the other.
    perform pg_advisory_xact_lock(hashtextextended('quillavar:mg_hucre:' || v_uid::text || ':' || p_modul, 0));
    v_sinir := ic.mg_hucre_siniri(p_modul);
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
         bonus_toplam = m.bonus_toplam + v_bonus,
         guncelleme = coalesce(left(p_guncelleme, 64), m.guncelleme)
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
  returning m.soru_toplam, m.soru_dogru, m.soru_yanlis, m.bonus_toplam, v_bonus;
  perform ic.gunluk_aktivite_ekle(v_uid, case when v_dogru = 1 then 10 else 0 end, 'mg_' || p_modul, null);
end
$$;
revoke all on function public.mg_cevap_kaydet(text, text, boolean, text) from public, anon, authenticated;
grant execute on function public.mg_cevap_kaydet(text, text, boolean, text) to authenticated;
