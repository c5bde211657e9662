-- "yeni" (never-answered words, the most frequent first) reads about 30 words.
--
-- Per learner and cell (word type, level, Goethe-B1 mark), user_stat_kelime_ozet
-- keeps the cell's next never-answered words in frequency order: every word of
-- the cell before (yeni_siklik, yeni_id) is answered or in yeni_kelimeler (with
-- their frequencies in yeni_sikliklar), or, with yeni_son, the list holds all of
-- the cell's never-answered words; valid for content generation yeni_nesil (an
-- earlier hint with no list is such a list, empty).
--   * The statement that writes an answer takes the word out of its cell's list
--     (the row trigger's upsert of the cell's totals) and counts the change in
--     yeni_surum; a word that stops counting as answered makes the list invalid,
--     as before.
--   * The word choice takes the first 30 of each cell's list (the first 30 words
--     of a cell without answered words), merges them and keeps the first 30. A
--     list shorter than 30 that does not reach the end of its cell, or one that
--     is not valid, is refilled to 64 words from where it is known to end and
--     written back unless an answer of the cell came in meanwhile. So a refill
--     comes about once every 35 new words answered in a cell, and after content
--     changes (from the cell's first word).
-- The figures are in bench/README.md.

alter table public.user_stat_kelime_ozet
  add column yeni_kelimeler integer[],
  add column yeni_sikliklar integer[],
  add column yeni_son boolean not null default false;
-- Up to 64 numbers each, read on every "yeni" call: kept in the row, uncompressed.
alter table public.user_stat_kelime_ozet alter column yeni_kelimeler set storage plain,
  alter column yeni_sikliklar set storage plain;
grant update (yeni_kelimeler, yeni_sikliklar, yeni_son) on public.user_stat_kelime_ozet to authenticated;

-- Moves a row's share of the totals when it is written. A deleted row only
-- subtracts (its learner's totals may be going away in the same cascade).
create or replace function ic.user_stat_kelime_ozet_yaz() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_eski boolean := tg_op <> 'INSERT' and coalesce(old.soru_toplam, 0) > 0 and old.kelime_turu is not null
                    and old.duzey is not null and old.goethe_b1 is not null;
  v_yeni boolean := tg_op <> 'DELETE' and coalesce(new.soru_toplam, 0) > 0 and new.kelime_turu is not null
                    and new.duzey is not null and new.goethe_b1 is not null;
begin
  if v_eski and v_yeni and (old.user_id, old.kelime_turu, old.duzey, old.goethe_b1)
                            = (new.user_id, new.kelime_turu, new.duzey, new.goethe_b1) then
    if old.soru_ort is distinct from new.soru_ort or old.soru_toplam <> new.soru_toplam then
      update user_stat_kelime_ozet o
         set ort_toplam = o.ort_toplam - ic.ort_ondalik(old.soru_ort) + ic.ort_ondalik(new.soru_ort),
             sorulma_toplam = o.sorulma_toplam - old.soru_toplam + new.soru_toplam,
             dagilim = ic.dagilim_tasi(o.dagilim, old.soru_ort, old.soru_toplam, new.soru_ort, new.soru_toplam)
       where o.user_id = new.user_id and o.kelime_turu = new.kelime_turu and o.duzey = new.duzey
         and o.goethe_b1 = new.goethe_b1;
    end if;
    return null;
  end if;
  if v_eski then
    -- A word of this cell is no longer answered there: its list of
    -- never-answered words is rebuilt when next read.
    update user_stat_kelime_ozet o
       set cevaplanan = o.cevaplanan - 1,
           ort_toplam = o.ort_toplam - ic.ort_ondalik(old.soru_ort),
           sorulma_toplam = o.sorulma_toplam - old.soru_toplam,
           dagilim = ic.dagilim_tasi(o.dagilim, old.soru_ort, old.soru_toplam, null, null),
           yeni_nesil = null,
           yeni_surum = o.yeni_surum + 1
     where o.user_id = old.user_id and o.kelime_turu = old.kelime_turu and o.duzey = old.duzey
       and o.goethe_b1 = old.goethe_b1;
  end if;
  if v_yeni then
    insert into user_stat_kelime_ozet as o (user_id, kelime_turu, duzey, goethe_b1, cevaplanan, ort_toplam,
                                            sorulma_toplam, dagilim)
    values (new.user_id, new.kelime_turu, new.duzey, new.goethe_b1, 1, ic.ort_ondalik(new.soru_ort), new.soru_toplam,
            ic.dagilim_tasi(null, null, null, new.soru_ort, new.soru_toplam))
    on conflict (user_id, kelime_turu, duzey, goethe_b1) do update
      set cevaplanan = o.cevaplanan + 1,
          ort_toplam = o.ort_toplam + excluded.ort_toplam,
          sorulma_toplam = o.sorulma_toplam + excluded.sorulma_toplam,
          dagilim = ic.dagilim_tasi(o.dagilim, null, null, new.soru_ort, new.soru_toplam),
          -- The word leaves the cell's list of never-answered words; a list
          -- being refilled from an older reading is not written (yeni_surum).
          yeni_kelimeler = array_remove(o.yeni_kelimeler, new.kelime_id),
          yeni_sikliklar = case when array_position(o.yeni_kelimeler, new.kelime_id) is null then o.yeni_sikliklar
                                else o.yeni_sikliklar[:array_position(o.yeni_kelimeler, new.kelime_id) - 1]
                                     || o.yeni_sikliklar[array_position(o.yeni_kelimeler, new.kelime_id) + 1:] end,
          yeni_surum = o.yeni_surum + 1;
  end if;
  return null;
end
$$;


-- The word choice: as in 0010 but for "yeni".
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
  -- "yeni": the cells whose list of never-answered words is refilled, and
  -- one of them.
  v_d_tur text[];
  v_d_duzey text[];
  v_d_isaret smallint[];
  v_i integer;
  v_gecerli boolean;
  v_liste integer[];
  v_sikliklar integer[];
  v_son boolean;
  v_surum1 integer;
  v_bas ic.kelime_yeri;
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
    if v_az > 15 then
      v_bant := 0;
      v_bant_ust := 'Infinity';
      v_p := 1;
    end if;
    select coalesce(sum(o.dagilim[v_p - 1][16]), 0)::integer,
           coalesce(sum(o.dagilim[21][16] - o.dagilim[v_p][16]), 0)::integer,
           coalesce(sum(o.dagilim[21][least(v_az, 16)] - o.dagilim[v_p][least(v_az, 16)]), 0)::integer
      into v_dagilim_alti, v_dagilim_ustu, v_dagilim_az
    from unnest(v_tur, v_duzey, v_isaret) as h (tur, duzey, isaret)
    join user_stat_kelime_ozet o
      on o.user_id = v_uid and o.kelime_turu = h.tur and o.duzey = h.duzey and o.goethe_b1 = h.isaret;
    if v_az > 15 then
      v_dagilim_alti := 0;
      v_dagilim_ustu := 0;
      v_dagilim_az := 0;
    end if;
  end if;

  -- Per criterion, one statement: how many words meet it (the distribution and
  -- the band's words, read through the score index: "+ 0" keeps the other
  -- indexes out of it), the first 30 of its order without the recent words
  -- and the first 30 of the recent ones (each read in order from its index, the
  -- cells checked there).
  if v_cevaplanan > 0 and v_kriter = 'zayif' then
    select
      v_dagilim_alti + (
        select count(*)::integer from user_stat_kelime s
        where s.user_id = v_uid and s.soru_toplam > 0 and s.soru_ort >= v_bant and s.soru_ort < v_bilme
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))),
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
      v_dagilim_az + (
        select count(*)::integer from user_stat_kelime s
        where s.user_id = v_uid and s.soru_toplam > 0 and s.soru_ort >= v_bilme and s.soru_ort < v_bant_ust
          and s.soru_toplam + 0 <= v_az
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))),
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
      v_dagilim_ustu - v_dagilim_az + (
        select count(*)::integer from user_stat_kelime s
        where s.user_id = v_uid and s.soru_toplam > 0 and s.soru_ort >= v_bilme and s.soru_ort < v_bant_ust
          and s.soru_toplam + 0 > v_az
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))),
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
      -- 30th. The other cells are refilled below.
      with c as materialized (
        select h.tur, h.duzey, h.isaret, h.cevap, o.yeni_kelimeler, o.yeni_sikliklar,
               coalesce(h.cevap > 0 and o.yeni_nesil = v_nesil
                        and (o.yeni_son or cardinality(o.yeni_kelimeler) >= 30), false) as hazir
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
             array(select c.tur from c where c.cevap > 0 and not c.hazir),
             array(select c.duzey from c where c.cevap > 0 and not c.hazir),
             array(select c.isaret from c where c.cevap > 0 and not c.hazir)
        into v_ids, v_a_siklik, v_d_tur, v_d_duzey, v_d_isaret;

      -- Refill: a cell's list is read on from where it is known to end (from
      -- the cell's first word when it is not valid for this content), in
      -- stretches of growing length, each word checked against the learner's
      -- rows, until it holds 64 words or the cell ends. It is kept only when no
      -- answer of the cell was written meanwhile (yeni_surum).
      for v_i in 1..cardinality(v_d_tur) loop
        select coalesce(o.yeni_nesil = v_nesil, false), coalesce(o.yeni_kelimeler, '{}'),
               coalesce(o.yeni_sikliklar, '{}'), o.yeni_siklik, o.yeni_id, o.yeni_surum
          into v_gecerli, v_liste, v_sikliklar, v_son_siklik, v_son_id, v_surum1
        from user_stat_kelime_ozet o
        where o.user_id = v_uid and o.kelime_turu = v_d_tur[v_i] and o.duzey = v_d_duzey[v_i]
          and o.goethe_b1 = v_d_isaret[v_i];
        v_bas := row(v_son_siklik, v_son_id)::ic.kelime_yeri;
        if not v_gecerli or v_son_siklik is null or v_son_id is null then
          v_liste := '{}';
          v_sikliklar := '{}';
          select w."KullanimSikligi", w.id into v_bas
          from "AlmancaKelimelerTablo" w
          where w."KelimeTuru" = v_d_tur[v_i] and w."Duzey" = v_d_duzey[v_i] and w."GoetheB1" = v_d_isaret[v_i]
          order by w."KullanimSikligi" desc, w.id
          limit 1;
        end if;
        v_son := false;
        v_parca := 128;
        loop
          with w as materialized (
            select w.id, w."KullanimSikligi" as siklik from "AlmancaKelimelerTablo" w
            where w."KelimeTuru" = v_d_tur[v_i] and w."Duzey" = v_d_duzey[v_i] and w."GoetheB1" = v_d_isaret[v_i]
              and w."KullanimSikligi" <= (v_bas).siklik
              and (w."KullanimSikligi" < (v_bas).siklik or w.id >= (v_bas).id)
            order by w."KullanimSikligi" desc, w.id
            limit v_parca),
          y as materialized (
            select w.id, w.siklik from w
            where not exists (select 1 from user_stat_kelime s
                              where s.user_id = v_uid and s.kelime_id = w.id and s.soru_toplam > 0))
          select (select count(*) from w),
                 (select w.siklik from w order by w.siklik, w.id desc limit 1),
                 (select w.id from w order by w.siklik, w.id desc limit 1),
                 array(select y.id from y order by y.siklik desc, y.id),
                 array(select y.siklik from y order by y.siklik desc, y.id)
            into v_okunan, v_son_siklik, v_son_id, v_parca_ids, v_parca_siklik;
          v_liste := v_liste || v_parca_ids;
          v_sikliklar := v_sikliklar || v_parca_siklik;
          if cardinality(v_liste) > 64 then
            -- Known up to the first word left out.
            v_bas := row(v_sikliklar[65], v_liste[65])::ic.kelime_yeri;
            v_liste := v_liste[1:64];
            v_sikliklar := v_sikliklar[1:64];
            exit;
          end if;
          if v_okunan < v_parca then
            v_son := true;
            exit;
          end if;
          v_bas := row(v_son_siklik, v_son_id + 1)::ic.kelime_yeri;
          exit when cardinality(v_liste) = 64;
          v_parca := least(v_parca * 2, 8192);
        end loop;
        update user_stat_kelime_ozet o
           set yeni_kelimeler = v_liste, yeni_sikliklar = v_sikliklar, yeni_siklik = (v_bas).siklik,
               yeni_id = (v_bas).id, yeni_son = v_son, yeni_nesil = v_nesil
         where o.user_id = v_uid and o.kelime_turu = v_d_tur[v_i] and o.duzey = v_d_duzey[v_i]
           and o.goethe_b1 = v_d_isaret[v_i] and o.yeni_surum = v_surum1;
        v_ids := v_ids || v_liste[1:30];
        v_a_siklik := v_a_siklik || v_sikliklar[1:30];
      end loop;
      if cardinality(v_d_tur) > 0 then
        select array(select l.id from unnest(v_ids, v_a_siklik) as l (id, siklik) order by l.siklik desc, l.id limit 30)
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
