-- A third baseline of scripts/bench-question-procedures: the article procedure
-- as it was before migration 0222 -- the choice of 0221, whose fallback walked
-- the nouns' frequency index up to its drawn position -- under bench_0221_*
-- names. The choice itself (ic.bench_0221_kelime_secim_artikel) is made by
-- scripts/bench-content from the text of 0221. Loaded only into the benchmark's
-- throw-away backend, so that both are measured on the same data in the same
-- run. Not a migration.

create or replace function public.bench_0221_artikel_kelime_secim(
  p_user_id text default null,
  p_duzeyler text[] default null,
  p_kriter text default null,
  p_kelime_artikel text[] default null)
returns setof ic.artikel_soru_satiri
language plpgsql volatile set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_artikeller text[] := ic.artikel_filtresi(p_kelime_artikel);
  v_secim record;
begin
  if cardinality(v_artikeller) > 0 then
    select * into v_secim
    from ic.kelime_secim_kriterli_artikelli(v_uid, 'user_stat_kelime', 'soru_art_', array['NOUN'], p_duzeyler, null,
                                            v_artikeller, p_kriter, 1);
  else
    select * into v_secim
    from ic.bench_0221_kelime_secim_artikel(v_uid, array['NOUN'], p_duzeyler, null, p_kriter, 1);
  end if;
  if not found then
    return;
  end if;
  return query
    select * from ic.artikel_satiri(v_uid, v_secim.kelime_id, v_secim.uygulanan_kriter, v_secim.filtre_sayi,
                                    v_secim.havuz_toplam, v_secim.bilme_orani, v_secim.cevaplanan_sayisi);
end
$$;

revoke all on function public.bench_0221_artikel_kelime_secim(text, text[], text, text[]) from public;
grant execute on function public.bench_0221_artikel_kelime_secim(text, text[], text, text[]) to authenticated;
