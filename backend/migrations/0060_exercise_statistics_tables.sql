-- Per-learner statistics of the sentence building (per level), number and
-- grammar exercises. The exercises write them; the statistics dashboard reads them.
--
-- As with the vocabulary statistics (0004): every row belongs to an account
-- (deleting it removes the rows), is visible and writable only for
-- auth.uid(), and guests write nothing.

-- Sentence building: one row per learner and sentence level. The exercise
-- reads the row of the level and updates it by id (or inserts the first).
create table public.user_stat_cumle (
  id bigint generated always as identity primary key,
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  seviye text not null,
  -- the class of the last answer: tam (10), kismi (5 to 9), yanlis (below 5)
  mod text,
  soru_toplam integer not null default 0,
  soru_dogru integer not null default 0,
  soru_yanlis integer not null default 0,
  soru_toplam_puan integer default 0,
  soru_ort double precision default 0,
  son_cevap_tarihi timestamptz,
  unique (user_id, seviye)
);

-- Number drill: one row per learner and drill level; kategori is written when
-- the row is created.
create table public.user_stat_sayi (
  id bigint generated always as identity primary key,
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  seviye integer not null,
  kategori text,
  soru_toplam integer not null default 0,
  soru_dogru integer not null default 0,
  soru_yanlis integer not null default 0,
  soru_toplam_puan integer not null default 0,
  soru_ort double precision not null default 0,
  son_cevap_tarihi timestamptz,
  unique (user_id, seviye)
);

-- Grammar drills: one row per learner, drill module and cell. The drills
-- upsert absolute counters without naming a conflict target, so the primary
-- key is the row's identity. guncelleme is the device's local time as the
-- drill writes it (ISO-8601 without a zone), hence text.
create table public.user_stat_mini_gramer (
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  modul text not null,
  anahtar text not null,
  soru_toplam integer not null default 0,
  soru_dogru integer not null default 0,
  soru_yanlis integer not null default 0,
  bonus_toplam integer not null default 0,
  guncelleme text,
  primary key (user_id, modul, anahtar)
);

-- Row-level security: only the learner's own rows; guests write nothing.
do $$
declare
  v_tablo text;
begin
  foreach v_tablo in array array['user_stat_cumle', 'user_stat_sayi', 'user_stat_mini_gramer'] loop
    execute format('alter table public.%I enable row level security', v_tablo);
    execute format('revoke all on public.%I from public, anon, authenticated', v_tablo);
    execute format($p$create policy kendi_okuma on public.%I for select to authenticated
                      using (user_id = (select auth.uid()))$p$, v_tablo);
    execute format($p$create policy kendi_ekleme on public.%I for insert to authenticated
                      with check (user_id = (select auth.uid()) and not (select ic.misafir_mi()))$p$, v_tablo);
    execute format($p$create policy kendi_guncelleme on public.%I for update to authenticated
                      using (user_id = (select auth.uid()))
                      with check (user_id = (select auth.uid()) and not (select ic.misafir_mi()))$p$, v_tablo);
    execute format('grant select, insert, update on public.%I to authenticated', v_tablo);
  end loop;
end
$$;
