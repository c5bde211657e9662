-- The criteria's counts (filtre_sayi) of the vocabulary choice and of the
-- word-from-meaning choice without counting the knowledge rate's score band
-- word by word.
--
-- A count is a few elements of the cells' distributions (0010) plus the words of
-- the half-point band that holds the knowledge rate, on the near side of it.
-- Those were counted from the score index on every call: at 200,000 answered
-- words about 10,000 index entries of the vocabulary rows and 2,600 of the
-- word-from-meaning rows, 1-3 ms of each call. Now a band of a cell that holds
-- many words keeps a finer distribution of its own (user_stat_bant_ozet: 32
-- steps of 1/64 point x answers, kept by the statement that writes the
-- statistics row), so that only the words of one 1/64-point step are counted
-- from the index; a band with fewer words is counted from the index as before
-- (a few dozen entries at most). The counts and every other result stay the same.
-- The figures are in bench/README.md.

-- Per learner, exercise ('kelime': user_stat_kelime's soru_*; 'bulma':
-- user_stat_kelime_bulma), cell and half-point band bant (the row of the cell's
-- dagilim: 1 + floor(2 * score), at most 21), once the band holds
-- ic.bant_ozet_esigi() words: dagilim[j][a] = the band's words whose step
-- floor(64 * score) - 32 * (bant - 1) is below j (j = 1..32) and that were
-- answered at most a times (a = 1..15; a = 16: any number). Kept by the triggers
-- below; the learner only reads it.
create table public.user_stat_bant_ozet (
  user_id uuid not null references public.kullanicilar (id) on delete cascade,
  alistirma text not null check (alistirma in ('kelime', 'bulma')),
  kelime_turu text not null,
  duzey text not null,
  goethe_b1 smallint not null,
  bant smallint not null check (bant between 1 and 21),
  dagilim integer[] not null,
  primary key (user_id, alistirma, kelime_turu, duzey, goethe_b1, bant)
);
-- 2 kB per row, read one element at a time: kept in the row, uncompressed.
alter table public.user_stat_bant_ozet alter column dagilim set storage plain;
alter table public.user_stat_bant_ozet enable row level security;
revoke all on public.user_stat_bant_ozet from anon, authenticated;
create policy kendi_okuma on public.user_stat_bant_ozet for select to authenticated
  using (user_id = (select auth.uid()));
grant select on public.user_stat_bant_ozet to authenticated;

-- From this many words a band of a cell keeps its finer distribution; below it
-- the index counts the band's words at least as fast.
create or replace function ic.bant_ozet_esigi() returns integer
language sql immutable parallel safe as $$ select 64 $$;

-- Moves a word in a band's finer distribution from step p_j1 answered p_a1 times
-- to step p_j2 answered p_a2 times (steps 0..31); a null step is no word. As
-- ic.dagilim_tasi, only the elements that change are touched.
create or replace function ic.bant_tasi(p_dagilim integer[], p_j1 integer, p_a1 integer, p_j2 integer, p_a2 integer)
returns integer[]
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_d integer[] := coalesce(p_dagilim, array_fill(0, array[32, 16]));
  v_p1 integer := case when p_j1 is not null then least(greatest(p_j1, 0), 31) + 1 end;
  v_a1 integer := case when p_j1 is not null then least(greatest(p_a1, 1), 16) end;
  v_p2 integer := case when p_j2 is not null then least(greatest(p_j2, 0), 31) + 1 end;
  v_a2 integer := case when p_j2 is not null then least(greatest(p_a2, 1), 16) end;
  v_fark integer;
begin
  for v_p in least(coalesce(v_p1, 33), coalesce(v_p2, 33))..32 loop
    for v_a in least(coalesce(case when v_p >= v_p1 then v_a1 end, 17), coalesce(case when v_p >= v_p2 then v_a2 end, 17))..16 loop
      v_fark := case when v_p >= v_p2 and v_a >= v_a2 then 1 else 0 end
              - case when v_p >= v_p1 and v_a >= v_a1 then 1 else 0 end;
      exit when v_fark = 0 and v_p >= coalesce(v_p1, 33) and v_p >= coalesce(v_p2, 33)
                and v_a >= coalesce(v_a1, 17) and v_a >= coalesce(v_a2, 17);
      if v_fark <> 0 then
        v_d[v_p][v_a] := v_d[v_p][v_a] + v_fark;
      end if;
    end loop;
  end loop;
  return v_d;
end
$$;

-- A finer distribution of (step, answers) pairs, built as the triggers build it.
create or replace function ic.bant_ekle(p_dagilim integer[], p_j integer, p_a integer) returns integer[]
language sql immutable set search_path = pg_catalog as $$
  select ic.bant_tasi(p_dagilim, null, null, p_j, p_a)
$$;
create aggregate ic.bant_topla(integer, integer) (sfunc = ic.bant_ekle, stype = integer[]);

-- The 1/64-point step of a score, 0..640 (scores outside 0..10 at the ends, as
-- the distribution's bands): floor(64 * score) is exact in binary floating point,
-- so step / 32 is the half-point band floor(2 * score) of the same score.
create or replace function ic.bant_adimi(p_ort double precision) returns integer
language sql immutable parallel safe set search_path = pg_catalog as $$
  select least(greatest(floor(p_ort * 64), 0), 640)::integer
$$;

-- Moves one statistics row's share of the finer distributions (see
-- ic.secim_ozet_tasi for the sides). A band without a row of its own is left
-- alone until a word enters it and it holds enough words; then it is built from
-- the statistics rows. Builds and moves of one cell are serialised on the row
-- of the cell's totals (which every write of the cell updates too), so that a
-- build sees every move committed before it and a move waiting for it applies
-- itself to the built row: nothing is lost between concurrent answers.
create or replace function ic.bant_ozet_tasi(
  p_alistirma text,
  p_eski boolean, p_eski_uid uuid, p_eski_tur text, p_eski_duzey text, p_eski_isaret smallint,
  p_eski_ort double precision, p_eski_toplam integer,
  p_yeni boolean, p_yeni_uid uuid, p_yeni_tur text, p_yeni_duzey text, p_yeni_isaret smallint,
  p_yeni_ort double precision, p_yeni_toplam integer)
returns void
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_eski boolean := p_eski and coalesce(p_eski_toplam, 0) > 0 and p_eski_ort is not null and p_eski_tur is not null
                    and p_eski_duzey is not null and p_eski_isaret is not null;
  v_yeni boolean := p_yeni and coalesce(p_yeni_toplam, 0) > 0 and p_yeni_ort is not null and p_yeni_tur is not null
                    and p_yeni_duzey is not null and p_yeni_isaret is not null;
  -- (ic.bant_adimi, written out: a call of a function with settings costs more)
  v_g1 integer := least(greatest(floor(p_eski_ort * 64), 0), 640)::integer;
  v_g2 integer := least(greatest(floor(p_yeni_ort * 64), 0), 640)::integer;
  v_b1 integer := least(v_g1 / 32, 20) + 1;
  v_b2 integer := least(v_g2 / 32, 20) + 1;
  v_j1 integer := v_g1 - (v_b1 - 1) * 32;
  v_j2 integer := v_g2 - (v_b2 - 1) * 32;
  v_a1 integer := least(p_eski_toplam, 16);
  v_a2 integer := least(p_yeni_toplam, 16);
  v_kilitli boolean := false;
  v_sayi integer;
begin
  if v_eski and v_yeni and (p_eski_uid, p_eski_tur, p_eski_duzey, p_eski_isaret, v_b1)
                            = (p_yeni_uid, p_yeni_tur, p_yeni_duzey, p_yeni_isaret, v_b2) then
    if (v_j1, v_a1) = (v_j2, v_a2) then
      return;
    end if;
    -- Within one band: a move of its finer distribution, if it has one.
    v_eski := false;
    v_yeni := false;
    for v_i in 1..2 loop
      update user_stat_bant_ozet b set dagilim = ic.bant_tasi(b.dagilim, v_j1, v_a1, v_j2, v_a2)
       where b.user_id = p_yeni_uid and b.alistirma = p_alistirma and b.kelime_turu = p_yeni_tur
         and b.duzey = p_yeni_duzey and b.goethe_b1 = p_yeni_isaret and b.bant = v_b2;
      exit when found or v_i = 2;
      -- None: perhaps being built; wait for the cell and look again.
      perform ic.bant_ozet_kilitle(p_alistirma, p_yeni_uid, p_yeni_tur, p_yeni_duzey, p_yeni_isaret);
    end loop;
    return;
  end if;
  if v_eski then
    for v_i in 1..2 loop
      update user_stat_bant_ozet b set dagilim = ic.bant_tasi(b.dagilim, v_j1, v_a1, null, null)
       where b.user_id = p_eski_uid and b.alistirma = p_alistirma and b.kelime_turu = p_eski_tur
         and b.duzey = p_eski_duzey and b.goethe_b1 = p_eski_isaret and b.bant = v_b1;
      exit when found or v_i = 2;
      perform ic.bant_ozet_kilitle(p_alistirma, p_eski_uid, p_eski_tur, p_eski_duzey, p_eski_isaret);
      v_kilitli := (p_eski_uid, p_eski_tur, p_eski_duzey, p_eski_isaret)
                   = (p_yeni_uid, p_yeni_tur, p_yeni_duzey, p_yeni_isaret);
    end loop;
  end if;
  if v_yeni then
    update user_stat_bant_ozet b set dagilim = ic.bant_tasi(b.dagilim, null, null, v_j2, v_a2)
     where b.user_id = p_yeni_uid and b.alistirma = p_alistirma and b.kelime_turu = p_yeni_tur
       and b.duzey = p_yeni_duzey and b.goethe_b1 = p_yeni_isaret and b.bant = v_b2;
    if found then
      return;
    end if;
    if not v_kilitli then
      perform ic.bant_ozet_kilitle(p_alistirma, p_yeni_uid, p_yeni_tur, p_yeni_duzey, p_yeni_isaret);
      update user_stat_bant_ozet b set dagilim = ic.bant_tasi(b.dagilim, null, null, v_j2, v_a2)
       where b.user_id = p_yeni_uid and b.alistirma = p_alistirma and b.kelime_turu = p_yeni_tur
         and b.duzey = p_yeni_duzey and b.goethe_b1 = p_yeni_isaret and b.bant = v_b2;
      if found then
        return;
      end if;
    end if;
    -- The band has no finer distribution: built from the statistics rows (this
    -- one included) once it holds enough words.
    if p_alistirma = 'kelime' then
      select count(*) into v_sayi from (
        select from user_stat_kelime s
        where s.user_id = p_yeni_uid and s.kelime_turu = p_yeni_tur and s.duzey = p_yeni_duzey
          and s.goethe_b1 = p_yeni_isaret and s.soru_toplam > 0
          and s.soru_ort >= case when v_b2 = 1 then '-Infinity' else (v_b2 - 1) / 2.0 end
          and s.soru_ort < case when v_b2 = 21 then 'Infinity' else v_b2 / 2.0 end
        limit ic.bant_ozet_esigi()) e;
      if v_sayi >= ic.bant_ozet_esigi() then
        insert into user_stat_bant_ozet (user_id, alistirma, kelime_turu, duzey, goethe_b1, bant, dagilim)
        select p_yeni_uid, p_alistirma, p_yeni_tur, p_yeni_duzey, p_yeni_isaret, v_b2,
               ic.bant_topla(ic.bant_adimi(s.soru_ort) - (v_b2 - 1) * 32, s.soru_toplam)
        from user_stat_kelime s
        where s.user_id = p_yeni_uid and s.kelime_turu = p_yeni_tur and s.duzey = p_yeni_duzey
          and s.goethe_b1 = p_yeni_isaret and s.soru_toplam > 0
          and s.soru_ort >= case when v_b2 = 1 then '-Infinity' else (v_b2 - 1) / 2.0 end
          and s.soru_ort < case when v_b2 = 21 then 'Infinity' else v_b2 / 2.0 end;
      end if;
    else
      select count(*) into v_sayi from (
        select from user_stat_kelime_bulma s
        where s.user_id = p_yeni_uid and s.kelime_turu = p_yeni_tur and s.duzey = p_yeni_duzey
          and s.goethe_b1 = p_yeni_isaret and s.soru_toplam > 0
          and s.soru_ort >= case when v_b2 = 1 then '-Infinity' else (v_b2 - 1) / 2.0 end
          and s.soru_ort < case when v_b2 = 21 then 'Infinity' else v_b2 / 2.0 end
        limit ic.bant_ozet_esigi()) e;
      if v_sayi >= ic.bant_ozet_esigi() then
        insert into user_stat_bant_ozet (user_id, alistirma, kelime_turu, duzey, goethe_b1, bant, dagilim)
        select p_yeni_uid, p_alistirma, p_yeni_tur, p_yeni_duzey, p_yeni_isaret, v_b2,
               ic.bant_topla(ic.bant_adimi(s.soru_ort) - (v_b2 - 1) * 32, s.soru_toplam)
        from user_stat_kelime_bulma s
        where s.user_id = p_yeni_uid and s.kelime_turu = p_yeni_tur and s.duzey = p_yeni_duzey
          and s.goethe_b1 = p_yeni_isaret and s.soru_toplam > 0
          and s.soru_ort >= case when v_b2 = 1 then '-Infinity' else (v_b2 - 1) / 2.0 end
          and s.soru_ort < case when v_b2 = 21 then 'Infinity' else v_b2 / 2.0 end;
      end if;
    end if;
  end if;
end
$$;

-- Waits for (and holds to the end of the transaction) the row of the cell's
-- totals, which every write of a word of the cell updates.
create or replace function ic.bant_ozet_kilitle(p_alistirma text, p_uid uuid, p_tur text, p_duzey text,
                                                p_isaret smallint)
returns void
language plpgsql set search_path = pg_catalog, public as $$
begin
  if p_alistirma = 'kelime' then
    perform from user_stat_kelime_ozet o
     where o.user_id = p_uid and o.kelime_turu = p_tur and o.duzey = p_duzey and o.goethe_b1 = p_isaret
       for update;
  else
    perform from user_stat_secim_ozet o
     where o.user_id = p_uid and o.alistirma = p_alistirma and o.kelime_turu = p_tur and o.duzey = p_duzey
       and o.goethe_b1 = p_isaret
       for update;
  end if;
end
$$;

create or replace function ic.user_stat_kelime_bant_ozet_yaz() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if tg_op = 'UPDATE' and old.soru_toplam is not distinct from new.soru_toplam
     and old.soru_ort is not distinct from new.soru_ort
     and (old.user_id, old.kelime_turu, old.duzey, old.goethe_b1)
         is not distinct from (new.user_id, new.kelime_turu, new.duzey, new.goethe_b1) then
    return null;
  end if;
  perform ic.bant_ozet_tasi('kelime',
    tg_op <> 'INSERT', old.user_id, old.kelime_turu, old.duzey, old.goethe_b1, old.soru_ort, old.soru_toplam,
    tg_op <> 'DELETE', new.user_id, new.kelime_turu, new.duzey, new.goethe_b1, new.soru_ort, new.soru_toplam);
  return null;
end
$$;

create or replace function ic.user_stat_kelime_bulma_bant_ozet_yaz() returns trigger
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  if tg_op = 'UPDATE' and old.soru_toplam is not distinct from new.soru_toplam
     and old.soru_ort is not distinct from new.soru_ort
     and (old.user_id, old.kelime_turu, old.duzey, old.goethe_b1)
         is not distinct from (new.user_id, new.kelime_turu, new.duzey, new.goethe_b1) then
    return null;
  end if;
  perform ic.bant_ozet_tasi('bulma',
    tg_op <> 'INSERT', old.user_id, old.kelime_turu, old.duzey, old.goethe_b1, old.soru_ort, old.soru_toplam,
    tg_op <> 'DELETE', new.user_id, new.kelime_turu, new.duzey, new.goethe_b1, new.soru_ort, new.soru_toplam);
  return null;
end
$$;

-- (Named to fire after the triggers that keep the cells' totals.)
create trigger user_stat_kelime_ozet_bant after insert or update or delete on public.user_stat_kelime
  for each row execute function ic.user_stat_kelime_bant_ozet_yaz();
create trigger user_stat_kelime_bulma_ozet_bant after insert or update or delete on public.user_stat_kelime_bulma
  for each row execute function ic.user_stat_kelime_bulma_bant_ozet_yaz();

-- Builds a learner's finer distributions afresh (all learners when null), for
-- an exercise or both: for tools that load statistics with the triggers off.
-- Called by the rebuilds of the cells' totals below. Owner only.
create or replace function ic.bant_ozet_yenile(p_alistirma text default null, p_user_id uuid default null)
returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
begin
  delete from user_stat_bant_ozet
   where (p_user_id is null or user_id = p_user_id) and (p_alistirma is null or alistirma = p_alistirma);
  if p_alistirma is null or p_alistirma = 'kelime' then
    insert into user_stat_bant_ozet (user_id, alistirma, kelime_turu, duzey, goethe_b1, bant, dagilim)
    select r.user_id, 'kelime', r.kelime_turu, r.duzey, r.goethe_b1, r.bant,
           ic.bant_topla(r.g - (r.bant - 1) * 32, r.soru_toplam)
    from (
      select s.user_id, s.kelime_turu, s.duzey, s.goethe_b1, s.soru_toplam, ic.bant_adimi(s.soru_ort) as g,
             least(ic.bant_adimi(s.soru_ort) / 32, 20) + 1 as bant,
             count(*) over (partition by s.user_id, s.kelime_turu, s.duzey, s.goethe_b1,
                                         least(ic.bant_adimi(s.soru_ort) / 32, 20)) as n
      from user_stat_kelime s
      where (p_user_id is null or s.user_id = p_user_id) and s.soru_toplam > 0 and s.soru_ort is not null
        and s.kelime_turu is not null and s.duzey is not null and s.goethe_b1 is not null) r
    where r.n >= ic.bant_ozet_esigi()
    group by 1, 2, 3, 4, 5, 6;
  end if;
  if p_alistirma is null or p_alistirma = 'bulma' then
    insert into user_stat_bant_ozet (user_id, alistirma, kelime_turu, duzey, goethe_b1, bant, dagilim)
    select r.user_id, 'bulma', r.kelime_turu, r.duzey, r.goethe_b1, r.bant,
           ic.bant_topla(r.g - (r.bant - 1) * 32, r.soru_toplam)
    from (
      select s.user_id, s.kelime_turu, s.duzey, s.goethe_b1, s.soru_toplam, ic.bant_adimi(s.soru_ort) as g,
             least(ic.bant_adimi(s.soru_ort) / 32, 20) + 1 as bant,
             count(*) over (partition by s.user_id, s.kelime_turu, s.duzey, s.goethe_b1,
                                         least(ic.bant_adimi(s.soru_ort) / 32, 20)) as n
      from user_stat_kelime_bulma s
      where (p_user_id is null or s.user_id = p_user_id) and s.soru_toplam > 0 and s.soru_ort is not null
        and s.kelime_turu is not null and s.duzey is not null and s.goethe_b1 is not null) r
    where r.n >= ic.bant_ozet_esigi()
    group by 1, 2, 3, 4, 5, 6;
  end if;
end
$$;

revoke all on function ic.bant_ozet_esigi(), ic.bant_tasi(integer[], integer, integer, integer, integer),
  ic.bant_ekle(integer[], integer, integer), ic.bant_adimi(double precision),
  ic.bant_ozet_tasi(text, boolean, uuid, text, text, smallint, double precision, integer,
                    boolean, uuid, text, text, smallint, double precision, integer),
  ic.bant_ozet_kilitle(text, uuid, text, text, smallint),
  ic.user_stat_kelime_bant_ozet_yaz(), ic.user_stat_kelime_bulma_bant_ozet_yaz(),
  ic.bant_ozet_yenile(text, uuid)
  from public, anon, authenticated;
revoke all on function ic.bant_topla(integer, integer) from public, anon, authenticated;

-- The rebuilds of the cells' totals (0010, 0170) rebuild the finer distributions too.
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
  select ic.bant_ozet_yenile('kelime', p_user_id);
$$;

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
  perform ic.bant_ozet_yenile('bulma', p_user_id);
end
$$;

select ic.bant_ozet_yenile();
analyze public.user_stat_bant_ozet;

-- The vocabulary choice: its text of 0011 with the counts above.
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

-- The word-from-meaning choice: 0221's text with the counts above (the article
-- choice made from the same text is left as it is).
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
  v_ids integer[];
  v_yakinlar integer[];
  v_pencere integer;
  v_yerler integer[] := '{}';
  v_yer integer;
  v_sayi integer;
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
    join user_stat_secim_ozet o
      on o.user_id = v_uid and o.alistirma = %4$L and o.kelime_turu = h.tur and o.duzey = h.duzey and o.goethe_b1 = h.isaret
    left join user_stat_bant_ozet b
      on v_ince and b.user_id = v_uid and b.alistirma = %4$L and b.kelime_turu = h.tur and b.duzey = h.duzey
     and b.goethe_b1 = h.isaret and b.bant = v_p
    cross join lateral (
      -- the band's words below the rate's step, in a cell without a finer
      -- distribution (fewer than the threshold)
      select coalesce(b.dagilim[v_j][16], 0) + count(*) as n,
             coalesce(b.dagilim[v_j][least(v_az, 16)], 0) + count(*) filter (where s.%3$I <= v_az) as n_az
      from %1$I s
      where b.dagilim is null and s.user_id = v_uid and s.kelime_turu = h.tur and s.duzey = h.duzey
        and s.goethe_b1 = h.isaret and s.%3$I > 0 and s.%2$I >= v_alt and s.%2$I < v_ince_alt) c;
    -- The words of the rate's own step (from 16 answers on average: of the
    -- criterion's whole side) in every cell of the pool: one range of the score
    -- index ("+ 0" keeps the other indexes out of it).
    select v_say + count(*)::integer, v_say_az + (count(*) filter (where s.%3$I + 0 <= v_az))::integer
      into v_say, v_say_az
    from %1$I s
    where s.user_id = v_uid and s.%3$I > 0 and s.%2$I >= v_ince_alt and s.%2$I < v_ust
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

  if v_cevaplanan > 0 and v_kriter = 'zayif' then
    select
      v_filtre,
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
      v_filtre,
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
      into v_filtre, v_yakinlar;
    -- The first 30 in the order (answers, answer time, id): one answer count
    -- after the other, each read in time order; a count without a word of the
    -- criterion in the pool (found by one probe of the ..._tekrar_idx index) is
    -- passed without reading its words, which would otherwise be read on every
    -- call (words answered once or twice below the knowledge rate are many).
    v_ids := '{}';
    v_sayi := 0;
    while cardinality(v_ids) < 30 loop
      select min(s.%3$I) into v_sayi from %1$I s
      where s.user_id = v_uid and s.%3$I > 0 and s.%3$I > v_sayi and s.%3$I <= v_az;
      exit when v_sayi is null;
      if exists (select from %1$I s
                 where s.user_id = v_uid and s.%3$I > 0 and s.%3$I = v_sayi and s.%2$I >= v_bilme
                   and (v_turler is null or s.kelime_turu = any(v_turler))
                   and (v_duzeyler is null or s.duzey = any(v_duzeyler))
                   and (v_goethe is null or s.goethe_b1 = any(v_goethe))) then
        v_ids := v_ids || array(
          select s.kelime_id from %1$I s
          where s.user_id = v_uid and s.%3$I > 0 and s.%3$I = v_sayi and s.%2$I >= v_bilme
            and (v_turler is null or s.kelime_turu = any(v_turler))
            and (v_duzeyler is null or s.duzey = any(v_duzeyler))
            and (v_goethe is null or s.goethe_b1 = any(v_goethe))
            and (s.son_cevap_tarihi is null or s.son_cevap_tarihi <= v_yakin)
          order by s.son_cevap_tarihi nulls first, s.kelime_id
          limit 30 - cardinality(v_ids));
      end if;
    end loop;
  elsif v_cevaplanan > 0 and v_kriter = 'guclendirme' then
    select
      v_filtre,
      array_agg(a.kelime_id order by a.sira) filter (where not a.yakin),
      array_agg(a.kelime_id order by a.sira) filter (where a.yakin)
      into v_filtre, v_ids, v_yakinlar
    from (
      select s.kelime_id, coalesce(s.son_cevap_tarihi > v_yakin, false) as yakin,
             row_number() over (order by s.son_cevap_tarihi nulls first, s.kelime_id) as sira
      from %1$I s
      -- (walked in the time index: "+ 0" keeps the generic plan from reading
      -- every word above the knowledge rate out of another index and sorting them)
      where s.user_id = v_uid and s.%3$I > 0 and s.%3$I + 0 > v_az and s.%2$I + 0 >= v_bilme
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
    if v_adet = 1 and cardinality(v_turler) = 1 then
      -- One word of one type (the article practice's nouns): skipped to in the
      -- type's own frequency index, which holds no word of another type.
      select array(
        select w.id from "AlmancaKelimelerTablo" w
        where w."KelimeTuru" = v_turler[1]
          and (v_duzeyler is null or w."Duzey" = any(v_duzeyler))
          and (v_goethe is null or w."GoetheB1" = any(v_goethe))
        order by w."KullanimSikligi" desc, w.id
        offset v_yerler[1] - 1
        limit 1)
        into v_ids;
    elsif v_adet = 1 then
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
end
$do$;
