-- The baseline of scripts/bench-content: the word choice as it was before
-- migration 0010 (copied from 0005 unchanged but for its name), with the index it
-- read. Loaded only into the benchmark's throw-away backend, so that both are
-- measured on the same data in the same run. Not a migration.

create index if not exists bench_onceki_havuz_idx on public.user_stat_kelime
  (user_id, kelime_turu, duzey, goethe_b1)
  include (kelime_id, soru_ort, soru_toplam, son_cevap_tarihi) where soru_toplam > 0;

create or replace function public.bench_onceki_kelime_secim(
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

revoke all on function public.bench_onceki_kelime_secim(text, text[], text[], integer[], text, integer, text) from public;
grant execute on function public.bench_onceki_kelime_secim(text, text[], text[], integer[], text, integer, text)
  to authenticated;
analyze public.user_stat_kelime;
