-- The article practice's fallback ("rastgele") without walking its window.
--
-- The fallback draws a position of its window (the first words of the pool in
-- frequency order: the learner's answered share of the pool and a fifth more)
-- and takes the word at that position. For the one word of one type that the
-- article practice asks for, that word was found by walking the type's frequency
-- index up to the position: at 200,000 answered words up to 36,000 index
-- entries, on every call in which no noun met the criterion.
--
-- Now each word type keeps its words in frequency order, numbered (sira), each
-- with the running counts of the type's cells (level x Goethe-B1 mark) up to and
-- including it (sayac[no] = the words of cell no among the first sira). The
-- number of pool words among the first sira is the sum of the pool's cells in
-- that row, which grows with sira; the word at position k of the pool is the
-- first row where that sum reaches k: a binary search of about 17 primary-key
-- reads for 100,000 words of a type, whatever the position. Both tables are
-- rebuilt for the types that a statement on the words touches (content changes
-- come in bulk, as for ic.kelime_sayilari).
--
-- The draw and everything the choice returns are those of before: the same
-- window, the same random position, the word at that position.
--
-- "gelisim" (0221) reads an answer count's words in time order and passes those
-- below the knowledge rate. Where few of them meet it (say 80 of 9,000 nouns
-- answered once), that read passed thousands of index entries. Now the first
-- 300 of the count's words in time order are read; if they hold too few of the
-- criterion's words and the count has more, those are read in the order of
-- ..._tekrar_idx, which now also carries the answer time and the word
-- (index-only), up to 1,000: fewer, and they are all of them, sorted in memory;
-- more, and the read in time order finds 30 of them soon. Same words, same order.

drop index public.user_stat_kelime_artikel_tekrar_idx;
create index user_stat_kelime_artikel_tekrar_idx on public.user_stat_kelime
  (user_id, soru_art_toplam, soru_art_ort) include (kelime_turu, duzey, goethe_b1, son_cevap_tarihi, kelime_id)
  where soru_art_toplam > 0;

create table ic.kelime_tur_hucreleri (
  "KelimeTuru" text not null,
  "Duzey" text not null,
  "GoetheB1" smallint not null,
  -- the cell's index in the running counts of its type (1, 2, ...)
  no integer not null,
  primary key ("KelimeTuru", "Duzey", "GoetheB1")
);

create table ic.kelime_tur_siralari (
  "KelimeTuru" text not null,
  -- the word's position among the words of its type, most frequent first
  -- ("KullanimSikligi" desc, id)
  sira integer not null,
  kelime_id integer not null,
  -- sayac[no]: the words of cell no at positions 1 .. sira
  sayac integer[] not null,
  primary key ("KelimeTuru", sira)
);

-- Content: readable by the learners' procedures, written only by the owner's
-- triggers.
alter table ic.kelime_tur_hucreleri enable row level security;
alter table ic.kelime_tur_siralari enable row level security;
create policy kelime_tur_hucreleri_okuma on ic.kelime_tur_hucreleri for select to authenticated using (true);
create policy kelime_tur_siralari_okuma on ic.kelime_tur_siralari for select to authenticated using (true);
revoke all on ic.kelime_tur_hucreleri, ic.kelime_tur_siralari from public, anon, authenticated;
grant select on ic.kelime_tur_hucreleri, ic.kelime_tur_siralari to authenticated;

-- One step of the running counts: the word's cell counted.
create or replace function ic.hucre_sayaci_adim(p_sayac integer[], p_no integer, p_hucre_sayisi integer)
returns integer[]
language plpgsql immutable set search_path = pg_catalog as $$
begin
  if p_sayac is null then
    p_sayac := array_fill(0, array[p_hucre_sayisi]);
  end if;
  p_sayac[p_no] := p_sayac[p_no] + 1;
  return p_sayac;
end
$$;
create aggregate ic.hucre_sayaci(integer, integer) (sfunc = ic.hucre_sayaci_adim, stype = integer[]);

-- Builds both tables afresh for the given types (every type when null).
create or replace function ic.kelime_tur_siralarini_yenile(p_turler text[]) returns void
language plpgsql set search_path = pg_catalog, public as $$
begin
  delete from ic.kelime_tur_hucreleri h where p_turler is null or h."KelimeTuru" = any(p_turler);
  delete from ic.kelime_tur_siralari r where p_turler is null or r."KelimeTuru" = any(p_turler);
  insert into ic.kelime_tur_hucreleri ("KelimeTuru", "Duzey", "GoetheB1", no)
    select c."KelimeTuru", c."Duzey", c."GoetheB1",
           row_number() over (partition by c."KelimeTuru" order by c."Duzey", c."GoetheB1")
    from (select distinct w."KelimeTuru", w."Duzey", w."GoetheB1" from "AlmancaKelimelerTablo" w
          where p_turler is null or w."KelimeTuru" = any(p_turler)) c;
  insert into ic.kelime_tur_siralari ("KelimeTuru", sira, kelime_id, sayac)
    select w."KelimeTuru", row_number() over t, w.id, ic.hucre_sayaci(h.no, m.sayi) over t
    from "AlmancaKelimelerTablo" w
    join ic.kelime_tur_hucreleri h
      on h."KelimeTuru" = w."KelimeTuru" and h."Duzey" = w."Duzey" and h."GoetheB1" = w."GoetheB1"
    join (select h2."KelimeTuru", count(*)::integer as sayi from ic.kelime_tur_hucreleri h2 group by 1) m
      on m."KelimeTuru" = w."KelimeTuru"
    where p_turler is null or w."KelimeTuru" = any(p_turler)
    window t as (partition by w."KelimeTuru" order by w."KullanimSikligi" desc, w.id
                 rows between unbounded preceding and current row);
end
$$;

-- After a statement on the words: the types whose order or cells it may have
-- changed are built afresh.
create or replace function ic.kelime_tur_siralari_yaz() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_turler text[];
begin
  if tg_op = 'TRUNCATE' then
    perform ic.kelime_tur_siralarini_yenile(null);
    return null;
  elsif tg_op = 'INSERT' then
    select array_agg(distinct y."KelimeTuru") into v_turler from yeni y;
  elsif tg_op = 'DELETE' then
    select array_agg(distinct e."KelimeTuru") into v_turler from eski e;
  else
    select array_agg(distinct t.tur) into v_turler
    from eski e
    full join yeni y on y.id = e.id
    cross join lateral unnest(array[e."KelimeTuru", y."KelimeTuru"]) as t (tur)
    where t.tur is not null
      and (e.id is null or y.id is null
           or (e."KelimeTuru", e."Duzey", e."GoetheB1", e."KullanimSikligi")
              is distinct from (y."KelimeTuru", y."Duzey", y."GoetheB1", y."KullanimSikligi"));
  end if;
  if cardinality(v_turler) > 0 then
    perform ic.kelime_tur_siralarini_yenile(v_turler);
  end if;
  return null;
end
$$;

create trigger kelime_tur_siralari_ekle after insert on public."AlmancaKelimelerTablo"
  referencing new table as yeni for each statement execute function ic.kelime_tur_siralari_yaz();
create trigger kelime_tur_siralari_guncelle after update on public."AlmancaKelimelerTablo"
  referencing old table as eski new table as yeni for each statement execute function ic.kelime_tur_siralari_yaz();
create trigger kelime_tur_siralari_sil after delete on public."AlmancaKelimelerTablo"
  referencing old table as eski for each statement execute function ic.kelime_tur_siralari_yaz();
create trigger kelime_tur_siralari_bosalt after truncate on public."AlmancaKelimelerTablo"
  for each statement execute function ic.kelime_tur_siralari_yaz();

select ic.kelime_tur_siralarini_yenile(null);

-- The id of the word at position p_yer (1 = the most frequent) of the pool of
-- one type, narrowed by levels and Goethe-B1 marks (null: all); null past the
-- pool's end. The first position whose running count of the pool's cells
-- reaches p_yer, by halving the type's positions (in one statement: a loop of
-- statements costs more than its reads).
create or replace function ic.kelime_tur_sirasindaki(
  p_tur text, p_duzeyler text[], p_goethe integer[], p_yer integer) returns integer
language plpgsql stable set search_path = pg_catalog, public set plan_cache_mode = force_generic_plan as $$
declare
  v_hucreler integer[];
  v_ust integer;
  v_sayi integer;
begin
  select array_agg(h.no) into v_hucreler from ic.kelime_tur_hucreleri h
  where h."KelimeTuru" = p_tur
    and (p_duzeyler is null or h."Duzey" = any(p_duzeyler))
    and (p_goethe is null or h."GoetheB1" = any(p_goethe));
  -- the type's last position and the pool's size
  select r.sira, (select sum(r.sayac[h.no]) from unnest(v_hucreler) h (no)) into v_ust, v_sayi
  from ic.kelime_tur_siralari r where r."KelimeTuru" = p_tur order by r.sira desc limit 1;
  if v_hucreler is null or p_yer is null or p_yer < 1 or v_sayi < p_yer then
    return null;
  end if;
  -- the position sought lies in [alt, ust]; it is at least p_yer
  return (
    with recursive b (alt, ust) as (
      select p_yer, v_ust
      union all
      select case when x.n >= p_yer then b.alt else x.orta + 1 end,
             case when x.n >= p_yer then x.orta else b.ust end
      from b
      cross join lateral (
        select o.orta, (select sum(r.sayac[h.no]) from ic.kelime_tur_siralari r, unnest(v_hucreler) h (no)
                        where r."KelimeTuru" = p_tur and r.sira = o.orta) as n
        from (select (b.alt + b.ust) / 2 as orta) o) x
      where b.alt < b.ust)
    select r.kelime_id from b join ic.kelime_tur_siralari r on r."KelimeTuru" = p_tur and r.sira = b.alt
    where b.alt = b.ust);
end
$$;

revoke all on function ic.hucre_sayaci_adim(integer[], integer, integer), ic.hucre_sayaci(integer, integer),
  ic.kelime_tur_siralarini_yenile(text[]), ic.kelime_tur_siralari_yaz(),
  ic.kelime_tur_sirasindaki(text, text[], integer[], integer)
  from public, anon, authenticated;
grant execute on function ic.kelime_tur_sirasindaki(text, text[], integer[], integer) to authenticated;

-- The article choice: that of 0221 with "gelisim" read as above and its
-- fallback's one word of one type taken by position. (The word-from-meaning choice, ic.kelime_secim_bulma,
-- is left as it is.)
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
  v_sayi integer;
  v_aday integer;
  v_adaylar integer[];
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
        -- The count's first words in time order, up to 300 index entries: enough
        -- when the criterion's words are not rare among them (the usual case).
        v_adaylar := array(
          select r.kelime_id from (
            select s.kelime_id, s.%2$I as ort, s.son_cevap_tarihi, s.kelime_turu, s.duzey, s.goethe_b1
            from %1$I s
            where s.user_id = v_uid and s.%3$I > 0 and s.%3$I = v_sayi
            order by s.son_cevap_tarihi nulls first, s.kelime_id
            limit 300) r
          where r.ort >= v_bilme
            and (v_turler is null or r.kelime_turu = any(v_turler))
            and (v_duzeyler is null or r.duzey = any(v_duzeyler))
            and (v_goethe is null or r.goethe_b1 = any(v_goethe))
            and (r.son_cevap_tarihi is null or r.son_cevap_tarihi <= v_yakin)
          limit 30 - cardinality(v_ids));
        v_aday := 0;
        if cardinality(v_adaylar) < 30 - cardinality(v_ids) then
          -- not enough: were those all of the count's words?
          select count(*)::integer into v_aday from (
            select from %1$I s where s.user_id = v_uid and s.%3$I > 0 and s.%3$I = v_sayi limit 300) r;
        end if;
        if v_aday < 300 then
          v_ids := v_ids || v_adaylar;
        else
          -- Rare: the count's words of the criterion in the order of ..._tekrar_idx
          -- (which carries the answer time and the word), up to 1,000: fewer, and
          -- they are all of them, sorted here; more, and the read in time order finds
          -- 30 of them soon enough.
          select count(*)::integer,
                 array(select a.kelime_id
                       from unnest(array_agg(k.kelime_id), array_agg(k.son_cevap_tarihi)) as a (kelime_id, t)
                       where a.t is null or a.t <= v_yakin
                       order by a.t nulls first, a.kelime_id
                       limit 30 - cardinality(v_ids))
            into v_aday, v_adaylar
          from (select s.kelime_id, s.son_cevap_tarihi from %1$I s
                where s.user_id = v_uid and s.%3$I > 0 and s.%3$I = v_sayi and s.%2$I >= v_bilme
                  and (v_turler is null or s.kelime_turu = any(v_turler))
                  and (v_duzeyler is null or s.duzey = any(v_duzeyler))
                  and (v_goethe is null or s.goethe_b1 = any(v_goethe))
                order by s.%2$I
                limit 1000) k;
          if v_aday < 1000 then
            v_ids := v_ids || v_adaylar;
          else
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
        end if;
      end if;
    end loop;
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
      -- One word of one type (the article practice's nouns): the word at that
      -- position, found through the type's running counts per cell.
      v_ids := array_remove(array[ic.kelime_tur_sirasindaki(v_turler[1], v_duzeyler, v_goethe, v_yerler[1])],
                            null);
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
  execute format(v_metin, 'user_stat_kelime', 'soru_art_ort', 'soru_art_toplam', 'artikel', 'kelime_secim_artikel');
end
$do$;
