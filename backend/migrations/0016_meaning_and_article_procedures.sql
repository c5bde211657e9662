-- The word choices of the word-from-meaning and article exercises, the word
-- rows of word lists and of the statistics, and the statistics table of the
-- word-from-meaning exercise.
--
-- The rules of 0005 hold here too: the user is auth.uid(); names among the
-- parameters are checked against fixed lists; an empty list means no
-- restriction; the procedures run with the caller's rights.

-- Statistics of the word-from-meaning exercise ------------------------------------

-- The learner's answers to one word in the word-from-meaning exercise; the
-- counters have the meaning of those of user_stat_kelime. Read by the
-- learner; written by the exercise's statistics procedure.
create table public.user_stat_kelime_bulma (
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  kelime_id integer not null references public."AlmancaKelimelerTablo" (id) on delete cascade,
  soru_toplam integer not null default 0,
  soru_dogru integer not null default 0,
  soru_kismi_dogru integer not null default 0,
  soru_yanlis integer not null default 0,
  soru_toplam_puan integer not null default 0,
  soru_ort double precision not null default 0,
  son_cevap_tarihi timestamptz,
  guncelleme timestamptz not null default now(),
  -- the word's type, level and Goethe-B1 mark, copied from the word
  kelime_turu text,
  duzey text,
  goethe_b1 smallint,
  primary key (user_id, kelime_id)
);

create index user_stat_kelime_bulma_havuz_idx on public.user_stat_kelime_bulma
  (user_id, kelime_turu, duzey, goethe_b1)
  include (kelime_id, soru_ort, soru_toplam, son_cevap_tarihi) where soru_toplam > 0;

-- As for user_stat_kelime: the server's clock stamps the answer, the pool
-- columns are those of the word.
create or replace function ic.user_stat_kelime_bulma_zaman() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  if tg_op = 'INSERT' or new.soru_toplam is distinct from old.soru_toplam then
    new.son_cevap_tarihi := now();
  end if;
  new.guncelleme := now();
  if tg_op = 'INSERT' or new.kelime_id is distinct from old.kelime_id
     or (new.kelime_turu, new.duzey, new.goethe_b1) is distinct from (old.kelime_turu, old.duzey, old.goethe_b1) then
    select w."KelimeTuru", w."Duzey", w."GoetheB1" into new.kelime_turu, new.duzey, new.goethe_b1
    from "AlmancaKelimelerTablo" w where w.id = new.kelime_id;
  end if;
  return new;
end
$$;

create trigger user_stat_kelime_bulma_zaman before insert or update on public.user_stat_kelime_bulma
  for each row execute function ic.user_stat_kelime_bulma_zaman();

alter table public.user_stat_kelime_bulma enable row level security;
revoke all on public.user_stat_kelime_bulma from anon, authenticated;
create policy kendi_okuma on public.user_stat_kelime_bulma for select to authenticated
  using (user_id = (select auth.uid()));
grant select on public.user_stat_kelime_bulma to authenticated;

-- Distractors are drawn from the most frequent words of a type and level.
create index almanca_kelimeler_tur_siklik_idx on public."AlmancaKelimelerTablo"
  ("KelimeTuru", "Duzey", "KullanimSikligi" desc, id);

-- The article practice reads a learner's article answers of a pool from this index alone.
create index user_stat_kelime_artikel_idx on public.user_stat_kelime
  (user_id, kelime_turu, duzey, goethe_b1)
  include (kelime_id, soru_art_ort, soru_art_toplam, son_cevap_tarihi) where soru_art_toplam > 0;

-- Shared checks ---------------------------------------------------------------------

-- A language of the word meanings: one of the eight content languages.
create or replace function ic.anlam_dili(p_dil text) returns text
language plpgsql immutable set search_path = pg_catalog as $$
begin
  if p_dil is null or p_dil not in ('tr', 'en', 'ar', 'de', 'pl', 'ro', 'ru', 'uk') then
    raise exception 'p_dil: "%" is not a content language', p_dil using errcode = '22023';
  end if;
  return p_dil;
end
$$;

-- A word's meaning in a language; without one, its English and then its
-- Turkish meaning.
create or replace function ic.kelime_anlami(p_kelime_id integer, p_dil text) returns text
language sql stable set search_path = pg_catalog, public as $$
  select a.anlam from kelime_anlamlari a
  where a.kelime_id = p_kelime_id and a.dil in (p_dil, 'en', 'tr')
  order by array_position(array[p_dil, 'en', 'tr'], a.dil)
  limit 1
$$;

-- The articles asked for, lower-cased; null when they cover der, die and das
-- (every noun), so that the pool needs no article filter.
create or replace function ic.artikel_filtresi(p_artikeller text[]) returns text[]
language sql immutable set search_path = pg_catalog as $$
  select case
    when p_artikeller is null or cardinality(p_artikeller) = 0 then null
    when array['der', 'die', 'das'] <@ (select array_agg(lower(btrim(a))) from unnest(p_artikeller) a) then null
    else (select array_agg(distinct lower(btrim(a))) from unnest(p_artikeller) a where a is not null)
  end
$$;

-- Word choice by criterion ------------------------------------------------------------
--
-- The choice of kelimeogrenme_kelime_secim (0005), on the statistics of another
-- exercise: p_tablo is user_stat_kelime_bulma (the word-from-meaning counters
-- soru_toplam, soru_ort) or user_stat_kelime with p_onek 'soru_art_' (the
-- article counters soru_art_toplam, soru_art_ort). The criteria, the window of
-- 30, the ten-minute rule and the fallback are those of 0005. p_artikeller
-- (lower-case, null for all) keeps the nouns of those articles.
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
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_turler text[] := ic.bos_ise_null(p_turler);
  v_duzeyler text[] := ic.bos_ise_null(p_duzeyler);
  v_goethe integer[] := ic.bos_ise_null(p_goethe);
  v_artikel text[] := ic.bos_ise_null(p_artikeller);
  v_adet integer := least(greatest(coalesce(p_adet, 1), 1), 20);
  v_kriter text := coalesce(p_kriter, '');
  v_toplam text := p_onek || 'toplam';
  v_ort text := p_onek || 'ort';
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
  if (p_tablo, p_onek) not in (('user_stat_kelime_bulma', 'soru_'), ('user_stat_kelime', 'soru_art_')) then
    raise exception 'no word choice on %.%', p_tablo, p_onek using errcode = '22023';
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
  if v_artikel is not null then
    v_w := v_w || ' and lower(w."KelimeArtikel") = any($8)';
    v_s := v_s || ' and exists (select 1 from "AlmancaKelimelerTablo" a'
                  ' where a.id = s.kelime_id and lower(a."KelimeArtikel") = any($8))';
  end if;

  if v_artikel is null then
    select coalesce(sum(k.kelime_sayisi), 0)::integer into v_havuz
    from ic.kelime_sayilari k
    where (v_turler is null or k."KelimeTuru" = any(v_turler))
      and (v_duzeyler is null or k."Duzey" = any(v_duzeyler))
      and (v_goethe is null or k."GoetheB1" = any(v_goethe));
  else
    execute 'select count(*)::integer from "AlmancaKelimelerTablo" w where ' || v_w
      into v_havuz using v_turler, v_duzeyler, v_goethe, null::uuid, null::double precision,
                         null::double precision, null::integer, v_artikel;
  end if;
  if v_havuz = 0 then
    return;
  end if;

  -- The learner's answered words of the pool.
  execute format('select count(*)::integer, coalesce(avg(s.%2$I), 0)::double precision,'
                 '       coalesce(avg(s.%3$I), 0)::double precision'
                 '  from public.%1$I s where s.user_id = $4 and s.%3$I > 0 and ', p_tablo, v_ort, v_toplam) || v_s
    into v_cevaplanan, v_bilme, v_ort_sorulma
    using v_turler, v_duzeyler, v_goethe, p_uid, null::double precision, null::double precision,
          null::integer, v_artikel;

  -- The words of the criterion: how many, and a draw from the first 30.
  if v_cevaplanan > 0 and v_kriter in ('zayif', 'gelisim', 'guclendirme') then
    execute format($q$
      with p as (
        select s.kelime_id, count(*) over () as n,
               coalesce(s.son_cevap_tarihi > now() - interval '10 minutes', false) as yakin
        from public.%1$I s
        where s.user_id = $4 and s.%3$I > 0 and %4$s and %5$s
        order by yakin, %6$s
        limit 30)
      select coalesce(max(p.n), 0)::integer,
             array(select q.kelime_id from p q order by q.yakin, random() limit $7)
      from p$q$,
      p_tablo, v_ort, v_toplam, v_s,
      case v_kriter when 'zayif' then format('s.%I < $5', v_ort)
                    when 'gelisim' then format('s.%I >= $5 and s.%I < $6', v_ort, v_toplam)
                    else format('s.%I >= $5 and s.%I >= $6', v_ort, v_toplam) end,
      case v_kriter when 'zayif' then format('s.%I, s.son_cevap_tarihi nulls first, s.kelime_id', v_ort)
                    when 'gelisim' then format('s.%I, s.son_cevap_tarihi nulls first, s.kelime_id', v_toplam)
                    else 's.son_cevap_tarihi nulls first, s.kelime_id' end)
      into v_filtre, v_ids
      using v_turler, v_duzeyler, v_goethe, p_uid, v_bilme, v_ort_sorulma, v_adet, v_artikel;
  end if;

  if v_kriter = 'yeni' then
    v_filtre := v_havuz - v_cevaplanan;
    if v_filtre > 0 then
      -- The pool in frequency order, past the words already answered.
      execute format($q$
        select array(select p.id from (
                 select w.id from "AlmancaKelimelerTablo" w
                 where %2$s
                   and not exists (select 1 from public.%1$I s
                                   where s.user_id = $4 and s.kelime_id = w.id and s.%3$I > 0)
                 order by w."KullanimSikligi" desc, w.id
                 limit 30) p
               order by random() limit $5)$q$, p_tablo, v_w, v_toplam)
        into v_ids using v_turler, v_duzeyler, v_goethe, p_uid, v_adet, null::double precision,
                         null::integer, v_artikel;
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
      into v_ids using v_turler, v_duzeyler, v_goethe, v_pencere, v_adet, null::double precision,
                       null::integer, v_artikel;
  end if;

  return query
    select u.kid, v_kriter, v_filtre, v_havuz, v_bilme, v_cevaplanan
    from unnest(v_ids) with ordinality as u (kid, n)
    order by u.n;
end
$$;

-- The rows of a word-from-meaning question: the asked word ("dogru", with its
-- meaning, the learner's figures of it and the choice's figures) and its
-- distractors ("yaniltici", with their meanings).
create type ic.kelimebulma_soru_satiri as (
  rol text, id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "KelimeArtikel" text,
  ceviri text, uygulanan_kriter text, filtre_sayi integer, havuz_toplam integer,
  bilme_orani double precision, cevaplanan_sayisi integer, ortalama_dogruluk double precision,
  soru_toplam integer, soru_ort double precision);

-- The noun row of the article practice: the word, its Turkish meaning, the
-- learner's article counters and the choice's figures.
create type ic.artikel_soru_satiri as (
  id integer, "AlmancaKelime" text, "KelimeTuru" text, "KelimeArtikel" text, "TurkceAnlam1" text,
  "Duzey" text, uygulanan_kriter text, filtre_sayi integer, havuz_toplam integer,
  bilme_orani double precision, cevaplanan_sayisi integer, ortalama_dogruluk double precision,
  soru_art_toplam integer, soru_art_dogru integer, soru_art_yanlis integer,
  soru_art_toplam_puan integer, soru_art_ort double precision);

-- Word from meaning ------------------------------------------------------------------

-- Up to p_sayi other words of the word's type to choose from: first words of
-- the given levels (or, without levels, of the word's level), the most
-- frequent ones of the same topic at random, then others of the type; never
-- a word spelt like the asked one.
create or replace function ic.kelimebulma_yanilticilar(p_kelime_id integer, p_sayi integer, p_duzeyler text[])
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "KelimeArtikel" text, "Duzey" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_sayi integer := least(greatest(coalesce(p_sayi, 0), 0), 20);
  v_tur text;
  v_duzey text;
  v_lemma text;
  v_konu text;
begin
  select w."KelimeTuru", w."Duzey", lower(w."AlmancaKelime"), w.konu into v_tur, v_duzey, v_lemma, v_konu
  from "AlmancaKelimelerTablo" w where w.id = p_kelime_id;
  if not found or v_sayi = 0 then
    return;
  end if;
  return query
    with aday as (
      -- a window of the most frequent words per level keeps the draw cheap on large content
      select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu, 0 as sira
      from unnest(coalesce(ic.bos_ise_null(p_duzeyler), array[v_duzey])) d
      cross join lateral (select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu
                          from "AlmancaKelimelerTablo" w
                          where w."KelimeTuru" = v_tur and w."Duzey" = d
                          order by w."KullanimSikligi" desc, w.id limit 60) w
      union all
      select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu, 1
      from (select w.id, w."AlmancaKelime", w."KelimeArtikel", w."Duzey", w.konu
            from "AlmancaKelimelerTablo" w
            where w."KelimeTuru" = v_tur
            order by w."KullanimSikligi" desc, w.id limit 60) w)
    select t.id, t."AlmancaKelime", v_tur, t."KelimeArtikel", t."Duzey"
    from (select distinct on (a.id) a.* from aday a
          where a.id <> p_kelime_id and lower(a."AlmancaKelime") <> v_lemma
          order by a.id, a.sira) t
    order by t.sira, t.konu is not distinct from v_konu desc, random()
    limit v_sayi;
end
$$;

-- The rows of one word-from-meaning question (ic.kelimebulma_soru_satiri).
create or replace function ic.kelimebulma_sorusu(
  p_uid uuid, p_kelime_id integer, p_dil text, p_yaniltici_sayi integer, p_duzeyler text[],
  p_kriter text, p_filtre integer, p_havuz integer, p_bilme double precision, p_cevaplanan integer,
  p_yanilticilar integer[] default null)
returns setof ic.kelimebulma_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_sayi integer := least(greatest(coalesce(p_yaniltici_sayi, 0), 0), 10);
begin
  return query
    select 'dogru', w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."KelimeArtikel",
           ic.kelime_anlami(w.id, p_dil), p_kriter, p_filtre, p_havuz, p_bilme, p_cevaplanan, p_bilme,
           coalesce(s.soru_toplam, 0), coalesce(s.soru_ort, 0)
    from "AlmancaKelimelerTablo" w
    left join user_stat_kelime_bulma s on s.user_id = p_uid and s.kelime_id = w.id
    where w.id = p_kelime_id;
  if not found or v_sayi = 0 then
    return;
  end if;
  return query
    select 'yaniltici', y.id, y."AlmancaKelime", y."KelimeTuru", y."Duzey", y."KelimeArtikel",
           ic.kelime_anlami(y.id, p_dil), null::text, null::integer, null::integer, null::double precision,
           null::integer, null::double precision, null::integer, null::double precision
    from (
      -- the given candidates first (a word list's own words), then the usual distractors
      select o.id, o."AlmancaKelime", o."KelimeTuru", o."Duzey", o."KelimeArtikel", 0 as sira, random() as r
      from "AlmancaKelimelerTablo" o, "AlmancaKelimelerTablo" k
      where k.id = p_kelime_id and o.id = any(coalesce(p_yanilticilar, '{}')) and o.id <> k.id
        and o."KelimeTuru" = k."KelimeTuru" and lower(o."AlmancaKelime") <> lower(k."AlmancaKelime")
      union all
      select d.id, d."AlmancaKelime", d."KelimeTuru", d."Duzey", d."KelimeArtikel", 1, d.n::double precision
      from ic.kelimebulma_yanilticilar(p_kelime_id, v_sayi, p_duzeyler) with ordinality as d (id, "AlmancaKelime",
           "KelimeTuru", "KelimeArtikel", "Duzey", n)) y
    group by y.id, y."AlmancaKelime", y."KelimeTuru", y."Duzey", y."KelimeArtikel"
    order by min(y.sira), min(y.r)
    limit v_sayi;
end
$$;

-- The question of a free or guided run: a word of the pool (types, levels,
-- Goethe-B1 marks) chosen by the criterion on the word-from-meaning
-- statistics, its meaning in p_dil and p_yaniltici_sayi distractors.
-- p_kelime_artikel keeps the nouns of those articles (null: no filter).
create or replace function public.kelimebulma_kelime_secim(
  p_user_id text default null,
  p_kelime_turleri text[] default null,
  p_duzeyler text[] default null,
  p_goethe_b1_list integer[] default null,
  p_kriter text default null,
  p_kelime_artikel text[] default null,
  p_yaniltici_sayi integer default 0,
  p_dil text default 'tr')
returns setof ic.kelimebulma_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dil text := ic.anlam_dili(p_dil);
  v_secim record;
begin
  select * into v_secim
  from ic.kelime_secim_kriterli(v_uid, 'user_stat_kelime_bulma', 'soru_', p_kelime_turleri, p_duzeyler,
                                p_goethe_b1_list, ic.artikel_filtresi(p_kelime_artikel), p_kriter, 1);
  if not found then
    return;
  end if;
  return query
    select * from ic.kelimebulma_sorusu(v_uid, v_secim.kelime_id, v_dil, p_yaniltici_sayi, p_duzeyler,
                                        v_secim.uygulanan_kriter, v_secim.filtre_sayi, v_secim.havuz_toplam,
                                        v_secim.bilme_orani, v_secim.cevaplanan_sayisi);
end
$$;

-- Distractors for a noun of a choice question: p_sayi other nouns.
create or replace function public.kelimebulma_yanitici_getir(
  p_kelime_id integer,
  p_sayi integer default 4,
  p_duzeyler text[] default null)
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "KelimeArtikel" text, "Duzey" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
begin
  perform ic.kullanici_kimligi();
  return query select * from ic.kelimebulma_yanilticilar(p_kelime_id, p_sayi, p_duzeyler);
end
$$;

-- The next question of a guest run: a word of the guest pool not yet shown,
-- as misafir_v2_siradaki chooses it.
create or replace function public.misafir_kelimebulma_siradaki(
  p_gorulen_ids integer[] default null,
  p_dil text default 'tr',
  p_yaniltici_sayi integer default 0)
returns setof ic.kelimebulma_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dil text := ic.anlam_dili(p_dil);
  v_secim record;
begin
  select m.id, m.uygulanan_kriter, m.filtre_sayi, m.havuz_toplam into v_secim
  from misafir_v2_siradaki(p_gorulen_ids) m;
  if not found then
    return;
  end if;
  return query
    select * from ic.kelimebulma_sorusu(v_uid, v_secim.id, v_dil, p_yaniltici_sayi, null,
                                        v_secim.uygulanan_kriter, v_secim.filtre_sayi, v_secim.havuz_toplam,
                                        0, 0);
end
$$;

-- The next question of a word list: one of the five words of the list the
-- learner answered least, at random; distractors from the list's other words
-- of its type first.
create or replace function public.kelimebulma_liste_soru_getir(
  p_kelime_idleri integer[] default null,
  p_dil text default 'tr',
  p_yaniltici_sayi integer default 0)
returns setof ic.kelimebulma_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dil text := ic.anlam_dili(p_dil);
  v_ids integer[] := (coalesce(p_kelime_idleri, '{}'))[1:5000];
  v_id integer;
  v_havuz integer;
  v_cevaplanan integer;
  v_bilme double precision;
begin
  select count(*)::integer, count(s.kelime_id)::integer, coalesce(avg(s.soru_ort), 0)::double precision
    into v_havuz, v_cevaplanan, v_bilme
  from "AlmancaKelimelerTablo" w
  left join user_stat_kelime_bulma s on s.user_id = v_uid and s.kelime_id = w.id and s.soru_toplam > 0
  where w.id = any(v_ids);
  if v_havuz = 0 then
    return;
  end if;
  select p.id into v_id from (
    select w.id from "AlmancaKelimelerTablo" w
    left join user_stat_kelime_bulma s on s.user_id = v_uid and s.kelime_id = w.id
    where w.id = any(v_ids)
    order by coalesce(s.soru_toplam, 0), s.son_cevap_tarihi nulls first, random()
    limit 5) p
  order by random() limit 1;
  return query
    select * from ic.kelimebulma_sorusu(v_uid, v_id, v_dil, p_yaniltici_sayi, null,
                                        'liste', v_havuz, v_havuz, v_bilme, v_cevaplanan, v_ids);
end
$$;

-- Articles ---------------------------------------------------------------------------

-- The noun row of the article practice (ic.artikel_soru_satiri).
create or replace function ic.artikel_satiri(
  p_uid uuid, p_kelime_id integer, p_kriter text, p_filtre integer, p_havuz integer,
  p_bilme double precision, p_cevaplanan integer)
returns setof ic.artikel_soru_satiri
language sql stable set search_path = pg_catalog, public as $$
  select w.id, w."AlmancaKelime", w."KelimeTuru", w."KelimeArtikel",
         (select a.anlam from kelime_anlamlari a where a.kelime_id = w.id and a.dil = 'tr'),
         w."Duzey", p_kriter, p_filtre, p_havuz, p_bilme, p_cevaplanan, p_bilme,
         coalesce(s.soru_art_toplam, 0), coalesce(s.soru_art_dogru, 0), coalesce(s.soru_art_yanlis, 0),
         coalesce(s.soru_art_toplam_puan, 0), coalesce(s.soru_art_ort, 0)
  from "AlmancaKelimelerTablo" w
  left join user_stat_kelime s on s.user_id = p_uid and s.kelime_id = w.id
  where w.id = p_kelime_id
$$;

-- A noun of the levels (and articles) chosen by the criterion on the
-- learner's article counters.
create or replace function public.artikel_kelime_secim(
  p_user_id text default null,
  p_duzeyler text[] default null,
  p_kriter text default null,
  p_kelime_artikel text[] default null)
returns setof ic.artikel_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_secim record;
begin
  select * into v_secim
  from ic.kelime_secim_kriterli(v_uid, 'user_stat_kelime', 'soru_art_', array['NOUN'], p_duzeyler, null,
                                ic.artikel_filtresi(p_kelime_artikel), p_kriter, 1);
  if not found then
    return;
  end if;
  return query
    select * from ic.artikel_satiri(v_uid, v_secim.kelime_id, v_secim.uygulanan_kriter, v_secim.filtre_sayi,
                                    v_secim.havuz_toplam, v_secim.bilme_orani, v_secim.cevaplanan_sayisi);
end
$$;

-- The next noun of a guest run, from the guest pool as misafir_v2_siradaki
-- chooses it.
create or replace function public.misafir_artikel_siradaki(p_gorulen_ids integer[] default null)
returns setof ic.artikel_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_secim record;
begin
  select m.id, m.uygulanan_kriter, m.filtre_sayi, m.havuz_toplam into v_secim
  from misafir_v2_siradaki(p_gorulen_ids) m;
  if not found then
    return;
  end if;
  return query
    select * from ic.artikel_satiri(v_uid, v_secim.id, v_secim.uygulanan_kriter, v_secim.filtre_sayi,
                                    v_secim.havuz_toplam, 0, 0);
end
$$;

-- The learner's article knowledge of the nouns of the levels: answered nouns,
-- pool size, their mean article score (0..10), points and answers. The
-- parameters carry no "p_" prefix.
create or replace function public.get_user_knowledge_stats_artikel(
  user_id text default null,
  duzeyler text[] default null)
returns table (cevaplanan_sayisi integer, total_count integer, ortalama_dogruluk double precision,
               total_points bigint, total_questions bigint)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_duzeyler text[] := ic.bos_ise_null(duzeyler);
begin
  return query
    with a as (
      select s.soru_art_ort, s.soru_art_toplam, s.soru_art_toplam_puan
      from user_stat_kelime s
      where s.user_id = v_uid and s.soru_art_toplam > 0 and s.kelime_turu = 'NOUN'
        and (v_duzeyler is null or s.duzey = any(v_duzeyler)))
    select (select count(*)::integer from a),
           (select coalesce(sum(k.kelime_sayisi), 0)::integer from ic.kelime_sayilari k
            where k."KelimeTuru" = 'NOUN' and (v_duzeyler is null or k."Duzey" = any(v_duzeyler))),
           coalesce((select avg(a.soru_art_ort) from a), 0)::double precision,
           coalesce((select sum(a.soru_art_toplam_puan) from a), 0)::bigint,
           coalesce((select sum(a.soru_art_toplam) from a), 0)::bigint;
end
$$;

-- Word rows by id ----------------------------------------------------------------------

-- The type and level of the given words (the statistics group the learner's
-- rows by them).
create or replace function public.get_words_by_ids(p_ids integer[] default null)
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "GoetheB1" smallint,
               "KelimeArtikel" text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."GoetheB1", w."KelimeArtikel"
    from "AlmancaKelimelerTablo" w
    where w.id = any(coalesce(p_ids, '{}'))
    order by w.id;
end
$$;

-- The word rows of a word list, in the order of the ids, with the learner's
-- counters in the given statistics table (the columns of a word choice).
create or replace function public.kelimelistesi_kelime_getir(
  p_kelime_idleri integer[] default null,
  p_user_id text default null,
  p_stats_tablo text default 'user_stat_kelime')
returns table (
  id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "GoetheB1" smallint,
  "KullanimSikligi" integer, "KelimeArtikel" text, "STALL" text, "HalKat_v3_Kompakt" text,
  "HalTum_v3" text, benzeme_anlam text, "FiilAyrim" text,
  soru_toplam integer, soru_dogru integer, soru_kismi_dogru integer, soru_yanlis integer,
  soru_toplam_puan integer, soru_ort double precision)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_tablo text := ic.istatistik_tablosu(p_stats_tablo);
begin
  return query execute format($q$
    select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."GoetheB1", w."KullanimSikligi",
           w."KelimeArtikel", w."STALL", w."HalKat_v3_Kompakt", w."HalTum_v3", w.benzeme_anlam, w."FiilAyrim",
           coalesce(s.soru_toplam, 0), coalesce(s.soru_dogru, 0), coalesce(s.soru_kismi_dogru, 0),
           coalesce(s.soru_yanlis, 0), coalesce(s.soru_toplam_puan, 0), coalesce(s.soru_ort, 0)
    from unnest($1) with ordinality as u (kid, n)
    join "AlmancaKelimelerTablo" w on w.id = u.kid
    left join public.%I s on s.user_id = $2 and s.kelime_id = w.id
    order by u.n$q$, v_tablo)
    using (coalesce(p_kelime_idleri, '{}'))[1:5000], v_uid;
end
$$;

-- Access ------------------------------------------------------------------------------

revoke all on function
  ic.user_stat_kelime_bulma_zaman(),
  ic.kelime_secim_kriterli(uuid, text, text, text[], text[], integer[], text[], text, integer),
  ic.kelimebulma_yanilticilar(integer, integer, text[]),
  ic.kelimebulma_sorusu(uuid, integer, text, integer, text[], text, integer, integer, double precision, integer,
                        integer[]),
  ic.artikel_satiri(uuid, integer, text, integer, integer, double precision, integer),
  ic.anlam_dili(text), ic.kelime_anlami(integer, text), ic.artikel_filtresi(text[]),
  public.kelimebulma_kelime_secim(text, text[], text[], integer[], text, text[], integer, text),
  public.kelimebulma_yanitici_getir(integer, integer, text[]),
  public.misafir_kelimebulma_siradaki(integer[], text, integer),
  public.kelimebulma_liste_soru_getir(integer[], text, integer),
  public.artikel_kelime_secim(text, text[], text, text[]),
  public.misafir_artikel_siradaki(integer[]),
  public.get_user_knowledge_stats_artikel(text, text[]),
  public.get_words_by_ids(integer[]),
  public.kelimelistesi_kelime_getir(integer[], text, text)
  from public, anon;

grant execute on function
  ic.kelime_secim_kriterli(uuid, text, text, text[], text[], integer[], text[], text, integer),
  ic.kelimebulma_yanilticilar(integer, integer, text[]),
  ic.kelimebulma_sorusu(uuid, integer, text, integer, text[], text, integer, integer, double precision, integer,
                        integer[]),
  ic.artikel_satiri(uuid, integer, text, integer, integer, double precision, integer),
  ic.anlam_dili(text), ic.kelime_anlami(integer, text), ic.artikel_filtresi(text[]),
  public.kelimebulma_kelime_secim(text, text[], text[], integer[], text, text[], integer, text),
  public.kelimebulma_yanitici_getir(integer, integer, text[]),
  public.misafir_kelimebulma_siradaki(integer[], text, integer),
  public.kelimebulma_liste_soru_getir(integer[], text, integer),
  public.artikel_kelime_secim(text, text[], text, text[]),
  public.misafir_artikel_siradaki(integer[]),
  public.get_user_knowledge_stats_artikel(text, text[]),
  public.get_words_by_ids(integer[]),
  public.kelimelistesi_kelime_getir(integer[], text, text)
  to authenticated;
