-- The procedures of the vocabulary exercise: word choice by criterion, the
-- guest pool, word counts and knowledge statistics, sentences, translations,
-- answer options, guided stages and daily activity.
--
-- Rules they all follow:
--   * the user is auth.uid(); a user id among the parameters is accepted for
--     the client's sake and never read;
--   * table and language names among the parameters are checked against fixed
--     lists before they reach any statement;
--   * an empty list parameter means the same as null: no restriction;
--   * they run with the caller's rights (row-level security applies); the
--     only exception is get_cdn_signed_url in 0006, which reads a secret;
--   * every request comes with a session (guests are signed in anonymously),
--     so they are granted to authenticated only; what writes refuses guests.

-- Identity and parameter checks ----------------------------------------------

-- The signed-in user (a guest too); refuses a request without a session.
create or replace function ic.kullanici_kimligi() returns uuid
language plpgsql stable set search_path = pg_catalog as $$
declare
  v_uid uuid := auth.uid();
begin
  if v_uid is null then
    raise exception 'not_authenticated: no user is signed in' using errcode = '42501';
  end if;
  return v_uid;
end
$$;

-- The signed-in member; guests keep nothing on the server and are refused.
create or replace function ic.uye_kimligi() returns uuid
language plpgsql stable set search_path = pg_catalog as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  if ic.misafir_mi() then
    raise exception 'no_access: guests keep no statistics on the server' using errcode = '42501';
  end if;
  return v_uid;
end
$$;

-- The statistics table of the knowledge figures: one of a fixed list, and
-- existing (each has user_id, kelime_id, soru_toplam and soru_ort).
create or replace function ic.istatistik_tablosu(p_stats_tablo text) returns text
language plpgsql stable set search_path = pg_catalog as $$
begin
  if p_stats_tablo is null then
    return 'user_stat_kelime';
  end if;
  if p_stats_tablo not in ('user_stat_kelime', 'user_stat_kelime_bulma') then
    raise exception 'p_stats_tablo: "%" is not a statistics table', p_stats_tablo using errcode = '22023';
  end if;
  if to_regclass('public.' || p_stats_tablo) is null then
    raise exception 'p_stats_tablo: "%" does not exist', p_stats_tablo using errcode = '42P01';
  end if;
  return p_stats_tablo;
end
$$;

-- The translation table of a content language: one of a fixed list.
create or replace function ic.ceviri_tablosu(p_dil text) returns text
language plpgsql immutable set search_path = pg_catalog as $$
begin
  if p_dil is null or p_dil not in ('tr', 'en', 'ar', 'pl', 'ro', 'ru', 'uk') then
    raise exception 'p_dil: "%" is not a content language', p_dil using errcode = '22023';
  end if;
  return 'translatetablo_' || p_dil;
end
$$;

-- Word choice -----------------------------------------------------------------
--
-- The pool is every word of the given types, levels and Goethe-B1 marks. The
-- learner's answered words of the pool give the knowledge rate (bilme_orani,
-- their mean score) and the mean number of answers; the criterion keeps
--   yeni         words never answered, the most frequent first;
--   zayif        answered words scored below the knowledge rate, weakest first;
--   gelisim      words at or above it, answered less often than the mean;
--   guclendirme  words at or above it, answered at least as often, least
--                recently answered first.
-- One word is drawn at random from the first 30 of that order; words answered
-- in the last ten minutes come last in the order and are drawn only when no
-- other word is left. When no word meets the
-- criterion, the word is drawn from the whole pool ("rastgele"), from its most
-- frequent part: the top fifth plus the share the learner has answered.
-- filtre_sayi is the number of words that met the criterion (0 after the
-- fallback), havuz_toplam the size of the pool. The statistics are those of
-- user_stat_kelime, the only table in the list of this procedure.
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
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_turler text[] := ic.bos_ise_null(p_kelime_turleri);
  v_duzeyler text[] := ic.bos_ise_null(p_duzeyler);
  v_goethe integer[] := ic.bos_ise_null(p_goethe_b1_list);
  v_adet integer := least(greatest(coalesce(p_adet, 1), 1), 20);
  v_kriter text := coalesce(p_kriter, '');
  -- The pool's conditions on the words (w) and on the learner's rows (s), with
  -- only the restrictions given: each statement is planned for what it filters.
  v_w text := 'true';
  v_s text := 'true';
  v_havuz integer;
  v_cevaplanan integer;
  v_bilme double precision;
  v_ort_sorulma double precision;
  v_filtre integer;
  v_ids integer[];
  v_pencere integer;
begin
  if coalesce(p_stats_tablo, 'user_stat_kelime') <> 'user_stat_kelime' then
    raise exception 'p_stats_tablo: "%" is not a statistics table of this procedure', p_stats_tablo
      using errcode = '22023';
  end if;
  if v_turler is not null then
    v_w := v_w || ' and w."KelimeTuru" = any($1)';
    v_s := v_s || ' and s.kelime_turu = any($1)';
  end if;
  if v_duzeyler is not null then
    v_w := v_w || ' and w."Duzey" = any($2)';
    v_s := v_s || ' and s.duzey = any($2)';
  end if;
  if v_goethe is not null then
    v_w := v_w || ' and w."GoetheB1" = any($3)';
    v_s := v_s || ' and s.goethe_b1 = any($3)';
  end if;

  select coalesce(sum(k.kelime_sayisi), 0)::integer into v_havuz
  from ic.kelime_sayilari k
  where (v_turler is null or k."KelimeTuru" = any(v_turler))
    and (v_duzeyler is null or k."Duzey" = any(v_duzeyler))
    and (v_goethe is null or k."GoetheB1" = any(v_goethe));
  if v_havuz = 0 then
    return;
  end if;

  -- The learner's answered words of the pool.
  execute 'select count(*)::integer, coalesce(avg(s.soru_ort), 0)::double precision,'
          '       coalesce(avg(s.soru_toplam), 0)::double precision'
          '  from user_stat_kelime s where s.user_id = $4 and s.soru_toplam > 0 and ' || v_s
    into v_cevaplanan, v_bilme, v_ort_sorulma
    using v_turler, v_duzeyler, v_goethe, v_uid;

  -- The words of the criterion: how many, and a draw from the first 30.
  if v_cevaplanan > 0 and v_kriter in ('zayif', 'gelisim', 'guclendirme') then
    execute format($q$
      with p as (
        select s.kelime_id, count(*) over () as n,
               coalesce(s.son_cevap_tarihi > now() - interval '10 minutes', false) as yakin
        from user_stat_kelime s
        where s.user_id = $4 and s.soru_toplam > 0 and %s and %s
        order by yakin, %s
        limit 30)
      select coalesce(max(p.n), 0)::integer,
             array(select q.kelime_id from p q order by q.yakin, random() limit $7)
      from p$q$,
      v_s,
      case v_kriter when 'zayif' then 's.soru_ort < $5'
                    when 'gelisim' then 's.soru_ort >= $5 and s.soru_toplam < $6'
                    else 's.soru_ort >= $5 and s.soru_toplam >= $6' end,
      case v_kriter when 'zayif' then 's.soru_ort, s.son_cevap_tarihi nulls first, s.kelime_id'
                    when 'gelisim' then 's.soru_toplam, s.son_cevap_tarihi nulls first, s.kelime_id'
                    else 's.son_cevap_tarihi nulls first, s.kelime_id' end)
      into v_filtre, v_ids
      using v_turler, v_duzeyler, v_goethe, v_uid, v_bilme, v_ort_sorulma, v_adet;
  end if;

  if v_kriter = 'yeni' then
    v_filtre := v_havuz - v_cevaplanan;
    if v_filtre > 0 then
      -- The pool in frequency order, past the words already answered.
      execute $q$
        select array(select p.id from (
                 select w.id from "AlmancaKelimelerTablo" w
                 where $q$ || v_w || $q$
                   and not exists (select 1 from user_stat_kelime s
                                   where s.user_id = $4 and s.kelime_id = w.id and s.soru_toplam > 0)
                 order by w."KullanimSikligi" desc, w.id
                 limit 30) p
               order by random() limit $5)$q$
        into v_ids using v_turler, v_duzeyler, v_goethe, v_uid, v_adet;
    end if;
  end if;

  if coalesce(cardinality(v_ids), 0) = 0 then
    v_kriter := 'rastgele';
    v_filtre := 0;
    v_pencere := greatest(30, ceil(v_havuz * least(1.0, v_cevaplanan::double precision / v_havuz + 0.2))::integer);
    execute $q$
      select array(select p.id from (
               select w.id from "AlmancaKelimelerTablo" w
               where $q$ || v_w || $q$
               order by w."KullanimSikligi" desc, w.id
               limit $4) p
             order by random() limit $5)$q$
      into v_ids using v_turler, v_duzeyler, v_goethe, v_pencere, v_adet;
  end if;

  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."GoetheB1", w."KullanimSikligi",
           w."KelimeArtikel", w."STALL", w."HalKat_v3_Kompakt", w."HalTum_v3", w.benzeme_anlam, w."FiilAyrim",
           v_kriter, v_filtre, v_havuz, v_bilme, v_cevaplanan, v_bilme,
           coalesce(s.soru_toplam, 0), coalesce(s.soru_dogru, 0), coalesce(s.soru_kismi_dogru, 0),
           coalesce(s.soru_yanlis, 0), coalesce(s.soru_toplam_puan, 0), coalesce(s.soru_ort, 0)
    from unnest(v_ids) with ordinality as u (kid, n)
    join "AlmancaKelimelerTablo" w on w.id = u.kid
    left join user_stat_kelime s on s.user_id = v_uid and s.kelime_id = w.id
    order by u.n;
end
$$;

-- The next word of a guest run: the guest pool's words not yet shown, one of
-- the five most frequent at random; once every word was shown, any word of the
-- pool ("rastgele"). Guests keep no statistics, so those columns are 0.
create or replace function public.misafir_v2_siradaki(p_gorulen_ids integer[] default null)
returns table (
  id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "GoetheB1" smallint,
  "KullanimSikligi" integer, "KelimeArtikel" text, "STALL" text, "HalKat_v3_Kompakt" text,
  "HalTum_v3" text, benzeme_anlam text, "FiilAyrim" text,
  uygulanan_kriter text, filtre_sayi integer, havuz_toplam integer, bilme_orani double precision,
  cevaplanan_sayisi integer, ortalama_dogruluk double precision,
  soru_toplam integer, soru_dogru integer, soru_kismi_dogru integer, soru_yanlis integer,
  soru_toplam_puan integer, soru_ort double precision)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_gorulen integer[] := coalesce(p_gorulen_ids, '{}');
  v_havuz integer;
  v_kalan integer;
  v_id integer;
  v_kriter text := 'yeni';
begin
  perform ic.kullanici_kimligi();
  select count(*)::integer, (count(*) filter (where not (w.id = any(v_gorulen))))::integer
    into v_havuz, v_kalan
    from "AlmancaKelimelerTablo" w where w.misafir;
  if v_havuz = 0 then
    return;
  end if;
  if v_kalan > 0 then
    select p.id into v_id from (
      select w.id from "AlmancaKelimelerTablo" w
      where w.misafir and not (w.id = any(v_gorulen))
      order by w."KullanimSikligi" desc, w.id limit 5) p
    order by random() limit 1;
  else
    v_kriter := 'rastgele';
    select w.id into v_id from "AlmancaKelimelerTablo" w where w.misafir order by random() limit 1;
  end if;
  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."GoetheB1", w."KullanimSikligi",
           w."KelimeArtikel", w."STALL", w."HalKat_v3_Kompakt", w."HalTum_v3", w.benzeme_anlam, w."FiilAyrim",
           v_kriter, v_kalan, v_havuz, 0::double precision, 0, 0::double precision,
           0, 0, 0, 0, 0, 0::double precision
    from "AlmancaKelimelerTablo" w where w.id = v_id;
end
$$;

-- Word counts and knowledge statistics ------------------------------------

create or replace function public.get_kelime_sayilari()
returns table ("KelimeTuru" text, "Duzey" text, "GoetheB1" smallint, kelime_sayisi integer)
language sql stable set search_path = pg_catalog, public as $$
  select k."KelimeTuru", k."Duzey", k."GoetheB1", k.kelime_sayisi
  from ic.kelime_sayilari k
  order by 1, 2, 3
$$;

-- The learner's knowledge of a pool: answered words, pool size, their mean
-- score (0..10), points and answers. The parameters other than p_stats_tablo
-- carry no "p_" prefix.
create or replace function public.get_user_knowledge_stats3(
  user_id text default null,
  kelime_turleri text[] default null,
  duzeyler text[] default null,
  goethe_b1 integer[] default null,
  p_stats_tablo text default 'user_stat_kelime')
returns table (cevaplanan_sayisi integer, total_count integer, ortalama_dogruluk double precision,
               total_points bigint, total_questions bigint)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  c_havuz constant text := '($1::text[] is null or w."KelimeTuru" = any($1))'
    ' and ($2::text[] is null or w."Duzey" = any($2))'
    ' and ($3::integer[] is null or w."GoetheB1" = any($3))';
  v_uid uuid := ic.kullanici_kimligi();
  v_tablo text := ic.istatistik_tablosu(p_stats_tablo);
begin
  return query execute format($q$
    with a as (
      select s.soru_ort, s.soru_toplam
      from public.%1$I s join "AlmancaKelimelerTablo" w on w.id = s.kelime_id
      where s.user_id = $4 and s.soru_toplam > 0 and %2$s)
    select (select count(*)::integer from a),
           (select count(*)::integer from "AlmancaKelimelerTablo" w where %2$s),
           coalesce((select avg(a.soru_ort) from a), 0)::double precision,
           coalesce((select sum(round(a.soru_ort * a.soru_toplam)) from a), 0)::bigint,
           coalesce((select sum(a.soru_toplam) from a), 0)::bigint$q$, v_tablo, c_havuz)
    using ic.bos_ise_null(kelime_turleri), ic.bos_ise_null(duzeyler), ic.bos_ise_null(goethe_b1), v_uid;
end
$$;

-- The same figures for every level and word type at once.
create or replace function public.get_user_knowledge_stats_batch(
  p_user_id text default null,
  p_stats_tablo text default 'user_stat_kelime')
returns table (seviye text, kelime_turu text, cevaplanan integer, havuz_toplam integer,
               ortalama double precision, toplam_puan bigint, toplam_soru bigint)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_tablo text := ic.istatistik_tablosu(p_stats_tablo);
begin
  return query execute format($q$
    with h as (
      select w."Duzey" as seviye, w."KelimeTuru" as kelime_turu, count(*)::integer as havuz
      from "AlmancaKelimelerTablo" w group by 1, 2),
    a as (
      select w."Duzey" as seviye, w."KelimeTuru" as kelime_turu, count(*)::integer as n,
             avg(s.soru_ort) as o, sum(round(s.soru_ort * s.soru_toplam))::bigint as p,
             sum(s.soru_toplam)::bigint as q
      from public.%1$I s join "AlmancaKelimelerTablo" w on w.id = s.kelime_id
      where s.user_id = $1 and s.soru_toplam > 0
      group by 1, 2)
    select h.seviye, h.kelime_turu, coalesce(a.n, 0), h.havuz, coalesce(a.o, 0)::double precision,
           coalesce(a.p, 0), coalesce(a.q, 0)
    from h left join a on a.seviye = h.seviye and a.kelime_turu = h.kelime_turu
    order by 1, 2$q$, v_tablo)
    using v_uid;
end
$$;

-- Sentences and translations ----------------------------------------------

-- At most p_adet of the given sentences that contain the word's lemma, in
-- random order; sentences this learner reported as unusable for the word come
-- last. Without ids: any sentences with the lemma.
create or replace function public.kelimeogrenme_cumle_getir(
  p_kelime_id integer,
  p_ids integer[] default null,
  p_adet integer default 3)
returns table (id integer, "AlmancaCumle" text, "CumleYapi" text, "Duzey" text,
               tempus smallint, struktur smallint, person smallint, extras text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_ids integer[] := ic.bos_ise_null(p_ids);
  v_adet integer := least(greatest(coalesce(p_adet, 3), 1), 20);
  v_lemma text;
begin
  select w."AlmancaKelime" into v_lemma from "AlmancaKelimelerTablo" w where w.id = p_kelime_id;
  if v_lemma is null then
    return;
  end if;
  if v_ids is null then
    return query
      select c.id, c."AlmancaCumle", c."CumleYapi", c."Duzey", c.tempus, c.struktur, c.person, c.extras
      from "AlmancaCumlelerTablo" c
      where c.lemmalar @> array[v_lemma]
      order by exists (select 1 from hatali_cumleler h
                       where h.user_id = v_uid and h.kelime_id = p_kelime_id and h.cumle_id = c.id),
               random()
      limit v_adet;
  else
    return query
      select c.id, c."AlmancaCumle", c."CumleYapi", c."Duzey", c.tempus, c.struktur, c.person, c.extras
      from "AlmancaCumlelerTablo" c
      where c.id = any(v_ids) and c.lemmalar @> array[v_lemma]
      order by exists (select 1 from hatali_cumleler h
                       where h.user_id = v_uid and h.kelime_id = p_kelime_id and h.cumle_id = c.id),
               random()
      limit v_adet;
  end if;
end
$$;

-- Sentences in which a modal verb is an auxiliary, of the given levels, in
-- random order.
create or replace function public.kelimeogrenme_modal_cumle_havuzu(
  p_kelime_id integer,
  p_duzeyler text[] default null,
  p_limit integer default 60)
returns table (cumle_id integer, "Duzey" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_duzeyler text[] := ic.bos_ise_null(p_duzeyler);
begin
  perform ic.kullanici_kimligi();
  return query
    select m.cumle_id, m."Duzey" from kelimeogrenme_modal_havuzu m
    where m.kelime_id = p_kelime_id and (v_duzeyler is null or m."Duzey" = any(v_duzeyler))
    order by random()
    limit least(greatest(coalesce(p_limit, 60), 1), 200);
end
$$;

-- A sentence's translations into a content language, the best first.
create or replace function public.kelimeogrenme_ceviri_getir(p_sid integer, p_dil text)
returns table (translate text, skor real, kalite smallint)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_tablo text := ic.ceviri_tablosu(p_dil);
begin
  perform ic.kullanici_kimligi();
  return query execute format(
    'select t.translate, t.skor, t.kalite from public.%I t where t.sid = $1'
    ' order by t.kalite desc nulls last, t.skor desc nulls last, t.id', v_tablo)
    using p_sid;
end
$$;

-- Answer options ------------------------------------------------------------

-- The words of the given lemmas and type (the most frequent of homographs),
-- in the order of the lemmas.
create or replace function public.kelimeogrenme_sik_isim_getir(
  p_kelime_adlari text[] default null,
  p_kelime_turu text default null)
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "KelimeArtikel" text,
               "HalKat_v3_Kompakt" text, "HalTum_v3" text, "FiilAyrim" text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select o.id, o."AlmancaKelime", o."KelimeTuru", o."Duzey", o."KelimeArtikel",
           o."HalKat_v3_Kompakt", o."HalTum_v3", o."FiilAyrim"
    from (select distinct on (u.n) u.n, w.*
          from unnest(p_kelime_adlari[1:20]) with ordinality as u (ad, n)
          join "AlmancaKelimelerTablo" w
            on w."AlmancaKelime" = u.ad and (p_kelime_turu is null or w."KelimeTuru" = p_kelime_turu)
          order by u.n, w."KullanimSikligi" desc, w.id) o
    order by o.n;
end
$$;

-- Verbs of one kind of separability ("untrennbare" also for verbs without a
-- kind), of the given levels, at random.
create or replace function public.kelimeogrenme_sik_verb_getir(
  p_verb_type text default null,
  p_limit integer default 5,
  p_levels text[] default null)
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "KelimeArtikel" text,
               "HalKat_v3_Kompakt" text, "HalTum_v3" text, "FiilAyrim" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_levels text[] := ic.bos_ise_null(p_levels);
  v_tur text := coalesce(nullif(p_verb_type, ''), 'untrennbare');
begin
  perform ic.kullanici_kimligi();
  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."KelimeArtikel",
           w."HalKat_v3_Kompakt", w."HalTum_v3", w."FiilAyrim"
    from "AlmancaKelimelerTablo" w
    where w."KelimeTuru" = 'VERB' and coalesce(w."FiilAyrim", 'untrennbare') = v_tur
      and (v_levels is null or w."Duzey" = any(v_levels))
    order by random()
    limit least(greatest(coalesce(p_limit, 5), 1), 20);
end
$$;

-- Words of a type outside the excluded ids, at random; words of the given
-- levels first, others only to make up the number.
create or replace function public.kelimeogrenme_sik_random_getir(
  p_kelime_turu text default null,
  p_duzeyler text[] default null,
  p_needed integer default 4,
  p_exclude_ids integer[] default null)
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "KelimeArtikel" text,
               "HalKat_v3_Kompakt" text, "HalTum_v3" text, "FiilAyrim" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_duzeyler text[] := ic.bos_ise_null(p_duzeyler);
  v_haric integer[] := coalesce(p_exclude_ids, '{}');
  v_adet integer := least(greatest(coalesce(p_needed, 4), 0), 20);
begin
  perform ic.kullanici_kimligi();
  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."KelimeArtikel",
           w."HalKat_v3_Kompakt", w."HalTum_v3", w."FiilAyrim"
    from "AlmancaKelimelerTablo" w
    where (p_kelime_turu is null or w."KelimeTuru" = p_kelime_turu) and not (w.id = any(v_haric))
    order by (v_duzeyler is null or w."Duzey" = any(v_duzeyler)) desc, random()
    limit v_adet;
end
$$;

-- Guided stages ---------------------------------------------------------------

create or replace function public.kelimeogrenme_modc_asama_getir(p_asama_id integer)
returns table (asama_id integer, blok text, blok_sirasi integer, seviye text, kelime_turleri text[],
               tempuslar integer[], strukturler integer[], extras_blacklist text[],
               goethe_b1_list integer[], cevaplama_modu text, gecis_yuzdesi integer)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select a.asama_id, a.blok, a.blok_sirasi, a.seviye, a.kelime_turleri, a.tempuslar, a.strukturler,
           a.extras_blacklist, a.goethe_b1_list, a.cevaplama_modu, a.gecis_yuzdesi
    from kelimeogrenme_asamalari a where a.asama_id = p_asama_id;
end
$$;

-- A learner's mastery of a stage: of the stage's words (its types, its level,
-- its Goethe-B1 marks), those answered at least twice with a mean score of 8
-- or more. The stage is passed when their share reaches its threshold (80 %
-- when the stage names none); a stage without words is never passed.
create or replace function ic.kelimeogrenme_asama_mastery(p_uid uuid, p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language sql stable set search_path = pg_catalog, public as $$
  with a as (
    select * from kelimeogrenme_asamalari where asama_id = p_asama_id),
  h as (
    select w.id from "AlmancaKelimelerTablo" w, a
    where (cardinality(a.kelime_turleri) = 0 or w."KelimeTuru" = any(a.kelime_turleri))
      and w."Duzey" = a.seviye
      and (cardinality(a.goethe_b1_list) = 0 or w."GoetheB1" = any(a.goethe_b1_list))),
  n as (
    select (select count(*) from h)::integer as havuz,
           (select count(*) from user_stat_kelime s join h on h.id = s.kelime_id
            where s.user_id = p_uid and s.soru_toplam >= 2 and s.soru_ort >= 8)::integer as usta)
  select n.havuz, n.usta,
         case when n.havuz > 0 then round(100.0 * n.usta / n.havuz, 1)::double precision else 0 end,
         coalesce(a.gecis_yuzdesi, 80),
         n.havuz > 0 and 100.0 * n.usta / n.havuz >= coalesce(a.gecis_yuzdesi, 80)
  from a, n
$$;

create or replace function public.kelimeogrenme_modc_mastery_getir(p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
begin
  return query select * from ic.kelimeogrenme_asama_mastery(ic.kullanici_kimligi(), p_asama_id);
end
$$;

-- Records that the learner passed a stage, with the mastery percentage.
create or replace function public.kelimeogrenme_modc_gecis_yaz(p_asama_id integer, p_mastery_yuzde integer)
returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
begin
  if not exists (select 1 from kelimeogrenme_asamalari where asama_id = p_asama_id) then
    raise exception 'p_asama_id: no stage %', p_asama_id using errcode = '22023';
  end if;
  insert into user_kelimeogrenme_asama_gecis as g (user_id, asama_id, mastery_yuzde)
  values (v_uid, p_asama_id, least(greatest(coalesce(p_mastery_yuzde, 0), 0), 100))
  on conflict (user_id, asama_id) do update
    set mastery_yuzde = excluded.mastery_yuzde, gecis_tarihi = now();
end
$$;

-- Climbs from a stage over every stage the learner has mastered (at most ten
-- at once, never past the last stage, which is not recorded as passed),
-- records each pass, and reports where the climb began, the stage reached
-- (the first one not passed), the passed stages with their mastery, and the
-- mastery of the last stage looked at.
create or replace function public.kelimeogrenme_modc_coklu_gecis(p_baslangic_asama integer)
returns table (baslangic_asama integer, ulasilan_asama integer, gecilen_asamalar integer[],
               gecilen_yuzdeler double precision[], havuz_toplam integer, ustalasildi integer,
               ustalasildi_yuzde double precision, gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.uye_kimligi();
  v_i integer := p_baslangic_asama;
  v_gecilen integer[] := '{}';
  v_yuzdeler double precision[] := '{}';
  v_m record;
  v_son record;
  v_var boolean := false;
begin
  if v_i is null or v_i < 1 then
    return;
  end if;
  while v_i <= 31 and cardinality(v_gecilen) < 10 loop
    select * into v_m from ic.kelimeogrenme_asama_mastery(v_uid, v_i);
    exit when not found;
    v_son := v_m;
    v_var := true;
    exit when not v_m.gecis_basari or v_i >= 31;
    insert into user_kelimeogrenme_asama_gecis as g (user_id, asama_id, mastery_yuzde)
    values (v_uid, v_i, least(greatest(round(v_m.ustalasildi_yuzde)::integer, 0), 100))
    on conflict (user_id, asama_id) do update
      set mastery_yuzde = excluded.mastery_yuzde, gecis_tarihi = now();
    v_gecilen := v_gecilen || v_i;
    v_yuzdeler := v_yuzdeler || v_m.ustalasildi_yuzde;
    v_i := v_i + 1;
  end loop;
  if not v_var then
    return;
  end if;
  return query select p_baslangic_asama, v_i, v_gecilen, v_yuzdeler, v_son.havuz_toplam, v_son.ustalasildi,
                      v_son.ustalasildi_yuzde, v_son.gecis_yuzdesi, v_son.gecis_basari;
end
$$;

-- Daily activity --------------------------------------------------------------

-- Adds one answer's points to the learner's activity of the day (UTC) under
-- its key; calisma_oran is the mean on the 0..1 scale of a 10-point answer.
create or replace function public.update_daily_stats(
  puan_val integer,
  kelime_tur_val text,
  user_id_val text default null)
returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_tur text := coalesce(kelime_tur_val, '');
  v_puan integer := least(greatest(coalesce(puan_val, 0), 0), 100000);
begin
  if length(v_tur) > 64 then
    raise exception 'kelime_tur_val: longer than 64 characters' using errcode = '22023';
  end if;
  insert into user_daily_activity as d (user_id, tarih, kelime_tur, calisma_sayi, toplam_puan, calisma_oran)
  values (v_uid, current_date, v_tur, 1, v_puan, least(v_puan / 10.0, 1))
  on conflict (user_id, tarih, kelime_tur) do update
    set calisma_sayi = d.calisma_sayi + 1,
        toplam_puan = d.toplam_puan + excluded.toplam_puan,
        calisma_oran = least((d.toplam_puan + excluded.toplam_puan) / (10.0 * (d.calisma_sayi + 1)), 1),
        guncelleme = now();
end
$$;

-- Access ------------------------------------------------------------------------

revoke all on function
  public.kelimeogrenme_kelime_secim(text, text[], text[], integer[], text, integer, text),
  public.misafir_v2_siradaki(integer[]),
  public.get_kelime_sayilari(),
  public.get_user_knowledge_stats3(text, text[], text[], integer[], text),
  public.get_user_knowledge_stats_batch(text, text),
  public.kelimeogrenme_cumle_getir(integer, integer[], integer),
  public.kelimeogrenme_modal_cumle_havuzu(integer, text[], integer),
  public.kelimeogrenme_ceviri_getir(integer, text),
  public.kelimeogrenme_sik_isim_getir(text[], text),
  public.kelimeogrenme_sik_verb_getir(text, integer, text[]),
  public.kelimeogrenme_sik_random_getir(text, text[], integer, integer[]),
  public.kelimeogrenme_modc_asama_getir(integer),
  public.kelimeogrenme_modc_mastery_getir(integer),
  public.kelimeogrenme_modc_gecis_yaz(integer, integer),
  public.kelimeogrenme_modc_coklu_gecis(integer),
  public.update_daily_stats(integer, text, text)
  from public, anon;

grant execute on function
  public.kelimeogrenme_kelime_secim(text, text[], text[], integer[], text, integer, text),
  public.misafir_v2_siradaki(integer[]),
  public.get_kelime_sayilari(),
  public.get_user_knowledge_stats3(text, text[], text[], integer[], text),
  public.get_user_knowledge_stats_batch(text, text),
  public.kelimeogrenme_cumle_getir(integer, integer[], integer),
  public.kelimeogrenme_modal_cumle_havuzu(integer, text[], integer),
  public.kelimeogrenme_ceviri_getir(integer, text),
  public.kelimeogrenme_sik_isim_getir(text[], text),
  public.kelimeogrenme_sik_verb_getir(text, integer, text[]),
  public.kelimeogrenme_sik_random_getir(text, text[], integer, integer[]),
  public.kelimeogrenme_modc_asama_getir(integer),
  public.kelimeogrenme_modc_mastery_getir(integer),
  public.kelimeogrenme_modc_gecis_yaz(integer, integer),
  public.kelimeogrenme_modc_coklu_gecis(integer),
  public.update_daily_stats(integer, text, text)
  to authenticated;
