-- The word-from-meaning and article choices (0170) without reading the words
-- their criteria skip.
--
-- "gelisim" takes the first 30 of the pool's words answered fewer times than the
-- mean with at least the knowledge rate, in the order (answers, answer time, id).
-- Read through the index in that order, every word answered fewer times but
-- below the knowledge rate came first and was passed over: at 200,000 answered
-- words, the article practice read thousands of them per call (all words answered
-- once or twice and got wrong). Now the answer counts are taken one after the
-- other, and a count without a word of the criterion is passed by one probe of a
-- new index (answers, mean score).
--
-- "guclendirme" reads its first 30 in answer-time order from the time index, as
-- meant: at 200,000 answered words the session's generic plan had turned to the
-- score index instead, read every word at or above the knowledge rate (17,827
-- article rows) and sorted them.
--
-- The fallback's one word of one type (the article practice asks for nouns) is
-- skipped to in the type's frequency index (almanca_kelimeler_tur_sirasi_idx)
-- rather than in the index of all words, where it passed the words of every
-- other type too.
--
-- The function text is that of 0170 with these changes (the other criteria, the
-- counts and the results are the same).

create index user_stat_kelime_bulma_tekrar_idx on public.user_stat_kelime_bulma
  (user_id, soru_toplam, soru_ort) include (kelime_turu, duzey, goethe_b1) where soru_toplam > 0;
create index user_stat_kelime_artikel_tekrar_idx on public.user_stat_kelime
  (user_id, soru_art_toplam, soru_art_ort) include (kelime_turu, duzey, goethe_b1) where soru_art_toplam > 0;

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
  execute format(v_metin, 'user_stat_kelime', 'soru_art_ort', 'soru_art_toplam', 'artikel', 'kelime_secim_artikel');
end
$do$;
