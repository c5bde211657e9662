-- What the sentence exercises select by, kept with every sentence: the roles
-- its tokens fill, the constructions it contains and its number of words; and
-- the sentences counted by the values the selections filter on, so that a
-- choice never has to count a large table.
--
-- The columns are derived from "CumleYapi", struktur and extras by a trigger
-- (after the one that checks the token list), so the content loaders keep
-- writing only what they wrote before.

alter table public."AlmancaCumlelerTablo"
  -- the function codes of the six sentence roles its tokens carry (sb fi ax oa da mo)
  add column roller text[] not null default '{}',
  -- the constructions of the sentence-exercise filters it contains:
  -- nebensatz, relativsatz, konditionalis, zustandspassiv, trennbargetrennt
  add column yapilar text[] not null default '{}',
  -- its words, punctuation not counted
  add column kelime_sayisi integer not null default 0;

-- Tense and structure codes as the sentence exercises send and show them.
create or replace function ic.tempus_kodu(p_tempus integer) returns text
language sql immutable set search_path = pg_catalog as $$
  select (array['Pr', 'Pt', 'Pe', 'Pq', 'F1'])[p_tempus + 1]
$$;

create or replace function ic.struktur_kodu(p_struktur integer) returns text
language sql immutable set search_path = pg_catalog as $$
  select (array['AS', 'VN', 'WF', 'JN', 'IM', 'NS', 'RS', 'K2'])[p_struktur + 1]
$$;

-- Tense codes ("Pr" .. "F1") to their numbers 0..4; null or empty: null (every
-- tense). A code outside the five is refused.
create or replace function ic.tempus_numaralari(p_kodlar text[]) returns smallint[]
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_out smallint[] := '{}';
  v_kod text;
  v_i integer;
begin
  if p_kodlar is null or cardinality(p_kodlar) = 0 then
    return null;
  end if;
  foreach v_kod in array p_kodlar loop
    v_i := array_position(array['Pr', 'Pt', 'Pe', 'Pq', 'F1'], v_kod);
    if v_i is null then
      raise exception 'p_tempuslar: "%" is not a tense code', v_kod using errcode = '22023';
    end if;
    v_out := v_out || (v_i - 1)::smallint;
  end loop;
  return v_out;
end
$$;

-- The levels from A1 up to and including the given one; another text: that
-- text alone (it matches no sentence); null: null (every level).
create or replace function ic.seviyeye_kadar(p_seviye text) returns text[]
language sql immutable set search_path = pg_catalog as $$
  select case
    when p_seviye is null then null
    when array_position(array['A1', 'A2', 'B1', 'B2', 'C1', 'C2'], p_seviye) is null then array[p_seviye]
    else (array['A1', 'A2', 'B1', 'B2', 'C1', 'C2'])[1:array_position(array['A1', 'A2', 'B1', 'B2', 'C1', 'C2'], p_seviye)]
  end
$$;

-- The letters of an extras code as a set, for the blacklists.
create or replace function ic.harfler(p_extras text) returns text[]
language sql immutable set search_path = pg_catalog as $$
  select coalesce(array(select distinct h from regexp_split_to_table(coalesce(p_extras, ''), '') h
                        where h <> '' order by h), '{}')
$$;

-- The derived columns of one sentence.
--   roller         function codes (position 5) of the six roles, in canonical order;
--   kelime_sayisi  tokens whose trimmed surface is not a punctuation mark;
--   yapilar        nebensatz: a subordinating conjunction (part of speech S) or the
--                  structure Nebensatz; relativsatz: the structure Relativsatz;
--                  konditionalis: a form of werden in Konjunktiv II (tag MS);
--                  trennbargetrennt: a separated particle (extras T);
--                  zustandspassiv is not recognised from the token analysis.
create or replace function ic.cumle_ozellikleri_hesapla(
  p_tokens jsonb, p_struktur smallint, p_extras text,
  out roller text[], out yapilar text[], out kelime_sayisi integer)
language sql immutable set search_path = pg_catalog as $$
  select
    coalesce((select array_agg(r order by array_position(array['sb', 'fi', 'ax', 'oa', 'da', 'mo'], r))
              from (select distinct t ->> 5 as r from jsonb_array_elements(p_tokens) t
                    where jsonb_array_length(t) > 5
                      and t ->> 5 in ('sb', 'fi', 'ax', 'oa', 'da', 'mo')) x), '{}'),
    array_remove(array[
      case when p_struktur = 5 or exists (select 1 from jsonb_array_elements(p_tokens) t where t ->> 3 = 'S')
           then 'nebensatz' end,
      case when p_struktur = 6 then 'relativsatz' end,
      case when exists (select 1 from jsonb_array_elements(p_tokens) t
                        where t ->> 2 = 'werden' and jsonb_array_length(t) > 7
                          and 'MS' = any(string_to_array(t ->> 7, '|')))
           then 'konditionalis' end,
      case when position('T' in coalesce(p_extras, '')) > 0 then 'trennbargetrennt' end], null),
    (select count(*)::integer from jsonb_array_elements(p_tokens) t
     where btrim(coalesce(t ->> 0, '')) not in ('.', ',', '!', '?', ':', ';', '"', ')', '(', '-'))
$$;

create or replace function ic.cumle_ozellikleri() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  select o.roller, o.yapilar, o.kelime_sayisi into new.roller, new.yapilar, new.kelime_sayisi
  from ic.cumle_ozellikleri_hesapla(new."CumleYapi"::jsonb, new.struktur, new.extras) o;
  return new;
end
$$;

create trigger cumle_ozellikleri before insert or update on public."AlmancaCumlelerTablo"
  for each row execute function ic.cumle_ozellikleri();

-- Sentences already there get their columns from the trigger.
update public."AlmancaCumlelerTablo" set extras = extras;

-- The sentences of one combination of the filtered values, in id order.
create index almanca_cumleler_grup_idx on public."AlmancaCumlelerTablo"
  ("Duzey", coalesce(tempus, -1), extras, yapilar, roller, id);

-- The number of sentences per combination of level, tense, extras,
-- constructions and roles: a few hundred rows for any amount of content. Kept
-- current after every statement that changes the sentences.
create table ic.cumle_gruplari (
  -- a number of its own, so that a draw orders the groups cheaply
  no integer not null,
  "Duzey" text not null,
  tempus smallint,
  extras text not null,
  -- the extras as a set of letters, for the blacklists
  harfler text[] not null,
  yapilar text[] not null,
  roller text[] not null,
  sayi integer not null
);
create index cumle_gruplari_idx on ic.cumle_gruplari ("Duzey", tempus);
revoke all on ic.cumle_gruplari from public, anon, authenticated;
grant select on ic.cumle_gruplari to authenticated;

create or replace function ic.cumle_gruplarini_yenile() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  delete from ic.cumle_gruplari;
  insert into ic.cumle_gruplari (no, "Duzey", tempus, extras, harfler, yapilar, roller, sayi)
    select row_number() over (), c."Duzey", c.tempus, c.extras,
           ic.harfler(c.extras),
           c.yapilar, c.roller, count(*)
    from "AlmancaCumlelerTablo" c
    group by c."Duzey", c.tempus, c.extras, c.yapilar, c.roller;
  return null;
end
$$;

create trigger cumle_gruplari after insert or update or delete or truncate on public."AlmancaCumlelerTablo"
  for each statement execute function ic.cumle_gruplarini_yenile();

insert into ic.cumle_gruplari (no, "Duzey", tempus, extras, harfler, yapilar, roller, sayi)
  select row_number() over (), c."Duzey", c.tempus, c.extras,
         ic.harfler(c.extras),
         c.yapilar, c.roller, count(*)
  from public."AlmancaCumlelerTablo" c
  group by c."Duzey", c.tempus, c.extras, c.yapilar, c.roller;

revoke all on function ic.cumle_ozellikleri(), ic.cumle_gruplarini_yenile() from public, anon, authenticated;
revoke all on function
  ic.tempus_kodu(integer), ic.struktur_kodu(integer), ic.tempus_numaralari(text[]), ic.seviyeye_kadar(text),
  ic.cumle_ozellikleri_hesapla(jsonb, smallint, text), ic.harfler(text)
  from public;
grant execute on function
  ic.tempus_kodu(integer), ic.struktur_kodu(integer), ic.tempus_numaralari(text[]), ic.seviyeye_kadar(text),
  ic.cumle_ozellikleri_hesapla(jsonb, smallint, text), ic.harfler(text)
  to authenticated;
