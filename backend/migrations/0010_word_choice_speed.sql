-- The word choice (kelimeogrenme_kelime_secim) on a large content set and a long
-- answer history, with the same results as before:
--
--   * the pool is a list of cells (word type, level, Goethe-B1 mark) taken from
--     ic.kelime_sayilari; "the first 30" of a criterion are read through an
--     index in the criterion's order (the cells checked from the index), not
--     sorted out of all the learner's rows, and its count is one index-only
--     scan over the pool's cells;
--   * the learner's totals per cell (answered words, their scores and answers)
--     are kept in user_stat_kelime_ozet by the statement that writes
--     user_stat_kelime (one upsert per row, no lost update), so the knowledge
--     rate and the mean number of answers cost a few rows, not a scan;
--   * where the never-answered words of a cell begin in frequency order is kept
--     per learner and cell as a hint (valid for one generation of the content),
--     so that "yeni" reads the pool from there instead of checking the long
--     answered head of the list again, each word against an index alone;
--   * the fallback draws random positions of its window instead of sorting it;
--   * the SQL is static, so its plans are prepared once per session, and it runs
--     without JIT compilation (which costs more than these statements take).
-- The plans and figures are in bench/README.md.

-- Content generation ----------------------------------------------------------

-- Counts every statement that changes the words; hints of an older generation
-- are not used.
create table ic.icerik_nesli (
  id boolean primary key default true check (id),
  nesil bigint not null default 0
);
insert into ic.icerik_nesli default values;
analyze ic.icerik_nesli;
revoke all on ic.icerik_nesli from public, anon, authenticated;
grant select on ic.icerik_nesli to authenticated;

create or replace function ic.icerik_nesli_artir() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  update ic.icerik_nesli set nesil = nesil + 1;
  return null;
end
$$;
revoke all on function ic.icerik_nesli_artir() from public, anon, authenticated;

create trigger icerik_nesli after insert or update or delete or truncate on public."AlmancaKelimelerTablo"
  for each statement execute function ic.icerik_nesli_artir();

-- A place in the frequency order of the words ("KullanimSikligi" descending, id).
create type ic.kelime_yeri as (siklik integer, id integer);

-- The learner's totals per cell ---------------------------------------------------

-- What a learner's statistics row may hold: the mean of 0..10 points per answer
-- (limits what a client may write, and keeps the distribution below exact).
alter table public.user_stat_kelime
  add constraint user_stat_kelime_ort_araligi check (soru_ort >= 0 and soru_ort <= 10) not valid;

-- Per learner and cell: the answered words (soru_toplam > 0), the sum of their
-- mean scores (exact decimals of the stored values) and of their answers, and
-- how they are spread over scores and answers. Kept by the trigger below; the
-- learner reads it and may move only the hint.
create table public.user_stat_kelime_ozet (
  user_id uuid not null references public.kullanicilar (id) on delete cascade,
  kelime_turu text not null,
  duzey text not null,
  goethe_b1 smallint not null,
  cevaplanan integer not null default 0,
  ort_toplam numeric not null default 0,
  sorulma_toplam bigint not null default 0,
  -- dagilim[p][a]: the answered words whose mean score is below p/2 (p = 1..20;
  -- p = 21: any) and that were answered at most a times (a = 1..15; a = 16: any
  -- number). The count of a criterion is then a few of these plus the words of
  -- one half-point score band, read from the index.
  dagilim integer[],
  -- Hint: every word of the cell before this one in frequency order
  -- ("KullanimSikligi" descending, then id) has been answered, as of content
  -- generation yeni_nesil. yeni_surum counts the resets (a word of the cell no
  -- longer answered), so that a hint computed before a reset is not written.
  yeni_siklik integer,
  yeni_id integer,
  yeni_nesil bigint,
  yeni_surum integer not null default 0,
  primary key (user_id, kelime_turu, duzey, goethe_b1)
);
alter table public.user_stat_kelime_ozet enable row level security;
revoke all on public.user_stat_kelime_ozet from anon, authenticated;
create policy kendi_okuma on public.user_stat_kelime_ozet for select to authenticated
  using (user_id = (select auth.uid()));
create policy kendi_ipucu on public.user_stat_kelime_ozet for update to authenticated
  using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()));
grant select on public.user_stat_kelime_ozet to authenticated;
grant update (yeni_siklik, yeni_id, yeni_nesil) on public.user_stat_kelime_ozet to authenticated;

-- A stored mean score as an exact decimal (the shortest text that reads back
-- as the same double), so that sums taken and given back stay exact.
create or replace function ic.ort_ondalik(p double precision) returns numeric
language sql immutable set search_path = pg_catalog as $$
  select p::text::numeric
$$;

-- Moves a word in a distribution (see user_stat_kelime_ozet.dagilim) from mean
-- score p_ort1 answered p_toplam1 times to p_ort2 answered p_toplam2 times; a
-- null pair is no word (an insert or a delete). Only the elements that change
-- are touched: an answer usually changes one column below one row.
create or replace function ic.dagilim_tasi(p_dagilim integer[], p_ort1 double precision, p_toplam1 integer,
                                           p_ort2 double precision, p_toplam2 integer)
returns integer[]
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_d integer[] := coalesce(p_dagilim, array_fill(0, array[21, 16]));
  -- (least and greatest skip nulls: "no word" is checked first)
  v_p1 integer := case when p_toplam1 is not null then least(greatest(floor(p_ort1 * 2)::integer, 0), 20) + 1 end;
  v_a1 integer := case when p_toplam1 is not null then least(greatest(p_toplam1, 1), 16) end;
  v_p2 integer := case when p_toplam2 is not null then least(greatest(floor(p_ort2 * 2)::integer, 0), 20) + 1 end;
  v_a2 integer := case when p_toplam2 is not null then least(greatest(p_toplam2, 1), 16) end;
  v_fark integer;
begin
  for v_p in least(coalesce(v_p1, 22), coalesce(v_p2, 22))..21 loop
    for v_a in least(coalesce(case when v_p >= v_p1 then v_a1 end, 17), coalesce(case when v_p >= v_p2 then v_a2 end, 17))..16 loop
      v_fark := case when v_p >= v_p2 and v_a >= v_a2 then 1 else 0 end
              - case when v_p >= v_p1 and v_a >= v_a1 then 1 else 0 end;
      -- Past both corners the two changes cancel out to the end of the row.
      exit when v_fark = 0 and v_p >= coalesce(v_p1, 22) and v_p >= coalesce(v_p2, 22)
                and v_a >= coalesce(v_a1, 17) and v_a >= coalesce(v_a2, 17);
      if v_fark <> 0 then
        v_d[v_p][v_a] := v_d[v_p][v_a] + v_fark;
      end if;
    end loop;
  end loop;
  return v_d;
end
$$;
revoke all on function ic.ort_ondalik(double precision),
  ic.dagilim_tasi(integer[], double precision, integer, double precision, integer)
  from public, anon, authenticated;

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
    -- A word of this cell is no longer answered there: the hint may be wrong.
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
          dagilim = ic.dagilim_tasi(o.dagilim, null, null, new.soru_ort, new.soru_toplam);
  end if;
  return null;
end
$$;
revoke all on function ic.user_stat_kelime_ozet_yaz() from public, anon, authenticated;

create trigger user_stat_kelime_ozet after insert or update or delete on public.user_stat_kelime
  for each row execute function ic.user_stat_kelime_ozet_yaz();

-- Builds a learner's totals afresh from their rows (all learners when null): for
-- tools that load statistics with the triggers off. Owner only.
create or replace function ic.user_stat_kelime_ozet_yenile(p_user_id uuid default null) returns void
language sql volatile set search_path = pg_catalog, public as $$
  delete from user_stat_kelime_ozet where p_user_id is null or user_id = p_user_id;
  insert into user_stat_kelime_ozet (user_id, kelime_turu, duzey, goethe_b1, cevaplanan, ort_toplam, sorulma_toplam,
                                     dagilim)
  with r as (
    select s.user_id, s.kelime_turu, s.duzey, s.goethe_b1, s.soru_ort, s.soru_toplam,
           least(greatest(floor(s.soru_ort * 2)::integer, 0), 20) + 1 as p, least(s.soru_toplam, 16) as a
    from user_stat_kelime s
    where (p_user_id is null or s.user_id = p_user_id) and s.soru_toplam > 0
      and s.kelime_turu is not null and s.duzey is not null and s.goethe_b1 is not null),
  t as (
    select user_id, kelime_turu, duzey, goethe_b1, count(*) as cevaplanan, sum(ic.ort_ondalik(soru_ort)) as ort_toplam,
           sum(soru_toplam) as sorulma_toplam
    from r group by 1, 2, 3, 4),
  h as (
    select user_id, kelime_turu, duzey, goethe_b1, p, a, count(*) as n from r group by 1, 2, 3, 4, 5, 6),
  d1 as (
    -- Running sums over the answers, then over the score bands.
    select t.user_id, t.kelime_turu, t.duzey, t.goethe_b1, gp.p, ga.a,
           sum(coalesce(h.n, 0)) over (partition by t.user_id, t.kelime_turu, t.duzey, t.goethe_b1, gp.p
                                       order by ga.a) as n
    from t
    cross join generate_series(1, 21) as gp (p)
    cross join generate_series(1, 16) as ga (a)
    left join h on h.user_id = t.user_id and h.kelime_turu = t.kelime_turu and h.duzey = t.duzey
               and h.goethe_b1 = t.goethe_b1 and h.p = gp.p and h.a = ga.a),
  d as (
    select user_id, kelime_turu, duzey, goethe_b1, p, a,
           sum(n) over (partition by user_id, kelime_turu, duzey, goethe_b1, a order by p)::integer as n
    from d1),
  satir as (
    select user_id, kelime_turu, duzey, goethe_b1, p, array_agg(n order by a) as satir
    from d group by 1, 2, 3, 4, 5),
  dagilim as (
    select user_id, kelime_turu, duzey, goethe_b1, array_agg(satir order by p) as dagilim
    from satir group by 1, 2, 3, 4)
  select t.user_id, t.kelime_turu, t.duzey, t.goethe_b1, t.cevaplanan, t.ort_toplam, t.sorulma_toplam, g.dagilim
  from t join dagilim g using (user_id, kelime_turu, duzey, goethe_b1);
$$;
revoke all on function ic.user_stat_kelime_ozet_yenile(uuid) from public, anon, authenticated;

-- A few kilobytes per row, read element by element: kept in the row, uncompressed.
alter table public.user_stat_kelime_ozet alter column dagilim set storage plain;

select ic.user_stat_kelime_ozet_yenile();
analyze public.user_stat_kelime_ozet;

-- The word's frequency on the learner's row ----------------------------------------

-- "yeni" reads the pool in frequency order and needs the learner's answered
-- words of the same stretch of that order: the frequency of the word is kept on
-- the row (whatever the client sends), and follows the word when it changes.
alter table public.user_stat_kelime add column kelime_siklik integer;

create or replace function ic.user_stat_kelime_siklik() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  select w."KullanimSikligi" into new.kelime_siklik from "AlmancaKelimelerTablo" w where w.id = new.kelime_id;
  return new;
end
$$;
revoke all on function ic.user_stat_kelime_siklik() from public, anon, authenticated;

create trigger user_stat_kelime_siklik before insert or update on public.user_stat_kelime
  for each row execute function ic.user_stat_kelime_siklik();

create or replace function ic.kelime_siklik_izle() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  update user_stat_kelime s set kelime_siklik = n."KullanimSikligi"
  from yeni_kelimeler n join eski_kelimeler o on o.id = n.id
  where s.kelime_id = n.id and n."KullanimSikligi" is distinct from o."KullanimSikligi";
  return null;
end
$$;
revoke all on function ic.kelime_siklik_izle() from public, anon, authenticated;

create trigger kelime_siklik_izle after update on public."AlmancaKelimelerTablo"
  referencing old table as eski_kelimeler new table as yeni_kelimeler
  for each statement execute function ic.kelime_siklik_izle();

update public.user_stat_kelime s set kelime_siklik = w."KullanimSikligi"
from public."AlmancaKelimelerTablo" w where w.id = s.kelime_id;

-- Indexes in the order of each criterion ------------------------------------------

-- Answered words only (soru_toplam > 0), per learner:
--   puan:      by cell and score: the counts of the criteria, in one scan over the
--              pool's cells (and the knowledge figures of 0005, which read the
--              columns of the index it replaces);
--   zayif:     "zayif" order (weakest first), and the words of one score band;
--   gelisim:   "gelisim" order (fewest answers first);
--   zaman:     "guclendirme" order (least recently answered first), and the words
--              answered in the last minutes at its end;
--   the cell columns in "include", so that the first 30 of the pool are read in
--   order without touching the table;
--   siklik:    the answered words in frequency order, for "yeni".
drop index public.user_stat_kelime_havuz_idx;
create index user_stat_kelime_puan_idx on public.user_stat_kelime
  (user_id, kelime_turu, duzey, goethe_b1, soru_ort) include (soru_toplam, kelime_id) where soru_toplam > 0;
create index user_stat_kelime_zayif_idx on public.user_stat_kelime
  (user_id, soru_ort, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_toplam) where soru_toplam > 0;
create index user_stat_kelime_gelisim_idx on public.user_stat_kelime
  (user_id, soru_toplam, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_ort) where soru_toplam > 0;
create index user_stat_kelime_zaman_idx on public.user_stat_kelime
  (user_id, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_ort, soru_toplam) where soru_toplam > 0;
create index user_stat_kelime_siklik_idx on public.user_stat_kelime (user_id, kelime_siklik)
  include (kelime_id) where soru_toplam > 0;

-- The word choice ---------------------------------------------------------------------
--
-- What it answers is unchanged (see 0005): the pool is every word of the given
-- types, levels and Goethe-B1 marks; bilme_orani is the mean score of the
-- learner's answered words of the pool and the mean number of their answers
-- splits the criteria
--   yeni         words never answered, the most frequent first;
--   zayif        answered words scored below the knowledge rate, weakest first;
--   gelisim      words at or above it, answered less often than the mean;
--   guclendirme  words at or above it, answered at least as often, least
--                recently answered first;
-- one word is drawn at random from the first 30 of that order, words answered
-- in the last ten minutes last (drawn only when no other is left); without a
-- word of the criterion the word is drawn from the most frequent part of the
-- pool ("rastgele": the top fifth plus the share the learner has answered).
-- filtre_sayi counts the words of the criterion (0 after the fallback),
-- havuz_toplam the pool.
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
  v_bas_siklik integer[];
  v_bas_id integer[];
  v_surum integer[];
  v_ipucu boolean[];
  v_ilk_siklik integer;
  v_ilk_id integer;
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

  -- The pool and the learner's totals in it, in one statement. For "yeni",
  -- where each cell's never-answered words begin: its hint when valid, else
  -- its first word.
  select array_agg(c.tur), array_agg(c.duzey), array_agg(c.isaret), array_agg(c.sayi), array_agg(c.cevap),
         array_agg((c.bas).siklik), array_agg((c.bas).id), array_agg(c.surum), array_agg(c.ipucu),
         coalesce(sum(c.sayi), 0)::integer, coalesce(sum(c.cevap), 0)::integer, sum(c.ort_toplam), sum(c.sorulma_toplam),
         max(c.nesil)
    into v_tur, v_duzey, v_isaret, v_sayi, v_cevap, v_bas_siklik, v_bas_id, v_surum, v_ipucu,
         v_havuz, v_cevaplanan, v_ort_toplam, v_sorulma_toplam, v_nesil
  from (
    select k."KelimeTuru" as tur, k."Duzey" as duzey, k."GoetheB1" as isaret, k.kelime_sayisi as sayi,
           coalesce(o.cevaplanan, 0) as cevap, o.ort_toplam, o.sorulma_toplam, o.yeni_surum as surum, g.nesil,
           o.yeni_nesil is not distinct from g.nesil as ipucu,
           case when v_kriter <> 'yeni' or k.kelime_sayisi <= coalesce(o.cevaplanan, 0) then null
                when o.yeni_nesil = g.nesil then row(o.yeni_siklik, o.yeni_id)::ic.kelime_yeri
                else (select row(w."KullanimSikligi", w.id)::ic.kelime_yeri from "AlmancaKelimelerTablo" w
                      where w."KelimeTuru" = k."KelimeTuru" and w."Duzey" = k."Duzey" and w."GoetheB1" = k."GoetheB1"
                      order by w."KullanimSikligi" desc, w.id
                      limit 1) end as bas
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
      -- The pool in frequency order from the earliest start of its cells; then
      -- the hints move on: to a cell's first word found, or, when 30 were found
      -- and none of the cell's, past the last one (every word of the cell up to
      -- there was answered), never back. Only cells with answered words keep one.
      select b.bas_siklik, b.bas_id into v_ilk_siklik, v_ilk_id
      from unnest(v_bas_siklik, v_bas_id) as b (bas_siklik, bas_id)
      where b.bas_siklik is not null
      order by b.bas_siklik desc, b.bas_id
      limit 1;
      -- The pool is read in stretches of growing length from the earliest
      -- start; the learner's answered words of each stretch come from the index
      -- in the same order, and the words of the stretch not among them are the
      -- never-answered ones, until 30 are found or the pool ends.
      v_bas := row(v_ilk_siklik, v_ilk_id)::ic.kelime_yeri;
      v_ids := '{}';
      v_a_siklik := '{}';
      v_parca := 128;
      loop
        with w as materialized (
          select w.id, w."KullanimSikligi" as siklik from "AlmancaKelimelerTablo" w
          where w."KullanimSikligi" <= (v_bas).siklik and (w."KullanimSikligi" < (v_bas).siklik or w.id >= (v_bas).id)
            and (v_turler is null or w."KelimeTuru" = any(v_turler))
            and (v_duzeyler is null or w."Duzey" = any(v_duzeyler))
            and (v_goethe is null or w."GoetheB1" = any(v_goethe))
          order by w."KullanimSikligi" desc, w.id
          limit v_parca),
        a as materialized (
          select s.kelime_id from user_stat_kelime s
          where s.user_id = v_uid and s.soru_toplam > 0 and s.kelime_siklik <= (v_bas).siklik
            and s.kelime_siklik >= (select min(w.siklik) from w))
        select (select count(*) from w),
               (select w.siklik from w order by w.siklik, w.id desc limit 1),
               (select w.id from w order by w.siklik, w.id desc limit 1),
               array(select w.id from w where not exists (select 1 from a where a.kelime_id = w.id)
                     order by w.siklik desc, w.id),
               array(select w.siklik from w where not exists (select 1 from a where a.kelime_id = w.id)
                     order by w.siklik desc, w.id)
          into v_okunan, v_son_siklik, v_son_id, v_parca_ids, v_parca_siklik;
        v_ids := v_ids || v_parca_ids[1:30 - cardinality(v_ids)];
        v_a_siklik := v_a_siklik || v_parca_siklik[1:30 - cardinality(v_a_siklik)];
        exit when cardinality(v_ids) >= 30 or v_okunan < v_parca;
        v_bas := row(v_son_siklik, v_son_id + 1)::ic.kelime_yeri;
        v_parca := v_parca * 2;
      end loop;
      with h as (
        select *
        from unnest(v_tur, v_duzey, v_isaret, v_surum, v_bas_siklik, v_bas_id, v_ipucu)
          as h (tur, duzey, isaret, surum, bas_siklik, bas_id, ipucu)
        where h.bas_siklik is not null),
      y as (
        select y.id, y.siklik, w."KelimeTuru" as tur, w."Duzey" as duzey, w."GoetheB1" as isaret
        from unnest(v_ids, v_a_siklik) as y (id, siklik)
        join "AlmancaKelimelerTablo" w on w.id = y.id),
      son as (
        select y.siklik, y.id, count(*) over () as adet from y order by y.siklik, y.id desc limit 1),
      yeni_yer as (
        select h.tur, h.duzey, h.isaret, h.surum,
               case when f.id is not null then row(f.siklik, f.id)::ic.kelime_yeri
                    when son.siklik < h.bas_siklik or (son.siklik = h.bas_siklik and son.id + 1 > h.bas_id)
                      then row(son.siklik, son.id + 1)::ic.kelime_yeri
                    else row(h.bas_siklik, h.bas_id)::ic.kelime_yeri end as yer
        from h
        cross join son
        left join (
          select distinct on (y.tur, y.duzey, y.isaret) y.tur, y.duzey, y.isaret, y.siklik, y.id
          from y order by y.tur, y.duzey, y.isaret, y.siklik desc, y.id) f
          on f.tur = h.tur and f.duzey = h.duzey and f.isaret = h.isaret
        where h.surum is not null and (f.id is not null or son.adet = 30)),
      -- Only the hints that move, or that were not valid, are written.
      degisen as (
        select n.* from yeni_yer n join h on h.tur = n.tur and h.duzey = n.duzey and h.isaret = n.isaret
        where not h.ipucu or (n.yer).siklik <> h.bas_siklik or (n.yer).id <> h.bas_id),
      ipucu as (
        update user_stat_kelime_ozet o
           set yeni_siklik = (n.yer).siklik, yeni_id = (n.yer).id, yeni_nesil = v_nesil
          from degisen n
         where o.user_id = v_uid and o.kelime_turu = n.tur and o.duzey = n.duzey and o.goethe_b1 = n.isaret
           and o.yeni_surum = n.surum
           and (o.yeni_nesil, o.yeni_siklik, o.yeni_id) is distinct from (v_nesil, (n.yer).siklik, (n.yer).id)
        returning 1)
      select count(*) into v_okunan from ipucu;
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
