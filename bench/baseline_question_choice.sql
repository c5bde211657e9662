-- The baseline of scripts/bench-question-procedures: the word-from-meaning and
-- article choices as they were before migration 0170 (their procedures of 0016
-- under other names, on the choice of 0016, which 0170 keeps for pools narrowed
-- by articles as ic.kelime_secim_kriterli_artikelli), with the index it read.
-- Loaded only into the benchmark's throw-away backend, so that both are
-- measured on the same data in the same run. Not a migration.

create index if not exists bench_onceki_bulma_havuz_idx on public.user_stat_kelime_bulma
  (user_id, kelime_turu, duzey, goethe_b1)
  include (kelime_id, soru_ort, soru_toplam, son_cevap_tarihi) where soru_toplam > 0;

create or replace function public.bench_onceki_kelimebulma_kelime_secim(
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
  from ic.kelime_secim_kriterli_artikelli(v_uid, 'user_stat_kelime_bulma', 'soru_', p_kelime_turleri, p_duzeyler,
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

create or replace function public.bench_onceki_artikel_kelime_secim(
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
  from ic.kelime_secim_kriterli_artikelli(v_uid, 'user_stat_kelime', 'soru_art_', array['NOUN'], p_duzeyler, null,
                                          ic.artikel_filtresi(p_kelime_artikel), p_kriter, 1);
  if not found then
    return;
  end if;
  return query
    select * from ic.artikel_satiri(v_uid, v_secim.kelime_id, v_secim.uygulanan_kriter, v_secim.filtre_sayi,
                                    v_secim.havuz_toplam, v_secim.bilme_orani, v_secim.cevaplanan_sayisi);
end
$$;

revoke all on function
  public.bench_onceki_kelimebulma_kelime_secim(text, text[], text[], integer[], text, text[], integer, text),
  public.bench_onceki_artikel_kelime_secim(text, text[], text, text[])
  from public;
grant execute on function
  public.bench_onceki_kelimebulma_kelime_secim(text, text[], text[], integer[], text, text[], integer, text),
  public.bench_onceki_artikel_kelime_secim(text, text[], text, text[])
  to authenticated;
analyze public.user_stat_kelime_bulma;
