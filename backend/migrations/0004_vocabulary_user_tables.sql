-- The learner's own rows of the vocabulary exercise: per-word statistics,
-- daily activity, passed guided stages, and the reports of unusable sentences
-- and wrong words.
--
-- Every row belongs to an account (kullanicilar, so deleting the account
-- removes them) and is visible and writable only for auth.uid(). Guests have
-- no account row and write nothing: the write policies refuse them outright.

-- Answers of one learner to one word. The client computes the counters and
-- upserts the row on (user_id, kelime_id); the article practice keeps its own
-- counters in the soru_art_* columns of the same row.
create table public.user_stat_kelime (
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  kelime_id integer not null references public."AlmancaKelimelerTablo" (id) on delete cascade,
  soru_toplam integer not null default 0,
  soru_dogru integer not null default 0,
  soru_kismi_dogru integer not null default 0,
  soru_yanlis integer not null default 0,
  soru_toplam_puan integer not null default 0,
  soru_ort double precision not null default 0,
  soru_art_toplam integer not null default 0,
  soru_art_dogru integer not null default 0,
  soru_art_yanlis integer not null default 0,
  soru_art_toplam_puan integer not null default 0,
  soru_art_ort double precision not null default 0,
  -- when the learner last answered the word (set by the server, see below)
  son_cevap_tarihi timestamptz,
  guncelleme timestamptz not null default now(),
  -- the word's type, level and Goethe-B1 mark, copied from the word (see below)
  kelime_turu text,
  duzey text,
  goethe_b1 smallint,
  primary key (user_id, kelime_id)
);

-- The word choice reads a learner's answered words of a pool (types, levels,
-- Goethe-B1 marks) with their scores, from this index alone.
create index user_stat_kelime_havuz_idx on public.user_stat_kelime
  (user_id, kelime_turu, duzey, goethe_b1)
  include (kelime_id, soru_ort, soru_toplam, son_cevap_tarihi) where soru_toplam > 0;

-- The server keeps two things of the row itself:
--   * the time of the last answer, from its own clock, whenever an answer
--     counter moves, so that "least recently practised" and the weekly trend
--     do not depend on the device's clock or on which exercise wrote the row;
--   * the word's pool columns, always those of the word (whatever the client
--     sends); the content loader refreshes them when a word changes.
create or replace function ic.user_stat_kelime_zaman() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  if tg_op = 'INSERT'
     or new.soru_toplam is distinct from old.soru_toplam
     or new.soru_art_toplam is distinct from old.soru_art_toplam then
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

create trigger user_stat_kelime_zaman before insert or update on public.user_stat_kelime
  for each row execute function ic.user_stat_kelime_zaman();

-- One row per learner, day (UTC) and activity key; written by update_daily_stats.
create table public.user_daily_activity (
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  tarih date not null default current_date,
  kelime_tur text not null,
  calisma_sayi integer not null default 0,
  toplam_puan integer not null default 0,
  -- mean points per answer on the 0..1 scale of a 10-point answer
  calisma_oran double precision not null default 0,
  guncelleme timestamptz not null default now(),
  primary key (user_id, tarih, kelime_tur)
);

-- Guided stages the learner passed, with the mastery at the pass.
create table public.user_kelimeogrenme_asama_gecis (
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  asama_id integer not null references public.kelimeogrenme_asamalari (asama_id) on delete cascade,
  mastery_yuzde integer not null check (mastery_yuzde between 0 and 100),
  gecis_tarihi timestamptz not null default now(),
  primary key (user_id, asama_id)
);

-- A sentence whose blank the client could not place in the word's paradigm.
create table public.hatali_cumleler (
  id bigint generated always as identity primary key,
  cumle_id integer not null references public."AlmancaCumlelerTablo" (id) on delete cascade,
  kelime_id integer references public."AlmancaKelimelerTablo" (id) on delete cascade,
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  olusturma_tarihi timestamptz not null default now()
);
create index hatali_cumleler_kullanici_idx on public.hatali_cumleler (user_id, kelime_id, cumle_id);

-- A learner's report of a problem with a word (and the sentence it was shown in).
create table public.kelime_raporlari (
  id bigint generated always as identity primary key,
  kelime_id integer references public."AlmancaKelimelerTablo" (id) on delete cascade,
  cumle_id integer references public."AlmancaCumlelerTablo" (id) on delete set null,
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  rapor_tipi text not null check (length(rapor_tipi) between 1 and 64),
  aciklama text check (length(aciklama) <= 2000),
  olusturma_tarihi timestamptz not null default now()
);
create index kelime_raporlari_kullanici_idx on public.kelime_raporlari (user_id);

-- Row-level security: only the learner's own rows; guests write nothing.
do $$
declare
  v_tablo text;
begin
  foreach v_tablo in array array['user_stat_kelime', 'user_daily_activity',
                                 'user_kelimeogrenme_asama_gecis', 'hatali_cumleler',
                                 'kelime_raporlari'] loop
    execute format('alter table public.%I enable row level security', v_tablo);
    execute format('revoke all on public.%I from anon, authenticated', v_tablo);
    execute format($p$create policy kendi_okuma on public.%I for select to authenticated
                      using (user_id = (select auth.uid()))$p$, v_tablo);
    execute format($p$create policy kendi_ekleme on public.%I for insert to authenticated
                      with check (user_id = (select auth.uid()) and not (select ic.misafir_mi()))$p$, v_tablo);
  end loop;
end
$$;

-- Statistics, activity and passes are kept current by their learner.
do $$
declare
  v_tablo text;
begin
  foreach v_tablo in array array['user_stat_kelime', 'user_daily_activity',
                                 'user_kelimeogrenme_asama_gecis'] loop
    execute format($p$create policy kendi_guncelleme on public.%I for update to authenticated
                      using (user_id = (select auth.uid()))
                      with check (user_id = (select auth.uid()) and not (select ic.misafir_mi()))$p$, v_tablo);
    execute format('grant select, insert, update on public.%I to authenticated', v_tablo);
  end loop;
end
$$;

-- Reports are written once and read back by their author only.
grant select, insert on public.hatali_cumleler, public.kelime_raporlari to authenticated;
revoke all on function ic.user_stat_kelime_zaman() from public, anon, authenticated;
