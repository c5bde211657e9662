-- The baseline of the two sentence session starts in scripts/bench-content, as they were before
-- migrations 0354 and 0355: the sentence-building stage's mastery counted the stage's sentences
-- of its level by structure on every call, and the guest's sentence building drew from the
-- sentences along their ids, through an index on the filtered columns and the primary key's
-- whole range past the random start. Loaded only into the benchmark's throw-away backend, so
-- that both are measured on the same data in the same run. Not a migration.

create or replace function public.bench_onceki_cumle_modc_mastery_getir(p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_a cumle_asamalari%rowtype;
  v_havuz integer;
  v_toplamlar integer[];
  v_ortlar double precision[];
begin
  select * into v_a from cumle_asamalari a where a.asama_id = p_asama_id;
  if not found then
    return;
  end if;
  with h as (
    select ic.struktur_kodu(c.struktur) as kod, count(*)::integer as n
    from "AlmancaCumlelerTablo" c
    where c."Duzey" = v_a.seviye
      and c.kelime_sayisi between v_a.kelime_sayisi_min and v_a.kelime_sayisi_max
      and (cardinality(v_a.strukturler) = 0 or ic.struktur_kodu(c.struktur) = any(v_a.strukturler))
      and (cardinality(v_a.tempuslar) = 0 or c.tempus = any(v_a.tempuslar))
      and translate(c.extras, array_to_string(v_a.extras_blacklist, ''), '') = c.extras
      and not (c.yapilar && v_a.yapilar_blacklist)
    group by 1)
  select (select sum(h.n)::integer from h),
         array_agg(coalesce(s.soru_toplam, 0)), array_agg(coalesce(s.soru_ort, 0))
    into v_havuz, v_toplamlar, v_ortlar
  from h left join user_stat_cumle_struktur s on s.user_id = auth.uid() and s.struktur = h.kod
  where h.kod is not null;
  return query select * from ic.asama_mastery_hesapla(v_toplamlar, v_ortlar, v_havuz, v_a.gecis_yuzdesi);
end
$$;

-- ic.cumle_havuzdan as it is, but for the extras filter, written so that the guest pool's
-- partial index (0355) is not proven to hold (a column's value joined with '' is not folded
-- away as the bound values are): the plan the draw had before that index.
create or replace function public.bench_onceki_cumle_havuzdan(
  p_seviyeler text[], p_kelime_min integer, p_kelime_max integer, p_strukturler smallint[],
  p_tempuslar smallint[], p_harfler text, p_yapilar text[], p_son integer[], p_adet integer)
returns setof integer
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_bas integer := floor(random() * (coalesce((select max(c.id) from "AlmancaCumlelerTablo" c), 0) + 1))::integer;
  v_kosul text := 'translate(c.extras, $6, '''') = c.extras || '''' and not (c.yapilar && $7)';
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
    exit when v_n > 0;
  end loop;
end
$$;

-- The guest's next sentence as before, for a member (the benchmark's learner: no allowance).
create or replace function public.bench_onceki_misafir_cumle_siradaki(p_exclude_ids integer[] default null)
returns table (id integer, "Duzey" text, struktur text, "CumleYapi" text)
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_id integer;
begin
  select x into v_id
  from public.bench_onceki_cumle_havuzdan(array['A1'], 3, 7, array[0, 1, 2, 3]::smallint[], array[0]::smallint[],
                                          'MPTVZGRX', array['nebensatz', 'relativsatz', 'konditionalis',
                                                            'zustandspassiv', 'trennbargetrennt'],
                                          (coalesce(p_exclude_ids, '{}'))[1:500], 1) x;
  if v_id is null then
    return;
  end if;
  return query select * from ic.cumle_olusturma_satirlari(array[v_id]);
end
$$;

grant execute on function
  public.bench_onceki_cumle_modc_mastery_getir(integer),
  public.bench_onceki_cumle_havuzdan(text[], integer, integer, smallint[], smallint[], text, text[], integer[], integer),
  public.bench_onceki_misafir_cumle_siradaki(integer[])
  to authenticated;
