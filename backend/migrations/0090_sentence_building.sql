-- Sentence building: the member pool and the guest pool of sentences, the
-- sentence counts per level, and the per-level and per-structure statistics
-- written in one statement each.
--
-- Guests draw from a small pool of easy A1 sentences, a limited number a day,
-- counted here per guest (auth.uid()) and per UTC day: the client's list of
-- shown ids only excludes sentences, it never decides the count. Guests write
-- no statistics (the tables' policies and the procedures refuse them).

-- The last answer's bonus point, returned by cumle_stat_yaz.
alter table public.user_stat_cumle add column son_bonus integer not null default 0;

-- Guest allowance --------------------------------------------------------------

-- Sentences handed to one guest on one UTC day.
create table ic.misafir_cumle_hakki (
  user_id uuid not null references auth.users (id) on delete cascade,
  gun date not null,
  sayi integer not null check (sayi >= 0),
  primary key (user_id, gun)
);
alter table ic.misafir_cumle_hakki enable row level security;
revoke all on ic.misafir_cumle_hakki from public, anon, authenticated;

-- Sentences a guest may build in one day.
create or replace function ic.misafir_cumle_gunluk_hakki() returns integer
language sql immutable set search_path = pg_catalog as $$
  select 30
$$;

-- Choosing sentences ------------------------------------------------------------

-- Structure codes ("AS" .. "K2") to their numbers 0..7; null or empty: null
-- (every structure). A code outside the eight is refused.
create or replace function ic.struktur_numaralari(p_kodlar text[]) returns smallint[]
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
    v_i := array_position(array['AS', 'VN', 'WF', 'JN', 'IM', 'NS', 'RS', 'K2'], v_kod);
    if v_i is null then
      raise exception 'p_strukturler: "%" is not a structure code', v_kod using errcode = '22023';
    end if;
    v_out := v_out || (v_i - 1)::smallint;
  end loop;
  return v_out;
end
$$;

-- What the member pool filters on, so that a selective filter finds its few
-- sentences without reading the table.
create index almanca_cumleler_havuz_idx on public."AlmancaCumlelerTablo"
  ("Duzey", struktur, tempus, kelime_sayisi);

-- Up to p_adet ids of sentences that pass the filters (null: no restriction),
-- in id order from a random id on, wrapped around: a broad filter reads only
-- the rows it needs along the primary key, a narrow one its rows through the
-- index above. The statement holds only the filters given (fixed text, values
-- bound as parameters), so that each call is planned for its own filters. Ids
-- in p_son come only when nothing else passes.
create or replace function ic.cumle_havuzdan(
  p_seviyeler text[], p_kelime_min integer, p_kelime_max integer, p_strukturler smallint[],
  p_tempuslar smallint[], p_harfler text, p_yapilar text[], p_son integer[], p_adet integer)
returns setof integer
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_bas integer := floor(random() * (coalesce((select max(c.id) from "AlmancaCumlelerTablo" c), 0) + 1))::integer;
  v_kosul text := 'translate(c.extras, $6, '''') = c.extras and not (c.yapilar && $7)';
  v_n integer;
begin
  if p_seviyeler is not null then
    v_kosul := v_kosul || ' and c."Duzey" = any($1)';
  end if;
  if p_kelime_min is not null then
    v_kosul := v_kosul || ' and c.kelime_sayisi >= $2';
  end if;
  if p_kelime_max is not null then
    v_kosul := v_kosul || ' and c.kelime_sayisi <= $3';
  end if;
  if p_strukturler is not null then
    v_kosul := v_kosul || ' and c.struktur = any($4)';
  end if;
  if p_tempuslar is not null then
    v_kosul := v_kosul || ' and c.tempus = any($5)';
  end if;
  for i in 1..2 loop
    return query execute
      'select x.id from ('
      || '(select c.id from "AlmancaCumlelerTablo" c where c.id >= $9 and ' || v_kosul
      || case when i = 1 then ' and not (c.id = any($8))' else '' end
      || ' order by c.id limit $10)'
      || ' union all '
      || '(select c.id from "AlmancaCumlelerTablo" c where c.id < $9 and ' || v_kosul
      || case when i = 1 then ' and not (c.id = any($8))' else '' end
      || ' order by c.id limit $10)) x limit $10'
      using p_seviyeler, p_kelime_min, p_kelime_max, p_strukturler, p_tempuslar, p_harfler, p_yapilar, p_son,
            v_bas, p_adet;
    get diagnostics v_n = row_count;
    -- every sentence that passes was shown recently: those serve again
    exit when v_n > 0;
  end loop;
end
$$;

-- The rows of sentence building: id, level, structure code and token list.
create or replace function ic.cumle_olusturma_satirlari(p_idler integer[])
returns table (id integer, "Duzey" text, struktur text, "CumleYapi" text)
language sql stable set search_path = pg_catalog, public as $$
  select c.id, c."Duzey", ic.struktur_kodu(c.struktur), c."CumleYapi"
  from "AlmancaCumlelerTablo" c
  where c.id = any(p_idler)
  order by array_position(p_idler, c.id)
$$;

-- Up to p_adet sentences (at most 20) for a member's sentence building: of the
-- given levels, word counts, structures ("AS" .. "K2") and tenses ("Pr" ..
-- "F1"), without the blacklisted extras letters and constructions, and not
-- among p_exclude_ids while others pass. Guests draw from their own pool
-- (misafir_cumle_siradaki) and are refused here, so the allowance holds.
create or replace function public.get_cumle_pool(
  p_duzeyler text[] default null,
  p_kelime_min integer default null,
  p_kelime_max integer default null,
  p_adet integer default 5,
  p_exclude_ids integer[] default null,
  p_strukturler text[] default null,
  p_tempuslar text[] default null,
  p_extras_blacklist text[] default null,
  p_yapilar_blacklist text[] default null)
returns table (id integer, "Duzey" text, struktur text, "CumleYapi" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_idler integer[];
begin
  perform ic.kullanici_kimligi();
  if ic.misafir_mi() then
    raise exception 'guests build sentences from the guest pool' using errcode = '42501';
  end if;
  select array_agg(x) into v_idler
  from ic.cumle_havuzdan(ic.bos_ise_null(p_duzeyler), p_kelime_min, p_kelime_max,
                         ic.struktur_numaralari(p_strukturler), ic.tempus_numaralari(p_tempuslar),
                         array_to_string(coalesce(p_extras_blacklist, '{}'), ''),
                         coalesce(p_yapilar_blacklist, '{}'),
                         (coalesce(p_exclude_ids, '{}'))[1:200],
                         least(greatest(coalesce(p_adet, 5), 1), 20)) x;
  return query select * from ic.cumle_olusturma_satirlari(v_idler);
end
$$;

-- The next sentence of a guest's sentence building: an easy A1 sentence
-- (statement, negation or question, Präsens, three to seven words, no extras
-- or constructions), not among p_exclude_ids while others pass. Every
-- sentence handed out counts against the guest's daily allowance; once it is
-- used up the call is refused with SQLSTATE PT429 and the message
-- "misafir_cumle_limiti". Members are not counted.
create or replace function public.misafir_cumle_siradaki(p_exclude_ids integer[] default null)
returns table (id integer, "Duzey" text, struktur text, "CumleYapi" text)
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_id integer;
  v_sayi integer;
begin
  select x into v_id
  from ic.cumle_havuzdan(array['A1'], 3, 7, array[0, 1, 2, 3]::smallint[], array[0]::smallint[],
                         'MPTVZGRX', array['nebensatz', 'relativsatz', 'konditionalis', 'zustandspassiv',
                                           'trennbargetrennt'],
                         (coalesce(p_exclude_ids, '{}'))[1:500], 1) x;
  if v_id is null then
    return;
  end if;
  if ic.misafir_mi() then
    insert into ic.misafir_cumle_hakki as h (user_id, gun, sayi)
    values (v_uid, (now() at time zone 'utc')::date, 1)
    on conflict (user_id, gun) do update set sayi = h.sayi + 1
      where h.sayi < ic.misafir_cumle_gunluk_hakki()
    returning h.sayi into v_sayi;
    if v_sayi is null then
      raise exception 'misafir_cumle_limiti' using errcode = 'PT429',
        hint = 'The guest has used up the sentences of the day.';
    end if;
  end if;
  return query select * from ic.cumle_olusturma_satirlari(array[v_id]);
end
$$;

-- The number of sentences per level, from the kept group counts.
create or replace function public.cumle_seviye_sayilari()
returns table (seviye text, sayi integer)
language sql stable set search_path = pg_catalog, public as $$
  select g."Duzey", sum(g.sayi)::integer from ic.cumle_gruplari g
  where g."Duzey" <> '' and (select ic.kullanici_kimligi()) is not null
  group by g."Duzey" order by g."Duzey"
$$;

-- Statistics ---------------------------------------------------------------------

-- One answer of a member's sentence building on a sentence of level p_seviye,
-- scored p_puan (0..10): the level's counters move in one statement. A right
-- answer (10) on a level answered before with a mean below 10 earns a bonus
-- point on the row; the bonus is returned (0 or 1).
create or replace function public.cumle_stat_yaz(p_seviye text, p_puan integer)
returns integer
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dogru integer := case when p_puan >= 10 then 1 else 0 end;
  v_bonus integer;
begin
  if ic.misafir_mi() then
    raise exception 'guests keep no sentence-building statistics' using errcode = '42501';
  end if;
  if p_seviye is null or p_seviye not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') then
    raise exception 'p_seviye: "%" is not a level', p_seviye using errcode = '22023';
  end if;
  if p_puan is null or p_puan not between 0 and 10 then
    raise exception 'p_puan: % is not a score', p_puan using errcode = '22023';
  end if;
  insert into user_stat_cumle as s (user_id, seviye, mod, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan,
                                    soru_ort, son_cevap_tarihi, son_bonus)
  values (v_uid, p_seviye,
          case when p_puan >= 10 then 'tam' when p_puan >= 5 then 'kismi' else 'yanlis' end,
          1, v_dogru, 1 - v_dogru, p_puan, p_puan, now(), 0)
  on conflict (user_id, seviye) do update set
    mod = excluded.mod,
    soru_toplam = s.soru_toplam + 1,
    soru_dogru = s.soru_dogru + excluded.soru_dogru,
    soru_yanlis = s.soru_yanlis + excluded.soru_yanlis,
    son_bonus = case when v_dogru = 1 and s.soru_toplam > 0 and coalesce(s.soru_ort, 0) < 10 then 1 else 0 end,
    soru_toplam_puan = coalesce(s.soru_toplam_puan, 0) + p_puan
      + case when v_dogru = 1 and s.soru_toplam > 0 and coalesce(s.soru_ort, 0) < 10 then 1 else 0 end,
    soru_ort = (coalesce(s.soru_toplam_puan, 0) + p_puan
      + case when v_dogru = 1 and s.soru_toplam > 0 and coalesce(s.soru_ort, 0) < 10 then 1 else 0 end)::double precision
      / (s.soru_toplam + 1),
    son_cevap_tarihi = now()
  returning s.son_bonus into v_bonus;
  return v_bonus;
end
$$;

-- One guided answer of a member's sentence building on a sentence of
-- structure p_struktur ("AS" .. "K2"), scored p_puan (0..10, no bonus): the
-- structure's counters move in one statement.
create or replace function public.cumle_struktur_stat_yaz(p_struktur text, p_puan integer)
returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dogru integer := case when p_puan >= 10 then 1 else 0 end;
begin
  if ic.misafir_mi() then
    raise exception 'guests keep no sentence-building statistics' using errcode = '42501';
  end if;
  perform ic.struktur_numaralari(array[p_struktur]);
  if p_puan is null or p_puan not between 0 and 10 then
    raise exception 'p_puan: % is not a score', p_puan using errcode = '22023';
  end if;
  insert into user_stat_cumle_struktur as s (user_id, struktur, soru_toplam, soru_dogru, soru_yanlis,
                                             soru_toplam_puan, soru_ort, son_cevap_tarihi)
  values (v_uid, p_struktur, 1, v_dogru, 1 - v_dogru, p_puan, p_puan, now())
  on conflict (user_id, struktur) do update set
    soru_toplam = s.soru_toplam + 1,
    soru_dogru = s.soru_dogru + excluded.soru_dogru,
    soru_yanlis = s.soru_yanlis + excluded.soru_yanlis,
    soru_toplam_puan = coalesce(s.soru_toplam_puan, 0) + p_puan,
    soru_ort = (coalesce(s.soru_toplam_puan, 0) + p_puan)::double precision / (s.soru_toplam + 1),
    son_cevap_tarihi = now();
end
$$;

-- Grants ---------------------------------------------------------------------------

revoke all on function
  ic.misafir_cumle_gunluk_hakki(), ic.struktur_numaralari(text[]),
  ic.cumle_havuzdan(text[], integer, integer, smallint[], smallint[], text, text[], integer[], integer),
  ic.cumle_olusturma_satirlari(integer[]),
  public.get_cumle_pool(text[], integer, integer, integer, integer[], text[], text[], text[], text[]),
  public.misafir_cumle_siradaki(integer[]),
  public.cumle_seviye_sayilari(),
  public.cumle_stat_yaz(text, integer),
  public.cumle_struktur_stat_yaz(text, integer)
  from public, anon, authenticated;
grant execute on function
  ic.struktur_numaralari(text[]),
  ic.cumle_havuzdan(text[], integer, integer, smallint[], smallint[], text, text[], integer[], integer),
  ic.cumle_olusturma_satirlari(integer[]),
  public.get_cumle_pool(text[], integer, integer, integer, integer[], text[], text[], text[], text[]),
  public.misafir_cumle_siradaki(integer[]),
  public.cumle_seviye_sayilari(),
  public.cumle_stat_yaz(text, integer),
  public.cumle_struktur_stat_yaz(text, integer)
  to authenticated;
