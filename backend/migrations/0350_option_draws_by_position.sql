-- The vocabulary question's options without sorting a word type at random.
--
-- kelimeogrenme_sik_random_getir and kelimeogrenme_sik_verb_getir put every word
-- of a type (every verb of a kind) in random order to keep four or five: a sort of
-- 20,000 nouns at 50,000 words, on every question, most of the server's time per
-- question and growing with the content.
--
-- Now the words are numbered within cells (word type x level x a verb's kind of
-- separability), and a draw takes random positions first and then reads only the
-- rows at those positions: one primary-key read per word, whatever the size of
-- the cells. Distinct positions drawn uniformly, excluded words passed over and
-- drawn again: a uniform random choice of the words that qualify, as the sort
-- gave. The levels asked for come first and other levels only make up the
-- number, in random order within each, as before.
--
-- The numbering is rebuilt for the word types that a statement on the words
-- changes (content changes come in bulk, as for ic.kelime_tur_siralari).
--
-- ic.konum_cek and ic.hucre_konumlari are shared by the draws of the games'
-- questions (0351).

create table ic.kelime_cekilis_hucreleri (
  "KelimeTuru" text not null,
  "Duzey" text not null,
  -- a verb's kind of separability ("untrennbare" when it names none); '' for other types
  ayrim text not null,
  sayi integer not null,
  primary key ("KelimeTuru", "Duzey", ayrim)
);

create table ic.kelime_cekilis (
  "KelimeTuru" text not null,
  "Duzey" text not null,
  ayrim text not null,
  -- 1 .. the cell's sayi, in id order
  sira integer not null,
  kelime_id integer not null,
  primary key ("KelimeTuru", "Duzey", ayrim, sira)
);

-- Content: readable by the learners' procedures, written only by the owner's triggers.
alter table ic.kelime_cekilis_hucreleri enable row level security;
alter table ic.kelime_cekilis enable row level security;
create policy kelime_cekilis_hucreleri_okuma on ic.kelime_cekilis_hucreleri for select to authenticated using (true);
create policy kelime_cekilis_okuma on ic.kelime_cekilis for select to authenticated using (true);
revoke all on ic.kelime_cekilis_hucreleri, ic.kelime_cekilis from public, anon, authenticated;
grant select on ic.kelime_cekilis_hucreleri, ic.kelime_cekilis to authenticated;

-- Builds the numbering afresh for the given types (every type when null).
create or replace function ic.kelime_cekilis_yenile(p_turler text[]) returns void
language plpgsql set search_path = pg_catalog, public as $$
begin
  delete from ic.kelime_cekilis c where p_turler is null or c."KelimeTuru" = any(p_turler);
  delete from ic.kelime_cekilis_hucreleri h where p_turler is null or h."KelimeTuru" = any(p_turler);
  insert into ic.kelime_cekilis ("KelimeTuru", "Duzey", ayrim, sira, kelime_id)
    select k.tur, k.duzey, k.ayrim, row_number() over (partition by k.tur, k.duzey, k.ayrim order by k.id), k.id
    from (select w."KelimeTuru" as tur, w."Duzey" as duzey,
                 case when w."KelimeTuru" = 'VERB' then coalesce(w."FiilAyrim", 'untrennbare') else '' end as ayrim,
                 w.id
          from "AlmancaKelimelerTablo" w
          where p_turler is null or w."KelimeTuru" = any(p_turler)) k;
  insert into ic.kelime_cekilis_hucreleri ("KelimeTuru", "Duzey", ayrim, sayi)
    select c."KelimeTuru", c."Duzey", c.ayrim, count(*)::integer
    from ic.kelime_cekilis c
    where p_turler is null or c."KelimeTuru" = any(p_turler)
    group by 1, 2, 3;
end
$$;

-- After a statement on the words: the types whose cells it may have changed.
create or replace function ic.kelime_cekilis_yaz() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
declare
  v_turler text[];
begin
  if tg_op = 'TRUNCATE' then
    perform ic.kelime_cekilis_yenile(null);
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
           or (e."KelimeTuru", e."Duzey", e."FiilAyrim") is distinct from (y."KelimeTuru", y."Duzey", y."FiilAyrim"));
  end if;
  if cardinality(v_turler) > 0 then
    perform ic.kelime_cekilis_yenile(v_turler);
  end if;
  return null;
end
$$;

create trigger kelime_cekilis_ekle after insert on public."AlmancaKelimelerTablo"
  referencing new table as yeni for each statement execute function ic.kelime_cekilis_yaz();
create trigger kelime_cekilis_guncelle after update on public."AlmancaKelimelerTablo"
  referencing old table as eski new table as yeni for each statement execute function ic.kelime_cekilis_yaz();
create trigger kelime_cekilis_sil after delete on public."AlmancaKelimelerTablo"
  referencing old table as eski for each statement execute function ic.kelime_cekilis_yaz();
create trigger kelime_cekilis_bosalt after truncate on public."AlmancaKelimelerTablo"
  for each statement execute function ic.kelime_cekilis_yaz();

select ic.kelime_cekilis_yenile(null);

-- p_adet distinct random positions of 1 .. p_toplam that are not among p_kullanilan
-- (fewer when fewer are left), in the order drawn. Where few are left the rest is
-- shuffled whole; otherwise positions are drawn and a repeat is drawn again.
create or replace function ic.konum_cek(p_toplam integer, p_adet integer, p_kullanilan integer[])
returns integer[]
language plpgsql volatile set search_path = pg_catalog as $$
declare
  v_kalan integer := p_toplam - coalesce(cardinality(p_kullanilan), 0);
  v_sonuc integer[] := '{}';
  v_yer integer;
begin
  if p_adet <= 0 or v_kalan <= 0 then
    return v_sonuc;
  end if;
  if v_kalan <= 2 * p_adet or p_toplam <= 64 then
    return array(select g from generate_series(1, p_toplam) g
                 where not g = any(coalesce(p_kullanilan, '{}'))
                 order by random()
                 limit p_adet);
  end if;
  while cardinality(v_sonuc) < p_adet loop
    v_yer := 1 + floor(random() * p_toplam)::integer;
    if not v_yer = any(v_sonuc) and not v_yer = any(coalesce(p_kullanilan, '{}')) then
      v_sonuc := v_sonuc || v_yer;
    end if;
  end loop;
  return v_sonuc;
end
$$;

-- Positions over cells that lie end to end (p_sayilar: the cells' sizes, in order)
-- as (the cell's index, the position within it), in the order of p_konumlar.
create or replace function ic.hucre_konumlari(p_sayilar integer[], p_konumlar integer[])
returns table (n bigint, hucre integer, sira integer)
language sql immutable set search_path = pg_catalog as $$
  with h as (
    select s.i::integer as i, s.sayi, (sum(s.sayi) over (order by s.i) - s.sayi)::integer as once
    from unnest(p_sayilar) with ordinality as s (sayi, i))
  select k.n, h.i, k.yer - h.once
  from unnest(p_konumlar) with ordinality as k (yer, n)
  join h on k.yer > h.once and k.yer <= h.once + h.sayi
$$;

revoke all on function ic.kelime_cekilis_yenile(text[]), ic.kelime_cekilis_yaz(),
  ic.konum_cek(integer, integer, integer[]), ic.hucre_konumlari(integer[], integer[])
  from public, anon, authenticated;
grant execute on function ic.konum_cek(integer, integer, integer[]), ic.hucre_konumlari(integer[], integer[])
  to authenticated;

-- Up to p_adet distinct words of the cells (t, d, a) drawn at random, none of
-- p_haric, in the order drawn.
create or replace function ic.kelime_hucrelerden_cek(p_turler text[], p_duzeyler text[], p_ayrimlar text[],
                                                    p_sayilar integer[], p_adet integer, p_haric integer[])
returns integer[]
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_toplam integer := coalesce((select sum(s) from unnest(p_sayilar) s), 0)::integer;
  v_kullanilan integer[] := '{}';
  v_konumlar integer[];
  v_secilen integer[] := '{}';
  v_haric integer[] := coalesce(array_remove(p_haric, null), '{}');
  v_id integer;
begin
  while cardinality(v_secilen) < p_adet and cardinality(v_kullanilan) < v_toplam loop
    v_konumlar := ic.konum_cek(v_toplam, p_adet - cardinality(v_secilen), v_kullanilan);
    v_kullanilan := v_kullanilan || v_konumlar;
    for v_id in
      select c.kelime_id
      from ic.hucre_konumlari(p_sayilar, v_konumlar) k
      -- one primary-key read per position (a join would read the whole table)
      cross join lateral (
        select c.kelime_id from ic.kelime_cekilis c
        where c."KelimeTuru" = p_turler[k.hucre] and c."Duzey" = p_duzeyler[k.hucre]
          and c.ayrim = p_ayrimlar[k.hucre] and c.sira = k.sira
        limit 1) c
      order by k.n
    loop
      if not v_id = any(v_haric) and not v_id = any(v_secilen) then
        v_secilen := v_secilen || v_id;
      end if;
    end loop;
  end loop;
  return v_secilen[1:p_adet];
end
$$;
revoke all on function ic.kelime_hucrelerden_cek(text[], text[], text[], integer[], integer, integer[])
  from public, anon, authenticated;
grant execute on function ic.kelime_hucrelerden_cek(text[], text[], text[], integer[], integer, integer[])
  to authenticated;

-- The option rows of the ids, in the order given.
create or replace function ic.sik_satirlari(p_ids integer[])
returns table (id integer, "AlmancaKelime" text, "KelimeTuru" text, "Duzey" text, "KelimeArtikel" text,
               "HalKat_v3_Kompakt" text, "HalTum_v3" text, "FiilAyrim" text)
language sql stable set search_path = pg_catalog, public as $$
  select w.id, w."AlmancaKelime", w."KelimeTuru", w."Duzey", w."KelimeArtikel",
         w."HalKat_v3_Kompakt", w."HalTum_v3", w."FiilAyrim"
  from unnest(p_ids) with ordinality as i (id, n)
  cross join lateral (select * from "AlmancaKelimelerTablo" w where w.id = i.id limit 1) w
  order by i.n
$$;
revoke all on function ic.sik_satirlari(integer[]) from public, anon, authenticated;
grant execute on function ic.sik_satirlari(integer[]) to authenticated;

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
  v_adet integer := least(greatest(coalesce(p_limit, 5), 1), 20);
  v_turler text[];
  v_duzeyler text[];
  v_ayrimlar text[];
  v_sayilar integer[];
begin
  perform ic.liste_siniri('p_levels', cardinality(p_levels));
  perform ic.kullanici_kimligi();
  select array_agg(h."KelimeTuru" order by h."Duzey"), array_agg(h."Duzey" order by h."Duzey"),
         array_agg(h.ayrim order by h."Duzey"), array_agg(h.sayi order by h."Duzey")
    into v_turler, v_duzeyler, v_ayrimlar, v_sayilar
  from ic.kelime_cekilis_hucreleri h
  where h."KelimeTuru" = 'VERB' and h.ayrim = v_tur and (v_levels is null or h."Duzey" = any(v_levels));
  if v_sayilar is null then
    return;
  end if;
  return query
    select * from ic.sik_satirlari(ic.kelime_hucrelerden_cek(v_turler, v_duzeyler, v_ayrimlar, v_sayilar, v_adet, '{}'));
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
  v_ids integer[] := '{}';
  v_grup record;
begin
  perform ic.liste_siniri('p_duzeyler', cardinality(p_duzeyler));
  perform ic.liste_siniri('p_exclude_ids', cardinality(p_exclude_ids));
  perform ic.kullanici_kimligi();
  if v_adet = 0 then
    return;
  end if;
  -- The cells of the levels asked for, then those of the others.
  for v_grup in
    select array_agg(h."KelimeTuru" order by h."KelimeTuru", h."Duzey", h.ayrim) as turler,
           array_agg(h."Duzey" order by h."KelimeTuru", h."Duzey", h.ayrim) as duzeyler,
           array_agg(h.ayrim order by h."KelimeTuru", h."Duzey", h.ayrim) as ayrimlar,
           array_agg(h.sayi order by h."KelimeTuru", h."Duzey", h.ayrim) as sayilar
    from ic.kelime_cekilis_hucreleri h
    where p_kelime_turu is null or h."KelimeTuru" = p_kelime_turu
    group by (v_duzeyler is null or h."Duzey" = any(v_duzeyler))
    order by (v_duzeyler is null or h."Duzey" = any(v_duzeyler)) desc
  loop
    exit when cardinality(v_ids) >= v_adet;
    v_ids := v_ids || ic.kelime_hucrelerden_cek(v_grup.turler, v_grup.duzeyler, v_grup.ayrimlar, v_grup.sayilar,
                                                v_adet - cardinality(v_ids), v_haric);
  end loop;
  return query select * from ic.sik_satirlari(v_ids);
end
$$;

revoke all on function
  public.kelimeogrenme_sik_verb_getir(text, integer, text[]),
  public.kelimeogrenme_sik_random_getir(text, text[], integer, integer[])
  from public, anon;
grant execute on function
  public.kelimeogrenme_sik_verb_getir(text, integer, text[]),
  public.kelimeogrenme_sik_random_getir(text, text[], integer, integer[])
  to authenticated;
