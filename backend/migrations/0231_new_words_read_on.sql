-- "yeni" after a long history became invalid at once.
--
-- When every cell's list of never-answered words (0011) is out of date (the
-- content changed, or a history was replaced in one go), the next call read
-- each cell on from its first word until it knew 64 never-answered words. On a
-- history of 200,000 answered words that is nearly the whole content, and each
-- stretch's check against the learner's rows became a hash of the whole
-- history (the plan is made for an average learner): 18 s, past the statement
-- timeout, which rolled the work back, so every later call started over and
-- none ever answered.
--
-- Now:
--   * each word read is checked by one primary-key probe;
--   * a stretch starts inside its frequency by the word id (many words share a
--     frequency) instead of reading that frequency from its start again;
--   * the cells are read in the pool's order: always the one whose unknown
--     part begins first. So what is known before the first unknown part of a
--     cell that holds fewer than 30 words is exactly the beginning of the
--     pool's never-answered words;
--   * a call reads at most 8,192 words (quillavar.yeni_tarama_siniri, for
--     tests); past that it stops as soon as it knows as many of those first
--     words as it draws, draws among them, and keeps every list as far as it
--     was read, so the next call goes on from there. Without that limit in
--     the way, the result is the one of before: a word drawn at random among
--     the pool's first 30 never-answered ones; within it, among the first of
--     those.
-- The figures are in bench/README.md.

create type ic.yeni_hucre as (
  tur text, duzey text, isaret smallint, surum integer, liste integer[], sikliklar integer[],
  bas_siklik integer, bas_id integer, son boolean, parca integer, degisti boolean);

create or replace function public.kelimeogrenme_kelime_secim(
  p_user_id text default null,
  p_kelime_turleri text[] default null,
  p_duzeyler text[] default null,
  p_goethe_b1_list integer[] default null,
  p_kriter text default null,
  p_adet integer default 1,
  p_stats_tablo text default 'user_stat_kelime')
returns table (
  id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "GoetheB1" smallint,
  "KullanimSikligi" integer, "KelimeArtikel" text, "STALL" text, "HalKat_v3_Kompakt" text,
  "HalTum_v3" text, benzeme_anlam text, "FiilAyrim" text,
  uygulanan_kriter text, filtre_sayi integer, havuz_toplam integer, bilme_orani double precision,
  cevaplanan_sayisi integer, ortalama_dogruluk double precision,
  soru_toplam integer, soru_dogru integer, soru_kismi_dogru integer, soru_yanlis integer,
  soru_toplam_puan integer, soru_ort double precision)
language plpgsql volatile set search_path = pg_catalog, public set jit = off as $$
#variable_conflict use_column
declare
  -- As ic.kullanici_kimligi and ic.bos_ise_null, written out: a call of a
  -- function with settings costs more than the rest of these lines.
  v_uid uuid := auth.uid();
  v_turler text[] := case when cardinality(p_kelime_turleri) > 0 then p_kelime_turleri end;
  v_duzeyler text[] := case when cardinality(p_duzeyler) > 0 then p_duzeyler end;
  v_goethe integer[] := case when cardinality(p_goethe_b1_list) > 0 then p_goethe_b1_list end;
  v_adet integer := least(greatest(coalesce(p_adet, 1), 1), 20);
  v_kriter text := coalesce(p_kriter, '');
  -- Answered after this: "in the last ten minutes".
  v_yakin timestamptz := now() - interval '10 minutes';
  -- The pool's cells (type, level, Goethe-B1 mark) with their word counts and
  -- the learner's totals and "yeni" hint of each.
  v_tur text[];
  v_duzey text[];
  v_isaret smallint[];
  v_sayi integer[];
  v_cevap integer[];
  -- "yeni": the cells whose list of never-answered words is read on, the one
  -- read next (v_okunacak, v_en: where its unknown part begins), where the first
  -- unknown part of a cell holding fewer than 30 words begins (v_f), the words
  -- a call may still read, and the known first words counted.
  v_hucreler ic.yeni_hucre[];
  v_h ic.yeni_hucre;
  v_i integer;
  v_okunacak integer;
  v_en ic.kelime_yeri;
  v_f ic.kelime_yeri;
  v_tarama integer;
  v_bilinen integer;
  v_son_siklik integer;
  v_son_id integer;
  v_parca integer;
  v_okunan integer;
  v_parca_ids integer[];
  v_parca_siklik integer[];
  v_a_siklik integer[];
  v_nesil bigint;
  v_havuz integer;
  v_cevaplanan integer;
  v_ort_toplam numeric;
  v_sorulma_toplam numeric;
  v_bilme double precision := 0;
  v_ort_sorulma double precision := 0;
  -- soru_toplam < mean answers  <=>  soru_toplam <= v_az (whole numbers).
  v_az integer;
  -- The knowledge rate's half-point score band [v_bant, v_bant_ust) (row v_p of
  -- the distribution), and the words below it, above it, and above it answered
  -- at most v_az times.
  v_p integer;
  v_bant double precision;
  v_bant_ust double precision;
  v_dagilim_alti integer;
  v_dagilim_ustu integer;
  v_dagilim_az integer;
  v_filtre integer;
  -- The near side of the knowledge rate in its band (see the counts below).
  v_ince boolean;
  v_adim integer;
  v_j integer;
  v_alt double precision;
  v_ince_alt double precision;
  v_ust double precision;
  v_bant_sayi integer;
  v_bant_az integer;
  v_say integer;
  v_say_az integer;
  -- The first 30 of the criterion not answered in the last minutes, and the
  -- first 30 of those that were (drawn only when the others are too few).
  v_ids integer[];
  v_yakinlar integer[];
  v_pencere integer;
  v_yerler integer[] := '{}';
  v_yer integer;
begin
  if v_uid is null then
    raise exception 'not_authenticated: no user is signed in' using errcode = '42501';
  end if;
  if coalesce(p_stats_tablo, 'user_stat_kelime') <> 'user_stat_kelime' then
    raise exception 'p_stats_tablo: "%" is not a statistics table of this procedure', p_stats_tablo
      using errcode = '22023';
  end if;

  -- The pool and the learner's totals in it, in one statement.
  select array_agg(c.tur), array_agg(c.duzey), array_agg(c.isaret), array_agg(c.sayi), array_agg(c.cevap),
         coalesce(sum(c.sayi), 0)::integer, coalesce(sum(c.cevap), 0)::integer, sum(c.ort_toplam), sum(c.sorulma_toplam),
         max(c.nesil)
    into v_tur, v_duzey, v_isaret, v_sayi, v_cevap,
         v_havuz, v_cevaplanan, v_ort_toplam, v_sorulma_toplam, v_nesil
  from (
    select k."KelimeTuru" as tur, k."Duzey" as duzey, k."GoetheB1" as isaret, k.kelime_sayisi as sayi,
           coalesce(o.cevaplanan, 0) as cevap, o.ort_toplam, o.sorulma_toplam, g.nesil
    from ic.kelime_sayilari k
    cross join ic.icerik_nesli g
    left join user_stat_kelime_ozet o
      on o.user_id = v_uid and o.kelime_turu = k."KelimeTuru" and o.duzey = k."Duzey" and o.goethe_b1 = k."GoetheB1"
    where (v_turler is null or k."KelimeTuru" = any(v_turler))
      and (v_duzeyler is null or k."Duzey" = any(v_duzeyler))
      and (v_goethe is null or k."GoetheB1" = any(v_goethe))
      and k.kelime_sayisi > 0) c;
  if v_havuz = 0 then
    return;
  end if;
  if v_cevaplanan > 0 then
    v_bilme := (v_ort_toplam / v_cevaplanan)::double precision;
    v_ort_sorulma := (v_sorulma_toplam / v_cevaplanan)::double precision;
  end if;
  v_az := ceil(v_ort_sorulma)::integer - 1;
  -- The criteria's counts from the distribution of the pool's cells: the words
  -- below the knowledge rate's half-point band (v_bant), above it, and above it
  -- answered at most v_az times; the band itself is counted from the index.
  -- From 16 answers on average the distribution cannot split: the index then
  -- counts everything.
  v_p := least(greatest(floor(v_bilme * 2)::integer, 0), 20) + 1;
  v_bant := (v_p - 1) / 2.0;
  v_bant_ust := v_p / 2.0;
  if v_cevaplanan > 0 and v_kriter in ('zayif', 'gelisim', 'guclendirme') then
    -- The words on the near side of the knowledge rate in its half-point band
    -- (v_say; v_say_az: answered at most v_az times), per cell of the pool: the
    -- steps of the band's finer distribution below the rate's 1/64-point step,
    -- then the words of that step (or, without a finer distribution, of the
    -- whole band) counted from the score index.
    if v_az > 15 then
      -- From 16 answers on average the distribution cannot split: the index
      -- counts the criterion's side of the knowledge rate.
      v_ince := false;
      v_alt := case when v_kriter = 'zayif' then '-Infinity' else v_bilme end;
      v_ust := case when v_kriter = 'zayif' then v_bilme else 'Infinity' end;
      v_ince_alt := v_alt;
    else
      v_ince := true;
      v_adim := least(greatest(floor(v_bilme * 64), 0), 640)::integer;  -- (ic.bant_adimi)
      v_j := v_adim - (v_p - 1) * 32;
      v_alt := case when v_p = 1 then '-Infinity' else (v_p - 1) / 2.0 end;
      v_ince_alt := case when v_adim = 0 then '-Infinity' else v_adim / 64.0 end;
      v_ust := v_bilme;
    end if;
    select coalesce(sum(o.dagilim[v_p - 1][16]), 0)::integer,
           coalesce(sum(o.dagilim[21][16] - o.dagilim[v_p][16]), 0)::integer,
           coalesce(sum(o.dagilim[21][least(v_az, 16)] - o.dagilim[v_p][least(v_az, 16)]), 0)::integer,
           coalesce(sum(o.dagilim[v_p][16] - coalesce(o.dagilim[v_p - 1][16], 0)), 0)::integer,
           coalesce(sum(o.dagilim[v_p][v_az] - coalesce(o.dagilim[v_p - 1][v_az], 0)), 0)::integer,
           coalesce(sum(c.n), 0)::integer, coalesce(sum(c.n_az), 0)::integer
      into v_dagilim_alti, v_dagilim_ustu, v_dagilim_az, v_bant_sayi, v_bant_az, v_say, v_say_az
    from unnest(v_tur, v_duzey, v_isaret) as h (tur, duzey, isaret)
    join user_stat_kelime_ozet o
      on o.user_id = v_uid and o.kelime_turu = h.tur and o.duzey = h.duzey and o.goethe_b1 = h.isaret
    left join user_stat_bant_ozet b
      on v_ince and b.user_id = v_uid and b.alistirma = 'kelime' and b.kelime_turu = h.tur and b.duzey = h.duzey
     and b.goethe_b1 = h.isaret and b.bant = v_p
    cross join lateral (
      -- the band's words below the rate's step, in a cell without a finer
      -- distribution (fewer than the threshold)
      select coalesce(b.dagilim[v_j][16], 0) + count(*) as n,
             coalesce(b.dagilim[v_j][least(v_az, 16)], 0) + count(*) filter (where s.soru_toplam <= v_az) as n_az
      from user_stat_kelime s
      where b.dagilim is null and s.user_id = v_uid and s.kelime_turu = h.tur and s.duzey = h.duzey
        and s.goethe_b1 = h.isaret and s.soru_toplam > 0 and s.soru_ort >= v_alt and s.soru_ort < v_ince_alt) c;
    -- The words of the rate's own step (from 16 answers on average: of the
    -- criterion's whole side) in every cell of the pool: one range of the score
    -- index ("+ 0" keeps the other indexes out of it).
    select v_say + count(*)::integer, v_say_az + (count(*) filter (where s.soru_toplam + 0 <= v_az))::integer
      into v_say, v_say_az
    from user_stat_kelime s
    where s.user_id = v_uid and s.soru_toplam > 0 and s.soru_ort >= v_ince_alt and s.soru_ort < v_ust
      and (v_turler is null or s.kelime_turu = any(v_turler))
      and (v_duzeyler is null or s.duzey = any(v_duzeyler))
      and (v_goethe is null or s.goethe_b1 = any(v_goethe));
    if v_az > 15 then
      v_filtre := case v_kriter when 'zayif' then v_say when 'gelisim' then v_say_az else v_say - v_say_az end;
    else
      v_filtre := case v_kriter
                    when 'zayif' then v_dagilim_alti + v_say
                    when 'gelisim' then v_dagilim_az + v_bant_az - v_say_az
                    else v_dagilim_ustu - v_dagilim_az + (v_bant_sayi - v_bant_az) - (v_say - v_say_az) end;
    end if;
  end if;

  -- Per criterion, one statement: the first 30 of its order without the recent
  -- words and the first 30 of the recent ones (each read in order from its
  -- index, the cells checked there).
  if v_cevaplanan > 0 and v_kriter = 'zayif' then
    select
      v_filtre,
      array(
        select s.kelime_id from user_stat_kelime s
        where s.user_id = v_uid and s.soru_toplam > 0 and s.soru_ort < v_bilme
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))
          and (s.son_cevap_tarihi is null or s.son_cevap_tarihi <= v_yakin)
        order by s.soru_ort, s.son_cevap_tarihi nulls first, s.kelime_id
        limit 30),
      array(
        select r.kelime_id from (
          -- The few recent words first (through the index on the answer time;
          -- "offset 0" keeps the criterion's conditions out of this scan), then
          -- the criterion.
          select s.kelime_id, s.soru_ort, s.son_cevap_tarihi, s.kelime_turu, s.duzey, s.goethe_b1
          from user_stat_kelime s
          where s.user_id = v_uid and s.soru_toplam > 0 and s.son_cevap_tarihi > v_yakin
          order by s.son_cevap_tarihi
          offset 0) r
        where r.soru_ort < v_bilme
          and (v_turler is null or r.kelime_turu = any(v_turler))
          and (v_duzeyler is null or r.duzey = any(v_duzeyler))
          and (v_goethe is null or r.goethe_b1 = any(v_goethe))
        order by r.soru_ort, r.son_cevap_tarihi, r.kelime_id
        limit 30)
      into v_filtre, v_ids, v_yakinlar;
  elsif v_cevaplanan > 0 and v_kriter = 'gelisim' then
    select
      v_filtre,
      array(
        select s.kelime_id from user_stat_kelime s
        where s.user_id = v_uid and s.soru_toplam > 0 and s.soru_toplam <= v_az and s.soru_ort >= v_bilme
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))
          and (s.son_cevap_tarihi is null or s.son_cevap_tarihi <= v_yakin)
        order by s.soru_toplam, s.son_cevap_tarihi nulls first, s.kelime_id
        limit 30),
      array(
        select r.kelime_id from (
          select s.kelime_id, s.soru_ort, s.soru_toplam, s.son_cevap_tarihi, s.kelime_turu, s.duzey, s.goethe_b1
          from user_stat_kelime s
          where s.user_id = v_uid and s.soru_toplam > 0 and s.son_cevap_tarihi > v_yakin
          order by s.son_cevap_tarihi
          offset 0) r
        where r.soru_toplam <= v_az and r.soru_ort >= v_bilme
          and (v_turler is null or r.kelime_turu = any(v_turler))
          and (v_duzeyler is null or r.duzey = any(v_duzeyler))
          and (v_goethe is null or r.goethe_b1 = any(v_goethe))
        order by r.soru_toplam, r.son_cevap_tarihi, r.kelime_id
        limit 30)
      into v_filtre, v_ids, v_yakinlar;
  elsif v_cevaplanan > 0 and v_kriter = 'guclendirme' then
    -- Least recently answered first: the recent words come last by themselves.
    select
      v_filtre,
      array_agg(a.kelime_id order by a.sira) filter (where not a.yakin),
      array_agg(a.kelime_id order by a.sira) filter (where a.yakin)
      into v_filtre, v_ids, v_yakinlar
    from (
      select s.kelime_id, coalesce(s.son_cevap_tarihi > v_yakin, false) as yakin,
             row_number() over (order by s.son_cevap_tarihi nulls first, s.kelime_id) as sira
      from user_stat_kelime s
      where s.user_id = v_uid and s.soru_toplam > 0 and s.soru_toplam > v_az and s.soru_ort >= v_bilme
        and (v_turler is null or s.kelime_turu = any(v_turler))
        and (v_duzeyler is null or s.duzey = any(v_duzeyler))
        and (v_goethe is null or s.goethe_b1 = any(v_goethe))
      order by s.son_cevap_tarihi nulls first, s.kelime_id
      limit 30) a;
  elsif v_kriter = 'yeni' then
    v_filtre := v_havuz - v_cevaplanan;
    if v_filtre > 0 then
      -- Every cell of the pool with never-answered words gives its first 30 of
      -- them (or all it has): a cell without answered words its first 30 words
      -- from the pool's index, a cell whose list is valid and holds 30 or more
      -- (or every never-answered word of the cell) its list. The pool's first
      -- 30 are among these: a cell that gives 30 holds none of them past its
      -- 30th. The other cells are read on below, each from where its list is
      -- known to end (from its first word when the list is not valid for this
      -- content).
      with c as materialized (
        select h.tur, h.duzey, h.isaret, h.cevap, o.yeni_kelimeler, o.yeni_sikliklar, o.yeni_surum,
               coalesce(h.cevap > 0 and o.yeni_nesil = v_nesil
                        and (o.yeni_son or cardinality(o.yeni_kelimeler) >= 30), false) as hazir,
               coalesce(o.yeni_nesil = v_nesil and o.yeni_siklik is not null and o.yeni_id is not null, false)
                 as gecerli,
               o.yeni_siklik, o.yeni_id
        from unnest(v_tur, v_duzey, v_isaret, v_sayi, v_cevap) as h (tur, duzey, isaret, sayi, cevap)
        left join user_stat_kelime_ozet o
          on o.user_id = v_uid and o.kelime_turu = h.tur and o.duzey = h.duzey and o.goethe_b1 = h.isaret
        where h.sayi > h.cevap),
      k as materialized (
        select l.id, l.siklik from c
        cross join unnest(c.yeni_kelimeler[1:30], c.yeni_sikliklar[1:30]) as l (id, siklik)
        where c.hazir
        union all
        select x.id, x.siklik from c
        cross join lateral (
          select w.id, w."KullanimSikligi" as siklik from "AlmancaKelimelerTablo" w
          where w."KelimeTuru" = c.tur and w."Duzey" = c.duzey and w."GoetheB1" = c.isaret
          order by w."KullanimSikligi" desc, w.id
          limit 30) x
        where c.cevap = 0
        order by 2 desc, 1
        limit 30)
      select array(select k.id from k order by k.siklik desc, k.id),
             array(select k.siklik from k order by k.siklik desc, k.id),
             array(
               select row(c.tur, c.duzey, c.isaret, c.yeni_surum,
                          case when c.gecerli then coalesce(c.yeni_kelimeler, '{}') else '{}' end,
                          case when c.gecerli then coalesce(c.yeni_sikliklar, '{}') else '{}' end,
                          case when c.gecerli then c.yeni_siklik else b.siklik end,
                          case when c.gecerli then c.yeni_id else b.id end,
                          false, 128, false)::ic.yeni_hucre
               from c
               left join lateral (
                 select w."KullanimSikligi" as siklik, w.id from "AlmancaKelimelerTablo" w
                 where not c.gecerli and w."KelimeTuru" = c.tur and w."Duzey" = c.duzey and w."GoetheB1" = c.isaret
                 order by w."KullanimSikligi" desc, w.id
                 limit 1) b on true
               where c.cevap > 0 and not c.hazir)
        into v_ids, v_a_siklik, v_hucreler;

      -- The cells are read in stretches of growing length, each word checked
      -- against the learner's rows, always the cell whose unknown part begins
      -- first in the pool's order (most frequent first), until each holds 64
      -- words or has ended. What is known before the first unknown part of a
      -- cell holding fewer than 30 is exactly the start of the pool's
      -- never-answered words. A call reads at most v_tarama words: past that
      -- it stops as soon as it knows as many of those first words as it
      -- draws, and the lists read so far are kept, so the next call goes on
      -- from there (after a content change or a history replaced at once, a
      -- long history takes several calls instead of one that never ends).
      v_tarama := coalesce(nullif(current_setting('quillavar.yeni_tarama_siniri', true), '')::integer, 8192);
      loop
        -- The cell to read, and where the first unknown part among the cells
        -- holding fewer than 30 words begins.
        v_okunacak := null;
        v_f := null;
        for v_i in 1..coalesce(cardinality(v_hucreler), 0) loop
          v_h := v_hucreler[v_i];
          continue when v_h.son or cardinality(v_h.liste) >= 64;
          if v_okunacak is null or v_h.bas_siklik > (v_en).siklik
             or (v_h.bas_siklik = (v_en).siklik and v_h.bas_id < (v_en).id) then
            v_okunacak := v_i;
            v_en := row(v_h.bas_siklik, v_h.bas_id)::ic.kelime_yeri;
          end if;
          if cardinality(v_h.liste) < 30
             and (v_f is null or v_h.bas_siklik > (v_f).siklik
                  or (v_h.bas_siklik = (v_f).siklik and v_h.bas_id < (v_f).id)) then
            v_f := row(v_h.bas_siklik, v_h.bas_id)::ic.kelime_yeri;
          end if;
        end loop;
        exit when v_okunacak is null;
        if v_tarama <= 0 then
          exit when v_f is null;
          select count(*) into v_bilinen
          from (select l.id, l.siklik from unnest(v_ids, v_a_siklik) as l (id, siklik)
                union all
                select l.id, l.siklik from unnest(v_hucreler) as h
                cross join unnest(h.liste[1:30], h.sikliklar[1:30]) as l (id, siklik)) x
          where x.siklik > (v_f).siklik or (x.siklik = (v_f).siklik and x.id < (v_f).id);
          exit when v_bilinen >= least(v_adet, 30);
        end if;

        v_h := v_hucreler[v_okunacak];
        v_parca := least(v_h.parca, greatest(v_tarama, 128));
        -- The next v_parca words of the cell from its unknown part: the rest of
        -- the frequency it begins in, then the lower ones (both read in order
        -- from the pool's index, whatever the number of words of a frequency).
        with w as materialized (
          (select w.id, w."KullanimSikligi" as siklik from "AlmancaKelimelerTablo" w
           where w."KelimeTuru" = v_h.tur and w."Duzey" = v_h.duzey and w."GoetheB1" = v_h.isaret
             and w."KullanimSikligi" = v_h.bas_siklik and w.id >= v_h.bas_id
           order by w."KullanimSikligi" desc, w.id
           limit v_parca)
          union all
          (select w.id, w."KullanimSikligi" from "AlmancaKelimelerTablo" w
           where w."KelimeTuru" = v_h.tur and w."Duzey" = v_h.duzey and w."GoetheB1" = v_h.isaret
             and w."KullanimSikligi" < v_h.bas_siklik
           order by w."KullanimSikligi" desc, w.id
           limit v_parca)
          order by 2 desc, 1
          limit v_parca),
        y as materialized (
          -- One primary-key probe per word (the subquery keeps it so): a join
          -- would read all of a long history for every stretch.
          select w.id, w.siklik from w
          where coalesce((select s.soru_toplam > 0 from user_stat_kelime s
                          where s.user_id = v_uid and s.kelime_id = w.id), false) = false)
        select (select count(*) from w),
               (select w.siklik from w order by w.siklik, w.id desc limit 1),
               (select w.id from w order by w.siklik, w.id desc limit 1),
               array(select y.id from y order by y.siklik desc, y.id),
               array(select y.siklik from y order by y.siklik desc, y.id)
          into v_okunan, v_son_siklik, v_son_id, v_parca_ids, v_parca_siklik;
        v_tarama := v_tarama - v_okunan;
        v_h.liste := v_h.liste || v_parca_ids;
        v_h.sikliklar := v_h.sikliklar || v_parca_siklik;
        v_h.degisti := true;
        if cardinality(v_h.liste) > 64 then
          -- Known up to the first word left out.
          v_h.bas_siklik := v_h.sikliklar[65];
          v_h.bas_id := v_h.liste[65];
          v_h.liste := v_h.liste[1:64];
          v_h.sikliklar := v_h.sikliklar[1:64];
        elsif v_okunan < v_parca then
          v_h.son := true;
        else
          v_h.bas_siklik := v_son_siklik;
          v_h.bas_id := v_son_id + 1;
          v_h.parca := least(v_parca * 2, 8192);
        end if;
        v_hucreler[v_okunacak] := v_h;
      end loop;

      if cardinality(v_hucreler) > 0 then
        -- What was read is kept unless an answer of the cell was written
        -- meanwhile (yeni_surum).
        update user_stat_kelime_ozet o
           set yeni_kelimeler = h.liste, yeni_sikliklar = h.sikliklar, yeni_siklik = h.bas_siklik,
               yeni_id = h.bas_id, yeni_son = h.son, yeni_nesil = v_nesil
          from unnest(v_hucreler) as h
         where h.degisti and o.user_id = v_uid and o.kelime_turu = h.tur and o.duzey = h.duzey
           and o.goethe_b1 = h.isaret and o.yeni_surum = h.surum;
        select array(
          select x.id
          from (select l.id, l.siklik from unnest(v_ids, v_a_siklik) as l (id, siklik)
                union all
                select l.id, l.siklik from unnest(v_hucreler) as h
                cross join unnest(h.liste[1:30], h.sikliklar[1:30]) as l (id, siklik)) x
          where v_f is null or x.siklik > (v_f).siklik or (x.siklik = (v_f).siklik and x.id < (v_f).id)
          order by x.siklik desc, x.id
          limit 30)
          into v_ids;
      end if;
    end if;
  end if;

  if coalesce(cardinality(v_ids), 0) = 0 and coalesce(cardinality(v_yakinlar), 0) = 0 then
    -- The fallback: distinct random positions of the window, read in frequency
    -- order without sorting the window.
    v_kriter := 'rastgele';
    v_filtre := 0;
    v_pencere := least(v_havuz,
                       greatest(30, ceil(v_havuz * least(1.0, v_cevaplanan::double precision / v_havuz + 0.2))::integer));
    while cardinality(v_yerler) < least(v_adet, v_pencere) loop
      v_yer := 1 + floor(random() * v_pencere)::integer;
      if not v_yer = any(v_yerler) then
        v_yerler := v_yerler || v_yer;
      end if;
    end loop;
    select array(
      select p.id from (
        select w.id, row_number() over (order by w."KullanimSikligi" desc, w.id) as yer
        from "AlmancaKelimelerTablo" w
        where (v_turler is null or w."KelimeTuru" = any(v_turler))
          and (v_duzeyler is null or w."Duzey" = any(v_duzeyler))
          and (v_goethe is null or w."GoetheB1" = any(v_goethe))
        order by w."KullanimSikligi" desc, w.id
        limit (select max(y) from unnest(v_yerler) y)) p
      join unnest(v_yerler) with ordinality as y (yer, n) on y.yer = p.yer
      order by y.n)
      into v_ids;
    v_yakinlar := null;
  end if;

  -- The draw, at random among the first 30 (the recent words last), and the
  -- words with the learner's counters.
  return query
    with d as (
      select u.kid, row_number() over (order by u.yakin, random()) as n
      from (select a.kid, false as yakin from unnest(v_ids) as a (kid)
            union all
            select a.kid, true from unnest(v_yakinlar[1:30 - coalesce(cardinality(v_ids), 0)]) as a (kid)) u
      order by u.yakin, random()
      limit v_adet)
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."GoetheB1", w."KullanimSikligi",
           w."KelimeArtikel", w."STALL", w."HalKat_v3_Kompakt", w."HalTum_v3", w.benzeme_anlam, w."FiilAyrim",
           v_kriter, v_filtre, v_havuz, v_bilme, v_cevaplanan, v_bilme,
           coalesce(s.soru_toplam, 0), coalesce(s.soru_dogru, 0), coalesce(s.soru_kismi_dogru, 0),
           coalesce(s.soru_yanlis, 0), coalesce(s.soru_toplam_puan, 0), coalesce(s.soru_ort, 0)
    from d
    join "AlmancaKelimelerTablo" w on w.id = d.kid
    left join user_stat_kelime s on s.user_id = v_uid and s.kelime_id = w.id
    order by d.n;
end
$$;
