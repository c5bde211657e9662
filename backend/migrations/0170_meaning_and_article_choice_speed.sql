-- The word choices of the word-from-meaning and article exercises
-- (ic.kelime_secim_kriterli, 0016) on a large content set and a long answer
-- history, with the same results as before, on the machinery of the vocabulary
-- choice (0010):
--
--   * the learner's totals per cell (word type, level, Goethe-B1 mark) of each
--     exercise -- answered words, the sums of their mean scores and answers and
--     their distribution (ic.dagilim_tasi) -- are kept in user_stat_secim_ozet
--     by the statement that writes the statistics row (one upsert per row, no
--     lost update), so the knowledge rate and the criteria's counts cost a few
--     rows and one score band, not a scan of the learner's rows;
--   * "the first 30" of a criterion are read through an index in the
--     criterion's order, not sorted out of every row of the pool;
--   * the SQL is static (one function per statistics table, made from one
--     text below), so its plans are prepared once per session, without JIT.
-- The article filter (a part of the nouns) has no cells of its own: with it,
-- the choice runs as before (ic.kelime_secim_kriterli_artikelli).
-- The plans and figures are in bench/README.md.

-- The learner's totals per exercise and cell ---------------------------------------

-- alistirma: 'bulma' (user_stat_kelime_bulma, soru_*), 'artikel' (the article
-- counters soru_art_* of user_stat_kelime). The columns mean those of
-- user_stat_kelime_ozet. Kept by the triggers below; the learner only reads it.
create table public.user_stat_secim_ozet (
  user_id uuid not null references public.kullanicilar (id) on delete cascade,
  alistirma text not null check (alistirma in ('bulma', 'artikel')),
  kelime_turu text not null,
  duzey text not null,
  goethe_b1 smallint not null,
  cevaplanan integer not null default 0,
  ort_toplam numeric not null default 0,
  sorulma_toplam bigint not null default 0,
  dagilim integer[],
  primary key (user_id, alistirma, kelime_turu, duzey, goethe_b1)
);
alter table public.user_stat_secim_ozet alter column dagilim set storage plain;
alter table public.user_stat_secim_ozet enable row level security;
revoke all on public.user_stat_secim_ozet from anon, authenticated;
create policy kendi_okuma on public.user_stat_secim_ozet for select to authenticated
  using (user_id = (select auth.uid()));
grant select on public.user_stat_secim_ozet to authenticated;

-- Moves one statistics row's share of its cell's totals: from (old cell, mean
-- score, answers) to the new ones; a side that does not count (not answered,
-- no cell, an insert or a delete) is left out.
create or replace function ic.secim_ozet_tasi(
  p_alistirma text,
  p_eski boolean, p_eski_uid uuid, p_eski_tur text, p_eski_duzey text, p_eski_isaret smallint,
  p_eski_ort double precision, p_eski_toplam integer,
  p_yeni boolean, p_yeni_uid uuid, p_yeni_tur text, p_yeni_duzey text, p_yeni_isaret smallint,
  p_yeni_ort double precision, p_yeni_toplam integer)
returns void
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_eski boolean := p_eski and coalesce(p_eski_toplam, 0) > 0 and p_eski_tur is not null
                    and p_eski_duzey is not null and p_eski_isaret is not null;
  v_yeni boolean := p_yeni and coalesce(p_yeni_toplam, 0) > 0 and p_yeni_tur is not null
                    and p_yeni_duzey is not null and p_yeni_isaret is not null;
begin
  if v_eski and v_yeni and (p_eski_uid, p_eski_tur, p_eski_duzey, p_eski_isaret)
                            = (p_yeni_uid, p_yeni_tur, p_yeni_duzey, p_yeni_isaret) then
    if p_eski_ort is distinct from p_yeni_ort or p_eski_toplam <> p_yeni_toplam then
      update user_stat_secim_ozet o
         set ort_toplam = o.ort_toplam - ic.ort_ondalik(p_eski_ort) + ic.ort_ondalik(p_yeni_ort),
             sorulma_toplam = o.sorulma_toplam - p_eski_toplam + p_yeni_toplam,
             dagilim = ic.dagilim_tasi(o.dagilim, p_eski_ort, p_eski_toplam, p_yeni_ort, p_yeni_toplam)
       where o.user_id = p_yeni_uid and o.alistirma = p_alistirma and o.kelime_turu = p_yeni_tur
         and o.duzey = p_yeni_duzey and o.goethe_b1 = p_yeni_isaret;
    end if;
    return;
  end if;
  if v_eski then
    update user_stat_secim_ozet o
       set cevaplanan = o.cevaplanan - 1,
           ort_toplam = o.ort_toplam - ic.ort_ondalik(p_eski_ort),
           sorulma_toplam = o.sorulma_toplam - p_eski_toplam,
           dagilim = ic.dagilim_tasi(o.dagilim, p_eski_ort, p_eski_toplam, null, null)
     where o.user_id = p_eski_uid and o.alistirma = p_alistirma and o.kelime_turu = p_eski_tur
       and o.duzey = p_eski_duzey and o.goethe_b1 = p_eski_isaret;
  end if;
  if v_yeni then
    insert into user_stat_secim_ozet as o (user_id, alistirma, kelime_turu, duzey, goethe_b1, cevaplanan,
                                           ort_toplam, sorulma_toplam, dagilim)
    values (p_yeni_uid, p_alistirma, p_yeni_tur, p_yeni_duzey, p_yeni_isaret, 1, ic.ort_ondalik(p_yeni_ort),
            p_yeni_toplam, ic.dagilim_tasi(null, null, null, p_yeni_ort, p_yeni_toplam))
    on conflict (user_id, alistirma, kelime_turu, duzey, goethe_b1) do update
      set cevaplanan = o.cevaplanan + 1,
          ort_toplam = o.ort_toplam + excluded.ort_toplam,
          sorulma_toplam = o.sorulma_toplam + excluded.sorulma_toplam,
          dagilim = ic.dagilim_tasi(o.dagilim, null, null, p_yeni_ort, p_yeni_toplam);
  end if;
end
$$;

create or replace function ic.user_stat_kelime_bulma_ozet_yaz() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  perform ic.secim_ozet_tasi('bulma',
    tg_op <> 'INSERT', old.user_id, old.kelime_turu, old.duzey, old.goethe_b1, old.soru_ort, old.soru_toplam,
    tg_op <> 'DELETE', new.user_id, new.kelime_turu, new.duzey, new.goethe_b1, new.soru_ort, new.soru_toplam);
  return null;
end
$$;

create trigger user_stat_kelime_bulma_ozet after insert or update or delete on public.user_stat_kelime_bulma
  for each row execute function ic.user_stat_kelime_bulma_ozet_yaz();

-- The article counters share their row with the vocabulary counters: most
-- writes of the row leave them alone and return at once.
create or replace function ic.user_stat_kelime_artikel_ozet_yaz() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if tg_op = 'UPDATE' and old.soru_art_toplam is not distinct from new.soru_art_toplam
     and old.soru_art_ort is not distinct from new.soru_art_ort
     and (old.user_id, old.kelime_turu, old.duzey, old.goethe_b1)
         is not distinct from (new.user_id, new.kelime_turu, new.duzey, new.goethe_b1) then
    return null;
  end if;
  perform ic.secim_ozet_tasi('artikel',
    tg_op <> 'INSERT', old.user_id, old.kelime_turu, old.duzey, old.goethe_b1, old.soru_art_ort, old.soru_art_toplam,
    tg_op <> 'DELETE', new.user_id, new.kelime_turu, new.duzey, new.goethe_b1, new.soru_art_ort, new.soru_art_toplam);
  return null;
end
$$;

create trigger user_stat_kelime_artikel_ozet after insert or update or delete on public.user_stat_kelime
  for each row execute function ic.user_stat_kelime_artikel_ozet_yaz();

-- A distribution of (mean score, answers) pairs, built as the triggers build it.
create or replace function ic.dagilim_ekle(p_dagilim integer[], p_ort double precision, p_toplam integer)
returns integer[]
language sql immutable set search_path = pg_catalog as $$
  select ic.dagilim_tasi(p_dagilim, null, null, p_ort, p_toplam)
$$;
create aggregate ic.dagilim_topla(double precision, integer) (sfunc = ic.dagilim_ekle, stype = integer[]);

-- Builds a learner's totals afresh from their rows (all learners when null): for
-- tools that load statistics with the triggers off. Owner only.
create or replace function ic.secim_ozet_yenile(p_user_id uuid default null) returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v record;
begin
  delete from user_stat_secim_ozet where p_user_id is null or user_id = p_user_id;
  for v in select * from (values ('bulma', 'user_stat_kelime_bulma', 'soru_'),
                                 ('artikel', 'user_stat_kelime', 'soru_art_')) t (alistirma, tablo, onek) loop
    execute format($q$
      insert into user_stat_secim_ozet (user_id, alistirma, kelime_turu, duzey, goethe_b1, cevaplanan, ort_toplam,
                                        sorulma_toplam, dagilim)
      select s.user_id, %1$L, s.kelime_turu, s.duzey, s.goethe_b1, count(*), sum(ic.ort_ondalik(s.%3$I)),
             sum(s.%4$I), ic.dagilim_topla(s.%3$I, s.%4$I)
      from public.%2$I s
      where ($1 is null or s.user_id = $1) and s.%4$I > 0
        and s.kelime_turu is not null and s.duzey is not null and s.goethe_b1 is not null
      group by 1, 2, 3, 4, 5$q$, v.alistirma, v.tablo, v.onek || 'ort', v.onek || 'toplam')
      using p_user_id;
  end loop;
end
$$;

select ic.secim_ozet_yenile();
analyze public.user_stat_secim_ozet;

-- Indexes in the order of each criterion (as user_stat_kelime's of 0010) ------------

drop index public.user_stat_kelime_bulma_havuz_idx;
create index user_stat_kelime_bulma_puan_idx on public.user_stat_kelime_bulma
  (user_id, kelime_turu, duzey, goethe_b1, soru_ort) include (soru_toplam, kelime_id) where soru_toplam > 0;
create index user_stat_kelime_bulma_zayif_idx on public.user_stat_kelime_bulma
  (user_id, soru_ort, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_toplam) where soru_toplam > 0;
create index user_stat_kelime_bulma_gelisim_idx on public.user_stat_kelime_bulma
  (user_id, soru_toplam, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_ort) where soru_toplam > 0;
create index user_stat_kelime_bulma_zaman_idx on public.user_stat_kelime_bulma
  (user_id, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_ort, soru_toplam) where soru_toplam > 0;

create index user_stat_kelime_artikel_puan_idx on public.user_stat_kelime
  (user_id, kelime_turu, duzey, goethe_b1, soru_art_ort) include (soru_art_toplam, kelime_id)
  where soru_art_toplam > 0;
create index user_stat_kelime_artikel_zayif_idx on public.user_stat_kelime
  (user_id, soru_art_ort, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_art_toplam) where soru_art_toplam > 0;
create index user_stat_kelime_artikel_gelisim_idx on public.user_stat_kelime
  (user_id, soru_art_toplam, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_art_ort) where soru_art_toplam > 0;
create index user_stat_kelime_artikel_zaman_idx on public.user_stat_kelime
  (user_id, son_cevap_tarihi nulls first, kelime_id)
  include (kelime_turu, duzey, goethe_b1, soru_art_ort, soru_art_toplam) where soru_art_toplam > 0;

-- The words of one type in frequency order (the article practice's nouns), for
-- the fallback's draw of a position.
create index almanca_kelimeler_tur_sirasi_idx on public."AlmancaKelimelerTablo"
  ("KelimeTuru", "KullanimSikligi" desc, id) include ("Duzey", "GoetheB1");

-- The choice -----------------------------------------------------------------------

-- The choice as it was, for a pool narrowed by articles.
alter function ic.kelime_secim_kriterli(uuid, text, text, text[], text[], integer[], text[], text, integer)
  rename to kelime_secim_kriterli_artikelli;

-- One choice per statistics table, from one text: %1$I the table, %2$I and %3$I
-- its mean-score and answer columns, %4$L its totals in user_stat_secim_ozet.
-- What it answers is that of 0016 (the criteria of the vocabulary choice, 0010,
-- on these counters): the first 30 of the criterion's order, the words answered
-- in the last ten minutes last, one drawn at random; without a word of the
-- criterion the fallback of 0010.
do $do$
declare
  v_metin text := $t$
create or replace function ic.%5$I(
  p_uid uuid, p_turler text[], p_duzeyler text[], p_goethe integer[], p_kriter text, p_adet integer)
returns table (kelime_id integer, uygulanan_kriter text, filtre_sayi integer, havuz_toplam integer,
               bilme_orani double precision, cevaplanan_sayisi integer)
language plpgsql volatile set search_path = pg_catalog, public set jit = off as $$
#variable_conflict use_column
declare
  v_uid uuid := p_uid;
  v_turler text[] := case when cardinality(p_turler) > 0 then p_turler end;
  v_duzeyler text[] := case when cardinality(p_duzeyler) > 0 then p_duzeyler end;
  v_goethe integer[] := case when cardinality(p_goethe) > 0 then p_goethe end;
  v_adet integer := least(greatest(coalesce(p_adet, 1), 1), 20);
  v_kriter text := coalesce(p_kriter, '');
  v_yakin timestamptz := now() - interval '10 minutes';
  v_tur text[];
  v_duzey text[];
  v_isaret smallint[];
  v_havuz integer;
  v_cevaplanan integer;
  v_ort_toplam numeric;
  v_sorulma_toplam numeric;
  v_bilme double precision := 0;
  v_ort_sorulma double precision := 0;
  v_az integer;
  v_p integer;
  v_bant double precision;
  v_bant_ust double precision;
  v_dagilim_alti integer;
  v_dagilim_ustu integer;
  v_dagilim_az integer;
  v_filtre integer;
  v_ids integer[];
  v_yakinlar integer[];
  v_pencere integer;
  v_yerler integer[] := '{}';
  v_yer integer;
begin
  -- The pool and the learner's totals in it.
  select array_agg(c.tur), array_agg(c.duzey), array_agg(c.isaret),
         coalesce(sum(c.sayi), 0)::integer, coalesce(sum(c.cevap), 0)::integer, sum(c.ort_toplam),
         sum(c.sorulma_toplam)
    into v_tur, v_duzey, v_isaret, v_havuz, v_cevaplanan, v_ort_toplam, v_sorulma_toplam
  from (
    select k."KelimeTuru" as tur, k."Duzey" as duzey, k."GoetheB1" as isaret, k.kelime_sayisi as sayi,
           coalesce(o.cevaplanan, 0) as cevap, o.ort_toplam, o.sorulma_toplam
    from ic.kelime_sayilari k
    left join user_stat_secim_ozet o
      on o.user_id = v_uid and o.alistirma = %4$L and o.kelime_turu = k."KelimeTuru" and o.duzey = k."Duzey"
     and o.goethe_b1 = k."GoetheB1"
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
  -- answers < mean answers  <=>  answers <= v_az; the criteria's counts from
  -- the distribution and the knowledge rate's half-point band (see 0010).
  v_az := ceil(v_ort_sorulma)::integer - 1;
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
    join user_stat_secim_ozet o
      on o.user_id = v_uid and o.alistirma = %4$L and o.kelime_turu = h.tur and o.duzey = h.duzey
     and o.goethe_b1 = h.isaret;
    if v_az > 15 then
      v_dagilim_alti := 0;
      v_dagilim_ustu := 0;
      v_dagilim_az := 0;
    end if;
  end if;

  if v_cevaplanan > 0 and v_kriter = 'zayif' then
    select
      v_dagilim_alti + (
        select count(*)::integer from %1$I s
        where s.user_id = v_uid and s.%3$I > 0 and s.%2$I >= v_bant and s.%2$I < v_bilme
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))),
      array(
        select s.kelime_id from %1$I s
        where s.user_id = v_uid and s.%3$I > 0 and s.%2$I < v_bilme
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))
          and (s.son_cevap_tarihi is null or s.son_cevap_tarihi <= v_yakin)
        order by s.%2$I, s.son_cevap_tarihi nulls first, s.kelime_id
        limit 30),
      array(
        select r.kelime_id from (
          select s.kelime_id, s.%2$I as ort, s.son_cevap_tarihi, s.kelime_turu, s.duzey, s.goethe_b1
          from %1$I s
          where s.user_id = v_uid and s.%3$I > 0 and s.son_cevap_tarihi > v_yakin
          order by s.son_cevap_tarihi
          offset 0) r
        where r.ort < v_bilme
          and (v_turler is null or r.kelime_turu = any(v_turler))
          and (v_duzeyler is null or r.duzey = any(v_duzeyler))
          and (v_goethe is null or r.goethe_b1 = any(v_goethe))
        order by r.ort, r.son_cevap_tarihi, r.kelime_id
        limit 30)
      into v_filtre, v_ids, v_yakinlar;
  elsif v_cevaplanan > 0 and v_kriter = 'gelisim' then
    select
      v_dagilim_az + (
        select count(*)::integer from %1$I s
        where s.user_id = v_uid and s.%3$I > 0 and s.%2$I >= v_bilme and s.%2$I < v_bant_ust
          and s.%3$I + 0 <= v_az
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))),
      array(
        select s.kelime_id from %1$I s
        where s.user_id = v_uid and s.%3$I > 0 and s.%3$I <= v_az and s.%2$I >= v_bilme
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))
          and (s.son_cevap_tarihi is null or s.son_cevap_tarihi <= v_yakin)
        order by s.%3$I, s.son_cevap_tarihi nulls first, s.kelime_id
        limit 30),
      array(
        select r.kelime_id from (
          select s.kelime_id, s.%2$I as ort, s.%3$I as toplam, s.son_cevap_tarihi, s.kelime_turu, s.duzey,
                 s.goethe_b1
          from %1$I s
          where s.user_id = v_uid and s.%3$I > 0 and s.son_cevap_tarihi > v_yakin
          order by s.son_cevap_tarihi
          offset 0) r
        where r.toplam <= v_az and r.ort >= v_bilme
          and (v_turler is null or r.kelime_turu = any(v_turler))
          and (v_duzeyler is null or r.duzey = any(v_duzeyler))
          and (v_goethe is null or r.goethe_b1 = any(v_goethe))
        order by r.toplam, r.son_cevap_tarihi, r.kelime_id
        limit 30)
      into v_filtre, v_ids, v_yakinlar;
  elsif v_cevaplanan > 0 and v_kriter = 'guclendirme' then
    select
      v_dagilim_ustu - v_dagilim_az + (
        select count(*)::integer from %1$I s
        where s.user_id = v_uid and s.%3$I > 0 and s.%2$I >= v_bilme and s.%2$I < v_bant_ust
          and s.%3$I + 0 > v_az
          and (v_turler is null or s.kelime_turu = any(v_turler))
          and (v_duzeyler is null or s.duzey = any(v_duzeyler))
          and (v_goethe is null or s.goethe_b1 = any(v_goethe))),
      array_agg(a.kelime_id order by a.sira) filter (where not a.yakin),
      array_agg(a.kelime_id order by a.sira) filter (where a.yakin)
      into v_filtre, v_ids, v_yakinlar
    from (
      select s.kelime_id, coalesce(s.son_cevap_tarihi > v_yakin, false) as yakin,
             row_number() over (order by s.son_cevap_tarihi nulls first, s.kelime_id) as sira
      from %1$I s
      where s.user_id = v_uid and s.%3$I > 0 and s.%3$I > v_az and s.%2$I >= v_bilme
        and (v_turler is null or s.kelime_turu = any(v_turler))
        and (v_duzeyler is null or s.duzey = any(v_duzeyler))
        and (v_goethe is null or s.goethe_b1 = any(v_goethe))
      order by s.son_cevap_tarihi nulls first, s.kelime_id
      limit 30) a;
  elsif v_kriter = 'yeni' then
    v_filtre := v_havuz - v_cevaplanan;
    if v_filtre > 0 then
      -- The pool in frequency order, past the words already answered, each
      -- looked up by its key (a subquery per word: as a join, the learner's
      -- rows would be read whole first).
      select array(
        select w.id from "AlmancaKelimelerTablo" w
        where (v_turler is null or w."KelimeTuru" = any(v_turler))
          and (v_duzeyler is null or w."Duzey" = any(v_duzeyler))
          and (v_goethe is null or w."GoetheB1" = any(v_goethe))
          and coalesce((select s.%3$I from %1$I s where s.user_id = v_uid and s.kelime_id = w.id), 0) <= 0
        order by w."KullanimSikligi" desc, w.id
        limit 30)
        into v_ids;
    end if;
  end if;

  if coalesce(cardinality(v_ids), 0) = 0 and coalesce(cardinality(v_yakinlar), 0) = 0 then
    -- The fallback: distinct random positions of the window (see 0010).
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
    if v_adet = 1 then
      -- One word (as the exercises ask): the one at that position, skipped to
      -- in the index without numbering the words before it.
      select array(
        select w.id from "AlmancaKelimelerTablo" w
        where (v_turler is null or w."KelimeTuru" = any(v_turler))
          and (v_duzeyler is null or w."Duzey" = any(v_duzeyler))
          and (v_goethe is null or w."GoetheB1" = any(v_goethe))
        order by w."KullanimSikligi" desc, w.id
        offset v_yerler[1] - 1
        limit 1)
        into v_ids;
    else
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
    end if;
    v_yakinlar := null;
  end if;

  return query
    select u.kid, v_kriter, v_filtre, v_havuz, v_bilme, v_cevaplanan
    from (select a.kid, false as yakin from unnest(v_ids) as a (kid)
          union all
          select a.kid, true from unnest(v_yakinlar[1:30 - coalesce(cardinality(v_ids), 0)]) as a (kid)) u
    order by u.yakin, random()
    limit v_adet;
end
$$;
revoke all on function ic.%5$I(uuid, text[], text[], integer[], text, integer) from public, anon;
grant execute on function ic.%5$I(uuid, text[], text[], integer[], text, integer) to authenticated;
$t$;
begin
  execute format(v_metin, 'user_stat_kelime_bulma', 'soru_ort', 'soru_toplam', 'bulma', 'kelime_secim_bulma');
  execute format(v_metin, 'user_stat_kelime', 'soru_art_ort', 'soru_art_toplam', 'artikel', 'kelime_secim_artikel');
end
$do$;

-- The choice of the two exercises, as before by (table, counter prefix).
create or replace function ic.kelime_secim_kriterli(
  p_uid uuid,
  p_tablo text,
  p_onek text,
  p_turler text[],
  p_duzeyler text[],
  p_goethe integer[],
  p_artikeller text[],
  p_kriter text,
  p_adet integer)
returns table (kelime_id integer, uygulanan_kriter text, filtre_sayi integer, havuz_toplam integer,
               bilme_orani double precision, cevaplanan_sayisi integer)
language plpgsql volatile set search_path = pg_catalog, public set jit = off as $$
begin
  if cardinality(p_artikeller) > 0 then
    return query select * from ic.kelime_secim_kriterli_artikelli(p_uid, p_tablo, p_onek, p_turler, p_duzeyler,
                                                                  p_goethe, p_artikeller, p_kriter, p_adet);
  elsif (p_tablo, p_onek) = ('user_stat_kelime_bulma', 'soru_') then
    return query select * from ic.kelime_secim_bulma(p_uid, p_turler, p_duzeyler, p_goethe, p_kriter, p_adet);
  elsif (p_tablo, p_onek) = ('user_stat_kelime', 'soru_art_') then
    return query select * from ic.kelime_secim_artikel(p_uid, p_turler, p_duzeyler, p_goethe, p_kriter, p_adet);
  else
    raise exception 'no word choice on %.%', p_tablo, p_onek using errcode = '22023';
  end if;
end
$$;

revoke all on function
  ic.secim_ozet_tasi(text, boolean, uuid, text, text, smallint, double precision, integer,
                     boolean, uuid, text, text, smallint, double precision, integer),
  ic.user_stat_kelime_bulma_ozet_yaz(), ic.user_stat_kelime_artikel_ozet_yaz(),
  ic.dagilim_ekle(integer[], double precision, integer), ic.dagilim_topla(double precision, integer),
  ic.secim_ozet_yenile(uuid),
  ic.kelime_secim_kriterli(uuid, text, text, text[], text[], integer[], text[], text, integer)
  from public, anon, authenticated;
grant execute on function
  ic.kelime_secim_kriterli(uuid, text, text, text[], text[], integer[], text[], text, integer)
  to authenticated;
