-- The two word games' questions without sorting every meaning at random.
--
-- kelimeyazma_soru_getir and kelimeeslestirme_soru_getir joined every word of
-- the level (or of the whole content, without a level and type) with its meaning
-- in the content language, a sequential scan of the meanings, and sorted them at
-- random to keep 20 or 30; the word-matching game sorted them twice more to keep
-- one word per German text and per meaning.
--
-- Now the words that have a meaning in a language are numbered within cells
-- (language x word type x level), and a game's words are drawn as the options
-- are (0350): random positions, then the rows at those positions. The word-writing
-- game passes over a word whose German text is blank, the word-matching game over
-- one whose German text (with its article) or meaning (in any case) it already
-- took; both draw again for what they passed over. Every word that qualifies is
-- as likely as before to be among a game's words, which come in random order.

create table ic.anlam_cekilis_hucreleri (
  dil text not null,
  "KelimeTuru" text not null,
  "Duzey" text not null,
  sayi integer not null,
  primary key (dil, "KelimeTuru", "Duzey")
);

create table ic.anlam_cekilis (
  dil text not null,
  "KelimeTuru" text not null,
  "Duzey" text not null,
  -- 1 .. the cell's sayi, in id order
  sira integer not null,
  kelime_id integer not null,
  primary key (dil, "KelimeTuru", "Duzey", sira)
);

alter table ic.anlam_cekilis_hucreleri enable row level security;
alter table ic.anlam_cekilis enable row level security;
create policy anlam_cekilis_hucreleri_okuma on ic.anlam_cekilis_hucreleri for select to authenticated using (true);
create policy anlam_cekilis_okuma on ic.anlam_cekilis for select to authenticated using (true);
revoke all on ic.anlam_cekilis_hucreleri, ic.anlam_cekilis from public, anon, authenticated;
grant select on ic.anlam_cekilis_hucreleri, ic.anlam_cekilis to authenticated;

-- Builds the numbering afresh for the given languages and word types (all when null):
-- the words with a meaning that is not blank.
create or replace function ic.anlam_cekilis_yenile(p_diller text[], p_turler text[]) returns void
language plpgsql set search_path = pg_catalog, public as $$
begin
  delete from ic.anlam_cekilis c
  where (p_diller is null or c.dil = any(p_diller)) and (p_turler is null or c."KelimeTuru" = any(p_turler));
  delete from ic.anlam_cekilis_hucreleri h
  where (p_diller is null or h.dil = any(p_diller)) and (p_turler is null or h."KelimeTuru" = any(p_turler));
  insert into ic.anlam_cekilis (dil, "KelimeTuru", "Duzey", sira, kelime_id)
    select a.dil, w."KelimeTuru", w."Duzey",
           row_number() over (partition by a.dil, w."KelimeTuru", w."Duzey" order by w.id), w.id
    from kelime_anlamlari a
    join "AlmancaKelimelerTablo" w on w.id = a.kelime_id
    where btrim(a.anlam) <> ''
      and (p_diller is null or a.dil = any(p_diller)) and (p_turler is null or w."KelimeTuru" = any(p_turler));
  insert into ic.anlam_cekilis_hucreleri (dil, "KelimeTuru", "Duzey", sayi)
    select c.dil, c."KelimeTuru", c."Duzey", count(*)::integer
    from ic.anlam_cekilis c
    where (p_diller is null or c.dil = any(p_diller)) and (p_turler is null or c."KelimeTuru" = any(p_turler))
    group by 1, 2, 3;
end
$$;

-- After a statement on the meanings: the languages whose words it may have changed.
create or replace function ic.anlam_cekilis_anlam_yaz() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_diller text[];
begin
  if tg_op = 'TRUNCATE' then
    perform ic.anlam_cekilis_yenile(null, null);
    return null;
  elsif tg_op = 'INSERT' then
    select array_agg(distinct y.dil) into v_diller from yeni y where btrim(y.anlam) <> '';
  elsif tg_op = 'DELETE' then
    select array_agg(distinct e.dil) into v_diller from eski e where btrim(e.anlam) <> '';
  else
    select array_agg(distinct d.dil) into v_diller
    from eski e
    full join yeni y on (y.kelime_id, y.dil) = (e.kelime_id, e.dil)
    cross join lateral unnest(array[e.dil, y.dil]) as d (dil)
    where d.dil is not null
      and (e.kelime_id is null or y.kelime_id is null or (btrim(e.anlam) <> '') <> (btrim(y.anlam) <> ''));
  end if;
  if cardinality(v_diller) > 0 then
    perform ic.anlam_cekilis_yenile(v_diller, null);
  end if;
  return null;
end
$$;

-- After an update of the words: the types whose cells it may have changed, in every
-- language. (A new word has no meaning yet; a deleted word's meanings go with it.)
create or replace function ic.anlam_cekilis_kelime_yaz() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_turler text[];
begin
  select array_agg(distinct t.tur) into v_turler
  from eski e
  join yeni y on y.id = e.id
  cross join lateral unnest(array[e."KelimeTuru", y."KelimeTuru"]) as t (tur)
  where (e."KelimeTuru", e."Duzey") is distinct from (y."KelimeTuru", y."Duzey");
  if cardinality(v_turler) > 0 then
    perform ic.anlam_cekilis_yenile(null, v_turler);
  end if;
  return null;
end
$$;

create trigger anlam_cekilis_ekle after insert on public.kelime_anlamlari
  referencing new table as yeni for each statement execute function ic.anlam_cekilis_anlam_yaz();
create trigger anlam_cekilis_guncelle after update on public.kelime_anlamlari
  referencing old table as eski new table as yeni for each statement execute function ic.anlam_cekilis_anlam_yaz();
create trigger anlam_cekilis_sil after delete on public.kelime_anlamlari
  referencing old table as eski for each statement execute function ic.anlam_cekilis_anlam_yaz();
create trigger anlam_cekilis_bosalt after truncate on public.kelime_anlamlari
  for each statement execute function ic.anlam_cekilis_anlam_yaz();
create trigger anlam_cekilis_kelime_guncelle after update on public."AlmancaKelimelerTablo"
  referencing old table as eski new table as yeni for each statement execute function ic.anlam_cekilis_kelime_yaz();

select ic.anlam_cekilis_yenile(null, null);

revoke all on function ic.anlam_cekilis_yenile(text[], text[]), ic.anlam_cekilis_anlam_yaz(),
  ic.anlam_cekilis_kelime_yaz()
  from public, anon, authenticated;

-- A game's words: up to p_adet words with a meaning in p_dil, of the level and
-- type (all when null), drawn at random; with p_tekil, no two with the same German
-- text (article and word) or the same meaning (in any case); never one whose
-- German text is blank when p_almanca_dolu. In the order drawn.
create or replace function ic.oyun_kelimeleri_cek(p_dil text, p_duzey text, p_tur text, p_adet integer,
                                                  p_tekil boolean, p_almanca_dolu boolean)
returns table (id integer, almanca text, kelime_artikel text, ceviri text, kelime_turu text)
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_turler text[];
  v_duzeyler text[];
  v_sayilar integer[];
  v_toplam integer;
  v_kullanilan integer[] := '{}';
  v_konumlar integer[];
  v_ids integer[] := '{}';
  v_almancalar text[] := '{}';
  v_artikeller text[] := '{}';
  v_anlamlar text[] := '{}';
  v_kelime_turleri text[] := '{}';
  v_anahtarlar text[] := '{}';
  v_kucuk_anlamlar text[] := '{}';
  v_satir record;
begin
  select array_agg(h."KelimeTuru" order by h."KelimeTuru", h."Duzey"), array_agg(h."Duzey" order by h."KelimeTuru", h."Duzey"),
         array_agg(h.sayi order by h."KelimeTuru", h."Duzey"), sum(h.sayi)
    into v_turler, v_duzeyler, v_sayilar, v_toplam
  from ic.anlam_cekilis_hucreleri h
  where h.dil = p_dil and (p_duzey is null or h."Duzey" = p_duzey) and (p_tur is null or h."KelimeTuru" = p_tur);
  v_toplam := coalesce(v_toplam, 0);
  while cardinality(v_ids) < p_adet and cardinality(v_kullanilan) < v_toplam loop
    v_konumlar := ic.konum_cek(v_toplam, p_adet - cardinality(v_ids), v_kullanilan);
    v_kullanilan := v_kullanilan || v_konumlar;
    for v_satir in
      select w.id, w."AlmancaKelime" as almanca, nullif(w."KelimeArtikel", '') as artikel, a.anlam,
             w."KelimeTuru" as tur
      from ic.hucre_konumlari(v_sayilar, v_konumlar) k
      -- primary-key reads per position (a join would read the whole tables)
      cross join lateral (
        select c.kelime_id from ic.anlam_cekilis c
        where c.dil = p_dil and c."KelimeTuru" = v_turler[k.hucre] and c."Duzey" = v_duzeyler[k.hucre]
          and c.sira = k.sira
        limit 1) c
      cross join lateral (select * from "AlmancaKelimelerTablo" w where w.id = c.kelime_id limit 1) w
      cross join lateral (select a.anlam from kelime_anlamlari a where a.kelime_id = c.kelime_id and a.dil = p_dil limit 1) a
      order by k.n
    loop
      continue when p_almanca_dolu and btrim(v_satir.almanca) = '';
      if p_tekil then
        continue when coalesce(v_satir.artikel, '') || ' ' || v_satir.almanca = any(v_anahtarlar)
                   or lower(v_satir.anlam) = any(v_kucuk_anlamlar);
        v_anahtarlar := v_anahtarlar || (coalesce(v_satir.artikel, '') || ' ' || v_satir.almanca);
        v_kucuk_anlamlar := v_kucuk_anlamlar || lower(v_satir.anlam);
      end if;
      v_ids := array_append(v_ids, v_satir.id);
      v_almancalar := array_append(v_almancalar, v_satir.almanca);
      v_artikeller := array_append(v_artikeller, v_satir.artikel);
      v_anlamlar := array_append(v_anlamlar, v_satir.anlam);
      v_kelime_turleri := array_append(v_kelime_turleri, v_satir.tur);
      exit when cardinality(v_ids) >= p_adet;
    end loop;
  end loop;
  return query
    select u.id, u.almanca, u.artikel, u.anlam, u.tur
    from unnest(v_ids, v_almancalar, v_artikeller, v_anlamlar, v_kelime_turleri) with ordinality
         as u (id, almanca, artikel, anlam, tur, n)
    order by u.n;
end
$$;
revoke all on function ic.oyun_kelimeleri_cek(text, text, text, integer, boolean, boolean) from public, anon, authenticated;
grant execute on function ic.oyun_kelimeleri_cek(text, text, text, integer, boolean, boolean) to authenticated;

create or replace function public.kelimeyazma_soru_getir(p_adet integer, p_duzey text default null,
                                                        p_kelime_turu text default null, p_dil text default 'tr')
returns table (id integer, almanca text, ceviri text, kelime_turu text, kelime_artikel text)
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_dil text := ic.anlam_dili(coalesce(p_dil, 'tr'));
  v_adet integer := least(greatest(coalesce(p_adet, 0), 0), 100);
  v_duzey text := nullif(p_duzey, '');
  v_tur text := nullif(p_kelime_turu, '');
begin
  perform ic.kullanici_kimligi();
  if v_duzey is not null and v_duzey not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') then
    raise exception 'p_duzey: "%" is not a level', v_duzey using errcode = '22023';
  end if;
  if v_tur is not null and v_tur not in ('NOUN', 'VERB', 'ADJ', 'ADV') then
    raise exception 'p_kelime_turu: "%" is not a word type of the game', v_tur using errcode = '22023';
  end if;
  return query
    select k.id, k.almanca, k.ceviri, k.kelime_turu, k.kelime_artikel
    from ic.oyun_kelimeleri_cek(v_dil, v_duzey, v_tur, v_adet, false, true) k;
end
$$;

create or replace function public.kelimeeslestirme_soru_getir(p_adet integer, p_duzey text default null,
                                                             p_kelime_turu text default null, p_dil text default 'tr')
returns table (id integer, almanca text, kelime_artikel text, ceviri text)
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_dil text := ic.anlam_dili(coalesce(p_dil, 'tr'));
  v_adet integer := least(greatest(coalesce(p_adet, 0), 0), 100);
  v_duzey text := nullif(p_duzey, '');
  v_tur text := nullif(p_kelime_turu, '');
begin
  perform ic.kullanici_kimligi();
  if v_duzey is not null and v_duzey not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') then
    raise exception 'p_duzey: "%" is not a level', v_duzey using errcode = '22023';
  end if;
  if v_tur is not null and v_tur not in ('NOUN', 'VERB', 'ADJ', 'ADV') then
    raise exception 'p_kelime_turu: "%" is not a word type of the game', v_tur using errcode = '22023';
  end if;
  -- A stage finds a card by its text: two pairs with the same German text or the same meaning
  -- would make a right pair look wrong, so one of each is kept.
  return query
    select k.id, k.almanca, k.kelime_artikel, k.ceviri
    from ic.oyun_kelimeleri_cek(v_dil, v_duzey, v_tur, v_adet, true, false) k;
end
$$;

revoke all on function public.kelimeyazma_soru_getir(integer, text, text, text),
  public.kelimeeslestirme_soru_getir(integer, text, text, text) from public, anon, authenticated;
grant execute on function public.kelimeyazma_soru_getir(integer, text, text, text),
  public.kelimeeslestirme_soru_getir(integer, text, text, text) to authenticated;
